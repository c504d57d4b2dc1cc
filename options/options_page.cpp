// TOptionsDialog's Options page: the option boxes bound to bits of the option word, margins
// with their spin buttons, indent step, word-wrap column and tab stops.
#include "editor/orvik.h"
#include "language/setting_limits.h"
#include "options/options_dialog.h"
#include "options/spin_button.h"
#include "qt/orvik_widget.h"
#include "qt/windows1252.h"
#include "runtime/format.h"
#include "runtime/string_table.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <cstdint>

namespace orvik {

namespace {
// The upper limit for both the gutter and the right margin, typed or stepped; the lower limit is
// 0.
constexpr int MaxMargin = 199;
// Pixels from one option box to the next: the sixth print box stands at 38 + 5 * 19 = 133.
constexpr int Row = 19;

QString Caption(int Id) {
  return QString::fromStdString(LoadStr(Id));
}

// One check box: its object name, the string id of its caption, and the option whose bit it
// switches.
struct TOptionBox {
  const char* Name;
  int Caption;
  TOrvikOption Option;
};

constexpr TOptionBox PrintBoxes[] = {
    {"PrnSynHighlightBox", sOptionSyntaxHighlight, orvSyntaxHighlight},
    {"WrapLineBox", sPrintWrapLongLines, orvPrintWrap},
    {"LineNosBox", sPrintLineNumbers, orvPrintLineNos},
    {"FileNamBox", sPrintTitleInHeader, orvPrintFilename},
    {"DateBox", sPrintDateInHeader, orvPrintDate},
    {"PageNosBox", sPrintPageNumbers, orvPrintPageNos},
};
// The order is the order on the page: the first four fill the left column, the rest the right one.
// CreateOptionsPage looks up TabColBox by its name.
constexpr TOptionBox GeneralBoxes[] = {
    {"DispWrapBox", sOptionWordWrap, orvWordWrap},
    {"AutoIndentBox", sOptionAutoIndent, orvAutoIndent},
    {"TabColBox", sOptionSmartTab, orvTabToColumn},
    {"WrapOverrideBox", sOptionOverrideWrapping, orvWrapOverride},
    {"WordSelectBox", sOptionWordSelect, orvWordSelect},
    {"TitleAsFilenameBox", sOptionTitleAsFilename, orvTitleAsFilename},
    {"BlockCursorBox", sOptionBlockCursor, orvBlockOverwriteCursor},
    {"MarkWrapBox", sOptionMarkWrappedLines, orvShowWrapGlyph},
};

QLabel* Heading(int Id, QWidget* Parent, QPoint At) {
  auto* Label = new QLabel(Caption(Id), Parent);
  QFont Bold = Label->font();
  Bold.setBold(true);
  Label->setFont(Bold);
  Label->move(At);
  return Label;
}

QLabel* Label(int Id, QWidget* Parent, QPoint At) {
  auto* Text = new QLabel(Caption(Id), Parent);
  Text->move(At);
  return Text;
}

// Tag tells the boxes that share a handler apart: 1 is the gutter, 2 the right margin, and 0
// stands for boxes with handlers of their own.
QLineEdit* Edit(const char* Name, QWidget* Parent, QRect At, int Tag) {
  auto* Box = new QLineEdit(Parent);
  Box->setObjectName(QLatin1String(Name));
  Box->setGeometry(At);
  Box->setProperty("Tag", Tag);
  return Box;
}
} // namespace

void TOptionsDialog::CreateOptionsPage(QWidget* Page) {
  auto* Options = new QGroupBox(Caption(sOptionsPage), Page);
  Options->setGeometry(4, 4, 430, 160);
  Heading(sPrintOptions, Options, {10, 18});
  Heading(sGeneralOptions, Options, {128, 18});
  // The box is bound to clicked, which only the user's action sends. ShowOptionWord can therefore
  // call setChecked without SHIFTSelectBoxClick writing the options back.
  auto AddBox = [this](const TOptionBox& Box, QWidget* Parent, QPoint At) {
    auto* Check = new QCheckBox(Caption(Box.Caption), Parent);
    Check->setObjectName(QLatin1String(Box.Name));
    Check->setProperty("Tag", OptionBit(Box.Option));
    Check->move(At);
    connect(Check, &QCheckBox::clicked, this, [this, Check] { SHIFTSelectBoxClick(Check); });
    FOptionBoxes.push_back(Check);
    return Check;
  };
  for (int I = 0; I < 6; ++I) AddBox(PrintBoxes[I], Options, {10, 38 + I * Row});
  // Four boxes to a column: box 5 goes to x = 262 and y = 38 + 1 * 19 = 57. The loop limits 6 and
  // 8 are the lengths of the two tables and must change with them.
  for (int I = 0; I < 8; ++I)
    AddBox(GeneralBoxes[I], Options, {I < 4 ? 128 : 262, 38 + (I % 4) * Row});
  FTabColBox = Options->findChild<QCheckBox*>(QStringLiteral("TabColBox"));

  auto* Layout = new QGroupBox(Page);
  Layout->setGeometry(4, 168, 430, 144);
  AddBox({"VisRMarginBox", sOptionVisibleRightMargin, orvShowRMargin}, Layout, {10, 10});
  AddBox({"VisGutterBox", sOptionVisibleGutter, orvShowGutter}, Layout, {10, 36});
  AddBox({"ShowWrapColumnBox", sOptionShowWrapColumn, orvShowWrapColumn}, Layout, {10, 88});
  Label(sRightMarginLabel, Layout, {200, 12});
  Label(sGutterWidthLabel, Layout, {200, 38});
  FRightMarginWidthBox = Edit("RightMarginWidthBox", Layout, {300, 8, 56, 22}, 2);
  FLeftBorderWidthBox = Edit("LeftBorderWidthBox", Layout, {300, 34, 56, 22}, 1);
  for (QLineEdit* Box : {FRightMarginWidthBox, FLeftBorderWidthBox}) {
    // Three characters are enough for the largest value, 199.
    Box->setMaxLength(3);
    Box->installEventFilter(this);
    connect(Box, &QLineEdit::textChanged, this, [this, Box] { LeftBorderWidthBoxChange(Box); });
    auto* Spin = new TSpinButton(Layout);
    const int Tag = Box->property("Tag").toInt();
    Spin->setObjectName(QLatin1String(Tag == 1 ? "GutterSpin" : "MarginSpin"));
    Spin->resize(8, 18);
    // The width is read back from the button instead of repeating the 8, so the arrows end just
    // inside the box's right edge whatever width the button has. At a width of 15 the right margin
    // box, whose right edge is 355, gives x = 355 - 1 - 15 = 339 and y = 10.
    Spin->move(Box->geometry().right() - 1 - Spin->width(), Box->y() + 2);
    // The button is a sibling of the box and not its child, so it has to be stacked above it to be
    // seen and clicked.
    Spin->raise();
    // Keeps the digits from running under the arrows.
    Box->setTextMargins(0, 0, Spin->width(), 0);
    connect(Spin, &TSpinButton::UpClick, this, [this, Tag] { ParaSpinButtonClick(Tag, 1); });
    connect(Spin, &TSpinButton::DownClick, this, [this, Tag] { ParaSpinButtonClick(Tag, -1); });
    (Tag == 1 ? FGutterSpin : FMarginSpin) = Spin;
  }
  Label(sIndentStepLabel, Layout, {10, 64});
  FIndentStepBox = Edit("IndentStepBox", Layout, {150, 60, 40, 22}, 0);
  Label(sWrapColumnLabel, Layout, {200, 64});
  FWrapColumnBox = Edit("WrapColumnBox", Layout, {330, 60, 40, 22}, 0);
  Label(sTabColumnsLabel, Layout, {10, 116});
  FTabColumnsBox = Edit("TabColumnsBox", Layout, {100, 112, 170, 22}, 0);
  Label(sTabStopLabel, Layout, {280, 116});
  FDeftabBox = Edit("DeftabBox", Layout, {330, 112, 40, 22}, 0);
  // These four are taken when the focus leaves them, which eventFilter notices. The two margin
  // boxes above are taken at every change of their text, and need the filter for their keys only.
  for (QLineEdit* Box : {FIndentStepBox, FWrapColumnBox, FTabColumnsBox, FDeftabBox})
    Box->installEventFilter(this);
}

void TOptionsDialog::ShowOptionWord(std::uint32_t Word) {
  for (QCheckBox* Box : FOptionBoxes) Box->setChecked(Word & Box->property("Tag").toUInt());
  // Word wrap only disables the smart tab box; its bit in the word stays as it was, and the box is
  // usable again once word wrap is off.
  FTabColBox->setEnabled(!(Word & OptionBit(orvWordWrap)));
}

void TOptionsDialog::SHIFTSelectBoxClick(QCheckBox* Box) {
  TOrvik& Preview = PreviewEditor();
  // Starting from the preview's whole word keeps the other options: with bits 0101, checking the
  // box for 0010 gives 0111, and unchecking it gives 0101 again.
  std::uint32_t Word = OptionWordOf(Preview.Options());
  const std::uint32_t Bit = Box->property("Tag").toUInt();
  Word = Box->isChecked() ? Word | Bit : Word & ~Bit;
  Settings().Options = Word;
  Preview.SetOptions(OptionsOf(Word));
  FTabColBox->setEnabled(!(Word & OptionBit(orvWordWrap)));
}

// Runs at every change of the text, typed or set by the spin buttons, so there is no error box
// here: a text that is no number, or one outside 0 to 199 such as 200, counts as 1.
void TOptionsDialog::LeftBorderWidthBoxChange(QLineEdit* Box) {
  int Value = 1;
  try {
    Value = StrToInt(QStringToWindows1252(Box->text()));
    if (Value < 0 || Value > MaxMargin) throw EConvertError(LoadStr(sSpinRange));
  } catch (const EConvertError&) {
    Value = 1;
  }
  TOrvik& Preview = PreviewEditor();
  if (Box->property("Tag").toInt() == 1) {
    // The language's gutter reaches the preview as its own settings do, so that every width of
    // the box's range shows there.
    Settings().GutterWidth = Value;
    Preview.ApplyHighlighter();
    // The value is read back from the editor, so the box ends up showing what the editor holds and
    // not what was asked for.
    Value = Preview.Gutter();
  } else {
    Settings().RightMargin = Value;
    Preview.SetRightMargin(Value);
    Value = Preview.RightMargin();
  }
  const QString Shown = QString::number(Value);
  if (Box->text() == Shown) return;
  // Setting the text would otherwise call this handler again from within itself.
  const QSignalBlocker Quiet(Box);
  Box->setText(Shown);
}

// Changes only the text; the resulting textChanged signal leads to LeftBorderWidthBoxChange, which
// stores the value.
void TOptionsDialog::ParaSpinButtonClick(int Tag, int Step) {
  QLineEdit* Box = Tag == 1 ? FLeftBorderWidthBox : FRightMarginWidthBox;
  int Value = 1;
  try {
    Value = StrToInt(QStringToWindows1252(Box->text()));
    // A step that would leave the range is dropped: Up at 199 stays at 199, Down at 0 stays at 0.
    if ((Step < 0 && Value > 0) || (Step > 0 && Value < MaxMargin)) Value += Step;
  } catch (const EConvertError&) {
    // An unreadable text starts again at 1, without the step added.
    Value = 1;
  }
  Box->setText(QString::number(Value));
}

// Take gets the text in the editor's encoding and refuses it by throwing an Exception. Undo has to
// bring the box, and whatever Take may have changed, back to the old value.
template <typename Apply, typename Restore>
bool TOptionsDialog::TakeBoxText(QLineEdit* Box, Apply&& Take, Restore&& Undo) {
  try {
    Take(QStringToWindows1252(Box->text()));
    return true;
  } catch (const Exception& E) {
    QMessageBox::critical(this, windowTitle(), Windows1252ToQString(E.Message()));
    // Undo comes after the message, so the refused text can still be seen while the message is
    // read.
    Undo();
    return false;
  }
}

// The margin boxes are not asked about, since each change in them is already stored; for them and
// for any other control the answer is true.
bool TOptionsDialog::TakeFocusedBox() {
  QWidget* Focused = focusWidget();
  if (Focused == FWrapColumnBox) return WrapColumnBoxExit();
  if (Focused == FIndentStepBox) return IndentStepBoxExit();
  if (Focused == FTabColumnsBox) return TabColumnsBoxExit();
  if (Focused == FDeftabBox) return DeftabBoxExit();
  return true;
}

bool TOptionsDialog::WrapColumnBoxExit() {
  TOrvik& Preview = PreviewEditor();
  return TakeBoxText(
      FWrapColumnBox,
      [&](const std::string& Text) {
        // Parsed as a wide integer and tested before the cast: cast straight to 16 bits, -1 would
        // become column 65535.
        const std::int32_t Column = StrToInt(Text);
        // A column the editor cannot hold leaves the one it has.
        if (Column >= 0 && Column <= MaxWrapColumn)
          Preview.SetWrapAtColumn(static_cast<std::uint16_t>(Column));
        // A number out of range is not a refusal: the box falls back to the editor's column and
        // the result is still true. Only a text that makes StrToInt throw gets the error box.
        FWrapColumnBox->setText(QString::number(Preview.WrapAtColumn()));
        Settings().WordWrapColumn = Preview.WrapAtColumn();
      },
      [&] { FWrapColumnBox->setText(QString::number(Preview.WrapAtColumn())); });
}

bool TOptionsDialog::IndentStepBoxExit() {
  TOrvik& Preview = PreviewEditor();
  return TakeBoxText(
      FIndentStepBox,
      [&](const std::string& Text) {
        const std::int32_t Step = StrToInt(Text);
        // The range test comes before the cast to 8 bits, which would turn a step of 260 into 4.
        if (Step >= MinIndentStep && Step <= MaxIndentStep)
          Preview.SetIndentStep(static_cast<std::uint8_t>(Step));
        FIndentStepBox->setText(QString::number(Preview.IndentStep()));
        Settings().IndentStep = Preview.IndentStep();
      },
      [&] { FIndentStepBox->setText(QString::number(Preview.IndentStep())); });
}

bool TOptionsDialog::TabColumnsBoxExit() {
  TOrvik& Preview = PreviewEditor();
  // Read before the new text is tried, because the undo gives it back to the editor as well as to
  // the box.
  const std::string Old = Preview.TabColumns();
  return TakeBoxText(
      FTabColumnsBox, [&](const std::string& Text) { Preview.SetTabColumns(Text); },
      [&] {
        Preview.SetTabColumns(Old);
        FTabColumnsBox->setText(Windows1252ToQString(Old));
      });
}

bool TOptionsDialog::DeftabBoxExit() {
  TOrvik& Preview = PreviewEditor();
  const std::int32_t Old = Preview.TabDefault();
  // Parsing inside the callback sends a text that is no number the same way as a value the editor
  // refuses: message, then undo.
  return TakeBoxText(
      FDeftabBox, [&](const std::string& Text) { Preview.SetTabDefault(StrToInt(Text)); },
      [&] {
        Preview.SetTabDefault(Old);
        FDeftabBox->setText(QString::number(Old));
      });
}

} // namespace orvik
