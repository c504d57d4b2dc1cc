// Bookmarks, marks and named positions following the text through edits.
#include "editor/marks.h"
#include "editor/named_positions.h"
#include "editor_fixture.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Exercises three kinds of anchors that must keep pointing at the right text while it is edited:
// numbered bookmarks held by lines, marks covering a range, and named positions holding one
// offset. Most tests load a text, change it through the selection and then read the anchors back.
// The two fixtures hook editor events into a vector, so a test can also tell that a change fired
// nothing. Two tests drive the mark list and the named positions directly, without an editor.
// Offsets count a line break as one character although it is loaded and read back as CR LF.
class BookmarkTest : public EditorTest {
protected:
  BookmarkTest() {
    Editor.OnBookmarkSet = [this](TObject*, int Index) { SetEvents.push_back(Index); };
  }
  // Bit N of the masked icons stands for bookmark N. Line counts from 0 here, unlike the line
  // passed to SetBookmark or reported by CaretPos.
  std::uint16_t IconsOfLine(int Line) {
    return Editor.LineByIndex(Line).Node->GutterIcons & giBookmarkMask;
  }
  std::vector<int> SetEvents;
};

TEST_F(BookmarkTest, ReturnsToItsLineAndColumnAfterEditsAbove) {
  Load("first\r\nsecond line\r\nthird");
  // The second line starts at 6, five letters plus one break, so the caret stands four characters
  // into it, which is column 5 counted from 1.
  Select(6 + 4, 6 + 4);
  Editor.ExecuteCommand(caSETBOOKMARK0 + 3, false);
  EXPECT_EQ(IconsOfLine(1), 1u << 3);
  EXPECT_EQ(Editor.BookmarkColumn(3), 5);
  EXPECT_EQ(SetEvents, (std::vector<int>{3}));
  Select(0, 0);
  Editor.SetSelText("new\r\nlines\r\n");
  Select(Editor.TextLength(), Editor.TextLength());
  Editor.ExecuteCommand(caGOTOBOOKMARK0 + 3, false);
  // Two lines went in above, so the bookmark's line moved from the second to the fourth; X and Y
  // both count from 1.
  EXPECT_EQ(Editor.CaretPos(), (TPoint{5, 4}));
  EXPECT_EQ(Editor.SelLength(), 0);
}

TEST_F(BookmarkTest, SettingTwiceOnOneLineTakesItAway) {
  Load("abc\r\ndef");
  Editor.SetBookmark(3);
  Select(1, 1);
  // The caret has moved from 0 to 1, yet the bookmark is taken away: only the line decides, not
  // the column. Column 0 then means unset.
  Editor.SetBookmark(3);
  EXPECT_EQ(IconsOfLine(0), 0u);
  EXPECT_EQ(Editor.BookmarkColumn(3), 0);
  EXPECT_EQ(SetEvents, (std::vector<int>{3})) << "the second command fires nothing";
  Select(6, 6);
  Editor.GotoBookmark(3);
  EXPECT_EQ(Editor.CaretOffset(), 6) << "an unset bookmark goes nowhere";
}

TEST_F(BookmarkTest, ALineShowsOnlyItsLatestBookmark) {
  Load("abc\r\ndef");
  Editor.SetBookmark(3);
  Editor.SetBookmark(4);
  EXPECT_EQ(IconsOfLine(0), 1u << 4);
  Select(5, 5);
  Editor.SetBookmark(4);
  EXPECT_EQ(IconsOfLine(0), 0u);
  EXPECT_EQ(IconsOfLine(1), 1u << 4) << "moved to the caret's line";
  Select(0, 0);
  Editor.GotoBookmark(4);
  EXPECT_EQ(Editor.CaretOffset(), 5);
}

TEST_F(BookmarkTest, DeletedLineTakesItsBookmarkAlong) {
  Load("abc\r\ndef\r\nghi");
  Select(5, 5);
  Editor.SetBookmark(7);
  // Characters 3 to 6 are the first break and "def", so the whole middle line goes and the second
  // break now ends "abc".
  Select(3, 7);
  Editor.SetSelText("");
  EXPECT_EQ(Editor.Text(), "abc\r\nghi");
  Select(0, 0);
  Editor.GotoBookmark(7);
  EXPECT_EQ(Editor.CaretOffset(), 0);
  EXPECT_EQ(Editor.BookmarkColumn(7), 2) << "the column entry stays";
  Select(4, 4);
  // With its line gone, bookmark 7 counts as unset although its old column remains, so this call
  // sets it and fires a second event instead of taking it away.
  Editor.SetBookmark(7);
  EXPECT_EQ(IconsOfLine(1), 1u << 7) << "set again as an unset one";
  EXPECT_EQ(SetEvents.size(), 2u);
}

