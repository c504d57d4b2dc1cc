// Scrolling: the scroll messages, the caret kept in view, the scroll bars, and the view
// messages that map points and offsets.
#include "editor_fixture.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Drives the editor's view through window messages, key presses and caret moves, and checks the
// top line, left column and scroll bars that result. The fixture fixes the client area, so every
// expected number follows from cells of 7 by 17 pixels. Most tests load numbered lines, whose
// final line break leaves an empty line after the last number. View and caret carry over from one
// step to the next within a test, so reordering steps changes the expected values. The last tests
// turn to point mapping, dialog codes and loss of focus.
std::string NumberedLines(int Count, int Width = 3) {
  std::string R;
  for (int I = 0; I < Count; ++I) {
    std::string Line = std::to_string(I);
    // The subtraction is done in size_t and wraps when the number is longer than Width; max<int>
    // turns that back into a negative and picks 0. With Width 3, "1000" gives -1 and so no
    // padding.
    R += Line + std::string(static_cast<std::size_t>(std::max<int>(Width - Line.size(), 0)), 'x');
    R += "\r\n";
  }
  return R;
}

// 200 x 170 pixels: ten rows of 17 pixels, (200 - 36) / 7 = 23 whole columns.
class ScrollingTest : public EditorTest {
protected:
  ScrollingTest() {
    // The size goes in before WM_SIZE so that the handler finds the new client area.
    Host.SetClientSize(200, 170);
    Send(WM_SIZE);
  }
  // Packs the two halves as the scroll messages carry them, code in the low word and position in
  // the high one: SB_THUMBTRACK (5) at 57 gives 0x00390005. A position must therefore fit in 16
  // bits.
  WPARAM Code(int ScrollCode, int Position = 0) {
    return static_cast<WPARAM>(ScrollCode) | (static_cast<WPARAM>(Position) << 16);
  }
};

TEST_F(ScrollingTest, SizeSetsTheWholeCellsThatFit) {
  EXPECT_EQ(Editor.VisibleCols(), 23);
  EXPECT_EQ(Editor.VisibleLines(), 10);
  Load("ab");
  Editor.Perform(EDM_OPTIONS, EDM_WRITE, DefaultOptionWord & ~OptionBit(orvShowGutter));
  Send(WM_SIZE);
  // Only the 2-pixel margin is left beside the text, so 198 / 7 gives 28 columns instead of 23.
  EXPECT_EQ(Editor.VisibleCols(), (200 - 2) / 7);
  EXPECT_NE(Editor.ChangeFlags() & crLayout, 0u);
}

TEST_F(ScrollingTest, VerticalScrollCodesMoveTheTopLine) {
  Load(NumberedLines(100));
  struct TCase {
    int ScrollCode;
    int Position;
    std::int32_t Expected;
  };
  // Each row starts from the top line the row before it left. A page is the ten visible lines (1
  // to 11), the thumb's final position 3 is ignored because only tracking moves the view, and both
  // ends clamp: 500 stops at 99, the last numbered line.
  const TCase Cases[] = {
      {SB_LINEDOWN, 0, 1},       {SB_PAGEDOWN, 0, 11},  {SB_LINEUP, 0, 10},
      {SB_PAGEUP, 0, 0},         {SB_PAGEUP, 0, 0},     {SB_THUMBTRACK, 57, 57},
      {SB_THUMBPOSITION, 3, 57}, {SB_ENDSCROLL, 0, 57}, {SB_BOTTOM, 0, 99},
      {SB_LINEDOWN, 0, 99},      {SB_TOP, 0, 0},        {SB_THUMBTRACK, 500, 99},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.ScrollCode);
    Send(WM_VSCROLL, Code(C.ScrollCode, C.Position));
    EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), C.Expected);
    EXPECT_EQ(Send(EDM_TOPLINE), C.Expected);
  }
  EXPECT_EQ(Editor.LeftColumn(), 0) << "the column stays";
}

TEST_F(ScrollingTest, HorizontalScrollStaysWithinTheLongestLine) {
  Load(std::string(100, 'a') + "\r\nb");
  Send(WM_HSCROLL, Code(SB_LINEDOWN));
  EXPECT_EQ(Editor.LeftColumn(), 1);
  Send(WM_HSCROLL, Code(SB_PAGEDOWN));
  // A horizontal page is the full client width in cells, 200 / 7 = 28 with the gutter included,
  // not the 23 visible columns; the result is 29.
  EXPECT_EQ(Editor.LeftColumn(), 1 + 200 / 7);
  Send(WM_HSCROLL, Code(SB_THUMBTRACK, 1000));
  EXPECT_EQ(Editor.LeftColumn(), 100) << "the longest node holds 101 characters with its CR";
  Send(WM_HSCROLL, Code(SB_TOP));
  EXPECT_EQ(Editor.LeftColumn(), 0);
  EXPECT_EQ(Editor.TopLine(), 0);
}

