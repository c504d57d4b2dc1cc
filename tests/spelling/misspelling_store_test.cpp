// The marks of misspelled words and the stretches to check, carried through edits.
#include "spelling/misspelling_store.h"

#include <gtest/gtest.h>
#include <vector>

namespace orvik {
namespace {

using TMarks = std::vector<TWordSpan>;

// Exercises a store that keeps two things about one text: the marks of misspelled words and the
// stretches still due for a check. Reset makes the whole text due, and Checked replaces the marks
// in its range and takes that range off what is due. Edits shift both and make the edited place
// due again, which NextDue and FirstDueIn then report. Ranges are half-open, given as start and
// end, while marks are given as start and length.
TMarks MarksOf(const TMisspellingStore& Store) {
  return Store.Marks();
}

// A store of a 100-character text checked whole, with marks at 10..14 and 40..46.
TMisspellingStore Checked() {
  TMisspellingStore Store;
  Store.Reset(100);
  const TMarks Found{{10, 4}, {40, 6}};
  // This leaves nothing due, so a stretch found later comes from the test's own calls.
  Store.Checked(0, 100, Found);
  return Store;
}

TEST(MisspellingStore, ChecksReplaceMarksAndClearWhatIsDue) {
  TMisspellingStore Store;
  Store.Reset(100);
  TTextRange Due;
  ASSERT_TRUE(Store.NextDue(0, Due));
  EXPECT_EQ(Due, (TTextRange{0, 100}));
  const TMarks First{{10, 4}, {40, 6}};
  Store.Checked(0, 50, First);
  ASSERT_TRUE(Store.NextDue(0, Due));
  EXPECT_EQ(Due, (TTextRange{50, 100}));
  // The due stretch 50..100 only touches the end of 0..50, which is no overlap.
  EXPECT_FALSE(Store.FirstDueIn(0, 50, Due));
  // Checking a stretch again drops the marks it no longer finds.
  const TMarks Again{{12, 2}};
  // The mark at 40 lies outside 0..30 and must survive this check.
  Store.Checked(0, 30, Again);
  EXPECT_EQ(MarksOf(Store), (TMarks{{12, 2}, {40, 6}}));
  Store.Checked(50, 100, {});
  EXPECT_FALSE(Store.AnyDue());
}

TEST(MisspellingStore, EditsMoveMarksAndMakeTheirPlaceDue) {
  const struct {
    const char* Name;
    bool Insert;
    // A is the position. B is a length for an insertion but an end position for a deletion:
    // deleting 12, 20 removes eight characters, so the mark at 40 moves to 32. The mark at 10..14
    // is cut and dropped, and the one character at the join, 12..13, becomes due.
    std::int32_t A, B;
    TMarks Expected;
    TTextRange Due;
  } Cases[] = {
      {"typed before a mark", true, 5, 3, {{13, 4}, {43, 6}}, {5, 8}},
      {"typed at a mark's start", true, 10, 1, {{11, 4}, {41, 6}}, {10, 11}},
      {"typed inside a mark splits it", true, 12, 1, {{41, 6}}, {12, 13}},
      {"typed after the marks", true, 60, 2, {{10, 4}, {40, 6}}, {60, 62}},
      {"deleted before a mark", false, 0, 5, {{5, 4}, {35, 6}}, {0, 1}},
      {"deleted over a mark", false, 12, 20, {{32, 6}}, {12, 13}},
      {"deleted between the marks", false, 20, 30, {{10, 4}, {30, 6}}, {20, 21}},
  };
  for (const auto& Case : Cases) {
    TMisspellingStore Store = Checked();
    if (Case.Insert)
      Store.Inserted(Case.A, Case.B);
    else
      Store.Deleted(Case.A, Case.B);
    EXPECT_EQ(MarksOf(Store), Case.Expected) << Case.Name;
    TTextRange Due;
    ASSERT_TRUE(Store.NextDue(0, Due)) << Case.Name;
    EXPECT_EQ(Due, Case.Due) << Case.Name;
  }
}

TEST(MisspellingStore, DueStretchesJoinMoveAndShrink) {
  TMisspellingStore Store = Checked();
  Store.MarkDue(20, 30);
  Store.MarkDue(60, 70);
  // This overlaps 20..30, so the two join into 20..35, although 60..70 was added in between.
  Store.MarkDue(28, 35);
  TTextRange Due;
  ASSERT_TRUE(Store.NextDue(0, Due));
  EXPECT_EQ(Due, (TTextRange{20, 35}));
  ASSERT_TRUE(Store.NextDue(36, Due));
  EXPECT_EQ(Due, (TTextRange{60, 70}));
  // Past the last stretch the first one is next again.
  ASSERT_TRUE(Store.NextDue(80, Due));
  EXPECT_EQ(Due, (TTextRange{20, 35}));
  Store.Inserted(25, 10);
  ASSERT_TRUE(Store.NextDue(0, Due));
  EXPECT_EQ(Due, (TTextRange{20, 45}));
  // The cut takes ten characters off the front of 20..45 and moves the rest to the start: 45 - 30
  // = 15.
  Store.Deleted(0, 30);
  ASSERT_TRUE(Store.NextDue(0, Due));
  EXPECT_EQ(Due, (TTextRange{0, 15}));
  // The answer is clipped to the range asked for, so 0..15 is reported from 5.
  ASSERT_TRUE(Store.FirstDueIn(5, 50, Due));
  EXPECT_EQ(Due, (TTextRange{5, 15}));
  // A check of the middle of a stretch leaves both its ends due.
  Store.Checked(5, 10, {});
  ASSERT_TRUE(Store.NextDue(0, Due));
  EXPECT_EQ(Due, (TTextRange{0, 5}));
  ASSERT_TRUE(Store.NextDue(5, Due));
  EXPECT_EQ(Due, (TTextRange{10, 15}));
}

TEST(MisspellingStore, FindsMarksByPosition) {
  const TMisspellingStore Store = Checked();
  // A mark also answers at its end position, just behind its last character: 10..14 is found at 14
  // but not at 15.
  const struct {
    std::int32_t Pos;
    const TWordSpan* Expected;
  } At[] = {{9, nullptr},
            {10, &Store.Marks()[0]},
            {14, &Store.Marks()[0]},
            {15, nullptr},
            {46, &Store.Marks()[1]}};
  for (const auto& Case : At) EXPECT_EQ(Store.MarkAt(Case.Pos), Case.Expected) << Case.Pos;
  // MarkFrom goes by where marks start: the one covering 11 is passed over, and 41 lies behind the
  // last start.
  EXPECT_EQ(Store.MarkFrom(11), &Store.Marks()[1]);
  EXPECT_EQ(Store.MarkFrom(41), nullptr);
  // Touching is not enough here: 14..40 meets both marks at their edges and gets none, while
  // 13..41 shares one character with each.
  EXPECT_EQ(Store.MarksIn(0, 10).size(), 0u);
  EXPECT_EQ(Store.MarksIn(13, 41).size(), 2u);
  EXPECT_EQ(Store.MarksIn(14, 40).size(), 0u);
}

} // namespace
} // namespace orvik
