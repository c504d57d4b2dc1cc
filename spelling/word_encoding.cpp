// Words converted between UTF-8, Windows-1252 and Latin-1.
#include "spelling/word_encoding.h"

#include "runtime/code_page.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace orvik {

namespace {

std::string Normalized(std::string_view Name) {
  std::string Result;
  for (char C : Name)
    if (C != '-' && C != '_' && C != ' ')
      Result += static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return Result;
}

// The next code point of UTF-8 text at I, I moved past it; none for a malformed sequence.
std::optional<char32_t> NextUtf8(std::string_view Text, std::size_t& I) {
  const auto Lead = static_cast<unsigned char>(Text[I++]);
  if (Lead < 0x80) return Lead;
  int Trail = 0;
  char32_t Code = 0;
  if ((Lead & 0xE0) == 0xC0) {
    Trail = 1;
    Code = Lead & 0x1F;
  } else if ((Lead & 0xF0) == 0xE0) {
    Trail = 2;
    Code = Lead & 0x0F;
  } else if ((Lead & 0xF8) == 0xF0) {
    Trail = 3;
    Code = Lead & 0x07;
  } else {
    return std::nullopt;
  }
  constexpr std::array<char32_t, 4> Least{0, 0x80, 0x800, 0x10000};
  for (int T = 0; T < Trail; ++T) {
    if (I >= Text.size()) return std::nullopt;
    const auto Byte = static_cast<unsigned char>(Text[I++]);
    if ((Byte & 0xC0) != 0x80) return std::nullopt;
    Code = (Code << 6) | (Byte & 0x3F);
  }
  if (Code < Least[static_cast<std::size_t>(Trail)] || Code > 0x10FFFF ||
      (Code >= 0xD800 && Code <= 0xDFFF))
    return std::nullopt;
  return Code;
}

void PutUtf8(char32_t Code, std::string& Out) {
  if (Code < 0x80) {
    Out += static_cast<char>(Code);
  } else if (Code < 0x800) {
    Out += static_cast<char>(0xC0 | (Code >> 6));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  } else if (Code < 0x10000) {
    Out += static_cast<char>(0xE0 | (Code >> 12));
    Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | (Code >> 18));
    Out += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
    Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (Code & 0x3F));
  }
}

// The byte of Code in an 8-bit encoding; none when it has no byte there.
std::optional<std::uint8_t> ByteOf(char32_t Code, TWordEncoding To) {
  if (To == TWordEncoding::Latin1) {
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
  const std::string Key = Normalized(Name);
  if (Key == "utf8") return TWordEncoding::UTF8;
  if (Key == "cp1252" || Key == "windows1252") return TWordEncoding::Windows1252;
  if (Key == "iso88591" || Key == "latin1") return TWordEncoding::Latin1;
  return std::nullopt;
}

bool ConvertWord(std::string_view Word, TWordEncoding From, TWordEncoding To, std::string& Out) {
  Out.clear();
  if (From == To) {
    if (From != TWordEncoding::UTF8) {
      Out.assign(Word);
      return true;
    }
  }
  for (std::size_t I = 0; I < Word.size();) {
    char32_t Code = 0;
    if (From == TWordEncoding::UTF8) {
      const std::optional<char32_t> Next = NextUtf8(Word, I);
      if (!Next) return false;
      Code = *Next;
    } else {
      Code = CodeOf(static_cast<std::uint8_t>(Word[I++]), From);
    }
    if (To == TWordEncoding::UTF8) {
      PutUtf8(Code, Out);
    } else {
      const std::optional<std::uint8_t> Byte = ByteOf(Code, To);
      if (!Byte) return false;
      Out += static_cast<char>(*Byte);
    }
  }
  return true;
}

} // namespace orvik
