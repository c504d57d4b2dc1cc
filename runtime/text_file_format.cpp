// Finding a text file's encoding and line ends, and writing the editor's text back in them.
#include "runtime/text_file_format.h"

#include "runtime/byte_words.h"
#include "runtime/code_page.h"
#include "runtime/utf8.h"

#include <cstring>

namespace orvik {

namespace {

// Finds the encoding and line ends of a file's bytes, and writes text back in that form.
// DecodeTextFile runs CountBytes over the whole file and CountUtf8 only if some byte is 0x80 or
// above; from these counts it chooses the file's encoding and the code page of the text. Reading
// leaves the line ends in place. For writing, EncodeTextFile puts the byte-order mark first, and
// AppendFileBytes then replaces each LF and encodes the runs between them.
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
// The findings of one pass over the raw bytes. FirstLineEnd has a meaning only when AnyLineEnd is
// set.
struct TByteCensus {
  bool AnyHigh = false;
  bool AnyLineEnd = false;
  TLineEnd FirstLineEnd = TLineEnd::CRLF;
  bool Mixed = false;
  std::int64_t Controls = 0;
};

// The line breaks as loading pairs them: a CR or LF, with the other one directly after it.
TByteCensus CountBytes(std::string_view Bytes) {
  TByteCensus Census;
  const char* P = Bytes.data();
  const char* End = P + Bytes.size();
  while (P < End) {
    while (End - P >= 8 && !MayHoldBelowOrHigh(WordAt(P), 32)) P += 8;
    // Skipping words can end exactly at End, where the read below would be out of bounds.
    if (P == End) break;
    const auto C = static_cast<unsigned char>(*P++);
    if (C >= 0x80) {
      Census.AnyHigh = true;
    } else if (C == '\r' || C == '\n') {
      // CR CR LF counts as a CR followed by a CR LF, which makes the file mixed.
      const char Partner = C == '\r' ? '\n' : '\r';
      const bool Paired = P < End && *P == Partner;
      if (Paired) ++P;
      const TLineEnd Kind = C == '\r' ? (Paired ? TLineEnd::CRLF : TLineEnd::CR)
                                      : (Paired ? TLineEnd::LFCR : TLineEnd::LF);
      if (!Census.AnyLineEnd)
        Census.FirstLineEnd = Kind;
      else if (Kind != Census.FirstLineEnd)
        Census.Mixed = true;
      Census.AnyLineEnd = true;
    } else if (C < 32 && C != '\t') {
      ++Census.Controls;
    }
  }
  return Census;
}

// Rewrites well-formed UTF-8 whose characters all exist in Windows-1252 in place, one byte per
// character.
void Utf8ToWindows1252(std::string& Text) {
  // Each sequence yields one byte and is at least one byte long, so Out never passes P and no
  // unread byte is overwritten.
  auto* Out = reinterpret_cast<unsigned char*>(Text.data());
  const auto* P = Out;
  const auto* End = P + Text.size();
  while (P < End) {
    char32_t CodePoint = 0;
    // An ill-formed sequence has length 0 and would keep this loop from ending, so the caller
    // converts only when the census found none.
    P += Utf8Sequence(P, static_cast<std::size_t>(End - P), CodePoint);
    *Out++ = *Windows1252Byte(CodePoint);
  }
  Text.resize(static_cast<std::size_t>(Out - reinterpret_cast<unsigned char*>(Text.data())));
}

// What the bytes above ASCII of a text are: well-formed sequences, ill-formed bytes, and
// whether every character exists in Windows-1252.
struct TUtf8Census {
  std::int64_t Sequences = 0;
  std::int64_t Invalid = 0;
  bool AllInWindows1252 = true;
};

TUtf8Census CountUtf8(std::string_view Text) {
  TUtf8Census Census;
  for (std::size_t Pos = 0; Pos < Text.size();) {
    if (static_cast<unsigned char>(Text[Pos]) < 0x80) {
      ++Pos;
      continue;
    }
    const TUtf8Unit Unit = Utf8UnitAt(Text, Pos);
    if (!Unit.Valid) {
      ++Census.Invalid;
    } else {
      ++Census.Sequences;
      if (!Windows1252Byte(Unit.CodePoint)) Census.AllInWindows1252 = false;
    }
    Pos += Unit.Length;
  }
  return Census;
}

// A file with ill-formed bytes is still read as UTF-8 when it holds this many well-formed
// sequences for each of them.
constexpr std::int64_t SequencesPerInvalidByte = 8;

// Without Utf8 the run is copied as it is. Otherwise stretches of ASCII are copied whole and each
// higher byte becomes a sequence: 0xE9 is written as C3 A9.
void AppendEncoded(std::string& Out, std::string_view Run, bool Utf8) {
  if (!Utf8) {
    Out += Run;
    return;
  }
  const char* P = Run.data();
  const char* End = P + Run.size();
  while (P < End) {
    const char* Start = P;
    while (End - P >= 8 && !(WordAt(P) & HighBits)) P += 8;
    while (P < End && static_cast<unsigned char>(*P) < 0x80) ++P;
    Out.append(Start, static_cast<std::size_t>(P - Start));
    if (P < End) AppendUtf8(Out, Windows1252ToUnicode(static_cast<std::uint8_t>(*P++)));
  }
}

} // namespace

std::string_view LineEndBytes(TLineEnd LineEnd) {
  switch (LineEnd) {
  case TLineEnd::CRLF:
    return "\r\n";
  case TLineEnd::LF:
    return "\n";
  case TLineEnd::CR:
    return "\r";
  case TLineEnd::LFCR:
    return "\n\r";
  }
  return "\r\n";
}

const char* LineEndName(TLineEnd LineEnd) {
  switch (LineEnd) {
  case TLineEnd::CRLF:
    return "CR LF";
  case TLineEnd::LF:
    return "LF";
  case TLineEnd::CR:
    return "CR";
  case TLineEnd::LFCR:
    return "LF CR";
  }
  return "CR LF";
}

std::string EncodingName(const TTextFileFormat& Format) {
  if (Format.Encoding == TTextEncoding::Windows1252) return "Windows-1252";
  return Format.ByteOrderMark ? "UTF-8 BOM" : "UTF-8";
}

TDecodedText DecodeTextFile(std::string Bytes, TLineEnd DefaultLineEnd) {
  TDecodedText Result;
  const TByteCensus Census = CountBytes(Bytes);
  Result.Format.LineEnd = Census.AnyLineEnd ? Census.FirstLineEnd : DefaultLineEnd;
  Result.MixedLineEnds = Census.Mixed;
  Result.ChangedBytes = Census.Controls;
  // The mark is kept out of the count: its character does not exist in Windows-1252 and would stop
  // the text from being converted.
  const std::string_view Body = std::string_view(Bytes).starts_with(Utf8ByteOrderMark)
                                    ? std::string_view(Bytes).substr(Utf8ByteOrderMark.size())
                                    : std::string_view(Bytes);
  const TUtf8Census Utf8 = Census.AnyHigh ? CountUtf8(Body) : TUtf8Census{};
  // Two ill-formed bytes need 16 well-formed sequences beside them; with 15 the file is taken as
  // Windows-1252.
  const bool MostlyUtf8 =
      Utf8.Invalid == 0 || Utf8.Sequences >= SequencesPerInvalidByte * Utf8.Invalid;
  if (!MostlyUtf8) {
    Result.Format.Encoding = TTextEncoding::Windows1252;
    // A leading byte-order mark stays in the text here, and Format does not record one, so it is
    // not written twice.
    Result.Text = std::move(Bytes);
    return Result;
  }
  // Body is a view into Bytes, so the sizes must be compared before Bytes is changed or moved.
  Result.Format.ByteOrderMark = Body.size() != Bytes.size();
  if (Result.Format.ByteOrderMark) Bytes.erase(0, Utf8ByteOrderMark.size());
  Result.Text = std::move(Bytes);
  // Plain ASCII also comes here: its text has the code page Windows-1252 but its Format says
  // UTF-8, so an accented letter added later is saved as UTF-8.
  if (Utf8.Invalid == 0 && Utf8.AllInWindows1252) {
    if (Census.AnyHigh) Utf8ToWindows1252(Result.Text);
  } else {
    Result.CodePage = TTextEncoding::UTF8;
    Result.InvalidBytes = Utf8.Invalid;
  }
  return Result;
}

std::string_view ByteOrderMarkOf(const TTextFileFormat& Format) {
  return Format.Encoding == TTextEncoding::UTF8 && Format.ByteOrderMark ? Utf8ByteOrderMark
                                                                        : std::string_view();
}

void AppendFileBytes(std::string& Out, std::string_view UnixText, const TTextFileFormat& Format,
                     TTextEncoding CodePage) {
  const bool Transcode =
      Format.Encoding == TTextEncoding::UTF8 && CodePage == TTextEncoding::Windows1252;
  const std::string_view LineEnd = LineEndBytes(Format.LineEnd);
  if (!Transcode && Format.LineEnd == TLineEnd::LF) {
    Out += UnixText;
    return;
  }
  std::size_t P = 0;
  while (P < UnixText.size()) {
    const std::size_t LF = UnixText.find('\n', P);
    const std::size_t RunEnd = LF == std::string_view::npos ? UnixText.size() : LF;
    AppendEncoded(Out, UnixText.substr(P, RunEnd - P), Transcode);
    // A last line without LF gets no line end, so a piece may stop in the middle of a line and the
    // next one carry on.
    if (RunEnd == UnixText.size()) break;
    Out += LineEnd;
    P = RunEnd + 1;
  }
}

std::string EncodeTextFile(std::string_view UnixText, const TTextFileFormat& Format,
                           TTextEncoding CodePage) {
  std::string Out(ByteOrderMarkOf(Format));
  // The extra sixteenth leaves room for longer line ends and sequences: 1600 bytes reserve 1700
  // and the mark. It is no limit, as Out grows when it needs more.
  Out.reserve(UnixText.size() + UnixText.size() / 16 + Out.size());
  AppendFileBytes(Out, UnixText, Format, CodePage);
  return Out;
}

} // namespace orvik