TEST_F(BookmarkTest, DeletingALineKeepsTheBookmarksOfTheLineThatStays) {
  Load("aa\r\nbb\r\ncc");
  Editor.SetBookmark(1);
  Select(3, 3);
  Editor.SetBookmark(2);
  Select(0, 0);
  Editor.DeleteLine();
  EXPECT_EQ(Editor.Text(), "bb\r\ncc");
  EXPECT_EQ(IconsOfLine(0), 1u << 2);
  Select(6, 6);
  Editor.GotoBookmark(2);
  EXPECT_EQ(Editor.CaretOffset(), 0) << "bookmark 2 stays on its line";
  Select(4, 4);
  Editor.GotoBookmark(1);
  EXPECT_EQ(Editor.CaretOffset(), 4) << "bookmark 1 went with its line";
  // Offset 3 is the start of "cc", the last line, which has no break of its own; the break after
  // "bb" stays.
  Select(3, 3);
  Editor.DeleteLine();
  EXPECT_EQ(Editor.Text(), "bb\r\n");
  EXPECT_EQ(IconsOfLine(0), 1u << 2) << "deleting the line below leaves the line above alone";
}

TEST_F(BookmarkTest, ColumnIsKeptWithinTheLineWhenItShrank) {
  Load("abcdef\r\nx");
  Select(5, 5);
  Editor.SetBookmark(0);
  // Bookmark 0 was set at column 6. Only "a" remains of its line, so the jump stops at offset 1
  // instead of running on into the next line.
  Select(1, 6);
  Editor.SetSelText("");
  Select(Editor.TextLength(), Editor.TextLength());
  Editor.GotoBookmark(0);
  EXPECT_EQ(Editor.CaretOffset(), 1) << "before the line break";
}

TEST_F(BookmarkTest, ExplicitLineAndColumn) {
  Load("abc\r\ndefgh\r\n");
  Editor.SetBookmark(9, 2, 4);
  EXPECT_EQ(IconsOfLine(1), 1u << 9);
  Editor.GotoBookmark(9);
  EXPECT_EQ(Editor.CaretOffset(), 4 + 3);
  Editor.SetBookmark(8, 7, 1);
  EXPECT_EQ(Editor.BookmarkColumn(8), 0) << "no such line";
}

TEST_F(BookmarkTest, IndexOutOfRangeRaises) {
  // Valid indexes run from 0 to 9, so 10 is the first one past the end.
  for (int Index : {10, -1, 1000}) {
    try {
      Editor.SetBookmark(Index);
      FAIL() << Index;
    } catch (const TOrvikException& E) {
      EXPECT_EQ(E.Message(), "Bookmark index range error");
    }
    EXPECT_THROW(Editor.GotoBookmark(Index), TOrvikException);
  }
}

// Marks with the events they fired, as (event, start, end) records.
class MarkTest : public EditorTest {
protected:
  MarkTest() {
    Editor.OnMarkChange = [this](TObject*, TMark* M) {
      Events.push_back("change " + std::to_string(M->StartPos) + ".." + std::to_string(M->EndPos));
    };
    // The handler reads the mark's Tag, so the mark must still be alive when this event fires.
    Editor.OnMarkFree = [this](TObject*, TMark* M) {
      Events.push_back("free " + std::to_string(M->Tag));
    };
  }
  void Delete(std::int32_t From, std::int32_t To) {
    Select(From, To);
    Editor.SetSelText("");
  }
  std::vector<std::string> Events;
};

TEST_F(MarkTest, TypingBeforeMovesTypingInsideGrows) {
  Load("one word two");
  // The arguments are start, length and tag, so the mark covers 4..8, the word "word".
  TMark* Mark = Editor.AddMark(4, 4, 7);
  EXPECT_EQ(Mark->Kind, 0);
  EXPECT_EQ(Mark->Tag, 7);
  Select(0, 0);
  Type("xx");
  EXPECT_EQ(Mark->StartPos, 6);
  EXPECT_EQ(Mark->EndPos, 10);
  EXPECT_TRUE(Events.empty()) << "a move fires nothing";
  Select(8, 8);
  Type("Q");
  EXPECT_EQ(Mark->EndPos, 11);
  EXPECT_EQ(Events, (std::vector<std::string>{"change 6..11"}));
  Delete(6, 11);
  EXPECT_EQ(Events.back(), "free 7");
  // The pointer in Mark must not be read after the free event, so the test asks the list instead.
  EXPECT_EQ(Editor.FirstMark(), nullptr);
}

