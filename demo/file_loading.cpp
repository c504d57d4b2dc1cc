// Reading text files for pages: the checks a user is told about, then the decoding.
#include "demo/file_loading.h"

#include "demo/library_languages.h"
#include "demo/main_form_description.h"
#include "demo/window_error.h"
#include "language/file_languages.h"
#include "qt/windows1252.h"
#include "runtime/string_table.h"

#include <QFile>
#include <QFileInfo>

namespace orvik::demo {

namespace {
// Turns a file name into decoded text for a page, and a file name or dialog filter into a
// highlighter slot. Reading first rules out what cannot be edited, then collects the bytes in a
// buffer that grows with the file, and hands them to the decoder in one piece. Each refusal on the
// way leaves as an EWindowError.
constexpr qint64 SizeLimit = qint64{1} << 31;

[[noreturn]] void CannotRead(const QString& FileName, const QString& Reason) {
  QString Text = Windows1252ToQString(LoadStr(sCannotOpenForReading));
  Text.replace(QStringLiteral("%s"), FileName);
  throw EWindowError(Reason.isEmpty() ? Text : Text + QLatin1Char('\n') + Reason);
}

[[noreturn]] void TooLarge(const QString& FileName) {
  throw EWindowError(
      QStringLiteral("File '%1' is too large to be edited (2 GiB or more)").arg(FileName));
}

} // namespace

TDecodedText ReadTextFile(const QString& FileName, TLineEnd DefaultLineEnd) {
  const QFileInfo Info(FileName);
  if (!Info.exists()) {
    // The system says why: no such file, or a folder on the way that cannot be searched.
    QFile Missing(FileName);
    Missing.open(QIODevice::ReadOnly);
    CannotRead(FileName, Missing.errorString());
  }
  if (Info.isDir()) CannotRead(FileName, QStringLiteral("It is a folder."));
  if (!Info.isFile()) CannotRead(FileName, QStringLiteral("It is not a regular file."));
  if (Info.size() >= SizeLimit) TooLarge(FileName);
  QFile File(FileName);
  if (!File.open(QIODevice::ReadOnly)) CannotRead(FileName, File.errorString());
  std::string Bytes;
  // The file may have grown since its size was taken: read until it ends.
  qint64 Got = 0;
  Bytes.resize(static_cast<std::size_t>(Info.size()) + 1);
  while (true) {
    const qint64 N = File.read(Bytes.data() + Got, static_cast<qint64>(Bytes.size()) - Got);
    if (N < 0) CannotRead(FileName, File.errorString());
    if (N == 0) break;
    Got += N;
    if (Got >= SizeLimit) TooLarge(FileName);
    if (Got == static_cast<qint64>(Bytes.size())) Bytes.resize(Bytes.size() * 2);
  }
  Bytes.resize(static_cast<std::size_t>(Got));
  return DecodeTextFile(std::move(Bytes), DefaultLineEnd);
}

std::int32_t HighlighterIndexForFile(const QString& FileName) {
  // Enough of the file for its first line to say what it holds.
  constexpr qint64 FirstBytes = 256;
  QFile File(FileName);
  // Only a plain file is read here: a pipe or device would wait or lose what it gives.
  const QByteArray Head = QFileInfo(FileName).isFile() && File.open(QIODevice::ReadOnly)
                              ? File.read(FirstBytes)
                              : QByteArray();
  const TLanguageChoice Choice = ChooseFileLanguage(QFile::encodeName(FileName).toStdString(),
                                                    std::string_view(Head.data(), Head.size()));
  const std::int32_t Slot = SlotOfHighlighter(Choice.Language->Component);
  if (Slot > 0) return Slot;
  const std::int32_t Library = LibraryLanguageNumber(Choice.Language->Name);
  return Library > 0 ? Library : SlotOfHighlighter(PlainTextLanguage().Component);
}

std::int32_t HighlighterIndexForFilter(int FilterIndex, const QString& FileName) {
  switch (FilterIndex) {
  case 1:
    return 1;
  case 2:
    return 2;
  case 4:
    return 4;
  case 5:
    return 5;
  default:
    return HighlighterIndexForFile(FileName);
  }
}

} // namespace orvik::demo
