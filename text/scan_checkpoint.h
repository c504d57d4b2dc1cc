// TScanCheckpoint: where the first token of a highlighted line starts and the scanner's states
// there, kept with the line's style bytes; a re-highlighting pass resumes at one exactly.
#pragma once

#include <cstdint>

namespace orvik {

struct TScanCheckpoint {
  static constexpr std::uint16_t None = 0xFFFF;
  // The line begins inside a token that began on an earlier line and that the scanner can take
  // up there (TTokenContinuation); no token starts in the line before that token ends.
  static constexpr std::uint16_t Inside = 0xFFFE;
  // Index in the line of the first token that starts in it outside a container (a later
  // one in a line cut from a longer line: a pass may resume at any token start), below Inside;
  // None when no token starts in the line, or its states could not be numbered.
  std::uint16_t Offset = None;
  // The editor's number for the scanner's states at that token (TScanStateNumbers); for a line
  // Inside a token, the number of that token.
  std::uint16_t States = 0;

  bool Valid() const { return Offset != None; }
  bool InsideToken() const { return Offset == Inside; }
  bool operator==(const TScanCheckpoint&) const = default;
};

} // namespace orvik
