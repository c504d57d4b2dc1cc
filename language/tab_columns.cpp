// Reading and writing the text form of a tab stop table.
#include "language/tab_columns.h"

#include "runtime/exceptions.h"
#include "runtime/format.h"
#include "runtime/string_table.h"

#include <algorithm>

namespace orvik {

namespace {
// Columns stay far from the integer limit, so that the column arithmetic of a line cannot
// overflow.
constexpr std::int64_t ColumnCeiling = 1 << 30;

bool IsSeparator(char Ch) {
  return Ch == ' ' || Ch == ';';
}
bool IsDigit(char Ch) {
  return Ch >= '0' && Ch <= '9';
}
} // namespace

TTabColumns ParseTabColumns(std::string_view Text) {
  TTabColumns Columns;
  Columns.fill(-1);
  int Count = 0;
  std::size_t Pos = 0;
  while (true) {
    while (Pos < Text.size() && IsSeparator(Text[Pos])) ++Pos;
    if (Pos >= Text.size()) break;
    if (!IsDigit(Text[Pos])) throw TOrvikException(LoadStr(sTabValueExpected));
    std::int64_t Column = 0;
    for (; Pos < Text.size() && IsDigit(Text[Pos]); ++Pos)
      Column = std::min(Column * 10 + (Text[Pos] - '0'), ColumnCeiling);
    if (Pos < Text.size() && !IsSeparator(Text[Pos]))
      throw TOrvikException(LoadStr(sTabValueExpected));
    if (Count == TabColumnCount)
      throw TOrvikException(LoadStr(sTooManyTabStops) + IntToStr(TabColumnCount));
    // Stored 0-based, so a column follows its predecessor when it exceeds it by at least one.
    if (Count > 0 && Column - 1 <= Columns[static_cast<std::size_t>(Count - 1)])
      throw TOrvikException(LoadStr(sTabsNotInOrder));
    if (Column <= 1) throw TOrvikException(LoadStr(sTabColumnTooSmall));
    Columns[static_cast<std::size_t>(Count++)] = static_cast<std::int32_t>(Column - 1);
  }
  return Columns;
}

std::string FormatTabColumns(const TTabColumns& Columns) {
  std::string Text;
  for (std::int32_t Column : Columns) {
    if (Column < 0) break;
    Text += Format(Text.empty() ? "%d" : " %d", {Column + 1});
  }
  return Text;
}

} // namespace orvik
