// Selection: anchor and caret, clamping, lengths in both counts, columns and pixels.
#include "editor_fixture.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Sets selections by offset and checks what the editor derives from them: anchor and caret, text
// lengths, lines to repaint, columns and pixels. Offsets count a line break as one position
// although the text holds two characters for it, and most expected values rest on that. The later
// tests convert between index, column and pixel without moving the caret, and the last one checks
// the option word.
class SelectionTest : public EditorTest {};

TEST_F(SelectionTest, OffsetsAreClampedAndAnchorAndCaretKeepTheirOrder) {
  Load("abc\r\ndef");
  Select(50, -7);
  EXPECT_EQ(Editor.SelAnchor(), 7);
  EXPECT_EQ(Editor.CaretOffset(), 0);
  EXPECT_EQ(Editor.SelStart(), 0);
  std::int32_t Anchor = -1, Caret = -1;
  Send(EM_GETSEL, reinterpret_cast<WPARAM>(&Anchor), Param(&Caret));
  EXPECT_EQ(Anchor, 7);
  EXPECT_EQ(Caret, 0);
  Send(EM_GETSEL, 0, Param(&Caret));
  // An end of -1 means the end of the text, by the EM_SETSEL convention: 3 + 1 + 3 = 7.
  Send(EM_SETSEL, 0, -1);
  EXPECT_EQ(Editor.SelAnchor(), 0);
  EXPECT_EQ(Editor.CaretOffset(), 7);
  TSelRange Range;
  Send(EDM_SELECTION, 0, Param(&Range));
  EXPECT_EQ(Range.StartPos, 0);
  EXPECT_EQ(Range.EndPos, 7);
}

TEST_F(SelectionTest, SelLengthCountsLineBreaksTwice) {
  Load("a\r\nb");
  Select(0, 3);
  EXPECT_EQ(Editor.SelLength(), 4);
  EXPECT_EQ(Editor.SelText(), "a\r\nb");
  Editor.SetSelStart(1);
  EXPECT_EQ(Editor.SelLength(), 0);
  // Setting a length counts in offsets, with the break as one: 1 + 2 = 3 takes in the break and
  // "b", which read back as text are three characters.
  Editor.SetSelLength(2);
  EXPECT_EQ(Editor.CaretOffset(), 3);
}

TEST_F(SelectionTest, SelectionChangeMarksOldAndNewLinesAndReportsOnce) {
  Load("one\r\ntwo\r\nthree");
  // Cleared after loading, so that a paint flag found below can only come from the two selections.
  for (TLineNode* N = Editor.FirstLine(); N; N = N->Next) N->Flags = 0;
  int Calls = 0;
  Editor.OnChange = [&](TObject*) { ++Calls; };
  Select(0, 2);
  // The lines start at 0, 4 and 8, so this moves from the first line to the third and the middle
  // one must stay unmarked.
  Select(9, 10);
  EXPECT_EQ(Calls, 2);
  const TLineNode* First = Editor.FirstLine();
  EXPECT_TRUE(First->Flags & lfPaint);
  EXPECT_FALSE(First->Next->Flags & lfPaint);
  EXPECT_TRUE(First->Next->Next->Flags & lfPaint);
  Select(9, 10);
  EXPECT_EQ(Calls, 2) << "an unchanged selection reports nothing";
}

TEST_F(SelectionTest, CaretPosIsOneBasedWithTabsExpanded) {
  Load("\tab\r\n");
  Select(2, 2);
  // The TAB fills columns 0 to 3 and "a" takes column 4, so the caret is at column 5, or 6 counted
  // from one.
  EXPECT_EQ(Editor.CaretPos(), (TPoint{6, 1}));
  Select(4, 4);
  EXPECT_EQ(Editor.CaretPos(), (TPoint{1, 2}));
}

