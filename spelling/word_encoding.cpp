// Words converted between UTF-8, Windows-1252 and Latin-1.
#include "spelling/word_encoding.h"

#include "runtime/code_page.h"
#include "runtime/utf8.h"

#include <algorithm>
#include <cctype>

namespace orvik {

namespace {

// Resolves encoding names and recodes words one character at a time, with the Unicode code point
// as the meeting form. ConvertWord decodes through Utf8UnitAt or CodeOf and encodes through
// AppendUtf8 or ByteOf, giving up at the first character that fails on either side.
std::string Normalized(std::string_view Name) {
  std::string Result;
  for (char C : Name)
    if (C != '-' && C != '_' && C != ' ')
      Result += static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return Result;
}

// The byte of Code in an 8-bit encoding; none when it has no byte there.
std::optional<std::uint8_t> ByteOf(char32_t Code, TWordEncoding To) {
  if (To == TWordEncoding::Latin1) {
    // Latin-1 bytes equal their code points: U+00E9 is byte 0xE9, while U+2019 has none.
    if (Code < 0x100) return static_cast<std::uint8_t>(Code);
    return std::nullopt;
  }
  return Windows1252Byte(Code);
}

char32_t CodeOf(std::uint8_t Byte, TWordEncoding From) {
  return From == TWordEncoding::Latin1 ? Byte : Windows1252ToUnicode(Byte);
}

} // namespace

std::optional<TWordEncoding> WordEncodingNamed(std::string_view Name) {
  // "ISO-8859-1" and "iso8859_1" both fold to "iso88591".
  const std::string Key = Normalized(Name);
  if (Key == "utf8") return TWordEncoding::UTF8;
  if (Key == "cp1252" || Key == "windows1252") return TWordEncoding::Windows1252;
  if (Key == "iso88591" || Key == "latin1") return TWordEncoding::Latin1;
  return std::nullopt;
}

bool ConvertWord(std::string_view Word, TWordEncoding From, TWordEncoding To, std::string& Out) {
  // Word must not view Out's own text, which is gone before the loop reads it.
  Out.clear();
  if (From == To) {
    // UTF-8 to UTF-8 still takes the loop, so malformed input is refused there too.
    if (From != TWordEncoding::UTF8) {
      Out.assign(Word);
      return true;
    }
  }
  for (std::size_t I = 0; I < Word.size();) {
    char32_t Code = 0;
    if (From == TWordEncoding::UTF8) {
      const TUtf8Unit Unit = Utf8UnitAt(Word, I);
      if (!Unit.Valid) return false;
      Code = Unit.CodePoint;
      I += Unit.Length;
    } else {
      Code = CodeOf(static_cast<std::uint8_t>(Word[I++]), From);
    }
    if (To == TWordEncoding::UTF8) {
      AppendUtf8(Out, Code);
    } else {
      const std::optional<std::uint8_t> Byte = ByteOf(Code, To);
      if (!Byte) return false;
      Out += static_cast<char>(*Byte);
    }
  }
  return true;
}

} // namespace orvik
