// TScanStateNumbers: one small number per set of scanner states, until the numbers run out.
#include "editor/scan_state_numbers.h"
#include "text/scan_checkpoint.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(ScanStateNumbers, EqualSetsShareANumberAndEveryNumberGivesItsSetBack) {
  TScanStateNumbers Numbers;
  const TByteSet A{0}, B{0, 5}, C{200};
  const std::int32_t NA = Numbers.NumberOf(A);
  const std::int32_t NB = Numbers.NumberOf(B);
  EXPECT_NE(NA, NB);
  // The same set again, right after its own number and after another one.
  EXPECT_EQ(Numbers.NumberOf(B), NB);
  EXPECT_EQ(Numbers.NumberOf(A), NA);
  const std::int32_t NC = Numbers.NumberOf(C);
  EXPECT_EQ(Numbers.NumberOf(TByteSet{0, 5}), NB);
  EXPECT_EQ(Numbers.States(static_cast<std::uint16_t>(NA)), A);
  EXPECT_EQ(Numbers.States(static_cast<std::uint16_t>(NB)), B);
  EXPECT_EQ(Numbers.States(static_cast<std::uint16_t>(NC)), C);
}

TEST(ScanStateNumbers, ClearingStartsAgainAndTheNumbersStopBeforeTheCheckpointsNone) {
  TScanStateNumbers Numbers;
  Numbers.NumberOf(TByteSet{1});
  Numbers.Clear();
  EXPECT_EQ(Numbers.NumberOf(TByteSet{2}), 0);
  // Numbers are 16-bit and None marks a checkpoint without one: the sets after the last
  // number get none.
  std::int32_t Last = 0;
  for (std::int32_t I = 0; I < TScanCheckpoint::None + 5; ++I) {
    TByteSet Set;
    Set.Bits[0] = static_cast<std::uint8_t>(I);
    Set.Bits[1] = static_cast<std::uint8_t>(I >> 8);
    Set.Bits[31] = 1;
    const std::int32_t Number = Numbers.NumberOf(Set);
    if (Number == TScanStateNumbers::NoNumber) break;
    Last = Number;
  }
  EXPECT_EQ(Last, TScanCheckpoint::None - 1);
  TByteSet Beyond;
  Beyond.Bits[2] = 7;
  EXPECT_EQ(Numbers.NumberOf(Beyond), TScanStateNumbers::NoNumber);
  EXPECT_EQ(Numbers.NumberOf(TByteSet{2}), 0);
}

} // namespace
} // namespace orvik
