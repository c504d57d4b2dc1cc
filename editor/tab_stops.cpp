// TOrvik tab stops: the explicit stop table, its TabColumns text form and the default stops.
#include "editor/orvik.h"
#include "language/language_settings.h"
#include "language/setting_limits.h"
#include "language/tab_columns.h"
#include "runtime/string_table.h"

namespace orvik {

// The stops are tried in table order and a negative entry ends the table. Past them the next
// multiple of FTabDefault counts, and the result is greater than Column: with a default of 8,
// column 10 gives 10 + 8 - 2 = 16 and column 16 gives 24.
std::int32_t TOrvik::NextTabStop(std::int32_t Column) const {
  for (std::int32_t Stop : FTabStops) {
    if (Stop < 0) break;
    if (Stop > Column) return Stop;
  }
  return Column + FTabDefault - Column % FTabDefault;
}

std::string TOrvik::TabColumns() const {
  return FormatTabColumns(FTabStops);
}

void TOrvik::SetTabColumns(const std::string& Value) {
  FTabStops = ParseTabColumns(Value);
  WriteThrough([this](TLanguageSettings& S) { S.TabColumns = FTabStops; });
  TabStopsChanged();
}

void TOrvik::SetTabDefault(std::int32_t Value) {
  // Tested before anything is changed, so a refused value leaves the setting as it was.
  if (Value < MinTabDefault || Value > MaxTabDefault)
    throw TOrvikException(LoadStr(sBadDefaultTab));
  FTabDefault = Value;
  WriteThrough([Value](TLanguageSettings& S) { S.TabDefault = Value; });
  TabStopsChanged();
}

void TOrvik::SetIndentStep(std::uint8_t Value) {
  // Out of range is ignored without an error here, while SetTabDefault throws.
  if (Value < MinIndentStep || Value > MaxIndentStep) return;
  FIndentStep = Value;
  WriteThrough([Value](TLanguageSettings& S) { S.IndentStep = Value; });
}

} // namespace orvik
