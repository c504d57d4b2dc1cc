// The document date: SOURCE_DATE_EPOCH read strictly, a fixed moment written in UTC.
#include "runtime/date_stamp.h"
#include "tests/environment_setting.h"

#include <gtest/gtest.h>

using namespace orvik;

// A null pointer stands for an unset variable. Blanks and signs are refused although the C number
// functions would take them, and the last value, with 20 digits, does not fit in 64 bits.
TEST(DateStamp, SourceDateEpochIsAPlainNumberOfSeconds) {
  struct Case {
    const char* Value;
    std::optional<std::time_t> Seconds;
  };
  const Case Cases[] = {{"0", 0},
                        {"1700000000", 1700000000},
                        {nullptr, std::nullopt},
                        {"", std::nullopt},
                        {"12x", std::nullopt},
                        {"-5", std::nullopt},
                        {" 5", std::nullopt},
                        {"99999999999999999999", std::nullopt}};
  for (const Case& C : Cases)
    EXPECT_EQ(SourceDateEpoch(C.Value), C.Seconds) << (C.Value ? C.Value : "unset");
}

TEST(DateStamp, AFixedMomentIsWrittenInUtc) {
  // This moment is 22:13:20; the stamp drops the seconds.
  const TDateStamp Stamp = UtcStamp(1700000000);
  EXPECT_EQ(Stamp.Date, "2023-11-14");
  EXPECT_EQ(Stamp.Time, "22:13");
  // 86399 is the last second of the first day, so a local time zone ahead of UTC would show
  // another date.
  orvik::testing::SetEnvironment("SOURCE_DATE_EPOCH", "86399");
  const TDateStamp Fixed = DocumentStamp();
  // The setting is withdrawn before the checks, so it does not reach later tests.
  orvik::testing::SetEnvironment("SOURCE_DATE_EPOCH", nullptr);
  EXPECT_EQ(Fixed.Date, "1970-01-01");
  EXPECT_EQ(Fixed.Time, "23:59");
}