TEST_F(SelectionTest, KeptGoalColumnPlacesTheCaretInTheNewLine) {
  Load("long line here\r\nab\r\nanother long line");
  Select(10, 10);
  EXPECT_EQ(Editor.GoalColumn(), 10);
  Editor.SetKeepGoalColumn(true);
  Select(17, 17);
  EXPECT_EQ(Editor.CaretOffset(), 17) << "end of the short line";
  Editor.SetKeepGoalColumn(true);
  Select(21, 21);
  // The last line starts at 18 and the goal column is 10, which gives 28 although offset 21 was
  // asked for.
  EXPECT_EQ(Editor.CaretOffset(), 28) << "the goal column again";
}

TEST_F(SelectionTest, ColumnsAndIndicesMapBothWaysAroundTabs) {
  Load("a\tb\tc\r\nxyz");
  const TLineNode& Tabbed = *Editor.FirstLine();
  // Each TAB runs to the next multiple of four: the one at column 1 ends at 4, the one at 5 ends
  // at 8. Index 5 is the line's end.
  const std::int32_t Columns[] = {0, 1, 4, 5, 8, 9};
  for (std::int32_t I = 0; I < 6; ++I) EXPECT_EQ(Editor.ColumnOfIndex(Tabbed, I), Columns[I]) << I;
  EXPECT_EQ(Editor.IndexOfColumn(Tabbed, 0), 0);
  EXPECT_EQ(Editor.IndexOfColumn(Tabbed, 2), 2) << "inside a TAB: the character after it";
  EXPECT_EQ(Editor.IndexOfColumn(Tabbed, 4), 2);
  EXPECT_EQ(Editor.IndexOfColumn(Tabbed, 40), 5) << "past the end: before the CR";
  const TLineNode& Plain = *Tabbed.Next;
  EXPECT_EQ(Editor.IndexOfColumn(Plain, 40), 3) << "last line: its end";
  // An index past the end counts as the end, so 9 gives column 3.
  EXPECT_EQ(Editor.ColumnOfIndex(Plain, 9), 3);
}

TEST_F(SelectionTest, PixelsFollowTheFallbackMetricsAndTheGutter) {
  Load("abcdef\r\nxy\r\nz");
  // Without a font the cells are 7 by 17 pixels; the gutter (34) and margin (2) come first.
  ASSERT_EQ(Editor.CharWidth(), 7);
  ASSERT_EQ(Editor.LineHeight(), 17);
  EXPECT_EQ(Editor.TextStart(), 36);
  EXPECT_EQ(Editor.XFromColumn(3), 36 + 21);
  EXPECT_EQ(Editor.ColumnFromX(36 + 21 + 3), 3);
  EXPECT_EQ(Editor.ColumnFromX(36 + 21 + 4), 4) << "right half of a cell counts one more";
  EXPECT_EQ(Editor.PointFromOffset(8), (TPoint{36 + 7, 17}));
  // Any height within a row belongs to it: 22 / 17 is row 1, whose text starts at offset 7.
  EXPECT_EQ(Editor.OffsetFromPoint({36 + 7, 17 + 5}), 8);
  EXPECT_EQ(Editor.OffsetFromPoint({500, 1000}), 11) << "below the text: the end of the last line";
  Editor.SetOptions(Editor.Options() & ~(1u << orvShowGutter));
  EXPECT_EQ(Editor.TextStart(), 2);
}

TEST_F(SelectionTest, OptionWordAndOptionSetCorrespond) {
  EXPECT_EQ(Send(EDM_OPTIONS), static_cast<LRESULT>(DefaultOptionWord));
  EXPECT_TRUE(Editor.HasOption(orvSyntaxHighlight));
  EXPECT_FALSE(Editor.HasOption(orvWordWrap));
  EXPECT_FALSE(Editor.HasOption(orvWrapOverride));
  EXPECT_FALSE(Editor.HasOption(orvProcessDroppedFiles));
  EXPECT_TRUE(Editor.HasOption(orvShowWrapGlyph));
  // A write replaces the whole word, so the options that were on by default go off.
  Send(EDM_OPTIONS, EDM_WRITE, static_cast<LPARAM>(OptionBit(orvWordWrap)));
  EXPECT_EQ(Editor.Options(), 1u << orvWordWrap);
}

} // namespace
