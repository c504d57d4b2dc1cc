// TLineNode: one stored line of the editor text, a link of the control's line list.
#pragma once

#include <cstdint>

namespace orvik {

// Line flags.
constexpr std::uint32_t lfPaint = 1;
constexpr std::uint32_t lfRestyled = 2;
constexpr std::uint32_t lfTabs = 4;
constexpr std::uint32_t lfRescan = 16;
// The line's highlighting began from assumed states, not from the line before it.
constexpr std::uint32_t lfAssumedStart = 0x200;
// The line has a gutter glyph or line colours other than the defaults (see TLineDecoration).
constexpr std::uint32_t lfDecorated = 0x100;
// The node continues the line of the node before it: a stored line longer than one node holds
// is kept in segments, which everything outside the store shows, counts and moves over as one
// line.
constexpr std::uint32_t lfSegment = 0x400;

// Gutter icon bits: bookmarks 0..9 and the word-wrap continuation mark.
constexpr std::uint16_t giBookmarkMask = 0x03FF;
constexpr std::uint16_t giWrapContinuation = 0x1000;

constexpr std::int32_t LineCharLimit = 2048;  // a stored line is cut after this many characters
constexpr std::int32_t MaxNodeLength = 65535; // the 16-bit length of one node

// The references of a line's styles in the list's style store; 0 for none.
using TStyleRef = std::uint32_t;

// A node and its text are one block of the control's line pool, so a node moves when its text
// changes length; nodes are created and freed only by the control. Text holds Len characters
// and a NUL; the last character is CR when the line is terminated. Styles is 0 until the line
// has been highlighted; the list's style store holds them. Packed to four bytes, so that the
// text follows the fields directly and blocks need no more alignment than that.
#pragma pack(push, 4)
struct TLineNode {
  TLineNode* Next = nullptr;
  TLineNode* Prev = nullptr;
  std::uint32_t Flags = 0;
  std::uint16_t Len = 0;
  std::uint16_t GutterIcons = 0;
  TStyleRef Styles = 0;
  char Text[];

  bool EndsWithCR() const { return Len > 0 && Text[Len - 1] == '\r'; }
  // Length without the line break.
  std::int32_t VisibleLen() const { return EndsWithCR() ? Len - 1 : Len; }
  bool IsSegment() const { return (Flags & lfSegment) != 0; }
  // The node is the last of its line's segments.
  bool EndsRow() const { return !Next || !Next->IsSegment(); }
  // The last index at which a caret stands on the node when it ends its row: before its line
  // break, and before its last character when a wrapped piece follows: after that character
  // the caret is on the next row.
  std::int32_t RowEnd() const { return EndsWithCR() || Next ? Len - 1 : Len; }
};
#pragma pack(pop)
// One node per line of a loaded file: its size decides the memory a large text takes.
static_assert(sizeof(void*) != 8 || sizeof(TLineNode) == 28);

// The rarely used per-line display values, kept beside the list so that every node stays
// small; a line without an entry has the defaults.
struct TLineDecoration {
  std::uint16_t MarkIcons = 0;
  std::int32_t LineBack = -1;
  std::int32_t LineFore = -1;

  bool IsDefault() const { return MarkIcons == 0 && LineBack == -1 && LineFore == -1; }
  bool operator==(const TLineDecoration&) const = default;
};

} // namespace orvik
