// TOptionsDialog: the form, the backups, filling the controls, and the end of the dialog.
#include "options/options_dialog.h"

#include "editor/orvik.h"
#include "editor/orvik_strings.h"
#include "highlighter/orvik_parser.h"
#include "highlighter/properties_dialog.h"
#include "options/color_grid.h"
#include "options/tab_list_box.h"
#include "qt/font_family.h"
#include "qt/key_mapping.h"
#include "qt/orvik_widget.h"
#include "qt/windows1252.h"
#include "runtime/messages.h"
#include "runtime/string_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvik {

namespace {
constexpr QSize ClientSize(442, 389);
constexpr int ButtonPanelHeight = 41;

QString Caption(int Id) {
  return QString::fromStdString(LoadStr(Id));
}

// Digit key codes equal the characters '0' to '9', so the range test on the code is enough.
bool IsDigitKey(std::uint16_t Key) {
  return Key >= '0' && Key <= '9';
}
// The keys the margin boxes let through.
bool MarginKey(std::uint16_t Key) {
  return IsDigitKey(Key) || Key == VK_BACK || Key == VK_LEFT || Key == VK_RIGHT ||
         Key == VK_INSERT || Key == VK_DELETE;
}
// The keys the word-wrap column and indent step boxes let through.
bool ColumnKey(std::uint16_t Key) {
  return IsDigitKey(Key) || Key == VK_BACK || Key == VK_TAB || Key == VK_END || Key == VK_HOME ||
         Key == VK_LEFT || Key == VK_RIGHT || Key == VK_DELETE;
}
// Keys the dialog itself answers: moving on, OK and Cancel.
bool DialogKey(int Key) {
  // eventFilter asks this before the per-box key sets, so Tab still leaves a margin box although
  // MarginKey does not list it.
  return Key == Qt::Key_Tab || Key == Qt::Key_Backtab || Key == Qt::Key_Escape ||
         Key == Qt::Key_Return || Key == Qt::Key_Enter;
}
} // namespace

TOptionsDialog::TOptionsDialog(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("OptionsDlg"));
  setWindowTitle(Caption(sOptionsCaption));
  setFixedSize(ClientSize);
  // The layout is made for a small dialog font.
  QFont Small = font();
  Small.setPointSize(8);
  setFont(Small);
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);
  FPages = new QTabWidget(this);
  Layout->addWidget(FPages);
  // The order here fixes the tab indexes: 0 options, 1 highlighting, 2 key assignments. The
  // constructor opens page 1 and Accept jumps to page 2 by number, so a page added or moved must
  // change those calls too.
  const std::pair<int, void (TOptionsDialog::*)(QWidget*)> Pages[] = {
      {sOptionsPage, &TOptionsDialog::CreateOptionsPage},
      {sHighlightingPage, &TOptionsDialog::CreateHighlightingPage},
      {sKeyAssignmentsPage, &TOptionsDialog::CreateKeyAssignmentsPage}};
  for (auto [Title, Create] : Pages) {
    auto* Page = new QWidget;
    (this->*Create)(Page);
    FPages->addTab(Page, Caption(Title));
  }

  auto* Panel = new QWidget(this);
  Panel->setFixedHeight(ButtonPanelHeight);
  auto* Buttons = new QHBoxLayout(Panel);
  Buttons->addStretch();
  FOkButton = new QPushButton(Caption(sOptionsOk), Panel);
  FOkButton->setObjectName(QStringLiteral("OKBtn"));
  // As the default button OK also answers Enter, which leaves the focus in the box being typed in.
  FOkButton->setDefault(true);
  FCancelButton = new QPushButton(Caption(sOptionsCancel), Panel);
  FCancelButton->setObjectName(QStringLiteral("CancelBtn"));
  Buttons->addWidget(FOkButton);
  Buttons->addWidget(FCancelButton);
  Layout->addWidget(Panel);
  // OK goes through Accept, which can refuse to close; Cancel goes straight to reject and so to
  // done.
  connect(FOkButton, &QPushButton::clicked, this, &TOptionsDialog::Accept);
  connect(FCancelButton, &QPushButton::clicked, this, &QDialog::reject);
  FPages->setCurrentIndex(1);
}

