// Word wrap: the pieces of a paragraph, cut after blanks at the wrap width.
#include "text/word_wrap.h"

#include "text/line_node.h"

#include <algorithm>

namespace orvik {

namespace {
// Blanks are every code up to 32: the space, the tab and the line break among them.
bool IsBlank(char C) {
  return static_cast<std::uint8_t>(C) <= 32;
}

std::int32_t NextColumn(const TWrapLayout& Layout, char C, std::int32_t Column) {
  if (C != '\t') return Column + 1;
  if (Layout.NextTabStop) return std::max(Layout.NextTabStop(Column), Column + 1);
  const std::int32_t Step = std::max(Layout.TabDefault, 1);
  return Column + Step - Column % Step;
}

// A line with tabs: as many characters as reach the width less one tab distance (a tab may
// carry a piece that far beyond), then back to the last blank, which ends the piece.
std::int32_t PieceWithTabs(const char* Text, std::int32_t Len, std::int32_t Visible,
                           std::int32_t Offset, std::int32_t Width, const TWrapLayout& Layout) {
  // A tab distance as wide as the width still leaves one character a piece.
  const std::int32_t Limit = std::max(Width - Layout.TabDefault, 1);
  std::int32_t Count = 0;
  for (std::int32_t Column = 0; Column < Limit && Offset + Count < Visible; ++Count)
    Column = NextColumn(Layout, Text[Offset + Count], Column);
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
  const std::int32_t Visible = Text[Len - 1] == '\r' ? Len - 1 : Len;
  for (std::int32_t Offset = 0; Offset < Len;) {
    std::int32_t Piece = HasTabs ? PieceWithTabs(Text, Len, Visible, Offset, Width, Layout)
                                 : PieceWithoutTabs(Text, Len, Visible, Offset, Width);
    Piece = std::min(Piece, MaxNodeLength);
    if (Offset + Piece == Visible && Visible < Len) Piece += Piece < MaxNodeLength ? 1 : -1;
    Pieces.push_back(Piece);
    Offset += Piece;
  }
  return true;
}

} // namespace orvik
