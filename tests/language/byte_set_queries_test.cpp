// The scanner's quick byte-set queries (membership, the lowest common member, repeated
// intersection tests) against the stored bytes, in every quarter of the range.
#include "language/byte_set.h"

#include <gtest/gtest.h>
#include <random>

namespace orvik {
namespace {

// Value n is bit (n mod 8) of byte (n div 8), read from the bytes themselves.
bool StoredMember(const TByteSet& S, int V) {
  return (S.Bits[static_cast<std::size_t>(V / 8)] >> (V % 8)) & 1;
}

int ReferenceLowestCommon(const TByteSet& A, const TByteSet& B) {
  for (int V = 0; V < 256; ++V)
    if (StoredMember(A, V) && StoredMember(B, V)) return V;
  return 256;
}

TByteSet RandomSparseSet(std::mt19937& Random) {
  TByteSet S;
  const int Count = static_cast<int>(Random() % 4);
  for (int I = 0; I < Count; ++I) S.Include(static_cast<std::uint8_t>(Random()));
  // States of scripts are mostly low: one set in two stays below 64.
  if (Random() % 2) S -= TByteSet::Range(64, 255);
  return S;
}

TEST(ByteSetQueries, MembershipReadsTheStoredBit) {
  std::mt19937 Random(5);
  for (int Round = 0; Round < 200; ++Round) {
    const TByteSet S = RandomSparseSet(Random);
    for (int V = 0; V < 256; ++V)
      ASSERT_EQ(S.Contains(static_cast<std::uint8_t>(V)), StoredMember(S, V)) << V;
  }
  static_assert(TByteSet{255}.Contains(255) && !TByteSet{254}.Contains(255));
}

TEST(ByteSetQueries, LowestCommonAndRepeatedTestsAgreeWithTheReference) {
  std::mt19937 Random(17);
  for (int Round = 0; Round < 4000; ++Round) {
    const TByteSet A = RandomSparseSet(Random), B = RandomSparseSet(Random);
    const int Lowest = ReferenceLowestCommon(A, B);
    EXPECT_EQ(A.LowestCommon(B), Lowest);
    EXPECT_EQ(TByteSetTest(A).Meets(B.Word(0), B), Lowest < 256);
  }
  // A member above 63 on both sides is found past the first word.
  const TByteSet High{64, 200};
  EXPECT_TRUE(TByteSetTest(High).Meets(TByteSet{200}.Word(0), TByteSet{200}));
  EXPECT_FALSE(TByteSetTest(High).Meets(TByteSet{0, 63}.Word(0), TByteSet{0, 63}));
}

TEST(ByteSetQueries, OnlyMemberAndCountAgreeWithTheMembers) {
  std::mt19937 Random(23);
  for (int Round = 0; Round < 4000; ++Round) {
    const TByteSet Set = RandomSparseSet(Random);
    int Members = 0;
    int Last = -1;
    for (int Value = 0; Value < 256; ++Value)
      if (Set.Contains(static_cast<std::uint8_t>(Value))) {
        ++Members;
        Last = Value;
      }
    EXPECT_EQ(Set.Count(), Members);
    EXPECT_EQ(Set.OnlyMember(), Members == 1 ? Last : -1);
  }
  for (const int Value : {0, 63, 64, 127, 128, 255})
    EXPECT_EQ(TByteSet{static_cast<std::uint8_t>(Value)}.OnlyMember(), Value);
  EXPECT_EQ((TByteSet::All() - TByteSet{'}'}).Count(), 255);
  EXPECT_EQ(TByteSet{}.OnlyMember(), -1);
  EXPECT_EQ((TByteSet{3, 200}).OnlyMember(), -1);
}

} // namespace
} // namespace orvik
