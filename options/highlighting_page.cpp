// TOptionsDialog's Highlighting page: the elements with their colours and text attributes, the
// font, and the preview that shows every change and selects the element clicked in it.
#include "editor/orvik.h"
#include "highlighter/orvik_parser.h"
#include "language/setting_limits.h"
#include "options/color_grid.h"
#include "options/options_dialog.h"
#include "qt/orvik_widget.h"
#include "qt/windows1252.h"
#include "runtime/format.h"
#include "runtime/string_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <cstdlib>

namespace orvik {

namespace {
// Clicks this close to the last one handled select nothing new.
constexpr int ClickSlack = 5;

QString Caption(int Id) {
  return QString::fromStdString(LoadStr(Id));
}

QLabel* Label(const QString& Text, QWidget* Parent, QPoint At) {
  auto* Caption = new QLabel(Text, Parent);
  Caption->move(At);
  return Caption;
}

// Sets or clears the bits of Mask in Value.
std::uint8_t WithBits(std::uint8_t Value, std::uint8_t Mask, bool Set) {
  // The operands are promoted to int, where ~Mask has its high bits set; the cast brings the
  // result back to a byte. Clearing 2 in 7 gives 5.
  return static_cast<std::uint8_t>(Set ? Value | Mask : Value & ~Mask);
}
} // namespace

// Builds the controls without showing any element's values; SynElementsBoxClick loads those. The
// widgets are owned by their Qt parents, so the member pointers must not be deleted by hand.
void TOptionsDialog::CreateHighlightingPage(QWidget* Page) {
  Label(Caption(sLanguageStyleGroup), Page, {8, 10});
  FLangNameBox = new QLineEdit(Page);
  FLangNameBox->setObjectName(QStringLiteral("LangNameBox"));
  FLangNameBox->setGeometry(150, 6, 180, 22);
  FLangNameBox->setEnabled(false);
  Label(Caption(sElementLabel), Page, {8, 22});
  FSynElementsBox = new QListWidget(Page);
  FSynElementsBox->setObjectName(QStringLiteral("SynElementsBox"));
  FSynElementsBox->setGeometry(8, 38, 121, 125);
  // The signal also fires when code moves the current row, hence the FUpdating test.
  connect(FSynElementsBox, &QListWidget::currentRowChanged, this, [this] {
    if (!FUpdating) SynElementsBoxClick();
  });

  FColorGrid = new TsyColorGrid(Page);
  FColorGrid->setObjectName(QStringLiteral("ColorGrid"));
  FColorGrid->setGeometry(141, 38, 124, 124);
  // Change also fires when code sets an index; ApplyColors tests FUpdating itself.
  connect(FColorGrid, &TsyColorGrid::Change, this, &TOptionsDialog::ApplyColors);

  auto* Attributes = new QGroupBox(Caption(sTextAttributesGroup), Page);
  Attributes->setGeometry(276, 34, 150, 78);
  const std::tuple<const char*, int, int> Boxes[] = {{"UseBoldBox", sBoldLabel, 1},
                                                     {"UseItalicBox", sItalicLabel, 2},
                                                     {"UseUnderlineBox", sUnderlineLabel, 3}};
  for (auto [Name, Text, Tag] : Boxes) {
    auto* Box = new QCheckBox(Caption(Text), Attributes);
    Box->setObjectName(QLatin1String(Name));
    // Tag gives both the position and the attribute bit: 1, 2, 3 stand at y = 18, 37, 56 and for
    // bits 1, 2, 4 of FontStyle.
    Box->setProperty("Tag", Tag);
    Box->move(10, 18 + (Tag - 1) * 19);
    // Qt sends clicked for the user's clicks but not for setChecked, so loading an element into
    // the boxes writes nothing back.
    connect(Box, &QCheckBox::clicked, this, [this, Box] { UseBoldBoxClick(Box); });
    FAttributeBoxes.push_back(Box);
  }

  Label(Caption(sFontLabel), Page, {276, 116});
  FFontNameBox = new QComboBox(Page);
  FFontNameBox->setObjectName(QStringLiteral("FontNameBox"));
  FFontNameBox->setGeometry(310, 113, 116, 22);
  QStringList Families = QFontDatabase::families();
  Families.sort(Qt::CaseInsensitive);
  FFontNameBox->addItems(Families);
  connect(FFontNameBox, &QComboBox::textActivated, this, &TOptionsDialog::FontNameBoxChange);
  Label(Caption(sSizeLabel), Page, {276, 143});
  FFontSizeBox = new QComboBox(Page);
  FFontSizeBox->setObjectName(QStringLiteral("FontSizeBox"));
  FFontSizeBox->setEditable(true);
  FFontSizeBox->setGeometry(310, 140, 60, 22);
  for (int Size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 30})
    FFontSizeBox->addItem(QString::number(Size));
  // Connected after the sizes are added, so that filling the list does not call the handler. It
  // then runs for typed text and for changes from code too.
  connect(FFontSizeBox, &QComboBox::currentTextChanged, this, &TOptionsDialog::FontSizeBoxChange);

