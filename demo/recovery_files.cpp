// Recovery files in the state folder: "<session>-<n>.note" says whose copy
// "<session>-<n>-<name>" is; a session's lock file tells a running program from a stopped one.
#include "demo/recovery_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>
#include <cstdio>

namespace orvik::demo {

namespace {
const QString NoteSuffix = QStringLiteral(".note");
const QString LockSuffix = QStringLiteral(".lock");
const QByteArray NoteTitle = "Orvik recovery file\n";

// A page whose file is not on the disk is noted with size=-1, since 0 is the size of a real, empty
// file. ReadNote turns the negative size back into a stamp that does not exist.
QString NoteText(const QString& TextFile, const QString& FileName, const TDiskStamp& Stamp) {
  return QStringLiteral("text=%1\nfile=%2\nsize=%3\nwritten=%4\n")
      .arg(TextFile, FileName)
      .arg(Stamp.Exists ? Stamp.Size : -1)
      .arg(Stamp.Written);
}

// QSaveFile writes to a temporary file and replaces the real one only at commit, so a failed write
// leaves the previous copy whole. The failure is only printed: this runs on the writer's thread,
// where there is no caller to tell.
void WriteWhole(const QString& FileName, const QByteArray& Bytes) {
  QSaveFile File(FileName);
  if (File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size() && File.commit()) return;
  std::fprintf(stderr, "orvik: the recovery file %s cannot be written: %s\n",
               QFile::encodeName(FileName).constData(), File.errorString().toLocal8Bit().data());
}

// The name a page's file takes in the folder: its own name, or one that says it had none.
QString TextFileName(const QString& Name, const QString& FileName) {
  // Only the last part of the path is used: page "3f2a-1" of "/home/notes.txt" gets
  // "3f2a-1-notes.txt".
  const QString Own = QFileInfo(FileName).fileName();
  return Name + QLatin1Char('-') + (Own.isEmpty() ? QStringLiteral("Untitled.txt") : Own);
}

// Gives nothing for a file that does not begin with the title line, or whose copy of the text is
// gone.
std::optional<TRecoveredFile> ReadNote(const QDir& Folder, const QString& NoteFile) {
  QFile Note(Folder.filePath(NoteFile));
  if (!Note.open(QIODevice::ReadOnly) || Note.readLine() != NoteTitle) return std::nullopt;
  TRecoveredFile Found;
  Found.NoteFile = Note.fileName();
  // A note without a size line counts as one for a file that did not exist.
  std::int64_t Size = -1;
  while (!Note.atEnd()) {
    // Each line that NoteText writes ends in a line feed, which is cut off here.
    const QString Line = QString::fromUtf8(Note.readLine()).chopped(1);
    // The split is at the first equals sign, so "file=a=b.txt" gives the value "a=b.txt".
    const qsizetype Equals = Line.indexOf(QLatin1Char('='));
    if (Equals < 0) continue;
    const QStringView Key = QStringView(Line).left(Equals);
    const QString Value = Line.mid(Equals + 1);
    if (Key == QLatin1String("text"))
      Found.TextFile = Folder.filePath(QFileInfo(Value).fileName());
    else if (Key == QLatin1String("file"))
      Found.FileName = Value;
    else if (Key == QLatin1String("size"))
      Size = Value.toLongLong();
    else if (Key == QLatin1String("written"))
      Found.Stamp.Written = Value.toLongLong();
  }
  Found.Stamp.Exists = Size >= 0;
  Found.Stamp.Size = std::max<std::int64_t>(Size, 0);
  if (!Found.Stamp.Exists) Found.Stamp.Written = 0;
  const QFileInfo Text(Found.TextFile);
  if (Found.TextFile.isEmpty() || !Text.isFile()) return std::nullopt;
  Found.Written = Text.lastModified();
  return Found;
}
} // namespace

QString RecoveryFolder() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  const QString State = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  return State + QStringLiteral("/Recovery");
#else
  QString State = qEnvironmentVariable("XDG_STATE_HOME");
  // An unset variable is empty and so not absolute; it gets the default just as a relative path
  // does.
  if (!QDir::isAbsolutePath(State)) State = QDir::homePath() + QStringLiteral("/.local/state");
  return State + QStringLiteral("/Orvik/recovery");
#endif
}

