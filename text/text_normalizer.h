// TTextNormalizer: text as the line list stores it, CR line breaks and no other control characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orvik {

// The character that belongs to the line break Break when it comes right after it: LF after
// CR, CR after LF.
constexpr char BreakPartner(char Break) {
  return Break == '\r' ? '\n' : '\r';
}
// A character that is no line break, as the line list stores it: TAB and the characters from
// 32 up as they are, any other as ".".
constexpr char StoredChar(char C) {
  return static_cast<unsigned char>(C) < 32 && C != '\t' ? '.' : C;
}

// A line break may be cut between two pieces of one insertion: the normaliser remembers the
// partner of a break that ended a piece (LF after CR, CR after LF) and drops it when it starts
// the next piece.
class TTextNormalizer {
public:
  // The next piece starts a new insertion.
  void Restart() { FPairPending = 0; }
  // Piece in its stored form: CR, LF, CR LF and LF CR become one CR; TAB and the characters
  // from 32 up stay; every other character becomes ".". Valid until the next call.
  std::string_view Normalize(const char* Piece, std::int32_t Len);
  // One typed character in its stored form, or nothing when it completes a line break.
  std::optional<char> NormalizeOne(char C);

private:
  std::vector<char> FNormalized;
  char FPairPending = 0;
};

} // namespace orvik