  auto* Panel = new QFrame(Page);
  Panel->setObjectName(QStringLiteral("PreviewPanel"));
  Panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel->setGeometry(8, 170, 417, 113);
  auto* Fill = new QVBoxLayout(Panel);
  Fill->setContentsMargins(1, 1, 1, 1);
  FPreview = new TOrvikWidget(Panel);
  FPreview->setObjectName(QStringLiteral("PreviewEditor"));
  FPreview->setFocusPolicy(Qt::ClickFocus);
  FPreview->Editor().SetReadOnly(true);
  FPreview->Editor().SetTabStop(false);
  FPreview->viewport()->installEventFilter(this);
  Fill->addWidget(FPreview);
}

void TOptionsDialog::FillElements() {
  FSynElementsBox->clear();
  for (const TEditableStyle& Style : Settings().EditableStyles) {
    if (Style.Name.Empty()) break;
    auto* Item = new QListWidgetItem(Windows1252ToQString(Style.Name.Get()), FSynElementsBox);
    // The row number is not the style index, so the index travels with the item; SelectedElement
    // and PreviewMouseDown read it from there.
    Item->setData(Qt::UserRole, Style.StyleIndex);
  }
  auto* Selected = new QListWidgetItem(Caption(sSelectedTextElement), FSynElementsBox);
  Selected->setData(Qt::UserRole, SelectedTextElement);
}

int TOptionsDialog::SelectedElement() const {
  const QListWidgetItem* Item = FSynElementsBox->currentItem();
  return Item ? Item->data(Qt::UserRole).toInt() : -1;
}

// Points into the highlighter's own slots, so writing through it edits the style directly. Null
// when nothing is selected or the element has no slot.
TStyleSlot* TOptionsDialog::SelectedSlot() {
  const int Element = SelectedElement();
  TStyleSlots& Slots = FHighlighter->EditableStyleSlots();
  if (Element < 0 || Element >= static_cast<int>(Slots.size())) return nullptr;
  return &Slots[static_cast<std::size_t>(Element)];
}

void TOptionsDialog::SynElementsBoxClick() {
  const int Element = SelectedElement();
  if (Element < 0) return;
  // Each index set below may emit Change, and ApplyColors writes both sides. Without the flag,
  // setting the background would store the previous element's foreground in this one.
  FUpdating = true;
  if (Element == SelectedTextElement) {
    FColorGrid->SetBackgroundIndex(
        FColorGrid->ColorToIndex(static_cast<TColor>(Settings().SelTextBack)));
    FColorGrid->SetForegroundIndex(
        FColorGrid->ColorToIndex(static_cast<TColor>(Settings().SelTextColor)));
  } else if (const TStyleSlot* Slot = SelectedSlot()) {
    for (QCheckBox* Box : FAttributeBoxes)
      Box->setChecked(Slot->FontStyle & (1 << (Box->property("Tag").toInt() - 1)));
    FColorGrid->SetBackgroundIndex(FColorGrid->ColorToIndex(static_cast<TColor>(Slot->BackColor)));
    FColorGrid->SetForegroundIndex(FColorGrid->ColorToIndex(static_cast<TColor>(Slot->TextColor)));
  }
  FUpdating = false;
  // With the flag cleared, this runs once for the complete pair and refreshes the preview. A
  // colour missing from the grid has index -1 and is kept, and a slot is marked as defined here.
  ApplyColors();
}

