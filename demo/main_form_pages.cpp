// TForm1's pages: each tab's state swapped in and out of the one editor, opening and closing
// pages, and the questions about modified ones.
#include "demo/file_loading.h"
#include "demo/main_form.h"
#include "demo/window_error.h"
#include "editor/orvik_strings.h"
#include "qt/windows1252.h"
#include "runtime/string_table.h"

#include <QFileInfo>
#include <QStatusBar>
#include <QTabBar>

namespace orvik::demo {

// One editor serves every page: FShownPage is the index of the page whose state is in the editor,
// or -1 when none is, and other pages keep theirs in their TEditingFile records. A switch runs
// SavePage on the outgoing record, moves FShownPage and runs RestorePage on the incoming one.
// FPages and the tabs share their indexes and change together, with FSwitchingTabs raised so that
// the tab signal starts no second switch. Closing asks MayClose first, then RemovePage drops the
// record.
QString MessageText(const Exception& Failure) {
  if (const auto* Window = dynamic_cast<const EWindowError*>(&Failure)) return Window->Text();
  return Windows1252ToQString(Failure.Message());
}

bool TForm1::PageModified(int Index) {
  return Index == FShownPage ? Editor().Modified() : Page(Index).Modified();
}

void TForm1::SavePage(TEditingFile& Page) {
  Page.FSelStart = Editor().SelAnchor();
  Page.FSelEnd = Editor().CaretOffset();
  Page.FPageUndo = Editor().SwapUndoLog(nullptr);
  // A library language stays the page's own; the slot it is shown in is shared.
  if (Editor().ActiveParser() != LibrarySlot) Page.FParserIndex = Editor().ActiveParser();
  // The page takes its text whole and leaves the editor an empty one.
  Page.FText = std::make_unique<TEditorText>();
  Editor().SwapText(*Page.FText);
  Page.FReadOnly = Editor().ReadOnly();
  Page.FCodePage = Editor().CodePage();
  Page.FSearchText = Editor().FindString();
  Page.FSearchFlags = Editor().FindFlags();
}

void TForm1::RestorePage(TEditingFile& Page) {
  TOrvik& Orvik = Editor();
  Orvik.Lines().BeginUpdate();
  Orvik.SwapUndoLog(nullptr);
  Orvik.Clear();
  // The highlighter changes while the editor's text is empty, so that the page's own styles
  // come back with its text untouched.
  ActivateLanguage(Page.FParserIndex);
  AcceptDroppedFiles();
  // Before the text comes back, so that marks found with another dictionary are renewed.
  UseSpelling(Page);
  if (Page.FText) {
    Orvik.SwapText(*Page.FText);
    Page.FText.reset();
  }
  Orvik.SetSelection(Page.FSelStart, Page.FSelEnd, false);
  if (Page.FNewUndoLog) {
    Page.FPageUndo = std::make_unique<TUndoStack>();
    Page.FNewUndoLog = false;
  }
  Orvik.SwapUndoLog(std::move(Page.FPageUndo));
  Orvik.SetReadOnly(Page.FReadOnly);
  Orvik.SetCodePage(Page.FCodePage);
  Orvik.NoteFileName(QStringToWindows1252(Page.FFileName));
  Orvik.Lines().EndUpdate();
  Orvik.SetFindString(Page.FSearchText);
  Orvik.SetFindFlags(Page.FSearchFlags);
}

// A highlighter brings its own options; the window's pages take dropped files whatever they are.
// Set while the editor's text is empty, the option moves no view.
void TForm1::AcceptDroppedFiles() {
  if (!Editor().HasOption(orvProcessDroppedFiles))
    Editor().SetOptions(Editor().Options() | (1u << orvProcessDroppedFiles));
}

void TForm1::ShowPages(bool Shown) {
  FTabControl1->setVisible(Shown);
  FOrvik1->setVisible(Shown);
  statusBar()->setVisible(Shown);
  FIntro->setVisible(!Shown);
  ShowDiskState();
  Orvik1Change();
}

void TForm1::AddPage(const QString& FileName, std::int32_t ParserIndex) {
  if (FShownPage >= 0) {
    WriteRecovery();
    SavePage(*FPages[static_cast<std::size_t>(FShownPage)]);
    FLastSearch = FPages[static_cast<std::size_t>(FShownPage)]->FSearchText;
    FLastSearchFlags = FPages[static_cast<std::size_t>(FShownPage)]->FSearchFlags;
  }
  auto Record = std::make_unique<TEditingFile>(ParserIndex);
  TEditingFile& Page = *Record;
  Page.FSearchText = FLastSearch;
  Page.FSearchFlags = FLastSearchFlags;
  // The full name, so that the session and the recent files find the file from anywhere.
  Page.FFileName = FileName == UntitledName ? FileName : QFileInfo(FileName).absoluteFilePath();
  Page.FFormat.LineEnd = PlatformLineEnd;
  FPages.push_back(std::move(Record));
  FShownPage = PageCount() - 1;
  FSwitchingTabs = true;
  Page.FTabName = Page.Untitled() ? FileName : QFileInfo(FileName).fileName();
  const int Tab = FTabControl1->addTab(Page.FTabName);
  FTabControl1->setTabToolTip(Tab, Page.FFileName);
  FTabControl1->setCurrentIndex(Tab);
  FSwitchingTabs = false;
  if (FTabControl1->isHidden()) ShowPages(true);
  RestorePage(Page);
  try {
    if (!Page.Untitled()) {
      LoadPageFile(Page);
      NoteOnDisk(Page);
    }
  } catch (const Exception&) {
    ShowDiskState();
    Orvik1Change();
    throw;
  }
  ShowDiskState();
  if (!Page.Untitled()) NoteRecentFile(Page.FFileName);
  ShowPageNotice();
  Orvik1Change();
}

void TForm1::OpenFiles(const QStringList& Files) {
  QStringList Errors;
  for (const QString& File : Files) {
    // A file that fails doesn't stop those after it; the messages are gathered and shown together,
    // one to a line.
    try {
      AddPage(File, HighlighterIndexForFile(File));
    } catch (const Exception& Failure) {
      Errors << MessageText(Failure);
    }
  }
  FocusEditor();
  if (!Errors.isEmpty()) FDialogs->ShowError(Errors.join(QLatin1Char('\n')));
}

void TForm1::SelectTab(int Index) {
  FSwitchingTabs = true;
  FTabControl1->setCurrentIndex(Index);
  FSwitchingTabs = false;
}

void TForm1::TabControl1Change(int Index) {
  if (!FSwitchingTabs && Index >= 0) ShowPage(Index);
}

void TForm1::ShowPage(int Index) {
  if (Index == FShownPage) return;
  if (FShownPage >= 0) {
    WriteRecovery();
    SavePage(*FPages[static_cast<std::size_t>(FShownPage)]);
  }
  SelectTab(Index);
  FShownPage = Index;
  RestorePage(*FPages[static_cast<std::size_t>(Index)]);
  FLastSearch = Editor().FindString();
  FLastSearchFlags = Editor().FindFlags();
  ShowDiskState();
  ShowPageNotice();
  Orvik1Change();
  FocusEditor();
}

void TForm1::StepTab(int Step) {
  const int Count = PageCount();
  if (Count < 2 || FShownPage < 0) return;
  // FSwitchingTabs is down here, so the tab change goes on to ShowPage. Adding Count keeps the sum
  // from going negative: from page 0 of 3, Step -1 gives (0 - 1 + 3) % 3 = 2.
  FTabControl1->setCurrentIndex((FShownPage + Step + Count) % Count);
}

// Answering Yes saves the shown page, whatever Index says, so a modified page must be shown before
// this is called, as CloseAllPages does.
bool TForm1::MayClose(int Index) {
  if (!PageModified(Index)) return true;
  const QString Question = Windows1252ToQString(LoadStr(sSaveModifiedQuestion))
                               .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                               .replace(QStringLiteral("%s"), Page(Index).FFileName);
  switch (FDialogs->Ask(Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
  case QMessageBox::Yes:
    // A save that was cancelled or failed keeps the page, so that nothing is lost.
    return SaveShownPage(false);
  case QMessageBox::No:
    return true;
  default:
    return false;
  }
}

// Takes page Index out, its undo log with it; the editor is left empty.
void TForm1::RemovePage(int Index) {
  if (Index == FShownPage) {
    Editor().SwapUndoLog(nullptr);
    Editor().Clear();
    FShownPage = -1;
  } else if (Index < FShownPage) {
    --FShownPage;
  }
  const QString FileName = Page(Index).FFileName;
  DropRecovery(*FPages[static_cast<std::size_t>(Index)]);
  FPages.erase(FPages.begin() + Index);
  StopWatching(FileName);
  FSwitchingTabs = true;
  FTabControl1->removeTab(Index);
  FSwitchingTabs = false;
}

void TForm1::ClosePage1Click() {
  if (FShownPage < 0 || !MayClose(FShownPage)) return;
  int Next = FShownPage;
  RemovePage(FShownPage);
  if (Next == PageCount()) --Next;
  if (Next < 0) {
    ShowPageNotice();
    ShowPages(false);
  } else {
    ShowPage(Next);
  }
}

// Returns false at the first page whose closing is refused; pages already removed by then stay
// closed. Unmodified pages go without being shown.
bool TForm1::CloseAllPages() {
  while (PageCount() > 0) {
    if (PageModified(0)) {
      ShowPage(0);
      if (!MayClose(0)) return false;
    }
    RemovePage(0);
  }
  ShowPages(false);
  return true;
}

// Dropped files open in tabs, as File > Open opens them.
void TForm1::Orvik1FilesDropped(TStrings& FileList) {
  QStringList Names;
  for (int I = 0; I < FileList.Count(); ++I) Names << QString::fromStdString(FileList[I]);
  OpenFiles(Names);
}

} // namespace orvik::demo
