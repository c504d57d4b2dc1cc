// Token kinds and option bits of the lexer engine, and the set type of skip kinds.
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace orvik {

// Numbers the token kinds that the scanner returns and the option bits that steer it. Options are
// combined with bitwise or, and some bits act only together with a broader one. lkOther doubles as
// the internal sign that a special scanner found nothing.
constexpr std::int32_t lkOther = 0;
constexpr std::int32_t lkIdentifier = 1;
constexpr std::int32_t lkSpaces = 2;
constexpr std::int32_t lkNewLine = 3;
constexpr std::int32_t lkTab = 4;
constexpr std::int32_t lkWhiteSpace = 5;
constexpr std::int32_t lkInteger = 6;
constexpr std::int32_t lkReal = 7;
constexpr std::int32_t lkString = 8;
constexpr std::int32_t lkEndOfInput = 9;
constexpr std::int32_t lkControl = 10;
constexpr std::int32_t lkComment = 11;
constexpr std::int32_t lkCharValue = 12;

constexpr std::uint32_t loStrings = 0x2;
constexpr std::uint32_t loDoubledQuote = 0x4;
constexpr std::uint32_t loEscapes = 0x8;
constexpr std::uint32_t loContinuation = 0x10;
// Gates loSpaceRuns, loTabs, loNewLines and loControls; with this bit off they have no effect.
constexpr std::uint32_t loWhiteSpace = 0x20;
constexpr std::uint32_t loSpaceRuns = 0x40;
constexpr std::uint32_t loTabs = 0x80;
constexpr std::uint32_t loNewLines = 0x100;
constexpr std::uint32_t loControls = 0x200;
constexpr std::uint32_t loIdentifiers = 0x400;
constexpr std::uint32_t loCharValues = 0x800;
constexpr std::uint32_t loRadixPrefixes = 0x1000;
// Either this or loReals starts number scanning; a plain "12" is lkInteger in both cases.
constexpr std::uint32_t loIntegers = 0x2000;
constexpr std::uint32_t loReals = 0x4000;
// The five style bits that follow count only while this one is set.
constexpr std::uint32_t loComments = 0x8000;
constexpr std::uint32_t loBraceComments = 0x10000;
constexpr std::uint32_t loParenStarComments = 0x20000;
constexpr std::uint32_t loSlashStarComments = 0x40000;
constexpr std::uint32_t loSlashSlashComments = 0x80000;
constexpr std::uint32_t loSemicolonComments = 0x100000;

// A set of token kinds 0..255.
using TKindSet = std::bitset<256>;

inline TKindSet KindSetOf(std::initializer_list<int> Kinds) {
  TKindSet Set;
  // The mask keeps the index inside the set, which would throw from 256 on; 258 becomes 2.
  for (int Kind : Kinds) Set.set(static_cast<std::size_t>(Kind & 0xFF));
  return Set;
}

} // namespace orvik
