// Character specifiers: the notation of character sets in script strings ('a', 'a-z', '[^\]]').
#pragma once

#include "highlighter/scanner_tables.h"
#include "language/byte_set.h"
#include "runtime/exceptions.h"

#include <array>
#include <string_view>

namespace orvik {

// A malformed specifier; MessageId is the string-table id the compiler reports.
class ECharSpec : public Exception {
public:
  explicit ECharSpec(int AMessageId);
  int MessageId;
};

// Reads specifiers one after the other from the text of a string without its quotes.
class TCharSpecReader {
public:
  explicit TCharSpecReader(std::string_view Text) : FText(Text) {}

  bool AtEnd() const { return FPos >= FText.size(); }
  // The set of the next specifier: a character, a range or a class.
  TByteSet Read();

private:
  // The next character with its escape decoded; Escaped tells whether it was written escaped.
  std::uint8_t ReadChar(bool& Escaped);
  // Adds the character or range that starts with First (already read) to Set.
  void ReadRangeInto(std::uint8_t First, TByteSet& Set, bool Remove);
  TByteSet ReadClass();

  std::string_view FText;
  std::size_t FPos = 0;
};

// The set of a field that takes exactly one specifier; an empty text is the empty set.
TByteSet SingleCharSpec(std::string_view Text);

// Reads an end sequence of one to four specifiers into Sets; returns how many were read
// (1 for an empty text, whose one set is empty).
int EndSequenceSpecs(std::string_view Text, std::array<TByteSet, MaxEndSequence>& Sets);

// The text of a string token's raw text inside its quotes.
std::string_view StringTokenBody(std::string_view RawText);

} // namespace orvik