TEST_F(ScrollingTest, LineScrollAndPrivateMessagesClampToTheText) {
  Load(NumberedLines(30, 50));
  Send(EM_LINESCROLL, 5, 12);
  EXPECT_EQ(Editor.LeftColumn(), 5);
  EXPECT_EQ(Editor.TopLine(), 12);
  // Columns travel in the unsigned WPARAM, so a negative count arrives as a huge value and has to
  // be read back as signed.
  Send(EM_LINESCROLL, static_cast<WPARAM>(-100), -100);
  EXPECT_EQ(Editor.LeftColumn(), 0);
  EXPECT_EQ(Editor.TopLine(), 0);
  Send(EM_LINESCROLL, 0, std::numeric_limits<LPARAM>::max());
  EXPECT_EQ(Editor.TopLine(), 29);
  Send(EDM_TOPLINE, EDM_WRITE, 4);
  Send(EDM_LEFTCOLUMN, EDM_WRITE, 7);
  EXPECT_EQ(Send(EDM_TOPLINE), 4);
  EXPECT_EQ(Send(EDM_LEFTCOLUMN), 7);
  const int Before = Host.InvalidateCount();
  Send(EDM_TOPLINE, EDM_WRITE | EDM_NOREDRAW, 6);
  EXPECT_EQ(Editor.TopLine(), 6);
  EXPECT_EQ(Host.InvalidateCount(), Before) << "no redraw asked for";
  EXPECT_NE(Editor.ChangeFlags() & crScroll, 0u);
}

TEST_F(ScrollingTest, CaretIsKeptInViewWithALineOfContext) {
  Load(NumberedLines(100));
  Editor.SetSelStart(Send(EM_LINEINDEX, 50));
  // (170 - 1) / 17 is 9, so the top line becomes 43. The next caret line, 43, would then be the
  // topmost row, which is why the view moves up by one to 42.
  EXPECT_EQ(Editor.TopLine(), 50 + 2 - (170 - 1) / 17) << "one whole line below the caret";
  Editor.SetSelStart(Send(EM_LINEINDEX, 43));
  EXPECT_EQ(Editor.TopLine(), 42) << "one line above the caret";
  Editor.SetSelStart(Send(EM_LINEINDEX, 47));
  EXPECT_EQ(Editor.TopLine(), 42) << "inside the view nothing moves";
  Editor.SetSelStart(0);
  EXPECT_EQ(Editor.TopLine(), 0);
  Editor.SetSelStart(Editor.TextLength());
  EXPECT_EQ(Editor.TopLine(), 100 + 2 - 9) << "the empty last line";
}

// The view goes along with the caret from the first press on, keeping the line of context
// above the caret; at the end the caret goes on to the end of the text.
TEST_F(ScrollingTest, PageMovementsMoveTheViewByTheCaretsLines) {
  Load(NumberedLines(100));
  struct TStep {
    std::uint16_t Key;
    std::int32_t CaretLine, TopLine;
  };
  const TStep Steps[] = {{VK_NEXT, 10, 9}, {VK_NEXT, 20, 19}, {VK_PRIOR, 11, 10},
                         {VK_PRIOR, 2, 1}, {VK_PRIOR, 0, 0},  {VK_NEXT, 10, 9}};
  for (const TStep& Step : Steps) {
    std::uint16_t Key = Step.Key;
    Editor.KeyDown(Key, 0);
    EXPECT_EQ(Send(EM_LINEFROMCHAR, static_cast<WPARAM>(Editor.CaretOffset())), Step.CaretLine);
    EXPECT_EQ(Editor.TopLine(), Step.TopLine);
  }
  Editor.SetSelStart(Send(EM_LINEINDEX, 85));
  const std::int32_t Top = Editor.TopLine();
  std::uint16_t Key = VK_NEXT;
  Editor.KeyDown(Key, 0);
  EXPECT_EQ(Editor.TopLine(), Top + 10);
  Editor.KeyDown(Key, 0);
  EXPECT_EQ(Editor.CaretOffset(), Editor.TextLength());
  EXPECT_EQ(Editor.TopLine(), 100 + 2 - 9) << "the empty last line in view";
}

