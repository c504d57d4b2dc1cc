// The date and time a document is stamped with when it is exported or printed.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {

// The short forms of one moment: the date as "yyyy-mm-dd", the time as "hh:mm".
struct TDateStamp {
  std::string Date;
  std::string Time;
};

// The seconds SOURCE_DATE_EPOCH gives when it holds a plain decimal number of them (the
// reproducible-builds convention); none when it is unset, empty or anything else.
std::optional<std::time_t> SourceDateEpoch(const char* Value);

// Now, in local time; or, when SOURCE_DATE_EPOCH is set, that moment in UTC, so that output
// made twice compares equal byte for byte.
TDateStamp DocumentStamp();
// Seconds since 1970 in UTC.
TDateStamp UtcStamp(std::time_t Seconds);

} // namespace orvik