void TOptionsDialog::ApplyColors() {
  const int Element = SelectedElement();
  if (FUpdating || Element < 0) return;
  // A side whose colour is not in the grid keeps the element's colour.
  const auto Keep = [](std::optional<TColor> Grid, std::uint32_t Old) {
    return Grid ? static_cast<std::uint32_t>(*Grid) : Old;
  };
  // The selection's colours are held in the settings, not in a style slot, so they are written
  // there.
  if (Element == SelectedTextElement) {
    Settings().SelTextBack = Keep(FColorGrid->BackgroundColor(), Settings().SelTextBack);
    Settings().SelTextColor = Keep(FColorGrid->ForegroundColor(), Settings().SelTextColor);
  } else if (TStyleSlot* Slot = SelectedSlot()) {
    Slot->TextColor = Keep(FColorGrid->ForegroundColor(), Slot->TextColor);
    Slot->BackColor = Keep(FColorGrid->BackgroundColor(), Slot->BackColor);
    Slot->Defined = 1;
  }
  RefreshPreview();
}

// Serves changes of colour and attribute; the two font handlers set the preview's font directly
// instead.
void TOptionsDialog::RefreshPreview() {
  TOrvik& Preview = PreviewEditor();
  Preview.ApplyHighlighter();
  Preview.SetSelStart(Preview.SelStart());
}

void TOptionsDialog::UseBoldBoxClick(QCheckBox* Box) {
  // "Selected text" has no slot, so no text attributes.
  TStyleSlot* Slot = SelectedSlot();
  if (FUpdating || !Slot) return;
  const auto Bit = static_cast<std::uint8_t>(1 << (Box->property("Tag").toInt() - 1));
  // Changes one attribute and leaves the others: ticking underline turns 3 into 7, and clearing
  // bold then gives 6.
  Slot->FontStyle = WithBits(Slot->FontStyle, Bit, Box->isChecked());
  Slot->Defined = 1;
  RefreshPreview();
}

void TOptionsDialog::FontNameBoxChange(const QString& Name) {
  const std::string Face = QStringToWindows1252(Name);
  FHighlighter->SetFontName(Face);
  // The highlighter and the preview each hold the font, so both are set; the size stays as it is.
  PreviewEditor().SetFont(Face, PreviewEditor().FontSize());
}

void TOptionsDialog::FontSizeBoxChange(const QString& Size) {
  // The size box can change before a highlighter has been set.
  if (!FHighlighter) return;
  std::int32_t Points = 0;
  try {
    Points = StrToInt(QStringToWindows1252(Size));
  } catch (const EConvertError&) {
    // The handler runs at each keystroke, so empty or half-typed text is normal here and leaves
    // the last accepted size in force, as does a number outside the limits below.
    return;
  }
  if (Points < MinFontSize || Points > MaxFontSize) return;
  FHighlighter->SetFontSize(Points);
  PreviewEditor().SetFont(PreviewEditor().FontName(), Points);
}

void TOptionsDialog::PreviewMouseDown(int X, int Y) {
  TOrvik& Preview = PreviewEditor();
  if (X <= 0 || Y <= 0 || X >= Preview.Width() || Y >= Preview.Height()) return;
  // Both distances must be within the slack: after a click at (100, 50), one at (105, 45) is
  // ignored and one at (106, 50) is handled.
  if (std::abs(X - FLastClick.x()) <= ClickSlack && std::abs(Y - FLastClick.y()) <= ClickSlack)
    return;
  // Recorded before the checks below, so a click that selects no element still counts as the last
  // one.
  FLastClick = {X, Y};
  if (X < Preview.TextStart()) return;
  const std::int32_t Pos = Preview.OffsetFromPoint({X, Y});
  Preview.SetSelection(Pos, Pos);
  const TLinePos Line = Preview.FindLine(Pos);
  const std::int32_t Index = Pos - Line.Start;
  // Beyond the end of the line, or in a line without styles, there is no character whose style
  // could be looked up.
  if (!Line.Node || Index >= Line.Node->Len || !Line.Node->Styles) return;
  // The style stored for the character goes through the style map to give the slot number, which
  // is what the list items carry. A slot without a row leaves the selection alone.
  const int Slot = Preview.StyleMap()[Preview.LineList().StyleAt(*Line.Node, Index)];
  for (int Row = 0; Row < FSynElementsBox->count(); ++Row)
    if (FSynElementsBox->item(Row)->data(Qt::UserRole).toInt() == Slot) {
      // The flag silences the row signal, and the explicit call then loads the element exactly
      // once, even if its row was already current.
      FUpdating = true;
      FSynElementsBox->setCurrentRow(Row);
      FUpdating = false;
      SynElementsBoxClick();
      return;
    }
}

} // namespace orvik
