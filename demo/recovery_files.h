// Recovery files: a copy of each modified page, in the bytes its save would write, with a
// small note of the file it belongs to, kept in the user's state folder while the page is
// modified, so that the text outlives a program or machine that stops. Files are written on a
// worker thread of their own, in the order they were asked for.
#pragma once

#include "demo/disk_stamp.h"
#include "runtime/text_file_format.h"

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <QThreadPool>
#include <memory>
#include <string>
#include <vector>

namespace orvik::demo {

// $XDG_STATE_HOME/Orvik/recovery (~/.local/state/Orvik/recovery), or the platform's folder for
// the program's local data.
QString RecoveryFolder();

// A recovery file a stopped program left behind.
struct TRecoveredFile {
  // The copy of the text and its note.
  QString TextFile;
  QString NoteFile;
  // The page's file (empty for an untitled page) and its stamp when the page last read or
  // wrote it.
  QString FileName;
  TDiskStamp Stamp;
  QDateTime Written;
};

// This program's recovery files, named after it, and held by a lock while it runs.
class TRecoverySession {
public:
  TRecoverySession();
  TRecoverySession(const TRecoverySession&) = delete;
  TRecoverySession& operator=(const TRecoverySession&) = delete;
  // Waits for the files asked for; none of them is removed.
  ~TRecoverySession();

  // A name for one page's files, new in this session.
  QString NewName();
  // Writes UnixText (one LF per line break, as the editor's sfUNIX form, in CodePage), encoded
  // as Format on the writer's thread, as recovery copy Name of the page of FileName (empty:
  // untitled).
  void Write(const QString& Name, std::string UnixText, const TTextFileFormat& Format,
             TTextEncoding CodePage, const QString& FileName, const TDiskStamp& Stamp);
  void Remove(const QString& Name);
  // Removes the files of a stopped program, once the ones asked for before are written.
  void Remove(const TRecoveredFile& File);
  // Waits until every file asked for is written or removed.
  void Wait();

  // The files of programs that stopped without removing them (this one's never).
  std::vector<TRecoveredFile> LeftBehind();
  // Lets the sessions LeftBehind found go, their files as they are now.
  void ReleaseLeftBehind();

private:
  QString FFolder;
  QString FId;
  std::unique_ptr<QLockFile> FLock;
  std::vector<std::unique_ptr<QLockFile>> FStoppedLocks;
  int FNext = 0;
  QThreadPool FWriter;
};

} // namespace orvik::demo
