// TByteSet's word-wide tests against a member-by-member reference, in every quarter of the range.
#include "language/byte_set.h"

#include <gtest/gtest.h>
#include <random>

namespace orvik {
namespace {

// Asks Contains about one value at a time, so Intersects is compared with a result that does not
// share its word-wide path. V is an int because a byte counter would wrap from 255 to 0 and never
// end the loop.
bool ReferenceIntersects(const TByteSet& A, const TByteSet& B) {
  for (int V = 0; V < 256; ++V)
    if (A.Contains(static_cast<std::uint8_t>(V)) && B.Contains(static_cast<std::uint8_t>(V)))
      return true;
  return false;
}

// Gives 256, one past the largest member, for an empty set, which lets the sparse test check Empty
// with the same result.
int ReferenceLowest(const TByteSet& A) {
  for (int V = 0; V < 256; ++V)
    if (A.Contains(static_cast<std::uint8_t>(V))) return V;
  return 256;
}

TEST(ByteSet, SingleMembersAtTheWordEdges) {
  // The pairs 63/64, 127/128 and 191/192 lie on both sides of a multiple of 64, where an error in
  // choosing the word or the bit would show.
  for (int V : {0, 7, 8, 63, 64, 127, 128, 191, 192, 254, 255}) {
    const TByteSet One{static_cast<std::uint8_t>(V)};
    EXPECT_FALSE(One.Empty()) << V;
    EXPECT_EQ(One.Lowest(), V);
    EXPECT_TRUE(One.Intersects(TByteSet::Range(static_cast<std::uint8_t>(V), 255))) << V;
    EXPECT_FALSE(One.Intersects(TByteSet::All() - One)) << V;
  }
  EXPECT_TRUE(TByteSet().Empty());
  EXPECT_EQ(TByteSet().Lowest(), 256);
  static_assert(TByteSet{200}.Lowest() == 200 && TByteSet{5}.Intersects(TByteSet::Range(0, 9)));
}

TEST(ByteSet, SparseSetsAgreeWithTheReference) {
  std::mt19937 Random(11);
  const auto Sparse = [&] {
    TByteSet S;
    const int Count = static_cast<int>(Random() % 4);
    for (int I = 0; I < Count; ++I) S.Include(static_cast<std::uint8_t>(Random()));
    return S;
  };
  for (int Round = 0; Round < 2000; ++Round) {
    const TByteSet A = Sparse(), B = Sparse();
    EXPECT_EQ(A.Intersects(B), ReferenceIntersects(A, B));
    EXPECT_EQ(A.Lowest(), ReferenceLowest(A));
    EXPECT_EQ(A.Empty(), ReferenceLowest(A) == 256);
  }
}

} // namespace
} // namespace orvik
