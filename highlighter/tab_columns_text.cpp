// Reading and writing the text form of a tab stop table.
#include "highlighter/tab_columns_text.h"

#include "platform/exceptions.h"
#include "platform/string_table.h"

#include <algorithm>
#include <string>

namespace orvik {

namespace {

// Converts tab stops between text with 1-based columns and a fixed array of 0-based ones, where -1
// marks unused entries. ParseTabColumns turns "5 9" into 4, 8 and then -1 throughout, and
// TabColumnsText turns that back into "5 9". Empty text gives an array with no stops.
bool IsSeparator(char Ch) {
  return Ch == ' ' || Ch == ';';
}
bool IsDigit(char Ch) {
  return Ch >= '0' && Ch <= '9';
}
} // namespace

std::array<std::int32_t, TabColumnCount> ParseTabColumns(std::string_view Text) {
  std::array<std::int32_t, TabColumnCount> Columns;
  Columns.fill(-1);
  int Count = 0;
  std::size_t Pos = 0;
  while (true) {
    while (Pos < Text.size() && IsSeparator(Text[Pos])) ++Pos;
    if (Pos >= Text.size()) break;
    if (!IsDigit(Text[Pos])) throw TOrvikException(LoadStr(sTabValueExpected));
    std::int64_t Column = 0;
    // Capping at INT32_MAX after each digit keeps a long run of digits from overflowing the 64-bit
    // total.
    for (; Pos < Text.size() && IsDigit(Text[Pos]); ++Pos)
      Column = std::min<std::int64_t>(Column * 10 + (Text[Pos] - '0'), INT32_MAX);
    if (Count == TabColumnCount)
      throw TOrvikException(LoadStr(sTooManyTabStops) + std::to_string(TabColumnCount));
    // Stored 0-based, so a column follows its predecessor when it exceeds it by at least one.
    if (Count > 0 && Column - 1 <= Columns[static_cast<std::size_t>(Count - 1)])
      throw TOrvikException(LoadStr(sTabsNotInOrder));
    // Column 1 would be stored as 0, and the first usable stop is column 2, stored as 1.
    if (Column <= 1) throw TOrvikException(LoadStr(sTabColumnTooSmall));
    Columns[static_cast<std::size_t>(Count++)] = static_cast<std::int32_t>(Column - 1);
  }
  return Columns;
}

std::string TabColumnsText(const std::array<std::int32_t, TabColumnCount>& Columns) {
  std::string Text;
  for (std::int32_t Column : Columns) {
    if (Column < 0) break;
    if (!Text.empty()) Text += ' ';
    Text += std::to_string(Column + 1);
  }
  return Text;
}

} // namespace orvik
