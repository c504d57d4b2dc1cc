// Word wrap: how a paragraph of the text is cut into the line nodes it is shown in.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <vector>

namespace orvik {

constexpr std::int32_t MinWrapWidth = 20;

// The layout of paragraphs (the characters up to and including a CR, or up to the end of the
// text). With Wrap on, a paragraph is cut after blanks into pieces of at most Width visual
// columns; with Wrap off, and for a paragraph whose first character is in Override while
// UseOverride is set, it stays one node.
struct TWrapLayout {
  bool Wrap = false;
  std::int32_t Width = MinWrapWidth;
  bool UseOverride = false;
  std::bitset<256> Override;
  std::int32_t TabDefault = 4;
  // The next tab stop after a visual column; without one, every TabDefault columns.
  std::function<std::int32_t(std::int32_t)> NextTabStop;

  bool KeepsWhole(char First) const {
    return !Wrap || (UseOverride && Override[static_cast<std::uint8_t>(First)]);
  }
};

// Appends to Pieces the lengths of the nodes that the paragraph Text (Len > 0 characters, a CR
// only as the last) is stored in, and answers whether they are pieces of a wrapped line. A
// paragraph kept whole is one node, or, beyond what one node holds, segments of LineCharLimit
// + 1 characters as the text store cuts an over-long line. No piece is longer than a node
// holds, and none is the line break alone.
bool LayOutParagraph(const char* Text, std::int32_t Len, bool HasTabs, const TWrapLayout& Layout,
                     std::vector<std::int32_t>& Pieces);

} // namespace orvik
