// TForm1's status: which commands a page offers, the caption, the status panels and the
// flash panel's short messages.
#include "demo/main_form.h"
#include "runtime/text_file_format.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>

namespace orvik::demo {

namespace {
const QColor DarkFailureColour(150, 20, 20);
const QColor DarkNoticeColour(105, 85, 0);
} // namespace

void TForm1::Orvik1Change() {
  const auto Command = [this](const char* Name) {
    return findChild<QAction*>(QLatin1String(Name));
  };
  const bool Shown = FShownPage >= 0;
  FitShortcutsToKeyMap();
  for (QAction* Action : FPageActions) Action->setVisible(PageCount() > 0);
  for (const char* PageCommand : {"SaveAs1", "SaveAsHTML1", "SaveAsRTF1", "Print1"})
    Command(PageCommand)->setEnabled(Shown);
  Command("ClosePage1")->setEnabled(Shown);
  if (!Shown) {
    setWindowTitle(tr("Orvik, a syntax-highlighting text editor"));
    return;
  }
  TOrvik& Orvik = Editor();
  if (Orvik.ChangeFlags() & crText) NoteTextEdited();
  const bool Selected = Orvik.SelAnchor() != Orvik.CaretOffset();
  const bool Writable = !Orvik.ReadOnly();
  const QMimeData* Clipboard = QGuiApplication::clipboard()->mimeData();
  Command("CutButton")->setEnabled(Selected && Writable);
  Command("CopyButton")->setEnabled(Selected);
  Command("PasteButton")->setEnabled(Clipboard && Clipboard->hasText() && Writable);
  Command("UndentButton")->setEnabled(Selected && Writable);
  Command("IndentButton")->setEnabled(Selected && Writable);
  for (const char* Changer : {"Delete1", "Quoteblock1", "Insertcharacter1"})
    Command(Changer)->setEnabled(Writable);
  // The editor's own last search counts too: Show All searches for it when the window has none.
  Command("ShowAll1")->setEnabled(Selected || !FLastSearch.empty() || !Orvik.FindString().empty());
  Command("UndoButton")->setEnabled(Orvik.CanUndo());
  Command("ReDoButton")->setEnabled(Orvik.CanRedo());
  Command("Readonly2")->setChecked(Orvik.ReadOnly());
  Command("Wordwrap2")->setChecked(Orvik.WordWrap());

  const TEditingFile& Current = Page(FShownPage);
  UpdateTabText(FShownPage);
  // The file's name first, its folder after it, as desktop editors name their windows.
  const QFileInfo File(Current.FFileName);
  const QString Title =
      (Orvik.Modified() ? QStringLiteral("* ") : QString()) +
      (Current.Untitled() ? Current.FFileName
                          : File.fileName() + QStringLiteral(" (") +
                                QDir::toNativeSeparators(File.absolutePath()) + QLatin1Char(')')) +
      QStringLiteral(" \u2014 Orvik");
  if (windowTitle() != Title) setWindowTitle(Title);
  FEditorModifiedPanel->setText(Orvik.Modified() ? QStringLiteral("Modified") : QString());
  FEditorInfoPanel->setText(Orvik.ReadOnly()
                                ? QStringLiteral("  Read only")
                                : QStringLiteral("  ") + (Orvik.InsertMode()
                                                              ? QStringLiteral("  Insert")
                                                              : QStringLiteral("  Overwrite")));
  const TPoint Caret = Orvik.CaretPos();
  FCaretPosPanel->setText(QString::asprintf("%4d:%4d", Caret.Y, Caret.X));
  FEditorFormatPanel->setText(QStringLiteral("  %1  %2")
                                  .arg(QString::fromStdString(EncodingName(Current.FFormat)),
                                       QLatin1String(LineEndName(Current.FFormat.LineEnd))));
}

void TForm1::Flash(const QString& Text, int Kind) {
  FInfoTimer.stop();
  PaintFlashPanel(Text, Kind);
  // A long message is cut by the panel's width; its tooltip holds all of it.
  FFlashPanel->setToolTip(Text);
  FInfoTimer.start();
}

void TForm1::PaintFlashPanel(const QString& Text, int Kind) {
  // Red for a failure, yellow for a notice; on a dark desktop deeper shades under light text,
  // so that the panel does not glare.
  const bool Dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
  QPalette Colours = FFlashPanel->palette();
  Colours.setColor(QPalette::Window, Kind == 0 ? (Dark ? DarkFailureColour : QColor(Qt::red))
                                               : (Dark ? DarkNoticeColour : QColor(Qt::yellow)));
  Colours.setColor(QPalette::WindowText, Kind == 0 || Dark ? Qt::white : Qt::black);
  FFlashPanel->setPalette(Colours);
  QFont Bold = FFlashPanel->font();
  Bold.setBold(true);
  FFlashPanel->setFont(Bold);
  FFlashPanel->setText(QStringLiteral("  ") + Text);
}

void TForm1::ClearFlashPanel() {
  FFlashPanel->setText(QString());
  FFlashPanel->setToolTip(QString());
  FFlashPanel->setPalette(FEditorInfoPanel->palette());
  FFlashPanel->setFont(FEditorInfoPanel->font());
}

void TForm1::FInfoTimerTimer() {
  FInfoTimer.stop();
  ShowPageNotice();
}

// A short message has the panel to itself until its time is up; the page's notice comes back
// after it.
void TForm1::ShowPageNotice() {
  if (FInfoTimer.isActive()) return;
  const QString Notice = FShownPage >= 0 ? Page(FShownPage).FNotice : QString();
  if (Notice.isEmpty()) {
    ClearFlashPanel();
    return;
  }
  PaintFlashPanel(Notice, Page(FShownPage).FNoticeKind);
  FFlashPanel->setToolTip(Notice + QLatin1Char('\n') + tr("Click to dismiss."));
}

void TForm1::DismissPageNotice() {
  if (FShownPage < 0 || FInfoTimer.isActive()) return;
  FPages[static_cast<std::size_t>(FShownPage)]->FNotice.clear();
  ClearFlashPanel();
}

} // namespace orvik::demo
