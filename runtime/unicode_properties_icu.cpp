// The Unicode character properties read from ICU.
#include "runtime/unicode_properties.h"

#include <unicode/uchar.h>

namespace orvik {

// Looks up each property in ICU and turns the answer into the plain types of the header, so that
// callers need no ICU types. The functions keep no state and do not call each other; each one
// casts its code point to UChar32 and asks anew.
bool HasUnicodeProperties() {
  return true;
}

TGraphemeClass GraphemeClassOf(char32_t CodePoint) {
  const auto C = static_cast<UChar32>(CodePoint);
  switch (u_getIntPropertyValue(C, UCHAR_GRAPHEME_CLUSTER_BREAK)) {
  case U_GCB_CR:
    return TGraphemeClass::CR;
  case U_GCB_LF:
    return TGraphemeClass::LF;
  case U_GCB_CONTROL:
    return TGraphemeClass::Control;
  case U_GCB_EXTEND:
  // An emoji modifier joins the character before it as an extending mark does.
  case U_GCB_E_MODIFIER:
    return TGraphemeClass::Extend;
  case U_GCB_ZWJ:
    return TGraphemeClass::ZWJ;
  case U_GCB_REGIONAL_INDICATOR:
    return TGraphemeClass::RegionalIndicator;
  case U_GCB_PREPEND:
    return TGraphemeClass::Prepend;
  case U_GCB_SPACING_MARK:
    return TGraphemeClass::SpacingMark;
  case U_GCB_L:
    return TGraphemeClass::L;
  case U_GCB_V:
    return TGraphemeClass::V;
  case U_GCB_T:
    return TGraphemeClass::T;
  case U_GCB_LV:
    return TGraphemeClass::LV;
  case U_GCB_LVT:
    return TGraphemeClass::LVT;
  default:
    // Asked last, so a code point with a break class of its own keeps that class.
    return u_hasBinaryProperty(C, UCHAR_EXTENDED_PICTOGRAPHIC) ? TGraphemeClass::Pictographic
                                                               : TGraphemeClass::Other;
  }
}

// The cases of no width come first because some characters meet both tests: U+3099 is a combining
// mark and East Asian Wide, and must give 0.
int CodePointCells(char32_t CodePoint) {
  const auto C = static_cast<UChar32>(CodePoint);
  switch (u_charType(C)) {
  case U_NON_SPACING_MARK:
  case U_ENCLOSING_MARK:
    return 0;
  case U_FORMAT_CHAR:
    // The soft hyphen is a format character too, but gets a cell.
    return CodePoint == 0xAD ? 1 : 0;
  default:
    break;
  }
  switch (u_getIntPropertyValue(C, UCHAR_HANGUL_SYLLABLE_TYPE)) {
  case U_HST_VOWEL_JAMO:
  case U_HST_TRAILING_JAMO:
    return 0;
  default:
    break;
  }
  switch (u_getIntPropertyValue(C, UCHAR_EAST_ASIAN_WIDTH)) {
  case U_EA_WIDE:
  case U_EA_FULLWIDTH:
    return 2;
  default:
    // Regional indicators are not East Asian Wide and get their two cells here.
    return u_hasBinaryProperty(C, UCHAR_EMOJI_PRESENTATION) ? 2 : 1;
  }
}

bool IsUnicodeWordChar(char32_t CodePoint) {
  const auto C = static_cast<UChar32>(CodePoint);
  if (CodePoint == '_') return true;
  const auto Mask = U_GET_GC_MASK(C);
  return (Mask & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK)) != 0;
}

// A character whose full folding is longer stays as it is: U+00DF does not become ss.
char32_t SimpleCaseFold(char32_t CodePoint) {
  return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(CodePoint), U_FOLD_CASE_DEFAULT));
}

} // namespace orvik
