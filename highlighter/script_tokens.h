// The token codes and context bits of ORVScript, shared by the script lexer and the compiler.
#pragma once

#include "lexer/lexer_kinds.h"

#include <cstdint>

namespace orvik {

// Keyword codes of ORVScript.
enum TScriptKeyword : int {
  tkLanguage = 20,
  tkName = 21,
  tkCase = 22,
  tkOptions = 23,
  tkWords = 24,
  tkEquals = 25,
  tkHandler = 26,
  tkTokens = 27,
  tkMap = 28,
  tkEffects = 29,
  tkExampleText = 33,
  tkEditableStyles = 34,
  tkLParen = 35,
  tkRParen = 36,
  tkComma = 37,
  tkPlus = 38,
  tkMinus = 39,
  tkLBracket = 40,
  tkRBracket = 41,
  tkQuery = 42,
  tkWordWrapColumn = 43,
  tkGutter = 44,
  tkAnchor = 45,
  tkStates = 46,
  tkIndentStep = 47,
  tkWrapOverride = 48,
  tkContainers = 49,
  tkKeys = 50,
  tkShift = 51,
  tkCtrl = 52,
  tkAlt = 53,
  tkStartState = 54,
  tkSelTextColor = 55,
  tkSelTextBack = 56,
  tkRightMargin = 57,
  tkFontName = 58,
  tkFontSize = 59,
  tkTabColumns = 60,
  tkTabDefault = 61,
  tkContextStates = 62,
  tkInState = 63,
};

// Context bits: a keyword is recognised only while its mask shares a bit with the context.
enum TScriptContext : std::uint32_t {
  ctxBase = 1u << 0,
  ctxLanguage = 1u << 1,
  ctxWords = 1u << 2,
  ctxHandler = 1u << 3,
  ctxTokens = 1u << 4,
  ctxMap = 1u << 5,
  ctxEffects = 1u << 6,
  ctxStates = 1u << 7,
  ctxContainers = 1u << 8,
  ctxKeys = 1u << 9,
};

constexpr bool IsSectionKeyword(int Token) {
  switch (Token) {
  case tkLanguage:
  case tkWords:
  case tkHandler:
  case tkTokens:
  case tkMap:
  case tkEffects:
  case tkStates:
  case tkContainers:
  case tkKeys:
    return true;
  default:
    return false;
  }
}

} // namespace orvik
