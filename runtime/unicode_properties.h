// The Unicode character properties the editor reads: grapheme cluster classes, display cells,
// word characters and simple case folding. Built on ICU where the build has it
// (unicode_properties_icu.cpp); elsewhere (unicode_properties_plain.cpp) every code point is a
// character of its own, one cell wide, and only ASCII letters fold.
#pragma once

#include <cstdint>

namespace orvik {

// The classes of the grapheme cluster rules, with Extended_Pictographic as a class of its own
// (no character of it has another class but Other).
enum class TGraphemeClass : std::uint8_t {
  Other,
  CR,
  LF,
  Control,
  Extend,
  ZWJ,
  RegionalIndicator,
  Prepend,
  SpacingMark,
  L,
  V,
  T,
  LV,
  LVT,
  Pictographic
};

// Whether the build reads the properties from ICU.
bool HasUnicodeProperties();
TGraphemeClass GraphemeClassOf(char32_t CodePoint);
// Two for East Asian Wide and Full-width characters and for emoji shown as emoji, none for
// combining marks, format characters and Hangul vowel and final jamo, one for the rest.
int CodePointCells(char32_t CodePoint);
// Letters, marks, decimal digits and the connector '_'.
bool IsUnicodeWordChar(char32_t CodePoint);
// The simple case folding of CodePoint (one code point for one).
char32_t SimpleCaseFold(char32_t CodePoint);

} // namespace orvik
