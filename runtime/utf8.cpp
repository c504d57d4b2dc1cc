// Whole-text checks of UTF-8 and code points written as UTF-8.
#include "runtime/utf8.h"

#include "runtime/byte_words.h"

namespace orvik {

namespace {
// Calls OnInvalid for each ill-formed byte; ASCII is skipped a word at a time.
template <typename TOnInvalid> void WalkUtf8(std::string_view Text, TOnInvalid OnInvalid) {
  // The bytes are read as unsigned because a signed char of 0x80 or above is negative and would
  // pass for ASCII below.
  const auto* Begin = reinterpret_cast<const unsigned char*>(Text.data());
  const auto* P = Begin;
  const auto* End = P + Text.size();
  while (P < End) {
    while (End - P >= 8 && !(WordAt(P) & HighBits)) P += 8;
    if (P == End) break;
    if (*P < 0x80) {
      ++P;
      continue;
    }
    char32_t CodePoint = 0;
    const int Length = Utf8Sequence(P, static_cast<std::size_t>(End - P), CodePoint);
    if (Length == 0) {
      // The callback returns whether to go on: IsValidUtf8 stops at the first ill-formed byte,
      // CountInvalidUtf8 sees them all.
      if (!OnInvalid()) return;
      // Passing over a single byte keeps what follows: in E2 41 only E2 is ill-formed, and 41 is
      // read as ASCII.
      ++P;
    } else {
      P += Length;
    }
  }
}
} // namespace

bool IsValidUtf8(std::string_view Text) {
  bool Valid = true;
  // The value assigned is also the value returned, so it ends the walk as well.
  WalkUtf8(Text, [&] { return Valid = false; });
  return Valid;
}

std::int64_t CountInvalidUtf8(std::string_view Text) {
  std::int64_t Count = 0;
  WalkUtf8(Text, [&] {
    ++Count;
    return true;
  });
  return Count;
}

// The lead byte gives the length and each later byte carries six bits: U+20AC becomes E2 82 AC.
// The value is not checked, so it must be a valid code point.
void AppendUtf8(std::string& Out, char32_t CodePoint) {
  if (CodePoint < 0x80) {
    Out += static_cast<char>(CodePoint);
  } else if (CodePoint < 0x800) {
    Out += static_cast<char>(0xC0 | (CodePoint >> 6));
    Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
  } else if (CodePoint < 0x10000) {
    Out += static_cast<char>(0xE0 | (CodePoint >> 12));
    Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
  } else {
    Out += static_cast<char>(0xF0 | (CodePoint >> 18));
    Out += static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F));
    Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
    Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
  }
}

std::u16string Utf8ToUtf16(std::string_view Text) {
  std::u16string Units;
  // No sequence gives more units than it has bytes; four bytes make two units.
  Units.reserve(Text.size());
  for (std::size_t Pos = 0; Pos < Text.size();) {
    const TUtf8Unit Unit = Utf8UnitAt(Text, Pos);
    Pos += Unit.Length;
    const char32_t CodePoint = Unit.Valid ? Unit.CodePoint : 0xFFFD;
    if (CodePoint < 0x10000) {
      Units += static_cast<char16_t>(CodePoint);
    } else {
      // For U+1F600 the difference is 0xF600; its upper bits, 0x3D, give D83D and its lower ten,
      // 0x200, give DE00.
      Units += static_cast<char16_t>(0xD800 + ((CodePoint - 0x10000) >> 10));
      Units += static_cast<char16_t>(0xDC00 + ((CodePoint - 0x10000) & 0x3FF));
    }
  }
  return Units;
}

} // namespace orvik