TEST_F(MarkTest, DeletionsCutMarksFromEitherSide) {
  Load("0123456789abcdefghij");
  TMark* Left = Editor.AddMark(2, 6, 1);   // 2..8
  TMark* Right = Editor.AddMark(10, 6, 2); // 10..16
  TMark* Before = Editor.AddMark(0, 2, 3); // 0..2
  TMark* After = Editor.AddMark(17, 3, 4); // 17..20
  // Six characters go. Left loses its tail and ends at 6; Right loses its first two characters and
  // starts at 6, its end moving from 16 to 10. After only shifts by 6, so it fires nothing.
  Delete(6, 12);
  EXPECT_EQ(Events, (std::vector<std::string>{"change 2..6", "change 6..10"}));
  EXPECT_EQ(std::make_pair(Left->StartPos, Left->EndPos), std::make_pair(2, 6));
  EXPECT_EQ(std::make_pair(Right->StartPos, Right->EndPos), std::make_pair(6, 10));
  EXPECT_EQ(std::make_pair(Before->StartPos, Before->EndPos), std::make_pair(0, 2));
  EXPECT_EQ(std::make_pair(After->StartPos, After->EndPos), std::make_pair(11, 14));
}

TEST_F(MarkTest, ADeletionInsideAMarkShrinksIt) {
  Load("0123456789");
  TMark* Mark = Editor.AddMark(1, 8, 0);
  Delete(3, 5);
  EXPECT_EQ(std::make_pair(Mark->StartPos, Mark->EndPos), std::make_pair(1, 7));
  EXPECT_EQ(Events, (std::vector<std::string>{"change 1..7"}));
}

TEST_F(MarkTest, DeletingEverythingFreesEveryMark) {
  Load("abc\r\ndef");
  Editor.AddMark(0, 2, 1);
  // This mark runs to 35, far past the seven stored characters, and is still freed with the rest.
  Editor.AddMark(5, 30, 2);
  Editor.SelectAll();
  Editor.SetSelText("");
  EXPECT_EQ(Events, (std::vector<std::string>{"free 1", "free 2"}));
  EXPECT_EQ(Editor.FirstMark(), nullptr);
}

TEST_F(MarkTest, UndoCarriesMarksBackAsAnEdit) {
  Load("abcdef");
  TMark* Mark = Editor.AddMark(4, 2, 0);
  Delete(0, 2);
  EXPECT_EQ(Mark->StartPos, 2);
  // Undo puts the two characters back at 0 like any insertion, which pushes the mark from 2..4 to
  // 4..6.
  Editor.Undo();
  EXPECT_EQ(Mark->StartPos, 4);
  EXPECT_EQ(Mark->EndPos, 6);
}

TEST(MarkListTest, KeepsMarksRoughlyInStartOrder) {
  TMarkList List;
  TMark* C = List.Add(30, 5, 3);
  TMark* A = List.Add(10, 5, 1);
  // A negative length reaches back from the given position, and the ends are stored in ascending
  // order.
  TMark* B = List.Add(22, -4, 2); // 18..22
  EXPECT_EQ(B->StartPos, 18);
  EXPECT_EQ(B->EndPos, 22);
  TMark* Overlapping = List.Add(12, 1, 4);
  std::vector<TMark*> Order;
  for (TMark* M = List.First(); M; M = M->Next) Order.push_back(M);
  EXPECT_EQ(Order, (std::vector<TMark*>{A, Overlapping, B, C}));
  for (TMark* M = List.First(); M && M->Next; M = M->Next) EXPECT_EQ(M->Next->Prev, M);
}

TEST(NamedPositionsTest, FollowInsertionsAndDeletions) {
  TCustomBookmarks Positions;
  Positions.Add("Start", 0);
  Positions.Add("middle", 10);
  Positions.Add("end", 20);
  Positions.Inserted(10, 5);
  EXPECT_EQ(Positions.Position("start"), 0);
  EXPECT_EQ(Positions.Position("MIDDLE"), 15) << "at the insertion point it moves";
  EXPECT_EQ(Positions.Position("end"), 25);
  // The second argument is the end of the range, not a count: five characters go, so "end" moves
  // from 25 to 20. A position at the start of the range is dropped.
  Positions.Deleted(15, 20);
  EXPECT_EQ(Positions.Position("middle"), std::nullopt) << "dropped inside the range";
  EXPECT_EQ(Positions.Position("end"), 20);
  EXPECT_EQ(Positions.Count(), 2);
  // Adding a name that exists replaces its position; a second entry would leave the count below at
  // 2.
  Positions.Add("end", 3);
  EXPECT_EQ(Positions.Position("end"), 3);
  Positions.Deleted(0, 3);
  EXPECT_EQ(Positions.Position("end"), 0) << "the range end is not in it";
  EXPECT_EQ(Positions.Count(), 1);
}

TEST_F(MarkTest, EditorClearsNamedPositionsWhenEverythingGoes) {
  Load("abcdef");
  Editor.NamedPositions().Add("here", 4);
  // "XY" takes the place of one selected character, so the position after it moves by one, from 4
  // to 5.
  Select(0, 1);
  Type("XY");
  EXPECT_EQ(Editor.NamedPositions().Position("here"), 5);
  Editor.SelectAll();
  Editor.SetSelText("");
  EXPECT_EQ(Editor.NamedPositions().Count(), 0);
}

} // namespace
