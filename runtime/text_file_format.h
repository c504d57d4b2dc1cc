// Text files as the editor keeps them: the encoding and the line ends a file was written in,
// found when it is read, and the same form written back when it is saved.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvik {

enum class TLineEnd : std::uint8_t { CRLF, LF, CR, LFCR };
// The line end of the system's own text files, which a new file takes.
#ifdef _WIN32
constexpr TLineEnd PlatformLineEnd = TLineEnd::CRLF;
#else
constexpr TLineEnd PlatformLineEnd = TLineEnd::LF;
#endif
// UTF-8 covers plain ASCII too; Windows-1252 is any file that is not valid UTF-8.
enum class TTextEncoding : std::uint8_t { UTF8, Windows1252 };

struct TTextFileFormat {
  TLineEnd LineEnd = TLineEnd::CRLF;
  TTextEncoding Encoding = TTextEncoding::UTF8;
  bool ByteOrderMark = false;

  bool operator==(const TTextFileFormat&) const = default;
};

// The bytes of a line end of that form.
std::string_view LineEndBytes(TLineEnd LineEnd);
// "CR LF", "LF", "CR", "LF CR"; "UTF-8", "UTF-8 BOM", "Windows-1252".
const char* LineEndName(TLineEnd LineEnd);
std::string EncodingName(const TTextFileFormat& Format);

// A file's bytes read for the editor.
struct TDecodedText {
  // Windows-1252 text with the file's line ends, ready to be loaded; a UTF-8 character the
  // code page lacks stands as '?'.
  std::string Text;
  TTextFileFormat Format;
  // The file's line ends were of more than one form; Format holds the first one.
  bool MixedLineEnds = false;
  // Control characters other than TAB, CR and LF, which loading stores as ".".
  std::int64_t ChangedBytes = 0;
  // UTF-8 characters outside Windows-1252, and the first of them.
  std::int64_t MissingCharacters = 0;
  char32_t FirstMissing = 0;
};

// A file without line ends takes DefaultLineEnd.
TDecodedText DecodeTextFile(std::string Bytes, TLineEnd DefaultLineEnd);

// The editor's text in its Unix form (one LF per line break, as the control writes it with
// sfUNIX) as the bytes of a file in Format: every LF becomes Format's line end, every
// character its encoding, and a UTF-8 file with a byte-order mark starts with it.
std::string EncodeTextFile(std::string_view UnixText, const TTextFileFormat& Format);
// The same for one piece of the text after another: no byte-order mark, appended to Out.
void AppendFileBytes(std::string& Out, std::string_view UnixText, const TTextFileFormat& Format);
// The byte-order mark a file in Format starts with; empty for none.
std::string_view ByteOrderMarkOf(const TTextFileFormat& Format);

} // namespace orvik
