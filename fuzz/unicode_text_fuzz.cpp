// Fuzz target: arbitrary bytes read as UTF-8 text. Stepping forwards and backwards by
// characters meets the same boundaries, each one the start of a unit, and every character
// takes one or two cells.
#include "runtime/unicode_text.h"
#include "runtime/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  using namespace orvik;
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
  std::vector<std::size_t> Boundaries{0};
  for (std::size_t Pos = 0; Pos < Text.size();) {
    const std::size_t Next = NextCharacterBoundary(Text, Pos);
    if (Next <= Pos || Next > Text.size() || !IsUtf8UnitStart(Text, Next)) std::abort();
    const int Cells = CharacterCells(Text, Pos, Next);
    if (Cells < 1 || Cells > 2) std::abort();
    if (PreviousCharacterBoundary(Text, Next) != Pos) std::abort();
    Boundaries.push_back(Pos = Next);
  }
  std::size_t K = 0;
  for (std::size_t Pos = 0; Pos <= Text.size(); ++Pos) {
    const bool Boundary = K < Boundaries.size() && Boundaries[K] == Pos;
    if (IsCharacterBoundary(Text, Pos) != Boundary) std::abort();
    if (CharacterStartAt(Text, Pos) != Boundaries[Boundary ? K : K - 1]) std::abort();
    if (Boundary) ++K;
  }
  return 0;
}