TOptionsDialog::~TOptionsDialog() {
  // Gone without an answer: as Cancel.
  if (FBegun) Finish(false);
  // The controls still send focus changes while they are taken down after this.
  for (QObject* Control : findChildren<QObject*>()) {
    // The child widgets are deleted by the base class, after this class's members are gone, so
    // neither eventFilter nor a connected slot may be reached from then on.
    Control->removeEventFilter(this);
    Control->disconnect(this);
  }
}

// accept and reject both end here, so the outcome is settled in one place. FBegun makes sure that
// Finish runs once for each Begin, and that the destructor does not undo an accepted dialog.
void TOptionsDialog::done(int Result) {
  if (FBegun) Finish(Result == Accepted);
  QDialog::done(Result);
}

TOrvik& TOptionsDialog::PreviewEditor() {
  return FPreview->Editor();
}

// This is the highlighter's own settings object, not a copy: what the pages write through it takes
// effect at once, and only FSettingsBackup can bring the old values back.
TLanguageSettings& TOptionsDialog::Settings() {
  return FHighlighter->EditableSettings();
}

void TOptionsDialog::Install() {
  SetPropertiesDialog([](TOrvikParser& Highlighter) {
    TOptionsDialog Dialog(QApplication::activeWindow());
    Dialog.SetHighlighter(&Highlighter);
    return Dialog.Execute();
  });
}

bool TOptionsDialog::Execute() {
  Begin();
  return exec() == Accepted;
}

// Needs a highlighter set beforehand, as it is used without a test. The backups must be made
// before a control can change anything, and FBegun is raised after them so that Finish never
// restores from empty ones.
void TOptionsDialog::Begin() {
  TOrvik& Preview = PreviewEditor();
  Preview.SetParser(1, FHighlighter);
  Preview.SetActiveParser(1);
  FFontNameBackup = FHighlighter->FontName();
  FFontSizeBackup = FHighlighter->FontSize();
  FSlotBackup = FHighlighter->GetStyleSlots();
  FSettingsBackup = FHighlighter->Settings();
  // The keys are edited in this copy, so Cancel has no key table to restore.
  FKeyTable = FHighlighter->KeyTable();
  FillKeyList();
  FBegun = true;
  // Centres the dialog, without its frame, on the free part of the screen. For a free area of 1920
  // by 1040 at the origin the centres are (959, 519) and (220, 194), which puts the dialog at
  // (739, 325).
  if (const QScreen* Screen = this->screen())
    move(Screen->availableGeometry().center() - rect().center());
}

// The controls are filled on the first show only; hiding and showing the dialog again keeps what
// the user has entered.
void TOptionsDialog::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (FShown || !FHighlighter) return;
  FShown = true;
  FormShow();
}

// Returning true swallows the event. Only key presses in the four number boxes can end that way;
// the other cases do their work and let the event go on to its widget.
bool TOptionsDialog::eventFilter(QObject* Watched, QEvent* Event) {
  switch (Event->type()) {
  case QEvent::KeyPress: {
    const auto* Key = static_cast<const QKeyEvent*>(Event);
    const std::uint16_t VirtualKey = VirtualKeyOf(Key->key());
    if (DialogKey(Key->key())) break;
    // Only the key code is tested, not the modifiers, so a letter pressed with Ctrl is swallowed
    // like a plain one.
    if (Watched == FLeftBorderWidthBox || Watched == FRightMarginWidthBox)
      return !MarginKey(VirtualKey);
    if (Watched == FWrapColumnBox || Watched == FIndentStepBox) return !ColumnKey(VirtualKey);
    break;
  }
  case QEvent::FocusOut: {
    // The focus going to another window (an error box among them) is no leaving of the box.
    const Qt::FocusReason Reason = static_cast<const QFocusEvent*>(Event)->reason();
    if (Reason == Qt::ActiveWindowFocusReason || Reason == Qt::PopupFocusReason) break;
    // The results are ignored here because the focus has already left: a refused value has been
    // reported and undone by then. Accept is the caller that needs the result.
    if (Watched == FWrapColumnBox)
      WrapColumnBoxExit();
    else if (Watched == FIndentStepBox)
      IndentStepBoxExit();
    else if (Watched == FTabColumnsBox)
      TabColumnsBoxExit();
    else if (Watched == FDeftabBox)
      DeftabBoxExit();
    break;
  }
  case QEvent::MouseButtonPress:
    if (Watched == FPreview->viewport()) {
      const QPoint At = static_cast<const QMouseEvent*>(Event)->position().toPoint();
      PreviewMouseDown(At.x(), At.y());
    }
    break;
  case QEvent::Resize:
    if (Watched == FKeyList->viewport()) SetKeyTabs();
    break;
  default:
    break;
  }
  return QDialog::eventFilter(Watched, Event);
}

