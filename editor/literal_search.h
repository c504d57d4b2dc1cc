// Finding a literal string in the editor text through a TEdStream, by Horspool's skip table.
#pragma once

#include "text/ed_stream.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// Lowers A..Z only, as the control's case-blind comparisons do.
inline std::uint8_t FoldCase(std::uint8_t Ch) {
  return Ch >= 'A' && Ch <= 'Z' ? static_cast<std::uint8_t>(Ch + ('a' - 'A')) : Ch;
}

// A pattern prepared for searching: kept with its skip table, which is rebuilt only when the
// pattern or its case rule changes.
class TSkipTable {
public:
  // Prepares Pattern (lowered when IgnoreCase); does nothing when it is already prepared.
  void Prepare(std::string_view Pattern, bool IgnoreCase);
  const std::string& Pattern() const { return FPattern; }
  bool IgnoreCase() const { return FIgnoreCase; }
  // Where the pattern holds line breaks, last first.
  const std::vector<std::int32_t>& LineBreaks() const { return FLineBreaks; }
  // The index of the pattern character least likely to occur in a text.
  std::int32_t RareIndex() const { return FRareIndex; }
  // How far a window may move when its last character is Ch.
  std::int32_t Skip(std::uint8_t Ch) const { return FSkip[Ch]; }

private:
  std::string FPattern;
  bool FIgnoreCase = false;
  std::vector<std::int32_t> FLineBreaks;
  std::int32_t FRareIndex = 0;
  bool FPrepared = false;
  std::array<std::int32_t, 256> FSkip{};
};

// The first occurrence of the prepared pattern that starts at or after the cursor's position
// and at or before Last. Found: the cursor stands on its first character and the result is its
// offset. Otherwise the result is -1 and the cursor stays where it was.
std::int32_t FindLiteral(TEdStream& Cursor, std::int32_t Last, const TSkipTable& Table);

} // namespace orvik
