// Where a line is cut into pieces of a given width, after blanks where it can be: the rule of
// the printed rows (and of wrapped lines).
#pragma once

#include <algorithm>
#include <cstdint>

namespace orvik {

// The length of the piece of Text[0, N) that starts at Offset (< N), for pieces of Width
// columns. NextTab(Column) gives the column a tab at Column moves to. A line with tabs is cut
// within Width - TabDefault columns, after the last blank there; one without is whole when
// its rest fits (a final carriage return takes no column), else cut after the blanks that
// follow the last word that fits. A word longer than the width is cut at it. Every piece
// holds at least one character, however narrow the width.
template <typename NextTabFn>
std::int32_t PieceLength(const char* Text, std::int32_t N, std::int32_t Offset, std::int32_t Width,
                         bool HasTabs, std::int32_t TabDefault, NextTabFn&& NextTab) {
  auto Code = [&](std::int32_t I) {
    return Offset + I < N ? static_cast<std::uint8_t>(Text[Offset + I]) : 0;
  };
  Width = std::max(Width, 1);
  const std::int32_t Rest = N - Offset;
  if (HasTabs) {
    std::int32_t Column = 0;
    std::int32_t K = 0;
    while (Offset + K < N && Column < Width - TabDefault) {
      Column = Text[Offset + K] == '\t' ? NextTab(Column) : Column + 1;
      ++K;
    }
    std::int32_t I = K;
    while (I > 0 && Code(I) > 32) --I;
    if (I > 0) K = Offset + I < N ? I + 1 : I;
    return std::max(K, 1);
  }
  const bool EndsWithCR = Text[N - 1] == '\r';
  if (Rest - (EndsWithCR ? 1 : 0) <= Width) return Rest;
  std::int32_t I = Width - 1;
  while (I > 0 && Code(I) > 32) --I;
  if (I == 0) return Width;
  while (Offset + I < N && Code(I) < 33) ++I;
  return I;
}

} // namespace orvik
