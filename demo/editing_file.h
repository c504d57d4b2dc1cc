// TEditingFile: what one tab keeps of the editor while another tab is shown.
#pragma once

#include "demo/disk_stamp.h"
#include "editor/editor_text.h"
#include "editor/undo_stack.h"
#include "runtime/text_file_format.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <string>

namespace orvik::demo {

inline const QString UntitledName = QStringLiteral("<Untitled>");

class TEditingFile {
public:
  explicit TEditingFile(std::int32_t ParserIndex) : FParserIndex(ParserIndex) {}

  // The page's undo log; it moves between this record and the editor, and goes only with it.
  std::unique_ptr<TUndoStack> FPageUndo;
  std::int32_t FSelStart = 0;
  std::int32_t FSelEnd = 0;
  std::int32_t FParserIndex;
  // The text while the page is not shown, whole, with its styles, bookmarks and view, so that
  // showing it again copies nothing; none while it is shown.
  std::unique_ptr<TEditorText> FText;
  QString FFileName = UntitledName;
  bool FNewUndoLog = true;
  // The page's dictionary: its language, empty for the window's default; and whether the
  // status bar said already that it cannot be used.
  std::string FDictionary;
  bool FSpellingProblemShown = false;
  std::string FSearchText;
  std::uint32_t FSearchFlags = 0;

  // How the file is written: the encoding and line ends it was read in, or the editor's
  // save format for a new page.
  TTextFileFormat FFormat;
  // Bytes of the file that loading changed (control characters shown as "."): the first
  // save over the file asks first.
  std::int64_t FChangedOnLoading = 0;
  bool FReadOnly = false;
  // The code page of the page's text: a new page is UTF-8, a file's as it was read.
  TTextEncoding FCodePage = TTextEncoding::UTF8;
  // What loading the file has to tell, shown while the page is current until dismissed; its
  // kind as the flash panel's.
  QString FNotice;
  int FNoticeKind = 1;

  // The tab's name before any mark: the file's name, or the full path chosen in Save As.
  QString FTabName = UntitledName;
  // The file as this page last read or wrote it, how it stands now, and whether the user
  // kept the page's text over a change already.
  TDiskStamp FDiskStamp;
  TDiskState FDiskState = TDiskState::Same;
  bool FDiskChangeKept = false;
  // The page's recovery files (none yet: empty), and whether its text changed since they
  // were written.
  QString FRecoveryName;
  bool FRecoveryDue = false;

  bool Untitled() const { return FFileName == UntitledName; }
  // The page counts as modified by the rule of the editor's Modified, applied to its log.
  bool Modified() const { return FPageUndo && !FPageUndo->AtSavedPoint(); }
};

} // namespace orvik::demo
