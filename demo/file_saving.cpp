// Saving through QSaveFile: the editor's Unix text encoded on its way to the new file.
#include "demo/file_saving.h"

#include "demo/window_error.h"

#include <QFile>
#include <QSaveFile>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace orvik::demo {

namespace {

// The bytes the editor writes, encoded in the file's form (none: as they are) and passed on
// in large blocks.
class TEncodingStream : public TStream {
public:
  TEncodingStream(QIODevice& File, const std::optional<TTextFileFormat>& Format,
                  TTextEncoding CodePage)
      : FFile(File), FFormat(Format.value_or(TTextFileFormat{})), FCodePage(CodePage),
        FPending(Format ? ByteOrderMarkOf(*Format) : std::string_view()),
        FAsItIs(!Format || ((Format->Encoding == TTextEncoding::Windows1252 ||
                             CodePage == TTextEncoding::UTF8) &&
                            Format->LineEnd == TLineEnd::LF)) {}

  std::int64_t Read(void*, std::int64_t) override { return 0; }
  std::int64_t Write(const void* Buffer, std::int64_t Count) override {
    const std::string_view Text(static_cast<const char*>(Buffer),
                                static_cast<std::size_t>(std::max<std::int64_t>(Count, 0)));
    FTaken += Count;
    if (FAsItIs) {
      WriteAll(Text);
      return Count;
    }
    AppendFileBytes(FPending, Text, FFormat, FCodePage);
    if (FPending.size() >= Block) Flush();
    return Count;
  }
  std::int64_t Seek(std::int64_t, TSeekOrigin) override { return FTaken; }

  void Flush() {
    WriteAll(FPending);
    FPending.clear();
  }

private:
  // A short write is no error to QSaveFile: writing on until the system refuses gives its
  // reason.
  void WriteAll(std::string_view Bytes) {
    for (std::size_t Done = 0; Done < Bytes.size();) {
      const qint64 Written =
          FFile.write(Bytes.data() + Done, static_cast<qint64>(Bytes.size() - Done));
      if (Written <= 0) throw EWindowError(FFile.errorString());
      Done += static_cast<std::size_t>(Written);
    }
  }

  static constexpr std::size_t Block = std::size_t{1} << 20;
  QIODevice& FFile;
  const TTextFileFormat FFormat;
  const TTextEncoding FCodePage;
  std::string FPending;
  // An export, or a file in the text's own code page with LF line ends: the editor's bytes
  // are the file's.
  const bool FAsItIs;
  std::int64_t FTaken = 0;
};

// The copy a save replaces. Renaming over a file frees its storage, which for a large file
// takes as long as writing it; holding the old copy open across the rename and closing it on a
// thread of its own leaves that work off the window.
class TReplacedCopy {
public:
  explicit TReplacedCopy(const QString& FileName)
      : FHandle(::open(QFile::encodeName(FileName).constData(),
                       O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {
    struct stat Status {};
    if (FHandle >= 0 &&
        (::fstat(FHandle, &Status) != 0 || !S_ISREG(Status.st_mode) || Status.st_size < LargeFile))
      Release();
  }
  TReplacedCopy(const TReplacedCopy&) = delete;
  TReplacedCopy& operator=(const TReplacedCopy&) = delete;
  ~TReplacedCopy() {
    if (FHandle < 0) return;
    try {
      std::thread([Handle = FHandle] { ::close(Handle); }).detach();
    } catch (const std::system_error&) {
      Release();
    }
  }

private:
  static constexpr off_t LargeFile = off_t{1} << 22;
  void Release() {
    ::close(FHandle);
    FHandle = -1;
  }
  int FHandle;
};

// Writes what Editor streams out in StreamFormat, encoded in FileFormat, to Device.
void WriteEditorText(TOrvik& Editor, QIODevice& Device, TSaveFormat StreamFormat,
                     const std::optional<TTextFileFormat>& FileFormat) {
  // Writing the text out empties the undo log, unless recording is off meanwhile; swapping
  // the log out would tell the window of a page without history.
  const bool Recording = Editor.UndoEnabled();
  Editor.DisableUndo();
  const TSaveFormat Kept = Editor.SaveFormat();
  Editor.SetSaveFormat(StreamFormat);
  const auto Restore = [&] {
    Editor.SetSaveFormat(Kept);
    if (Recording) Editor.EnableUndo();
  };
  TEncodingStream Out(Device, FileFormat, Editor.CodePage());
  try {
    Editor.SaveToStream(Out);
    Out.Flush();
  } catch (...) {
    Restore();
    throw;
  }
  Restore();
}

void WriteEditorFile(TOrvik& Editor, const QString& FileName, TSaveFormat StreamFormat,
                     const std::optional<TTextFileFormat>& FileFormat) {
  QSaveFile File(FileName);
  if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw EWindowError(File.errorString());
  try {
    WriteEditorText(Editor, File, StreamFormat, FileFormat);
  } catch (...) {
    File.cancelWriting();
    throw;
  }
  const TReplacedCopy Replaced(FileName);
  if (!File.commit()) throw EWindowError(File.errorString());
}

} // namespace

void SaveTextFile(TOrvik& Editor, const QString& FileName, const TTextFileFormat& Format) {
  WriteEditorFile(Editor, FileName, sfUNIX, Format);
}

void ExportTextFile(TOrvik& Editor, const QString& FileName, TSaveFormat Export) {
  WriteEditorFile(Editor, FileName, Export, std::nullopt);
}

} // namespace orvik::demo
