// TEditorText: a text the editor is not showing, with everything that belongs to it.
#pragma once

#include "editor/marks.h"
#include "editor/named_positions.h"
#include "editor/scan_state_numbers.h"
#include "language/tab_columns.h"
#include "spelling/misspelling_store.h"
#include "text/line_list.h"

#include <array>
#include <bitset>
#include <climits>
#include <cstdint>
#include <memory>

namespace orvik {

// No stored styles are in doubt: see TOrvik's FUnsettledFrom.
constexpr std::int32_t NoUnsettledStyles = INT32_MAX;
// The column each of the ten bookmarks was set at.
using TBookmarkColumns = std::array<std::uint16_t, 10>;

// How a text's lines were laid out: word-wrapped or not, at which width, with which override
// characters and tab stops. A text laid out otherwise than the editor now lays out is laid
// out again when it is shown.
struct TTextLayout {
  bool Wrap = false;
  std::int32_t Width = 0;
  bool UseOverride = false;
  std::bitset<256> Override;
  std::int32_t TabDefault = 0;
  TTabColumns TabStops{};

  bool operator==(const TTextLayout&) const = default;
};

// Its lines keep their styles, checkpoints, bookmarks and decorations, so that the text is
// shown again as it was left without loading or highlighting it again. A new one is empty.
class TEditorText {
public:
  std::int32_t TextLength() const { return FLines.TextLength(); }

private:
  friend class TOrvik;

  TLineList FLines;
  TScanStateNumbers FStateNumbers;
  std::int32_t FUnsettledFrom = NoUnsettledStyles;
  bool FMoreUnsettled = false;
  TBookmarkColumns FBookmarkColumns{};
  std::unique_ptr<TMarkList> FMarks;
  TCustomBookmarks FNamedPositions;
  TMisspellingStore FMisspellings;
  std::uint64_t FMisspellingsGeneration = 0;
  std::int32_t FTopLine = 0;
  std::int32_t FLeftColumn = 0;
  TTextLayout FLayout;
};

} // namespace orvik
