// Saving through QSaveFile: the editor's Unix text encoded on its way to the new file.
#include "demo/file_saving.h"

#include "demo/window_error.h"

#include <QSaveFile>

namespace orvik::demo {

namespace {

// The bytes the editor writes, encoded in the file's form and passed on in large blocks.
class TEncodingStream : public TStream {
public:
  TEncodingStream(QSaveFile& File, const TTextFileFormat& Format)
      : FFile(File), FFormat(Format), FPending(ByteOrderMarkOf(Format)),
        FAsItIs(Format.Encoding == TTextEncoding::Windows1252 && Format.LineEnd == TLineEnd::LF) {}

  std::int64_t Read(void*, std::int64_t) override { return 0; }
  std::int64_t Write(const void* Buffer, std::int64_t Count) override {
    const std::string_view Text(static_cast<const char*>(Buffer),
                                static_cast<std::size_t>(std::max<std::int64_t>(Count, 0)));
    FTaken += Count;
    if (FAsItIs) {
      WriteAll(Text);
      return Count;
    }
    AppendFileBytes(FPending, Text, FFormat);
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
  QSaveFile& FFile;
  const TTextFileFormat FFormat;
  std::string FPending;
  // Windows-1252 with LF line ends: the editor's Unix text is the file's bytes.
  const bool FAsItIs;
  std::int64_t FTaken = 0;
};

} // namespace

void SaveTextFile(TOrvik& Editor, const QString& FileName, const TTextFileFormat& Format) {
  QSaveFile File(FileName);
  if (!File.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw EWindowError(File.errorString());
  // Writing the text out empties the undo log: it stays aside until the file is safe.
  std::unique_ptr<TUndoStack> Log = Editor.SwapUndoLog(nullptr);
  const TSaveFormat Kept = Editor.SaveFormat();
  Editor.SetSaveFormat(sfUNIX);
  TEncodingStream Out(File, Format);
  try {
    Editor.SaveToStream(Out);
    Out.Flush();
  } catch (...) {
    Editor.SetSaveFormat(Kept);
    Editor.SwapUndoLog(std::move(Log));
    File.cancelWriting();
    throw;
  }
  Editor.SetSaveFormat(Kept);
  Editor.SwapUndoLog(std::move(Log));
  if (!File.commit()) throw EWindowError(File.errorString());
}

} // namespace orvik::demo
