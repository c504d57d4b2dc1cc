// TTokenDispatch: what the first character of a token settles in one state set, so that the
// scanner takes the common tokens without walking words, handlers and token entries.
#pragma once

#include "highlighter/scanner_tables.h"
#include "language/byte_set.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvik {

// How the scanner goes on from a token's first character.
enum class TFirstChar : std::uint8_t {
  // Not looked at yet in this state set.
  Unknown,
  // Words, handlers and token entries, each tried in turn.
  General,
  // A token of one character and value 0: no word, handler or token entry takes it.
  Single,
  // A word of this one character that no longer word continues and that has no handler.
  Word,
  // A word of this character without a handler that only words of two characters continue,
  // each admitting any character after it.
  WordPair,
  // No word starts with it and its token entry has a character-class body and one end set.
  ClassRun,
  // It starts an identifier, its token entry takes one, and a word can match only a whole one.
  Identifier,
  // Its token entry has a character-class body tried after its end (the optional mark) and
  // one end set: the run of body characters that are no end characters, then an end one.
  OptionalClassRun,
  // Its token entry starts with a standard routine.
  Routine,
  // A word valid in the states starts with it: the longest word that matches is the token;
  // without one, Single, ClassRun or OptionalClassRun decides.
  WordsOrSingle,
  WordsOrClassRun,
  WordsOrOptionalClassRun,
};

constexpr bool TriesWordsFirst(TFirstChar Kind) {
  return Kind >= TFirstChar::WordsOrSingle;
}
// The kind that decides when no word matches.
constexpr TFirstChar WithoutWords(TFirstChar Kind) {
  switch (Kind) {
  case TFirstChar::WordsOrSingle:
    return TFirstChar::Single;
  case TFirstChar::WordsOrClassRun:
    return TFirstChar::ClassRun;
  case TFirstChar::WordsOrOptionalClassRun:
    return TFirstChar::OptionalClassRun;
  default:
    return Kind;
  }
}

// What a token of a value leaves to do after its characters, outside a container.
enum class TTokenEffect : std::uint8_t {
  // Something the scanner settles token by token: the value is not valid in the states, or
  // it begins a container.
  Other,
  // Nothing: the states stay as they are.
  Final,
  // The states change.
  Moves,
};

struct TTokenDispatch {
  TByteSet States;
  // The token table of States, once selected.
  const TTokenTable* Table = nullptr;
  // The dispatch of the states that a token of each value led to from States.
  std::array<TTokenDispatch*, 256> After{};
  std::array<TFirstChar, 256> Kinds{};
  // The token value of a Word character, or of the WordPair character alone.
  std::array<std::uint8_t, 256> Values{};
  // The lengths of the words that an Identifier character starts, as bits (bit 63 for 63
  // characters and more): an identifier of another length is no word.
  std::array<std::uint64_t, 256> WordLengths{};
  // For a character that tries words first, the characters after it that a word may go on
  // with (TKeywords::WordSeconds).
  std::array<TByteSet, 256> WordSeconds{};
  std::array<TTokenEffect, 256> Effects{};
};

// The dispatches of the state sets met since the tables last changed. Their number is bounded:
// past it the least recently created one is taken over.
class TTokenDispatches {
public:
  static constexpr std::size_t MaxDispatches = 32;

  void Clear();
  TTokenDispatch& Find(const TByteSet& States);

private:
  std::vector<std::unique_ptr<TTokenDispatch>> FItems;
  std::size_t FNextReuse = 0;
};

} // namespace orvik
