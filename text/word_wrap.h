// Word wrap: where a line is cut into pieces of a given width, after blanks where it can be,
// and how a paragraph of the text is cut into the line nodes it is shown in.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <vector>

namespace orvik {

constexpr std::int32_t MinWrapWidth = 20;

// How far a tab reaches: to NextTabStop(Column), or without that, to the next multiple of
// TabDefault.
struct TTabRule {
  std::int32_t TabDefault = 4;
  std::function<std::int32_t(std::int32_t)> NextTabStop;

  std::int32_t Next(std::int32_t Column) const;
};

// The length of the piece of Text[0, Len) (a line, a CR only as its last character) that
// starts at Offset (< Len), for pieces of Width visual columns. A line with tabs is cut after
// the last blank within Width - TabDefault columns, where a tab may carry it that far beyond;
// one without is whole when its rest fits (a final CR takes no column), else cut after the
// blanks that follow the last word that fits. A word longer than the width is cut at it.
// Every piece holds at least one character, however narrow the width, and a final CR never
// makes a piece of its own.
std::int32_t PieceLength(const char* Text, std::int32_t Len, std::int32_t Offset,
                         std::int32_t Width, bool HasTabs, const TTabRule& Tabs);

// The layout of paragraphs (the characters up to and including a CR, or up to the end of the
// text). With Wrap on, a paragraph is cut into pieces of Width visual columns, never fewer
// than MinWrapWidth; with Wrap off, and for a paragraph whose first character is in Override
// while UseOverride is set, it stays one node.
struct TWrapLayout {
  bool Wrap = false;
  std::int32_t Width = MinWrapWidth;
  bool UseOverride = false;
  std::bitset<256> Override;
  TTabRule Tabs;

  bool KeepsWhole(char First) const {
    return !Wrap || (UseOverride && Override[static_cast<std::uint8_t>(First)]);
  }
};

// Appends to Pieces the lengths of the nodes that the paragraph Text (Len > 0 characters, a CR
// only as the last) is stored in, and answers whether they are pieces of a wrapped line. A
// paragraph kept whole is one node, or, beyond what one node holds, segments of LineCharLimit
// + 1 characters as the text store cuts an over-long line. No piece is longer than a node
// holds.
bool LayOutParagraph(const char* Text, std::int32_t Len, bool HasTabs, const TWrapLayout& Layout,
                     std::vector<std::int32_t>& Pieces);

} // namespace orvik
