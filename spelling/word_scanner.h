// The words of a line's prose that are worth a dictionary's look, and the rules that pass over
// the others.
#pragma once

#include "language/byte_set.h"
#include "spelling/word_encoding.h"

#include <cstdint>
#include <vector>

namespace orvik {

// Which words are never looked up; each rule on by default.
struct TSpellSkipRules {
  // Words with a digit in them: "mp3", "x86".
  bool Digits = true;
  // Words of capitals only: "HTML", "TODO".
  bool AllCapitals = true;
  // Web addresses and file paths: "https://example.org/page", "/usr/share".
  bool Urls = true;
  // Mail addresses: "ann@example.org".
  bool Addresses = true;
  // Identifiers: "camelCase", "snake_case", "object.member".
  bool Identifiers = true;

  bool operator==(const TSpellSkipRules&) const = default;
};

struct TWordSpan {
  std::int32_t Start = 0;
  std::int32_t Length = 0;

  bool operator==(const TWordSpan&) const = default;
};

// The words of Text[0, Length) to look up: runs of letters (with apostrophes inside them) whose
// every character has a token value in Prose (Values[i] is the value of Text[i]), less those
// the rules pass over and single letters. Words replaces what it held; Text is in Encoding.
void FindProseWords(const char* Text, const std::uint8_t* Values, std::int32_t Length,
                    const TByteSet& Prose, TWordEncoding Encoding, const TSpellSkipRules& Rules,
                    std::vector<TWordSpan>& Words);

} // namespace orvik