void TOptionsDialog::FormShow() {
  TOrvik& Preview = PreviewEditor();
  {
    // Without the blockers setText would run LeftBorderWidthBoxChange, which writes back to the
    // settings: a stored width of 250 would turn into 1 just by opening the dialog.
    const QSignalBlocker BlockGutter(FLeftBorderWidthBox);
    const QSignalBlocker BlockMargin(FRightMarginWidthBox);
    FLangNameBox->setText(Windows1252ToQString(Settings().Name.Get()));
    FLeftBorderWidthBox->setText(QString::number(Settings().GutterWidth));
    FRightMarginWidthBox->setText(QString::number(Settings().RightMargin));
  }
  Preview.Lines().BeginUpdate();
  Preview.SetOptions(OptionsOf(Settings().Options));
  Preview.SetText(Settings().ExampleText.Get());
  Preview.SetSelection(0, 0);
  FillElements();
  // The boxes are filled from the preview, not from the settings, so they show what the editor
  // really took over.
  ShowOptionWord(OptionWordOf(Preview.Options()));
  FIndentStepBox->setText(QString::number(Preview.IndentStep()));
  FWrapColumnBox->setText(QString::number(Preview.WrapAtColumn()));
  // The handler is called by hand after the row is set, so it runs for row 0 whether or not the
  // current row changed.
  FUpdating = true;
  FSynElementsBox->setCurrentRow(0);
  FUpdating = false;
  SynElementsBoxClick();
  Preview.Lines().EndUpdate();
  Preview.ApplyHighlighter();
  FPreview->viewport()->update();
  // The family the text is drawn in, which a missing family leaves to the fixed font.
  FFontNameBox->setCurrentIndex(FFontNameBox->findText(
      AvailableFontFamily(Windows1252ToQString(Preview.FontName())), Qt::MatchFixedString));
  // A size that is not in the list gives index -1, which leaves the box without a selection.
  FFontSizeBox->setCurrentIndex(FFontSizeBox->findText(QString::number(Preview.FontSize())));
  SetKeyTabs();
  FKeyList->setCurrentRow(0);
  ShowKeys();
  FTabColumnsBox->setText(Windows1252ToQString(Preview.TabColumns()));
  FDeftabBox->setText(QString::number(Preview.TabDefault()));
}

void TOptionsDialog::Accept() {
  // Enter presses OK while a value may still be typed in a box: it counts, and a refused one
  // keeps the dialog open.
  if (!TakeFocusedBox()) return;
  // Two commands on the same keys: the second could never be reached.
  if (const std::optional<TKeyConflict> Conflict = FindKeyConflict(FKeyTable)) {
    const auto Name = [this](int Command) {
      return Windows1252ToQString(FKeyTable[static_cast<std::size_t>(Command)].Name.Get());
    };
    QMessageBox::critical(this, windowTitle(),
                          Caption(sKeyConflict) + QStringLiteral("\r\n\"") + Name(Conflict->First) +
                              QStringLiteral("\"") + Caption(sKeyConflictAnd) +
                              QStringLiteral("\r\n\"") + Name(Conflict->Second) +
                              QStringLiteral("\""));
    // The user lands on the second of the two commands. Its table index serves as the row too, so
    // the list has to keep the order of FKeyTable.
    FPages->setCurrentIndex(2);
    FKeyList->setCurrentRow(Conflict->Second);
    return;
  }
  accept();
}

// Slots and settings were edited in place, so OK has only the keys and the font left to copy,
// while Cancel has to put back everything but the keys.
void TOptionsDialog::Finish(bool Accepted) {
  // Cleared first, so that a later done or the destructor cannot settle the same dialog twice.
  FBegun = false;
  if (Accepted) {
    FHighlighter->EditableKeyTable() = FKeyTable;
    FHighlighter->SetFontName(PreviewEditor().FontName());
    FHighlighter->SetFontSize(PreviewEditor().FontSize());
  } else {
    FHighlighter->EditableStyleSlots() = FSlotBackup;
    Settings() = FSettingsBackup;
    FHighlighter->SetFontName(FFontNameBackup);
    FHighlighter->SetFontSize(FFontSizeBackup);
  }
}

} // namespace orvik
