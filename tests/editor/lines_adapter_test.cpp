// Lines: the TStrings view of the editor, carried out through edit-control messages.
#include "editor_fixture.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

class LinesTest : public EditorTest {};

TEST_F(LinesTest, AddStartsANewLineOrFillsTheEmptyLastLine) {
  struct Case {
    const char* Name;
    std::string Before;
    std::string After;
  };
  // Text with a final break keeps one after the added line, so a further Add would again fill the
  // empty last line. Without a final break, one is put before the new line and none after it.
  const Case Cases[] = {
      {"empty text", "", "new"},
      {"no final break", "a\r\nb", "a\r\nb\r\nnew"},
      {"final break", "a\r\nb\r\n", "a\r\nb\r\nnew\r\n"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    Load(C.Before);
    Editor.Lines().Add("new");
    EXPECT_EQ(Editor.Text(), C.After);
    ExpectListIsSound(Editor);
  }
}

TEST_F(LinesTest, CountGetPutInsertAndDeleteWorkLineByLine) {
  Load("one\r\ntwo\r\nthree");
  TStrings& Lines = Editor.Lines();
  ASSERT_EQ(Lines.Count(), 3);
  EXPECT_EQ(Lines.Get(1), "two");
  EXPECT_EQ(Lines.Get(2), "three");
  // An index past the last line yields an empty string and no failure.
  EXPECT_EQ(Lines.Get(3), "");
  Lines.Put(1, "TWO");
  Lines.Insert(0, "zero");
  // After the insertion the lines are zero, one, TWO and three, so index 3 is "three". The break
  // before it belongs to "TWO" and stays.
  Lines.Delete(3);
  EXPECT_EQ(Editor.Text(), "zero\r\none\r\nTWO\r\n");
  Lines.Delete(0);
  EXPECT_EQ(Editor.Text(), "one\r\nTWO\r\n");
  // Indexes outside the lines, below zero or past the end, leave the text as it is.
  Lines.Insert(-1, "ignored");
  Lines.Put(9, "ignored");
  EXPECT_EQ(Editor.Text(), "one\r\nTWO\r\n");
}

TEST_F(LinesTest, ASingleEmptyLineWithABreakCountsAsOneLine) {
  Load("\r\n");
  // The empty line after a final break is not counted.
  EXPECT_EQ(Editor.Lines().Count(), 1);
  EXPECT_EQ(Editor.Lines().Get(0), "");
}

TEST_F(LinesTest, LongLinesCountAsOneLineAndGetReturnsTheWholeLine) {
  std::string Long(3000, 'x');
  Editor.ReplaceSel(Long.c_str());
  ASSERT_EQ(Editor.Lines().Count(), 1) << "stored as two segments, shown as one line";
  EXPECT_EQ(Editor.Lines().Get(0), Long);
  // Typing grows a line in place beyond the segment size.
  Editor.DisableUndo();
  Select(1, 1);
  for (int I = 0; I < 3000; ++I) Editor.ReplaceSel("y");
  // The first segment held 2049 of the 3000 x's and takes all 3000 y's; the other 951 x's stay in
  // the next segment. Get therefore has to join segments of unequal size.
  EXPECT_EQ(Editor.FirstLine()->Len, 5049);
  const std::string Whole = "x" + std::string(3000, 'y') + std::string(2999, 'x');
  EXPECT_EQ(Editor.Lines().Get(0), Whole);
  const std::string Before = Editor.Text();
  Editor.Lines().Put(0, Editor.Lines().Get(0));
  EXPECT_EQ(Editor.Text(), Before) << "putting back what Get gave loses nothing";
}

TEST_F(LinesTest, AddStringsReplacesTheText) {
  Load("old\r\ntext");
  TStringList Other;
  Other.Add("alpha");
  Other.Add("beta");
  Editor.Lines().AddStrings(Other);
  // The old text is gone, and each string, the last included, gets a break.
  EXPECT_EQ(Editor.Text(), "alpha\r\nbeta\r\n");
  Editor.SetLines(Other);
  EXPECT_EQ(Editor.Lines().Count(), 2);
  EXPECT_FALSE(Editor.Modified());
}

TEST_F(LinesTest, TextIsNormalisedAndUnchangedTextIsNotReloaded) {
  Editor.Lines().SetText("a\nb\rc\n\rd");
  // LF followed by CR counts as one break, so no empty line appears between "c" and "d".
  EXPECT_EQ(Editor.Lines().Text(), "a\r\nb\r\nc\r\nd");
  Select(1, 1);
  Editor.Lines().SetText("a\r\nb\r\nc\r\nd");
  EXPECT_EQ(Editor.CaretOffset(), 1) << "an equal text must not be loaded again";
}

TEST_F(LinesTest, ClearEmptiesTextAndUndoLog) {
  Load("abc");
  Editor.ReplaceSel("x");
  Editor.Lines().Clear();
  EXPECT_EQ(Editor.TextLength(), 0);
  EXPECT_FALSE(Editor.Modified());
  EXPECT_EQ(Editor.Lines().Count(), 0);
}

TEST(LinesWithoutWindow, CountIsZeroUntilTheControlHasAWindow) {
  TOrvik Editor(nullptr);
  Editor.SetText("a\r\nb");
  // Count needs a window to answer its message, whereas Text works without one.
  EXPECT_EQ(Editor.Lines().Count(), 0);
  EXPECT_EQ(Editor.Lines().Text(), "a\r\nb");
}

TEST(AdjustLineBreaks, TurnsEveryBreakKindIntoCrLf) {
  EXPECT_EQ(AdjustLineBreaks("a\rb\nc\r\nd\n\re\n\nf"), "a\r\nb\r\nc\r\nd\r\ne\r\n\r\nf");
}

} // namespace
