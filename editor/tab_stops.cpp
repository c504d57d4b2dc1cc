// TOrvik tab stops: the explicit stop table, its TabColumns text form and the default stops.
#include "editor/orvik.h"
#include "highlighter/language_settings.h"
#include "platform/format.h"
#include "platform/string_table.h"

namespace orvik {

namespace {
constexpr std::int64_t ColumnCeiling = 1 << 30;
} // namespace

std::int32_t TOrvik::NextTabStop(std::int32_t Column) const {
  for (std::int32_t Stop : FTabStops) {
    if (Stop < 0) break;
    if (Stop > Column) return Stop;
  }
  return Column + FTabDefault - Column % FTabDefault;
}

std::string TOrvik::TabColumns() const {
  std::string R;
  for (std::int32_t Stop : FTabStops) {
    if (Stop < 0) break;
    R += Format(R.empty() ? "%d" : " %d", {Stop + 1});
  }
  return R;
}

void TOrvik::SetTabColumns(const std::string& Value) {
  std::array<std::int32_t, MaxTabStops> Stops;
  Stops.fill(-1);
  std::int32_t Count = 0;
  std::size_t I = 0;
  auto IsSeparator = [](char C) { return C == ' ' || C == ';'; };
  while (true) {
    while (I < Value.size() && IsSeparator(Value[I])) ++I;
    if (I == Value.size()) break;
    if (Value[I] < '0' || Value[I] > '9') throw TOrvikException(LoadStr(sTabValueExpected));
    std::int64_t Number = 0;
    while (I < Value.size() && Value[I] >= '0' && Value[I] <= '9') {
      Number = std::min(Number * 10 + (Value[I] - '0'), ColumnCeiling);
      ++I;
    }
    if (I < Value.size() && !IsSeparator(Value[I]))
      throw TOrvikException(LoadStr(sTabValueExpected));
    if (Count == MaxTabStops)
      throw TOrvikException(LoadStr(sTooManyTabStops) + IntToStr(MaxTabStops));
    if (Count > 0 && Number - 1 <= Stops[static_cast<std::size_t>(Count - 1)])
      throw TOrvikException(LoadStr(sTabsNotInOrder));
    if (Number <= 1) throw TOrvikException(LoadStr(sTabColumnTooSmall));
    Stops[static_cast<std::size_t>(Count++)] = static_cast<std::int32_t>(Number - 1);
  }
  FTabStops = Stops;
  TabStopsChanged();
}

void TOrvik::SetTabDefault(std::int32_t Value) {
  if (Value <= 0) throw TOrvikException(LoadStr(sBadDefaultTab));
  FTabDefault = Value;
  TabStopsChanged();
}

void TOrvik::SetIndentStep(std::uint8_t Value) {
  if (Value == 0 || Value >= 20) return;
  FIndentStep = Value;
  WriteThrough([Value](TLanguageSettings& S) { S.IndentStep = Value; });
}

} // namespace orvik
