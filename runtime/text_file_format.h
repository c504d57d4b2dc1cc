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
// UTF-8 covers plain ASCII too, and a file of UTF-8 with a few ill-formed bytes among many
// well-formed sequences; Windows-1252 is any other file that is not valid UTF-8. The same two
// are the code pages of the editor's text.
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
  // The text with the file's line ends in its code page: a UTF-8 file whose characters all
  // exist in Windows-1252 is read into that code page, any other UTF-8 file is kept as its
  // bytes (without the byte-order mark), ill-formed bytes included.
  std::string Text;
  TTextEncoding CodePage = TTextEncoding::Windows1252;
  TTextFileFormat Format;
  // The file's line ends were of more than one form; Format holds the first one.
  bool MixedLineEnds = false;
  // Control characters other than TAB, CR and LF, which loading stores as ".".
  std::int64_t ChangedBytes = 0;
  // Bytes of a UTF-8 text that belong to no well-formed sequence, kept as they are.
  std::int64_t InvalidBytes = 0;
};

// A file without line ends takes DefaultLineEnd.
TDecodedText DecodeTextFile(std::string Bytes, TLineEnd DefaultLineEnd);

// The editor's text in its Unix form (one LF per line break, as the control writes it with
// sfUNIX) and its code page as the bytes of a file in Format: every LF becomes Format's line
// end, every Windows-1252 character its encoding (a UTF-8 text is its own bytes), and a UTF-8
// file with a byte-order mark starts with it.
std::string EncodeTextFile(std::string_view UnixText, const TTextFileFormat& Format,
                           TTextEncoding CodePage);
// The same for one piece of the text after another: no byte-order mark, appended to Out.
void AppendFileBytes(std::string& Out, std::string_view UnixText, const TTextFileFormat& Format,
                     TTextEncoding CodePage);
// The byte-order mark a file in Format starts with; empty for none.
std::string_view ByteOrderMarkOf(const TTextFileFormat& Format);

} // namespace orvik