// The id is 12 hexadecimal digits without a hyphen. LeftBehind relies on this when it takes the
// part of a note's name before the first hyphen as the session.
TRecoverySession::TRecoverySession()
    : FFolder(RecoveryFolder()), FId(QUuid::createUuid().toString(QUuid::Id128).left(12)) {
  QDir().mkpath(FFolder);
  QFile::setPermissions(FFolder,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  FLock = std::make_unique<QLockFile>(QDir(FFolder).filePath(FId + LockSuffix));
  // Zero turns off staleness by age, so a program that has run for a long time does not lose its
  // lock. The lock of a process that has ended can still be recognised as stale.
  FLock->setStaleLockTime(0);
  FLock->tryLock(0);
  // With a single thread the tasks run in the order they were started. Write and both forms of
  // Remove depend on this: a removal must not overtake the writing of the same files.
  FWriter.setMaxThreadCount(1);
}

TRecoverySession::~TRecoverySession() {
  // The lock is released only after this, with the members, so the session counts as running until
  // its last file is written.
  FWriter.waitForDone();
}

QString TRecoverySession::NewName() {
  return FId + QLatin1Char('-') + QString::number(++FNext);
}

void TRecoverySession::Write(const QString& Name, std::string UnixText,
                             const TTextFileFormat& Format, TTextEncoding CodePage,
                             const QString& FileName, const TDiskStamp& Stamp) {
  const QDir Folder(FFolder);
  const QString TextFile = Folder.filePath(TextFileName(Name, FileName));
  const QString NoteFile = Folder.filePath(Name + NoteSuffix);
  const QByteArray Note = NoteTitle + NoteText(TextFile, FileName, Stamp).toUtf8();
  // The encoding, which takes as long as the writing, is the writer's too. The task owns the
  // text; a std::function must be copyable, so it holds it through a shared pointer.
  auto Text = std::make_shared<const std::string>(std::move(UnixText));
  // The task holds copies of all it needs and touches no member of the session.
  FWriter.start([TextFile, NoteFile, Note, Text, Format, CodePage] {
    const std::string Bytes = EncodeTextFile(*Text, Format, CodePage);
    // fromRawData does not copy, so Bytes has to live until WriteWhole returns.
    WriteWhole(TextFile,
               QByteArray::fromRawData(Bytes.data(), static_cast<qsizetype>(Bytes.size())));
    // The note comes after the text. If the program stops between the two on a page's first write,
    // the copy has no note and LeftBehind does not list it.
    WriteWhole(NoteFile, Note);
  });
}

void TRecoverySession::Remove(const QString& Name) {
  const QString NoteFile = QDir(FFolder).filePath(Name + NoteSuffix);
  const QString Folder = FFolder;
  FWriter.start([NoteFile, Folder] {
    // The copy's name depends on the page's file name, so it is read from the note. That happens
    // inside the task, when an earlier Write of the same page has finished.
    if (const auto Found = ReadNote(QDir(Folder), QFileInfo(NoteFile).fileName()))
      QFile::remove(Found->TextFile);
    QFile::remove(NoteFile);
  });
}

void TRecoverySession::Remove(const TRecoveredFile& File) {
  FWriter.start([File] {
    QFile::remove(File.TextFile);
    QFile::remove(File.NoteFile);
  });
}

void TRecoverySession::Wait() {
  FWriter.waitForDone();
}

std::vector<TRecoveredFile> TRecoverySession::LeftBehind() {
  const QDir Folder(FFolder);
  std::vector<TRecoveredFile> Found;
  // Sorting by time puts the newest first; reversed, the oldest note comes first.
  for (const QString& Note : Folder.entryList({QLatin1Char('*') + NoteSuffix}, QDir::Files,
                                              QDir::Time | QDir::Reversed)) {
    const QString Session = Note.section(QLatin1Char('-'), 0, 0);
    if (Session == FId) continue;
    bool Held = false;
    // A session can have several notes, such as "3f2a-1.note" and "3f2a-2.note". Its lock is taken
    // at the first; a second attempt through another QLockFile would fail and make the session
    // look as if it were running.
    for (const auto& Lock : FStoppedLocks)
      Held = Held || Lock->fileName() == Folder.filePath(Session + LockSuffix);
    if (!Held) {
      // A running program holds its lock; one that stopped left it stale or none.
      auto Lock = std::make_unique<QLockFile>(Folder.filePath(Session + LockSuffix));
      Lock->setStaleLockTime(0);
      if (!Lock->tryLock(0)) continue;
      // The lock is kept until ReleaseLeftBehind, so that another running program does not take up
      // the same files meanwhile.
      FStoppedLocks.push_back(std::move(Lock));
    }
    if (auto File = ReadNote(Folder, Note)) Found.push_back(std::move(*File));
  }
  return Found;
}

void TRecoverySession::ReleaseLeftBehind() {
  // Removals already asked for are finished first; otherwise another program could find files that
  // are about to go.
  FWriter.waitForDone();
  for (const auto& Lock : FStoppedLocks) {
    Lock->unlock();
    QFile::remove(Lock->fileName());
  }
  FStoppedLocks.clear();
}

} // namespace orvik::demo
