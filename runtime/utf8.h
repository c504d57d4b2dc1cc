// UTF-8 text as bytes: the character that starts at a byte offset, the one that ends before it,
// and code points written back. A byte that starts no well-formed sequence is a unit of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvik {

// One unit of UTF-8 text: a well-formed sequence and its code point, or one ill-formed byte.
struct TUtf8Unit {
  char32_t CodePoint = 0;
  std::uint8_t Length = 1;
  bool Valid = true;
};

// The length of the well-formed sequence at P (at most Rest bytes, Rest > 0) and its code
// point; 0 for an ill-formed one: a stray or missing continuation byte, an overlong form, a
// surrogate or a code point above U+10FFFF.
inline int Utf8Sequence(const unsigned char* P, std::size_t Rest, char32_t& CodePoint) {
  const unsigned char Lead = P[0];
  int Length;
  char32_t Least;
  if (Lead < 0x80) {
    CodePoint = Lead;
    return 1;
  } else if (Lead >= 0xC2 && Lead <= 0xDF) {
    Length = 2, CodePoint = Lead & 0x1F, Least = 0x80;
  } else if (Lead >= 0xE0 && Lead <= 0xEF) {
    Length = 3, CodePoint = Lead & 0x0F, Least = 0x800;
  } else if (Lead >= 0xF0 && Lead <= 0xF4) {
    Length = 4, CodePoint = Lead & 0x07, Least = 0x10000;
  } else {
    return 0;
  }
  if (Rest < static_cast<std::size_t>(Length)) return 0;
  for (int K = 1; K < Length; ++K) {
    if ((P[K] & 0xC0) != 0x80) return 0;
    CodePoint = (CodePoint << 6) | (P[K] & 0x3F);
  }
  if (CodePoint < Least || CodePoint > 0x10FFFF || (CodePoint >= 0xD800 && CodePoint <= 0xDFFF))
    return 0;
  return Length;
}

// The unit that starts at Pos (< Text.size()); an ill-formed byte stands as its own value.
inline TUtf8Unit Utf8UnitAt(std::string_view Text, std::size_t Pos) {
  const auto* P = reinterpret_cast<const unsigned char*>(Text.data()) + Pos;
  if (*P < 0x80) return {*P, 1, true};
  char32_t CodePoint = 0;
  const int Length = Utf8Sequence(P, Text.size() - Pos, CodePoint);
  if (Length == 0) return {*P, 1, false};
  return {CodePoint, static_cast<std::uint8_t>(Length), true};
}

// Where the unit that ends at Pos (> 0) starts: a well-formed sequence that ends exactly at
// Pos, else the single byte before Pos.
inline std::size_t Utf8UnitStartBefore(std::string_view Text, std::size_t Pos) {
  const auto* Bytes = reinterpret_cast<const unsigned char*>(Text.data());
  if (Bytes[Pos - 1] < 0x80) return Pos - 1;
  for (std::size_t Back = 2; Back <= 4 && Back <= Pos; ++Back) {
    const unsigned char Lead = Bytes[Pos - Back];
    if ((Lead & 0xC0) == 0x80) continue;
    char32_t CodePoint = 0;
    if (Utf8Sequence(Bytes + Pos - Back, Back, CodePoint) == static_cast<int>(Back))
      return Pos - Back;
    break;
  }
  return Pos - 1;
}

// Whether Pos is the start of a unit (or the end of the text): not inside a well-formed sequence.
inline bool IsUtf8UnitStart(std::string_view Text, std::size_t Pos) {
  if (Pos == 0 || Pos >= Text.size()) return true;
  if ((static_cast<unsigned char>(Text[Pos]) & 0xC0) != 0x80) return true;
  // A lead byte is never a continuation byte, so a sequence that covers Pos starts at a unit.
  for (std::size_t Back = 1; Back <= 3 && Back <= Pos; ++Back) {
    const TUtf8Unit Unit = Utf8UnitAt(Text, Pos - Back);
    if (Unit.Valid && Unit.Length > Back) return false;
  }
  return true;
}

// Whether every byte of Text belongs to a well-formed sequence.
bool IsValidUtf8(std::string_view Text);
// The number of ill-formed bytes in Text.
std::int64_t CountInvalidUtf8(std::string_view Text);

// CodePoint (at most U+10FFFF, no surrogate) in UTF-8, appended to Out.
void AppendUtf8(std::string& Out, char32_t CodePoint);
// Text in UTF-16 for programs that take Unicode; an ill-formed byte becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view Text);

} // namespace orvik
