// The Unicode character properties where the build has no ICU: each code point a character of
// one cell, ASCII letters and digits and every code point above 0x7F word characters.
#include "runtime/unicode_properties.h"

namespace orvik {

bool HasUnicodeProperties() {
  return false;
}

TGraphemeClass GraphemeClassOf(char32_t CodePoint) {
  if (CodePoint == '\r') return TGraphemeClass::CR;
  if (CodePoint == '\n') return TGraphemeClass::LF;
  if (CodePoint < 0x20 || (CodePoint >= 0x7F && CodePoint < 0xA0)) return TGraphemeClass::Control;
  return TGraphemeClass::Other;
}

int CodePointCells(char32_t) {
  return 1;
}

bool IsUnicodeWordChar(char32_t CodePoint) {
  return CodePoint >= 0x80 || CodePoint == '_' || (CodePoint >= '0' && CodePoint <= '9') ||
         ((CodePoint | 0x20) >= 'a' && (CodePoint | 0x20) <= 'z');
}

char32_t SimpleCaseFold(char32_t CodePoint) {
  return CodePoint >= 'A' && CodePoint <= 'Z' ? CodePoint + 0x20 : CodePoint;
}

} // namespace orvik
