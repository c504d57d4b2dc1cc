// The document date: the current local time, or the fixed moment of SOURCE_DATE_EPOCH.
#include "runtime/date_stamp.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace orvik {

namespace {
// Formats a moment as date and time texts. DocumentStamp takes the moment from SOURCE_DATE_EPOCH
// in UTC, or else from the clock in local time.
TDateStamp StampOf(const std::tm* Parts) {
  // The C library gives null for a time it cannot break down; both texts are then empty.
  if (!Parts) return {"", ""};
  char Date[32];
  char Time[16];
  std::strftime(Date, sizeof Date, "%Y-%m-%d", Parts);
  std::strftime(Time, sizeof Time, "%H:%M", Parts);
  return {Date, Time};
}
} // namespace

std::optional<std::time_t> SourceDateEpoch(const char* Value) {
  if (!Value || !*Value) return std::nullopt;
  const char* End = Value + std::strlen(Value);
  long long Seconds = 0;
  const auto [Stop, Error] = std::from_chars(Value, End, Seconds);
  // The whole text must be digits: "12x" stops at the x and is refused, as are overflowing and
  // negative numbers.
  if (Error != std::errc() || Stop != End || Seconds < 0) return std::nullopt;
  return static_cast<std::time_t>(Seconds);
}

TDateStamp UtcStamp(std::time_t Seconds) {
  return StampOf(std::gmtime(&Seconds));
}

TDateStamp DocumentStamp() {
  if (const auto Fixed = SourceDateEpoch(std::getenv("SOURCE_DATE_EPOCH"))) return UtcStamp(*Fixed);
  const std::time_t Now = std::time(nullptr);
  return StampOf(std::localtime(&Now));
}

} // namespace orvik