TEST_F(ScrollingTest, CaretIsKeptInViewHorizontallyInStepsOfEight) {
  Load(std::string(300, 'a'));
  Editor.SetSelStart(20);
  EXPECT_EQ(Editor.LeftColumn(), 0);
  // Columns 0 to 22 are visible, so 22 is the last one in view and still makes the view move.
  Editor.SetSelStart(22);
  EXPECT_EQ(Editor.LeftColumn(), 8) << "within eight cells of the right edge";
  Editor.SetSelStart(250);
  EXPECT_EQ(Editor.LeftColumn() % 8, 0);
  EXPECT_GE(250, Editor.LeftColumn());
  EXPECT_LT(250, Editor.LeftColumn() + Editor.VisibleCols());
  Editor.SetSelStart(3);
  EXPECT_EQ(Editor.LeftColumn(), 0);
}

TEST_F(ScrollingTest, NoViewMovesWithoutAWindowSize) {
  Load(NumberedLines(100));
  Host.SetClientSize(0, 0);
  Editor.SetSelStart(Send(EM_LINEINDEX, 90));
  EXPECT_EQ(Editor.TopLine(), 0);
}

TEST_F(ScrollingTest, ScrollBarsFollowTheView) {
  Load(NumberedLines(50, 40));
  Send(EM_LINESCROLL, 3, 20);
  EXPECT_EQ(Host.ScrollBar(SB_VERT), (TScrollInfo{0, 50, 10, 20}));
  // The range is 41 because the 40 characters of a line are counted together with its CR.
  EXPECT_EQ(Host.ScrollBar(SB_HORZ), (TScrollInfo{0, 41, 23, 3}));
  Send(EDM_LOCKUPDATE, EDM_WRITE, 1);
  Send(EM_LINESCROLL, 0, 5);
  EXPECT_EQ(Host.ScrollBar(SB_VERT).Pos, 20) << "not while locked";
  Send(EDM_LOCKUPDATE, EDM_WRITE, 0);
  Host.SetVisible(false);
  Send(EM_LINESCROLL, 0, 1);
  EXPECT_EQ(Host.ScrollBar(SB_HORZ).Page, 0) << "a hidden control";
}

TEST_F(ScrollingTest, PointsAndOffsetsMapBothWays) {
  Load("abc\r\ndefg\r\n");
  TPoint P;
  // Offsets count a line break once: the second line starts at 4, so 6 is its column 2.
  Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&P), 6);
  EXPECT_EQ(P, (TPoint{36 + 2 * 7, 17}));
  Send(EM_POSFROMCHAR, 0, 6);
  EXPECT_EQ(Send(EM_CHARFROMPOS, 0, Param(&P)), 6);
  TPoint InGutter{10, 20};
  EXPECT_EQ(Send(EM_CHARFROMPOS, 0, Param(&InGutter)), -1);
  TPoint Right{201, 5}, Below{40, 171};
  EXPECT_EQ(Send(EM_CHARFROMPOS, 0, Param(&Right)), -1);
  EXPECT_EQ(Send(EM_CHARFROMPOS, 0, Param(&Below)), -1);
  EXPECT_EQ(Send(EM_CHARFROMPOS, 0, 0), -1);
  TPoint PastTheText{100, 160};
  // The point lies in the tenth row, below all text, and maps to the text's end: 4 + 5 = 9 here,
  // and 4 + 4 = 8 once the final break is gone.
  EXPECT_EQ(Send(EM_CHARFROMPOS, 0, Param(&PastTheText)), 9)
      << "the empty last line after the final line break";
  Load("abc\r\ndefg");
  EXPECT_EQ(Send(EM_CHARFROMPOS, 0, Param(&PastTheText)), 8) << "the last line's end";
}

TEST_F(ScrollingTest, DialogCodeFollowsWantTabAndWantReturns) {
  // DLGC_WANTALLKEYS is what keeps Enter from going to a dialog's default button, so it depends on
  // WantReturns as DLGC_WANTTAB does on WantTab.
  EXPECT_EQ(Send(WM_GETDLGCODE),
            DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB | DLGC_WANTALLKEYS);
  Editor.SetWantTab(false);
  Editor.SetWantReturns(false);
  EXPECT_EQ(Send(WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

TEST_F(ScrollingTest, LosingTheFocusDropsCaretAndCapture) {
  int Entered = 0, Left = 0;
  Editor.OnEnter = [&](TObject*) { ++Entered; };
  Editor.OnExit = [&](TObject*) { ++Left; };
  Send(WM_SETFOCUS);
  Host.SetCapture();
  // Counted after the focus arrived, so that only redraws caused by losing it can raise the
  // number.
  const int Before = Host.InvalidateCount();
  Send(WM_KILLFOCUS);
  EXPECT_EQ(Entered, 1);
  EXPECT_EQ(Left, 1);
  EXPECT_FALSE(Host.HasCapture());
  EXPECT_FALSE(Editor.CaretShape().Visible);
  EXPECT_GT(Host.InvalidateCount(), Before);
}

} // namespace
