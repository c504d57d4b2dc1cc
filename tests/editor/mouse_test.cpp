// The mouse on the editor: clicks and drags that place the caret and select, Shift+click, the
// press inside a selection, the double click, automatic scrolling, the gutter, the guide
// line, hyperlinks and the cursors.
#include "editor/form_properties.h"
#include "mouse_fixture.h"
#include "runtime/form_description.h"
#include "test_highlighter.h"
#include "text/ed_stream.h"

#include <vector>

namespace orvik::testing {
namespace {

// Offset(Row, Column) gives the position in the text and Cell(Column, Row) the point on the
// window, so the two take their arguments in opposite order.
TEST_F(MouseTest, AClickPlacesTheCaretAndADragSelectsFromThere) {
  Load("alpha beta\r\ngamma delta\r\n");
  Click(Cell(3, 0));
  EXPECT_EQ(Editor.SelAnchor(), 3);
  EXPECT_EQ(Editor.CaretOffset(), 3);
  EXPECT_TRUE(Host.Focused());

  Press(Cell(6, 0));
  MoveTo(Cell(2, 1));
  MoveTo(Cell(5, 1));
  Release(Cell(5, 1));
  EXPECT_EQ(Editor.SelAnchor(), 6);
  EXPECT_EQ(Editor.CaretOffset(), Offset(1, 5));
  // After the release a move without the button selects nothing more.
  MoveTo(Cell(0, 0), 0);
  EXPECT_EQ(Editor.CaretOffset(), Offset(1, 5));
}

// A click before the start moves the start and keeps 8 as the anchor. The others move the end and
// keep 4: column 6, equally far from both ends, gives [4, 6), and a click at 4 itself leaves the
// selection empty.
TEST_F(MouseTest, ShiftClickMovesTheNearerEndOfTheSelection) {
  struct TCase {
    int Column;
    std::int32_t Anchor, Caret;
  };
  // Selection [4, 8) of "0123456789ab".
  const TCase Cases[] = {{1, 8, 1}, {6, 4, 6}, {10, 4, 10}, {4, 4, 4}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Column);
    Load("0123456789ab");
    // The caret is put at the low end, so an expected anchor of 4 shows that the clicked column
    // decides which end is kept, not the direction in which the text was selected.
    Select(8, 4);
    Click(Cell(C.Column, 0), ssShift);
    EXPECT_EQ(Editor.SelAnchor(), C.Anchor);
    EXPECT_EQ(Editor.CaretOffset(), C.Caret);
  }
  // A drag after Shift+click goes on moving the end that was clicked.
  Select(4, 8);
  Press(Cell(1, 0), ssShift);
  MoveTo(Cell(2, 0));
  Release(Cell(2, 0));
  EXPECT_EQ(Editor.SelAnchor(), 8);
  EXPECT_EQ(Editor.CaretOffset(), 2);
}

// Only the release can tell a click from the start of a drag. The press at 5 therefore leaves [4,
// 7) alone, and the release without a move puts both anchor and caret at 5.
TEST_F(MouseTest, APressInsideTheSelectionClickedWithoutMovingPlacesTheCaret) {
  Load("one two three");
  Select(4, 7);
  Press(Cell(5, 0));
  EXPECT_EQ(Editor.SelStart(), 4) << "the press alone keeps the selection for a drag";
  Release(Cell(5, 0));
  EXPECT_EQ(Editor.SelAnchor(), 5);
  EXPECT_EQ(Editor.CaretOffset(), 5);
}

TEST_F(MouseTest, APressInsideTheSelectionAndAMoveDragsTheSelectedText) {
  Load("one two\r\nthree");
  // The break counts as one position, so "two" is [4, 7), the break is 7 and "thr" ends at 11. The
  // dragged text has the break written out again as CR LF.
  Select(4, 11);
  Press(Cell(5, 0));
  MoveTo(Cell(6, 0));
  EXPECT_EQ(Host.DraggedText(), "two\r\nthr");
  EXPECT_EQ(Host.DragAllowed(), DROPEFFECT_COPY | DROPEFFECT_MOVE);
  // Nobody took it: the text and the selection stay, and later moves select nothing.
  EXPECT_EQ(Editor.Text(), "one two\r\nthree");
  EXPECT_EQ(Editor.SelStart(), 4);
  // The drag has used up the press. If it were still held, this move would pull the caret away
  // from 11.
  MoveTo(Cell(1, 0));
  EXPECT_EQ(Editor.SelStart(), 4);
  EXPECT_EQ(Editor.CaretOffset(), 11);

  // The selection [4, 11) has survived the first drag, so the same press at 5 is again inside it
  // and arms a second one.
  Editor.SetReadOnly(true);
  Press(Cell(5, 0));
  MoveTo(Cell(6, 0));
  EXPECT_EQ(Host.DragAllowed(), DROPEFFECT_COPY) << "a read-only text is only copied";
}

TEST_F(MouseTest, DoubleClickSelectsTheWordAndTheNextClickInsidePlacesTheCaret) {
  Load("first second third");
  int DblClicks = 0;
  Editor.OnDblClick = [&](TObject*) { ++DblClicks; };
  Click(Cell(9, 0));
  // The events come in the order Windows sends them: press, release, double click in place of the
  // second press, release. OnDblClick must run once for the whole sequence.
  Editor.DoubleClick(ssLeft, Cell(9, 0).X, Cell(9, 0).Y);
  Release(Cell(9, 0));
  EXPECT_EQ(DblClicks, 1);
  EXPECT_EQ(Editor.SelAnchor(), 6);
  EXPECT_EQ(Editor.CaretOffset(), 12);
  ASSERT_TRUE(TimerRuns(500));

  // Within the 500 ms a press inside the word places the caret instead of arming a drag.
  Press(Cell(8, 0));
  MoveTo(Cell(10, 0));
  Release(Cell(10, 0));
  EXPECT_FALSE(Host.DraggedText());
  EXPECT_EQ(Editor.SelAnchor(), 8);
  EXPECT_EQ(Editor.CaretOffset(), 10);

  // Ends the 500 ms period. The identical gesture, again on a selected word, now starts a drag
  // where it selected [8, 10) before.
  Tick();
  EXPECT_FALSE(TimerRuns(500));
  // The drag before this left [8, 10) selected, so the word has to be selected again before it can
  // be dragged.
  Select(6, 12);
  Press(Cell(8, 0));
  MoveTo(Cell(10, 0));
  EXPECT_EQ(Host.DraggedText(), "second");
}

// The stored text is "one two" with its CR at 0 to 8, "three four" with its CR at 8 to 19, and
// "five x" at 19 to 25. The last line has no CR to include, so its selection ends with the text.
TEST_F(MouseTest, TripleClickSelectsTheWholeLineWithItsBreak) {
  struct TCase {
    const char* Name;
    int Row;
    std::int32_t Start, End;
  };
  // A middle line (a line break is stored as one CR), and the last line, without a break.
  const TCase Cases[] = {{"middle", 1, 8, 19}, {"last", 2, 19, 25}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    Load("one two\r\nthree four\r\nfive x");
    const TPoint P = Cell(1, C.Row);
    Click(P);
    Editor.DoubleClick(ssLeft, P.X, P.Y);
    Release(P);
    // The third press lies two pixels from the double click and still counts as belonging to it;
    // the pointer need not stay on the exact pixel.
    Click({P.X + 2, P.Y});
    EXPECT_EQ(std::make_pair(Editor.SelAnchor(), Editor.CaretOffset()),
              std::make_pair(C.Start, C.End));
    // A fourth click is a click of its own.
    Click(P);
    EXPECT_EQ(Editor.SelAnchor(), Editor.CaretOffset());
    // Lets the 500 ms run out, so that the clicks of the next case start a new sequence.
    Tick();
  }
  // Elsewhere on the line, or after the 500 ms, the press places the caret as a click does.
  Load("one two three\r\nfour");
  Click(Cell(5, 0));
  Editor.DoubleClick(ssLeft, Cell(5, 0).X, Cell(5, 0).Y);
  Release(Cell(5, 0));
  // Column 6 is still inside the selected word "two", [4, 7), yet one column away from the double
  // click. The press is no third click and no drag, and the caret goes to 6.
  Click(Cell(6, 0));
  EXPECT_EQ(std::make_pair(Editor.SelAnchor(), Editor.CaretOffset()), std::make_pair(6, 6));
  Click(Cell(5, 0));
  Editor.DoubleClick(ssLeft, Cell(5, 0).X, Cell(5, 0).Y);
  Release(Cell(5, 0));
  // Here the place is the same and only the time differs: after the tick, a press at column 5 is
  // an ordinary click.
  Tick();
  Click(Cell(5, 0));
  EXPECT_EQ(std::make_pair(Editor.SelAnchor(), Editor.CaretOffset()), std::make_pair(5, 5));
}

// The word is the one under the character that was hit, not the one at the nearest caret position.
// The one-digit word shows the difference: taking the right half of column 5 as position 6 would
// find the ";" instead of [5, 6).
TEST_F(MouseTest, DoubleClickSelectsTheWordUnderThePointerWhicheverHalfIsHit) {
  Load("x := 1; { comment }");
  struct TCase {
    int Column;
    std::int32_t Start, End;
  };
  // The first, a middle and the last letter of "comment", the one-digit word "1", and "x"
  // at the start of the text.
  const TCase Cases[] = {{10, 10, 17}, {13, 10, 17}, {16, 10, 17}, {5, 5, 6}, {0, 0, 1}};
  for (const TCase& C : Cases) {
    // One press is at the x that Cell gives and the other four pixels farther right, in the other
    // half of the same character.
    for (const int Within : {1, 5}) {
      SCOPED_TRACE("column " + std::to_string(C.Column) + (Within == 1 ? " left" : " right"));
      const TPoint P{Cell(C.Column, 0).X - 1 + Within, Cell(C.Column, 0).Y};
      Click(P);
      Editor.DoubleClick(ssLeft, P.X, P.Y);
      Release(P);
      EXPECT_EQ(std::make_pair(Editor.SelAnchor(), Editor.CaretOffset()),
                std::make_pair(C.Start, C.End));
      // The next click is often only four pixels away, so the double-click period has to end first
      // or that click could be taken for a third one.
      Tick();
    }
  }
}

TEST_F(MouseTest, DoubleClickMessageAndWordSelectOption) {
  Load("first second");
  // The message carries y in the high word and x in the low word of its last parameter. No click
  // goes before it, so the double click has to select the word by itself.
  Send(WM_LBUTTONDBLCLK, MK_LBUTTON, (Cell(8, 0).Y << 16) | Cell(8, 0).X);
  EXPECT_EQ(Editor.SelAnchor(), 6);
  EXPECT_EQ(Editor.CaretOffset(), 12);
  Release(Cell(8, 0));

  // Options is a set of bits numbered by the option, so this clears one and keeps the rest.
  // Without it a double click only places the caret, here at 2.
  Editor.SetOptions(Editor.Options() & ~(1u << orvWordSelect));
  Editor.DoubleClick(ssLeft, Cell(2, 0).X, Cell(2, 0).Y);
  Release(Cell(2, 0));
  EXPECT_EQ(Editor.SelAnchor(), 2);
  EXPECT_EQ(Editor.CaretOffset(), 2);
}

TEST_F(MouseTest, DraggingBelowTheWindowScrollsALineATickUntilTheLastLineShows) {
  LoadLines(14);
  Press(Cell(0, 2));
  MoveTo({Cell(3, 0).X, ClientHeight + 2});
  // The first step comes at once, the rest one tick at a time, while the pointer stays.
  EXPECT_EQ(Editor.TopLine(), 1);
  EXPECT_EQ(Editor.CaretOffset(), Offset(10, 3)) << "the selection ends at the last row";
  ASSERT_TRUE(TimerRuns(30));
  Tick();
  EXPECT_EQ(Editor.TopLine(), 2);
  EXPECT_EQ(Editor.CaretOffset(), Offset(11, 3));
  for (int I = 0; I < 10; ++I) Tick();
  // Fourteen lines and the empty one after the last line break: the last page starts at 5.
  EXPECT_EQ(Editor.TopLine(), 5);
  EXPECT_EQ(Editor.CaretOffset(), Offset(14, 0));
  EXPECT_FALSE(TimerRuns(30)) << "the timer stops where the view cannot go on";
  EXPECT_EQ(Editor.SelAnchor(), Offset(2, 0));
}

// The step grows by a line for each further row of distance. The pointer is 86 pixels above the
// window, five whole rows of 17 and one pixel, which makes six lines a step: 50, 44, 38.
TEST_F(MouseTest, AutomaticScrollingGoesFasterFartherOutAndStopsInside) {
  LoadLines(100);
  Editor.ScrollTo(0, 50);
  Press(Cell(0, 5));
  MoveTo({Cell(0, 0).X, -5 * 17 - 1});
  EXPECT_EQ(Editor.TopLine(), 50 - 6);
  Tick();
  EXPECT_EQ(Editor.TopLine(), 50 - 12);
  EXPECT_EQ(Editor.CaretOffset(), Offset(38, 0));
  // Back inside, the timer stops at once and the view stays where the last step left it.
  MoveTo(Cell(0, 4));
  EXPECT_FALSE(TimerRuns(30));
  EXPECT_EQ(Editor.TopLine(), 38);
  Release(Cell(0, 4));

  // Beyond the right edge the view scrolls right, and stops with the release.
  Load(std::string(300, 'x'));
  Press(Cell(0, 0));
  MoveTo({ClientWidth + 1, Cell(0, 0).Y});
  EXPECT_EQ(Editor.LeftColumn(), 1);
  Tick();
  EXPECT_EQ(Editor.LeftColumn(), 2);
  Release({ClientWidth + 1, Cell(0, 0).Y});
  EXPECT_FALSE(TimerRuns(30));
}

// A press can lose its release when another window takes the focus. Both kinds of drag, selecting
// and moving a guide, have to end then, or the next move would continue them without a button
// held.
TEST_F(MouseTest, LosingTheFocusEndsAPressWithoutItsRelease) {
  LoadLines(40);
  Press(Cell(0, 2));
  MoveTo({Cell(3, 0).X, ClientHeight + 2});
  ASSERT_TRUE(TimerRuns(30));
  Send(WM_KILLFOCUS);
  EXPECT_FALSE(TimerRuns(30));
  const std::int32_t Caret = Editor.CaretOffset();
  MoveTo(Cell(0, 0));
  EXPECT_EQ(Editor.CaretOffset(), Caret) << "the selection no longer follows the pointer";

  // The line is shorter than the margin's ten columns, so the press takes the guide instead of
  // placing the caret.
  Load("short\r\n");
  Editor.SetRightMargin(10);
  Press({36 + 10 * 7, 8});
  MoveTo({36 + 20 * 7, 8});
  Send(WM_KILLFOCUS);
  EXPECT_EQ(Editor.DraggedGuideX(), -1);
  // The late release arrives at column 20, and must not store that column as the new margin.
  Release({36 + 20 * 7, 8});
  EXPECT_EQ(Editor.RightMargin(), 10) << "the guide stays where it was";
}

TEST_F(MouseTest, GutterClicksReportTheLineNumber) {
  LoadLines(20);
  Editor.ScrollTo(0, 5);
  std::vector<std::int32_t> Reported;
  Editor.OnGutterClick = [&](TObject* Sender, std::int32_t Line) {
    EXPECT_EQ(Sender, &Editor);
    Reported.push_back(Line);
  };
  Click({10, 3 * 17 + 2});
  Click({35, 0});
  EXPECT_EQ(Reported, (std::vector<std::int32_t>{9, 6}));
  EXPECT_EQ(Editor.CaretOffset(), 0) << "the caret stays";
}

TEST_F(MouseTest, AGutterClickOnAWrappedContinuationLineReportsItsParagraphsFirstLine) {
  Editor.SetWrapAtColumn(20);
  Editor.SetWordWrap(true);
  Load("one two three four five six seven eight nine ten\r\nshort\r\n");
  ASSERT_EQ(Editor.LineCount(), 4) << "the first paragraph in three pieces";
  std::vector<std::int32_t> Reported;
  Editor.OnGutterClick = [&](TObject*, std::int32_t Line) { Reported.push_back(Line); };
  for (int Row : {0, 1, 2, 3}) Click({10, Row * 17 + 8});
  // The number counts lines as they are shown, continuations included. "short" is the second
  // paragraph but follows three pieces, so it reports 4; with the wrap off it reports 2.
  EXPECT_EQ(Reported, (std::vector<std::int32_t>{1, 1, 1, 4}));
  Editor.SetWordWrap(false);
  Click({10, 8});
  Click({10, 17 + 8});
  EXPECT_EQ(Reported.back(), 2) << "without word wrap, every line reports itself";
}

TEST_F(MouseTest, TheWrapColumnGuideIsDraggedToANewWrapColumn) {
  Editor.SetWrapAtColumn(20);
  Editor.SetWordWrap(true);
  Load("one two three four five six seven eight nine ten\r\n");
  // A guide stands at the text start, 36, plus its column times the cell width of 7, so column 20
  // is at x = 176. The first piece, "one two three four", ends before it.
  const TPoint OnGuide{36 + 20 * 7, 8};
  MoveTo(OnGuide, 0);
  EXPECT_EQ(Host.Cursor(), crHSplit);
  Press(OnGuide);
  MoveTo({36 + 30 * 7, 8});
  Release({36 + 30 * 7, 8});
  EXPECT_EQ(Editor.WrapAtColumn(), 30);
  EXPECT_EQ(Editor.RightMargin(), 80) << "the margin stays";
  EXPECT_EQ(Editor.LineCount(), 2) << "wrapped again at the new column";

  Editor.SetOptions(Editor.Options() & ~(1u << orvShowWrapColumn));
  MoveTo({36 + 30 * 7, 8}, 0);
  EXPECT_EQ(Host.Cursor(), crIBeam) << "a hidden guide is not there to take";
}

TEST_F(MouseTest, TheMarginGuideIsTakenOnlyOnLinesThatEndBeforeIt) {
  Load("short\r\na line longer than ten\r\n");
  Editor.SetRightMargin(10);
  const TPoint OnShortLine{36 + 10 * 7, 8};
  const TPoint OnLongLine{36 + 10 * 7, 17 + 8};
  MoveTo(OnLongLine, 0);
  EXPECT_EQ(Host.Cursor(), crIBeam);
  MoveTo(OnShortLine, 0);
  EXPECT_EQ(Host.Cursor(), crHSplit);

  Press(OnShortLine);
  EXPECT_EQ(Editor.DraggedGuideX(), 36 + 10 * 7);
  // The pointer is two pixels short of column 15, at x = 139, and the guide snaps to the column
  // boundary at 141. The margin itself changes only with the release.
  MoveTo({36 + 15 * 7 - 2, 8});
  EXPECT_EQ(Editor.DraggedGuideX(), 36 + 15 * 7);
  EXPECT_EQ(Host.Cursor(), crHSplit);
  Release({36 + 15 * 7 - 2, 8});
  EXPECT_EQ(Editor.RightMargin(), 15);
  EXPECT_EQ(Editor.DraggedGuideX(), -1);
  EXPECT_EQ(Editor.CaretOffset(), 0) << "dragging the guide leaves the caret";

  // On the long line the press places the caret at the guide's column instead.
  Click({36 + 15 * 7, 17 + 8});
  EXPECT_EQ(Editor.RightMargin(), 15);
  EXPECT_EQ(Editor.CaretOffset(), Offset(1, 15));

  Editor.SetOptions(Editor.Options() & ~(1u << orvShowRMargin));
  MoveTo(OnShortLine, 0);
  EXPECT_EQ(Host.Cursor(), crIBeam) << "a hidden guide is not there to take";
}

// The event handler runs before or apart from the check that stops a press, so the program still
// hears of clicks that neither move the caret nor take the focus.
TEST_F(MouseTest, PressesDoNothingOnADisabledControlButStillReportTheirEvents) {
  Load("some text");
  int Downs = 0;
  Editor.OnMouseDown = [&](TObject*, TMouseButton Button, TShiftState, int X, int) {
    EXPECT_EQ(Button, mbLeft);
    EXPECT_EQ(X, Cell(4, 0).X);
    ++Downs;
  };
  Editor.SetEnabled(false);
  Click(Cell(4, 0));
  EXPECT_EQ(Downs, 1);
  EXPECT_EQ(Editor.CaretOffset(), 0);
  EXPECT_FALSE(Host.Focused());
  Editor.SetEnabled(true);
  // Being enabled is not enough: a control that is no tab stop leaves its caret alone as well.
  Editor.SetTabStop(false);
  Click(Cell(4, 0));
  EXPECT_EQ(Editor.CaretOffset(), 0);
}

// Characters between "[" and "]", brackets and line breaks included, are a hyperlink.
class TLinkHighlighter : public TTestHighlighter {
public:
  static constexpr std::uint8_t Link = 5;
  TLinkHighlighter() {
    FStyleSlots[Link].Defined = 1;
    FStyleSlots[Link].Hyperlink = 1;
    // ScanToken returns a token kind, and this map leads from the kind to the style slot. Without
    // the entry the slot's Hyperlink flag would not be reached.
    FStyleMap[Link] = Link;
  }
  std::uint8_t ScanToken(TObject*, TEdStream& Stream, std::int32_t& Length) override {
    // The one counted here stands for the closing bracket. For "[ab]" the loop passes "[", "a" and
    // "b", which makes 4, and the Next after it steps over "]" without counting. Testing after the
    // first Next keeps the opening bracket from ending anything.
    Length = 1;
    if (Stream.CurrentChar() != '[') {
      Stream.Next();
      return 0;
    }
    do {
      Stream.Next();
      ++Length;
    } while (!Stream.AtEnd() && Stream.CurrentChar() != ']');
    if (!Stream.AtEnd()) Stream.Next();
    return Link;
  }
  TByteSet GetAnchorSet() const override { return TByteSet::All(); }
};

class HyperlinkTest : public MouseTest {
protected:
  HyperlinkTest() {
    Editor.SetParser(1, &Highlighter);
    Editor.SetHyperCursor(crHandPoint);
    Editor.OnHyperlinkClick = [this](TObject*, const std::string& Data, std::int32_t Type) {
      Clicked.push_back(Data);
      EXPECT_EQ(Type, TLinkHighlighter::Link);
    };
  }
  TLinkHighlighter Highlighter;
  std::vector<std::string> Clicked;
};

// The link runs over a line break, and a click on either part reports the same whole run: brackets
// included, the break left out.
TEST_F(HyperlinkTest, ClickingAHotspotReportsItsWholeRunAcrossLines) {
  Load("see [http://a\r\nb/c] now\r\nplain");
  ASSERT_TRUE(Editor.AnyHyperlink());
  Click(Cell(7, 0));
  Click(Cell(2, 1));
  EXPECT_EQ(Clicked, (std::vector<std::string>{"[http://ab/c]", "[http://ab/c]"}));
  EXPECT_EQ(Editor.CaretOffset(), Offset(1, 2)) << "the caret goes where the link was clicked";

  Click(Cell(2, 0));
  Click(Cell(1, 2));
  EXPECT_EQ(Clicked.size(), 2u) << "plain text is no link";
}

// A form description stores the cursor as a number, and -21 is read back as crHandPoint. The
// number 40000 is refused with an EFormError.
TEST_F(MouseTest, TheFormStoresTheHyperCursor) {
  EXPECT_EQ(Editor.HyperCursor(), crDefault);
  ReadOrvikProperties(Editor,
                      ReadFormDescription("object Orvik1: TOrvik\n  HyperCursor = -21\nend\n"),
                      nullptr, nullptr);
  EXPECT_EQ(Editor.HyperCursor(), crHandPoint);
  EXPECT_THROW(ReadOrvikProperties(
                   Editor,
                   ReadFormDescription("object Orvik1: TOrvik\n  HyperCursor = 40000\nend\n"),
                   nullptr, nullptr),
               EFormError);
}

// The hover event comes with each move over the link, not just on entering it: two moves inside
// make two events, and the moves to plain text and the gutter add none.
TEST_F(HyperlinkTest, HoveringAHotspotShowsTheHyperCursorAndFiresTheHoverEvent) {
  Load("a [link] b");
  int Hovers = 0;
  Editor.OnHyperlinkHover = [&](TObject*) { ++Hovers; };
  MoveTo(Cell(4, 0), 0);
  MoveTo(Cell(5, 0), 0);
  EXPECT_EQ(Host.Cursor(), crHandPoint);
  EXPECT_EQ(Hovers, 2);
  MoveTo(Cell(0, 0), 0);
  EXPECT_EQ(Host.Cursor(), crIBeam);
  MoveTo({10, 5}, 0);
  EXPECT_EQ(Host.Cursor(), crDefault) << "the gutter";
  EXPECT_EQ(Hovers, 2);
}

// The offered text has its breaks as CR LF. An empty selection withdraws the offer altogether
// instead of offering an empty string, which is why the last check expects nullopt.
TEST_F(MouseTest, ASelectionIsOfferedAsThePrimarySelectionWhileItLasts) {
  Load("one two\r\nthree");
  EXPECT_EQ(Host.PrimarySelectionText(), std::nullopt);
  Press(Cell(4, 0));
  MoveTo(Cell(2, 1));
  Release(Cell(2, 1));
  EXPECT_EQ(Host.PrimarySelectionText(), "two\r\nth");
  // The offer follows the selection and ends with it.
  Editor.SetSelection(0, 3);
  EXPECT_EQ(Host.PrimarySelectionText(), "one");
  Click(Cell(1, 0));
  EXPECT_EQ(Host.PrimarySelectionText(), std::nullopt);
}

} // namespace
} // namespace orvik::testing
