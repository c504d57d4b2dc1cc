// The LZH coder's dictionary: a 4096-byte ring with a binary search tree over its strings.
#pragma once

#include <array>
#include <cstdint>

namespace orvik {

inline constexpr int LzhRingSize = 4096;
inline constexpr int LzhLookAhead = 60;
// Matches of this length or shorter are coded as literals.
inline constexpr int LzhThreshold = 2;
// Where coding starts; the ring before it holds blanks.
inline constexpr int LzhStart = LzhRingSize - LzhLookAhead;

class TLzhMatchTree {
public:
  TLzhMatchTree();

  // The ring, followed by a copy of its first LzhLookAhead - 1 bytes so that a string
  // starting near the end can be compared without wrapping.
  std::uint8_t* Text() { return FText.data(); }

  // Adds the string at Position and finds the longest earlier match of it (the nearest
  // one among equals); a match of LzhLookAhead bytes replaces the older node.
  void Insert(int Position);
  void Remove(int Position);

  int MatchLength() const { return FMatchLength; }
  // Distance back to the match, less one.
  int MatchPosition() const { return FMatchPosition; }

private:
  static constexpr int Nil = LzhRingSize;
  // Compares the string at Position with the key at Key; gives the length of their common
  // prefix (at most LzhLookAhead) and the sign of the first difference.
  int CommonPrefix(const std::uint8_t* Key, int Position, int& Order) const;
  void ReplaceNode(int Old, int New);

  // Slack after the mirrored bytes lets the comparison read whole words.
  std::array<std::uint8_t, LzhRingSize + LzhLookAhead - 1 + 8> FText{};
  std::array<int, LzhRingSize + 1> FLeft{};
  // Entries LzhRingSize + 1 + c are the roots of the strings that begin with byte c.
  std::array<int, LzhRingSize + 257> FRight{};
  std::array<int, LzhRingSize + 1> FParent{};
  int FMatchLength = 0;
  int FMatchPosition = 0;
};

} // namespace orvik
