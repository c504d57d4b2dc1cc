// Drag and drop on the editor: the selection dragged within the control and out of it, text
// dropped in from elsewhere, the drop caret, and a read-only control.
#include "mouse_fixture.h"
#include "testing/memory_data_object.h"

namespace orvik::testing {
namespace {

class DragDropTest : public MouseTest {
protected:
  // Presses inside the selection at From and drags it to To, where the button is let go with
  // the keys KeyState held; Over: the target under To (the control itself by default).
  void DragSelection(TPoint From, TPoint To, WPARAM KeyState = 0, TDropTarget* Over = nullptr) {
    TDropTarget* Target = Over ? Over : &Editor.DropTarget();
    Host.PlanDrag({{&Editor.DropTarget(), From, MK_LBUTTON | KeyState},
                   {Target, To, MK_LBUTTON | KeyState},
                   {Target, To, KeyState}});
    Press(From);
    MoveTo({From.X + 1, From.Y});
    Release(To);
  }
  // Drops Data at To as a drag from another program would, the source allowing Allowed.
  TDropEffect DropFromOutside(const TDataObject& Data, TPoint To, WPARAM KeyState = 0,
                              TDropEffect Allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE) {
    TDropTarget& Target = Editor.DropTarget();
    TDropEffect Effect = Allowed;
    Target.DragEnter(Data, MK_LBUTTON | KeyState, To, Effect);
    Effect = Allowed;
    Target.DragOver(MK_LBUTTON | KeyState, To, Effect);
    Effect = Allowed;
    Target.Drop(Data, KeyState, To, Effect);
    return Effect;
  }
};

TEST_F(DragDropTest, TheControlIsTheDropTargetOfItsWindow) {
  EXPECT_EQ(Host.DropTarget(), &Editor.DropTarget());
  Editor.SetHost(nullptr);
  EXPECT_EQ(Host.DropTarget(), nullptr);
}

TEST_F(DragDropTest, DroppingTheSelectionOntoItselfChangesNothing) {
  Load("one two three");
  Select(4, 7);
  DragSelection(Cell(5, 0), Cell(6, 0));
  EXPECT_EQ(Editor.Text(), "one two three");
  EXPECT_EQ(Editor.SelStart(), 4);
  EXPECT_EQ(Editor.SelLength(), 3);
  EXPECT_FALSE(Editor.CanUndo());
  // Its ends count as part of it, a copy too.
  DragSelection(Cell(5, 0), Cell(7, 0), MK_CONTROL);
  EXPECT_EQ(Editor.Text(), "one two three");
}

TEST_F(DragDropTest, MovingTheSelectionLaterInsertsItWhereThePointerWasAfterTheRemoval) {
  Load("one two three four");
  Select(4, 8);
  DragSelection(Cell(5, 0), Cell(14, 0));
  EXPECT_EQ(Editor.Text(), "one three two four");
  EXPECT_EQ(Editor.CaretOffset(), 14);
  EXPECT_EQ(Editor.SelLength(), 0);

  // Earlier in the text nothing shifts; with Ctrl the text is copied.
  Select(10, 14);
  DragSelection(Cell(11, 0), Cell(0, 0));
  EXPECT_EQ(Editor.Text(), "two one three four");
  Select(0, 4);
  DragSelection(Cell(1, 0), Cell(18, 0), MK_CONTROL);
  EXPECT_EQ(Editor.Text(), "two one three fourtwo ");
}

TEST_F(DragDropTest, ASelectionMovedToAnotherControlLeavesThisOne) {
  Load("keep move keep");
  TMemoryWindowHost OtherHost;
  TOrvik Other{nullptr};
  Other.SetHost(&OtherHost);
  OtherHost.SetClientSize(ClientWidth, ClientHeight);
  Other.Perform(WM_SIZE, 0, 0);
  Other.SetText("[]");
  Select(5, 10);
  DragSelection(Cell(6, 0), Cell(1, 0), 0, &Other.DropTarget());
  EXPECT_EQ(Editor.Text(), "keep keep");
  EXPECT_EQ(Other.Text(), "[move ]");

  // A copy leaves it.
  Select(0, 4);
  DragSelection(Cell(1, 0), Cell(1, 0), MK_CONTROL, &Other.DropTarget());
  EXPECT_EQ(Editor.Text(), "keep keep");
  EXPECT_EQ(Other.Text(), "[keepmove ]");
}

TEST_F(DragDropTest, ForeignTextDropsAtThePointerAndTheSelectedTextStays) {
  Load("abc def\r\nghi");
  Select(0, 3);
  const TMemoryDataObject Data(std::nullopt, std::string("XY\r\nZ"));
  EXPECT_EQ(DropFromOutside(Data, Cell(1, 1)), DROPEFFECT_MOVE) << "a move without Ctrl";
  EXPECT_EQ(Editor.Text(), "abc def\r\ngXY\r\nZhi");
  EXPECT_EQ(Editor.CaretOffset(), Offset(2, 1));
  EXPECT_EQ(DropFromOutside(Data, Cell(0, 0), MK_CONTROL), DROPEFFECT_COPY);
  EXPECT_EQ(DropFromOutside(Data, Cell(0, 0), 0, DROPEFFECT_COPY), DROPEFFECT_COPY)
      << "a source that only lets copy";
  EXPECT_EQ(Editor.Text().substr(0, 10), "XY\r\nZXY\r\nZ");
}

TEST_F(DragDropTest, UnicodeTextIsPreferredAndCharactersOutsideTheCodePageAreRefused) {
  Load("");
  const TMemoryDataObject Both(std::u16string(u"caf\u00e9 \u20ac\u0081"), std::string("ansi"));
  EXPECT_EQ(DropFromOutside(Both, Cell(0, 0)), DROPEFFECT_MOVE);
  EXPECT_EQ(Editor.Text(), "caf\xE9 \x80\x81");
  // Nothing is dropped, the source keeps its text, and the user hears why.
  for (const std::u16string Refused : {u"a\u4e2d", u"\U0001F600", u"lone \xD800"}) {
    const TMemoryDataObject Data(Refused, std::string("ansi"));
    EXPECT_EQ(DropFromOutside(Data, Cell(0, 0)), DROPEFFECT_NONE);
  }
  EXPECT_EQ(Editor.Text(), "caf\xE9 \x80\x81");
  EXPECT_EQ(Host.Beeps().size(), 3u);
  EXPECT_FALSE(Editor.Dragging());

  const TMemoryDataObject Picture(std::nullopt, std::nullopt);
  EXPECT_EQ(DropFromOutside(Picture, Cell(0, 0)), DROPEFFECT_NONE);
  EXPECT_EQ(Editor.Text(), "caf\xE9 \x80\x81");
}

TEST_F(DragDropTest, TheCaretFollowsADragOverTheControlWithoutTheFocus) {
  Load("abc\r\ndef");
  const TMemoryDataObject Data(std::nullopt, std::string("x"));
  TDropEffect Effect = DROPEFFECT_MOVE;
  Editor.DropTarget().DragEnter(Data, MK_LBUTTON, Cell(2, 1), Effect);
  EXPECT_TRUE(Editor.Dragging());
  EXPECT_EQ(Editor.DropPos(), Offset(1, 2));
  Editor.DropTarget().DragOver(MK_LBUTTON, Cell(1, 0), Effect);
  EXPECT_EQ(Editor.DropPos(), 1);
  Editor.DropTarget().DragLeave();
  EXPECT_FALSE(Editor.Dragging());
  EXPECT_EQ(Editor.DropPos(), -1);
  EXPECT_EQ(Editor.Text(), "abc\r\ndef");
}

TEST_F(DragDropTest, AReadOnlyControlTakesTheDragButInsertsNothingAndMovesNothingAway) {
  Load("fixed text");
  Editor.SetReadOnly(true);
  const TMemoryDataObject Data(std::nullopt, std::string("new"));
  TDropEffect Effect = DROPEFFECT_MOVE;
  Editor.DropTarget().DragEnter(Data, MK_LBUTTON, Cell(2, 0), Effect);
  EXPECT_EQ(Effect, DROPEFFECT_MOVE) << "accepted to the eye";
  // The source learns that nothing was done, so that it keeps its text.
  EXPECT_EQ(DropFromOutside(Data, Cell(2, 0)), DROPEFFECT_NONE);
  EXPECT_EQ(Editor.Text(), "fixed text");

  Select(0, 5);
  DragSelection(Cell(1, 0), Cell(8, 0));
  EXPECT_EQ(Host.DragAllowed(), DROPEFFECT_COPY);
  EXPECT_EQ(Editor.Text(), "fixed text");
}

TEST_F(DragDropTest, ADragOverTheControlScrollsNearItsEdges) {
  LoadLines(40);
  const TMemoryDataObject Data(std::nullopt, std::string("x"));
  TDropEffect Effect = DROPEFFECT_MOVE;
  Editor.DropTarget().DragEnter(Data, MK_LBUTTON, Cell(0, 9), Effect);
  EXPECT_EQ(Editor.TopLine(), 1) << "within two lines of the bottom";
  Tick();
  EXPECT_EQ(Editor.TopLine(), 2);
  EXPECT_EQ(Editor.DropPos(), Offset(11, 0));
  Editor.DropTarget().DragOver(MK_LBUTTON, Cell(0, 5), Effect);
  Tick();
  EXPECT_EQ(Editor.TopLine(), 2);
  Editor.DropTarget().DragOver(MK_LBUTTON, Cell(0, 0), Effect);
  EXPECT_EQ(Editor.TopLine(), 1);
  Editor.DropTarget().DragLeave();
  EXPECT_FALSE(TimerRuns(30));
}

} // namespace
} // namespace orvik::testing
