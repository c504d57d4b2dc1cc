// Word wrap: the pieces of a line, cut after blanks at the wrap width.
#include "text/word_wrap.h"

#include "text/line_node.h"

#include <algorithm>

namespace orvik {

namespace {
// Blanks are every code up to 32: the space, the tab and the line break among them.
bool IsBlank(char C) {
  return static_cast<std::uint8_t>(C) <= 32;
}

// A line with tabs: as many characters as reach the width less one tab distance, then back to
// the last blank, which ends the piece.
std::int32_t PieceWithTabs(const char* Text, std::int32_t Len, std::int32_t Visible,
                           std::int32_t Offset, std::int32_t Width, const TTabRule& Tabs) {
  // A tab distance as wide as the width still leaves one character a piece.
  const std::int32_t Limit = std::max(Width - Tabs.TabDefault, 1);
  std::int32_t Count = 0;
  for (std::int32_t Column = 0; Column < Limit && Offset + Count < Visible; ++Count)
    Column = Text[Offset + Count] == '\t' ? Tabs.Next(Column) : Column + 1;
  if (Offset + Count >= Visible) return Len - Offset;
  std::int32_t I = Count;
  while (I > 0 && !IsBlank(Text[Offset + I])) --I;
  return I > 0 ? I + 1 : Count;
}

// A line without tabs: the rest when it fits the width; otherwise up to the last blank that
// fits, with every blank after it, or the width itself inside a word that does not fit.
std::int32_t PieceWithoutTabs(const char* Text, std::int32_t Len, std::int32_t Visible,
                              std::int32_t Offset, std::int32_t Width) {
  if (Visible - Offset <= Width) return Len - Offset;
  std::int32_t I = Width - 1;
  while (I > 0 && !IsBlank(Text[Offset + I])) --I;
  if (I == 0) return Width;
  while (Offset + I < Len && IsBlank(Text[Offset + I])) ++I;
  return I;
}
} // namespace

std::int32_t TTabRule::Next(std::int32_t Column) const {
  if (NextTabStop) return std::max(NextTabStop(Column), Column + 1);
  const std::int32_t Step = std::max(TabDefault, 1);
  return Column + Step - Column % Step;
}

std::int32_t PieceLength(const char* Text, std::int32_t Len, std::int32_t Offset,
                         std::int32_t Width, bool HasTabs, const TTabRule& Tabs) {
  Width = std::max(Width, 1);
  const std::int32_t Visible = Text[Len - 1] == '\r' ? Len - 1 : Len;
  const std::int32_t Piece = HasTabs ? PieceWithTabs(Text, Len, Visible, Offset, Width, Tabs)
                                     : PieceWithoutTabs(Text, Len, Visible, Offset, Width);
  return Offset + Piece == Visible && Visible < Len ? Piece + 1 : Piece;
}

bool LayOutParagraph(const char* Text, std::int32_t Len, bool HasTabs, const TWrapLayout& Layout,
                     std::vector<std::int32_t>& Pieces) {
  if (Layout.KeepsWhole(Text[0])) {
    if (Len <= MaxNodeLength) {
      Pieces.push_back(Len);
      return false;
    }
    std::int32_t Left = Len;
    for (; Left > LineCharLimit; Left -= LineCharLimit + 1) Pieces.push_back(LineCharLimit + 1);
    if (Left > 0) Pieces.push_back(Left);
    return false;
  }
  const std::int32_t Width = std::max(Layout.Width, MinWrapWidth);
  for (std::int32_t Offset = 0; Offset < Len;) {
    std::int32_t Piece = PieceLength(Text, Len, Offset, Width, HasTabs, Layout.Tabs);
    // Only a run of blanks makes a piece longer than a node holds; the line break after it
    // goes with its last blank rather than alone.
    if (Piece > MaxNodeLength) {
      Piece = MaxNodeLength;
      if (Offset + Piece == Len - 1 && Text[Len - 1] == '\r') --Piece;
    }
    Pieces.push_back(Piece);
    Offset += Piece;
  }
  return true;
}

} // namespace orvik
