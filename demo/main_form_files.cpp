// TForm1's file commands: new pages, opening, saving safely in each page's own format,
// exporting and printing.
#include "demo/file_loading.h"
#include "demo/file_saving.h"
#include "demo/main_form.h"
#include "demo/window_error.h"
#include "editor/fast_memory_stream.h"
#include "qt/qt_printer.h"
#include "qt/windows1252.h"

#include <QDir>
#include <QFileInfo>
#include <QTabBar>

namespace orvik::demo {

namespace {
// "All files", the sixth, lets the file's name choose the highlighter.
constexpr int OpenAllFilesFilter = 6;
// The dialog reports its choice as a position counted from 1 in this list, which
// HighlighterIndexForFilter turns into a highlighter. Moving or adding an entry means changing
// that mapping and OpenAllFilesFilter along with it.
const QString OpenFilter = QStringLiteral(
    "Pascal files|*.pas;*.dfm;*.inc|HTML files|*.htm;*.html|C / C++ files|*.c;*.cpp;*.h;*.hpp|"
    "e-mail files|*.eml;*.txt|Text files|*.txt|All files|*.*");
// This list may differ from OpenFilter, since SaveShownPage uses only the chosen name and ignores
// the filter's index.
const QString SaveFilter = QStringLiteral(
    "Pascal files|*.pas;*.dfm;*.inc|HTML files|*.htm;*.html|e-mail files|*.eml;*.txt|"
    "All files|*.*");

QString SaveFailure(const QString& FileName, const Exception& Failure) {
  return QStringLiteral("\"%1\" could not be saved; the file is unchanged.\n%2")
      .arg(FileName, MessageText(Failure));
}
} // namespace

void TForm1::NewButtonClick() {
  // AddPage recognises UntitledName by comparison, so no file is read, watched or put among the
  // recent files.
  AddPage(UntitledName, 6);
  FocusEditor();
}

// The dialog starts with "All files", in the shown page's folder.
void TForm1::OpenButtonClick() {
  const QString Folder = FShownPage >= 0 && !Page(FShownPage).Untitled()
                             ? QFileInfo(Page(FShownPage).FFileName).absolutePath()
                             : QString();
  const std::optional<TChosenFile> Chosen =
      FDialogs->OpenFile(OpenFilter, OpenAllFilesFilter, Folder);
  if (Chosen) {
    try {
      AddPage(Chosen->FileName, HighlighterIndexForFilter(Chosen->FilterIndex, Chosen->FileName));
    } catch (const Exception& Failure) {
      FDialogs->ShowError(MessageText(Failure));
    }
  }
  FocusEditor();
}

void TForm1::SaveButtonClick() {
  if (FShownPage >= 0) SaveShownPage(false);
}

void TForm1::SaveAsClick() {
  if (FShownPage >= 0) SaveShownPage(true);
}

// Saves the shown page and returns true only once the text is written; MayClose closes a modified
// page on that answer. FShownPage must be 0 or more, as it is used as an index without a test.
bool TForm1::SaveShownPage(bool AskName) {
  TEditingFile& Page = *FPages[static_cast<std::size_t>(FShownPage)];
  QString FileName = Page.FFileName;
  if (Page.Untitled() || AskName) {
    const std::optional<TChosenFile> Chosen =
        FDialogs->SaveFile(SaveFilter, Page.Untitled() ? QString() : Page.FFileName);
    FocusEditor();
    if (!Chosen) return false;
    // Page names are kept as full paths, so the chosen one is made full too. Choosing the page's
    // own file in Save As then still counts as the same file in WritePage and MayOverwrite.
    FileName = QFileInfo(Chosen->FileName).absoluteFilePath();
  }
  if (!WritePage(Page, FileName)) return false;
  // The page takes its new name only after the write succeeded: a cancelled or failed Save As
  // leaves it tied to its former file.
  if (FileName != Page.FFileName) {
    const QString Former = std::exchange(Page.FFileName, FileName);
    Page.FTabName = QFileInfo(FileName).fileName();
    // Must follow the renaming: StopWatching looks through the pages and goes on watching while
    // one still bears the name, as a second tab on the same file may.
    StopWatching(Former);
  }
  // Takes a new stamp, so that CheckDisk does not take this save for another program's change. It
  // needs the new name, as it skips untitled pages, and sets the state that UpdateTabText and
  // ShowDiskState read.
  NoteOnDisk(Page);
  NoteRecentFile(FileName);
  UpdateTabText(FShownPage);
  ShowDiskState();
  Orvik1Change();
  return true;
}

// Both questions concern writing over the page's own file; a save under another name passes them
// by. A refusal or a failure returns false with the page's name and saved mark unchanged.
bool TForm1::WritePage(TEditingFile& Page, const QString& FileName) {
  if (Page.FChangedOnLoading > 0 && FileName == Page.FFileName &&
      FDialogs->Ask(QStringLiteral("Loading \"%1\" changed %2 control characters into \".\": "
                                   "saving writes them so over the file.\nDo you wish to save ?")
                        .arg(FileName)
                        .arg(Page.FChangedOnLoading),
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return false;
  if (!MayOverwrite(Page, FileName)) return false;
  // Should the save stop the program half-way, the text is in its recovery file.
  WriteRecovery();
  try {
    SaveTextFile(Editor(), FileName, Page.FFormat);
  } catch (const Exception& Failure) {
    FDialogs->ShowError(SaveFailure(FileName, Failure));
    FocusEditor();
    Orvik1Change();
    return false;
  }
  // The history stays: undo goes on past the saved text, which is modified again then.
  if (TUndoStack* Log = Editor().UndoLog()) Log->MarkSaved();
  // Dropped only now, since after a failed save the recovery file may hold the only copy of the
  // edits.
  DropRecovery(Page);
  Editor().NoteFileName(QStringToWindows1252(FileName));
  // The file now holds the "." characters itself, so later saves need not ask about them.
  Page.FChangedOnLoading = 0;
  return true;
}

// Writes a copy beside the page's own file: the page keeps its name, format, modified state and
// recovery file, and its disk stamp is not renewed.
void TForm1::ExportShownPage(TSaveFormat Export) {
  if (FShownPage < 0) return;
  const TEditingFile& Page = *FPages[static_cast<std::size_t>(FShownPage)];
  const bool Html = Export == sfHTML;
  const QFileInfo Source(Page.FFileName);
  // Only the last extension is replaced: "notes.v2.pas" suggests "notes.v2.html" in the same
  // folder.
  const QString Suggested =
      Page.Untitled()
          ? QString()
          : Source.dir().filePath(Source.completeBaseName() +
                                  (Html ? QStringLiteral(".html") : QStringLiteral(".rtf")));
  const std::optional<TChosenFile> Chosen =
      FDialogs->SaveFile(Html ? QStringLiteral("HTML files|*.htm;*.html|All files|*.*")
                              : QStringLiteral("RTF files|*.rtf|All files|*.*"),
                         Suggested);
  FocusEditor();
  if (!Chosen) return;
  try {
    ExportTextFile(Editor(), Chosen->FileName, Export);
  } catch (const Exception& Failure) {
    FDialogs->ShowError(SaveFailure(Chosen->FileName, Failure));
    return;
  }
  Flash(QStringLiteral("Saved as %1: %2")
            .arg(Html ? QStringLiteral("HTML") : QStringLiteral("RTF"), Chosen->FileName),
        1);
}

void TForm1::Print1Click() {
  if (FShownPage >= 0 && FDialogs->ChoosePrinter(*FPrinter)) PrintShownPage();
  FocusEditor();
}

// Prints without a dialog, with whatever Print1Click or PrintSetup1Click last set in the shared
// FPrinter.
void TForm1::PrintButtonClick() {
  if (FShownPage >= 0) PrintShownPage();
}

void TForm1::PrintSetup1Click() {
  FDialogs->SetUpPage(*FPrinter);
  FocusEditor();
}

void TForm1::PrintShownPage() {
  try {
    TQtPrinter Output(*FPrinter);
    Editor().Print(Output);
  } catch (const Exception& Failure) {
    FDialogs->ShowError(MessageText(Failure));
  }
}

// Loads into the one editor, so Page must be the shown page: AddPage calls RestorePage first, and
// ReloadShownPage passes true to make the new text a step that can be undone.
void TForm1::LoadPageFile(TEditingFile& Page, bool KeepUndo) {
  // Read before the editor is touched: if this throws during a reload, the text, its undo steps
  // and the page's format are still as they were.
  TDecodedText File = ReadTextFile(Page.FFileName, Page.FFormat.LineEnd);
  TFastMemoryStream Text(File.Text);
  if (KeepUndo) {
    const std::int32_t Caret = Editor().CaretOffset();
    TUndoStack* Log = Editor().UndoLog();
    const std::int32_t Steps = Log ? Log->Count() : 0;
    // With everything selected, the incoming text replaces the old one instead of being added at
    // the caret.
    Editor().SelectAll();
    Editor().StreamIn(Text, true);
    Editor().SetSelection(Caret, Caret);
    if (Log) {
      // Undone, the reload brings the page's text back with the caret where it was (a file
      // the same as the text makes no step).
      if (Log->Count() > Steps) Log->SetUndoneSelection(Caret, Caret);
      // Comes after StreamIn, whose step would otherwise leave the page modified although it
      // matches its file.
      Log->MarkSaved();
    }
    // This also clears FRecoveryDue, so a recovery timer still running finds nothing to write.
    DropRecovery(Page);
  } else {
    Editor().LoadFromStream(Text);
  }
  Editor().SetCodePage(File.CodePage);
  Editor().NoteFileName(QStringToWindows1252(Page.FFileName));
  Page.FFormat = File.Format;
  QStringList Notes;
  if (File.InvalidBytes > 0)
    Notes << QStringLiteral("%1 bytes of the file are not UTF-8: they are shown as boxes and "
                            "saved as they are")
                 .arg(File.InvalidBytes);
  if (File.ChangedBytes > 0) {
    Page.FChangedOnLoading = File.ChangedBytes;
    Notes << QStringLiteral("%1 control characters of the file are shown as \".\"")
                 .arg(File.ChangedBytes);
  }
  if (File.MixedLineEnds)
    Notes << QStringLiteral("The file's line ends are mixed: it is saved with %1 throughout")
                 .arg(QLatin1String(LineEndName(File.Format.LineEnd)));
  Page.FNotice = Notes.join(QStringLiteral("; "));
  // Kind 0 is for bytes that are not shown as they are, kind 1 for the rest. Mixed line ends alone
  // give 1; together with 3 invalid bytes they give 0, and both notes are joined by "; ".
  Page.FNoticeKind = File.InvalidBytes > 0 || File.ChangedBytes > 0 ? 0 : 1;
}

} // namespace orvik::demo
