// Undo and redo: the log cursor, each transaction kind, Modified and swapped logs.
#include "editor_fixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Checks undo and redo from the bare stack up to the editor's messages. TItem gives the stack test
// values to recognise after each cursor move; the editor tests compare stored text, selection and
// Modified before and after an edit is taken back or repeated. In the stored text a line break is
// a single CR, even when CR LF went in, so offsets count it as one. The editor's log can be
// swapped for another, which brings its own steps and its own answer to Modified.
struct TItem : TObject {
  explicit TItem(int AValue) : Value(AValue) {}
  int Value;
};
int ValueOf(TObject& Item) {
  return dynamic_cast<TItem&>(Item).Value;
}

TEST(Stack, CursorSeparatesDoneFromUndoneItems) {
  TStack S;
  for (int I = 1; I <= 3; ++I) S.Push(std::make_unique<TItem>(I));
  EXPECT_EQ(S.Count(), 3);
  EXPECT_FALSE(S.CanStepUp());
  EXPECT_EQ(ValueOf(S.StepDown()), 3);
  EXPECT_EQ(ValueOf(S.StepDown()), 2);
  EXPECT_TRUE(S.CanStepUp());
  EXPECT_EQ(ValueOf(S.StepUp()), 2);
  // The cursor now stands above 2 with 3 undone, so Count is 2 and Size 3. The push drops 3 and
  // puts 4 in its place: Size stays 3, and Pop then brings Count back to 2.
  S.Push(std::make_unique<TItem>(4));
  EXPECT_EQ(S.Size(), 3) << "the undone item went";
  EXPECT_EQ(ValueOf(*S.Pop()), 4);
  EXPECT_EQ(S.Count(), 2);
  S.Clear();
  EXPECT_EQ(S.Size(), 0);
  for (auto Step : {&TStack::StepDown, &TStack::StepUp}) {
    try {
      (S.*Step)();
      ADD_FAILURE();
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), "Stack underflow");
    }
  }
  EXPECT_THROW(S.Pop(), Exception);
}

class UndoTest : public EditorTest {};

TEST_F(UndoTest, EachTypedCharacterIsOneStep) {
  Type("abc");
  EXPECT_TRUE(Editor.Modified());
  for (const char* Left : {"ab", "a", ""}) {
    Send(EM_UNDO);
    EXPECT_EQ(StoredText(Editor), Left);
  }
  EXPECT_FALSE(Editor.Modified());
  Send(WM_UNDO);
  EXPECT_EQ(StoredText(Editor), "");
  for (const char* Back : {"a", "ab", "abc"}) {
    EXPECT_EQ(Send(EDM_CANREDO), 1);
    Send(EDM_REDO);
    EXPECT_EQ(StoredText(Editor), Back);
    EXPECT_TRUE(Editor.Modified());
  }
  EXPECT_EQ(Send(EDM_CANREDO), 0);
  EXPECT_EQ(Editor.CaretOffset(), 3);
}

TEST_F(UndoTest, UndoOfAPasteRestoresAndReselectsTheReplacedText) {
  Load("one two three");
  // Anchor 8 and caret 4 select "two " backwards, so undo has to restore the direction too. After
  // redo the caret stands at 4 plus the three stored characters 2, CR, 2.
  Select(8, 4);
  TMemoryStream Clip;
  Clip.WriteBuffer("2\r\n2", 4);
  Clip.SetPosition(0);
  // The pointer travels as an integer, so it is cast to TStream first: the receiver has to cast
  // back to the very type that was put in.
  Send(EDM_STREAMIN, 0, Param(static_cast<TStream*>(&Clip)));
  EXPECT_EQ(StoredText(Editor), "one 2\r2three");
  Send(EM_UNDO);
  EXPECT_EQ(StoredText(Editor), "one two three");
  EXPECT_EQ(Editor.SelAnchor(), 8);
  EXPECT_EQ(Editor.CaretOffset(), 4);
  Send(EDM_REDO);
  EXPECT_EQ(StoredText(Editor), "one 2\r2three");
  EXPECT_EQ(Editor.CaretOffset(), 7);
}

TEST_F(UndoTest, RedoOfAStreamWithNulBytesGivesTheSameText) {
  Load("ab");
  Select(1, 1);
  TMemoryStream Data;
  Data.WriteBuffer("x\0y", 3);
  Data.SetPosition(0);
  Send(EDM_STREAMIN, StreamInExplicitLength, Param(static_cast<TStream*>(&Data)));
  ASSERT_EQ(StoredText(Editor), "ax.yb");
  Send(EM_UNDO);
  EXPECT_EQ(StoredText(Editor), "ab");
  Send(EDM_REDO);
  EXPECT_EQ(StoredText(Editor), "ax.yb");
}

TEST_F(UndoTest, ReplaceDeletionAndIndentEachUndoAndRedo) {
  Load("alpha\r\nbeta\r\n");
  struct Step {
    const char* Name;
    std::function<void()> Edit;
  };
  // The edits run in order on one text, each starting from the redone result of the one before.
  // Replace gives "A\rB\rbeta\r", so the deletion at 2 takes the B.
  const Step Steps[] = {
      {"replace",
       [&] {
         Select(0, 5);
         Send(EM_REPLACESEL, 0, Param("A\r\nB"));
       }},
      {"delete",
       [&] {
         Select(2, 2);
         Editor.DeleteChar();
       }},
      {"indent",
       [&] {
         Select(0, 4);
         Send(EDM_INDENT, 1);
       }},
      {"undent",
       [&] {
         Select(0, 4);
         Send(EDM_UNDENT, 0);
       }},
      {"delete line",
       [&] {
         Select(1, 1);
         Editor.DeleteLine();
       }},
  };
  for (const Step& S : Steps) {
    SCOPED_TRACE(S.Name);
    const std::string Before = StoredText(Editor);
    S.Edit();
    const std::string After = StoredText(Editor);
    // An edit without effect would record no step, and the undo below would take back the previous
    // edit instead.
    ASSERT_NE(Before, After);
    Send(EM_UNDO);
    EXPECT_EQ(StoredText(Editor), Before);
    Send(EDM_REDO);
    EXPECT_EQ(StoredText(Editor), After);
    ExpectListIsSound(Editor);
  }
}

TEST_F(UndoTest, ALoneControlCharacterComesBackUnchanged) {
  Load("ab");
  Select(1, 1);
  Editor.ReplaceSel("\x01");
  EXPECT_EQ(StoredText(Editor), "a.b");
  Select(0, 3);
  // Null deletes the selection as a step. If it recorded nothing, undo would take back the first
  // replacement and leave "ab".
  Editor.ReplaceSel(nullptr);
  Send(EM_UNDO);
  EXPECT_EQ(StoredText(Editor), "a.b");
}

TEST_F(UndoTest, AutoIndentIsASecondStep) {
  Editor.SetOptions(Editor.Options() | (1u << orvAutoIndent));
  Load("  a");
  Select(3, 3);
  Type("\r");
  EXPECT_EQ(StoredText(Editor), "  a\r  ");
  Send(EM_UNDO);
  EXPECT_EQ(StoredText(Editor), "  a\r");
  Send(EM_UNDO);
  EXPECT_EQ(StoredText(Editor), "  a");
  Load("b");
  Select(1, 1);
  Type("\r");
  // The log counts records, not steps: a single typed character leaves six as well, as the swapped
  // log shows.
  EXPECT_EQ(Editor.UndoLog()->Count(), 6) << "without indentation Enter is one step";
}

TEST_F(UndoTest, AnEditThatChangesNoCharacterRecordsNothing) {
  struct TCase {
    const char* Name;
    std::function<void()> Edit;
  };
  const TCase Cases[] = {
      {"nothing replaces nothing", [&] { Send(EM_REPLACESEL, 0, Param("")); }},
      {"a clipboard holding only a NUL",
       [&] {
         Host.MemoryClipboard().PutBlock(CF_TEXT, std::string(1, '\0'));
         Editor.PasteFromClipboard();
       }},
      {"an empty stream",
       [&] {
         TMemoryStream Empty;
         Send(EDM_STREAMIN, StreamInExplicitLength, Param(static_cast<TStream*>(&Empty)));
       }},
      {"a selection replaced by the same characters",
       [&] {
         Select(0, 4);
         Send(EM_REPLACESEL, 0, Param("ab\r\nc"));
       }},
      {"a character overwritten by itself",
       [&] {
         Editor.ToggleInsertMode();
         Select(1, 1);
         Type("b");
         // Switched back so that the second run of this edit overwrites again.
         Editor.ToggleInsertMode();
       }},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    Load("ab\r\ncd");
    Select(2, 2);
    C.Edit();
    EXPECT_EQ(StoredText(Editor), "ab\rcd");
    EXPECT_FALSE(Editor.Modified());
    EXPECT_EQ(Send(EM_CANUNDO), 0);
    Select(5, 5);
    Type("e");
    Select(2, 2);
    // The first pass ran on an empty log; this one runs above a real step, which must stay the top
    // one.
    C.Edit();
    EXPECT_TRUE(Editor.Modified());
    Send(EM_UNDO);
    EXPECT_EQ(StoredText(Editor), "ab\rcd") << "the one undo step is the typed character";
    EXPECT_FALSE(Editor.Modified());
  }
}

TEST_F(UndoTest, NewEditDiscardsRedo) {
  Type("ab");
  Send(EM_UNDO);
  Type("c");
  EXPECT_EQ(Send(EDM_CANREDO), 0);
  EXPECT_EQ(StoredText(Editor), "ac");
}

TEST_F(UndoTest, SavingAndModifiedFalseEmptyTheLog) {
  Type("ab");
  TMemoryStream Out;
  Editor.SaveToStream(Out);
  EXPECT_FALSE(Editor.Modified());
  Send(EM_UNDO);
  EXPECT_EQ(StoredText(Editor), "ab");
  Type("c");
  EXPECT_EQ(Send(EDM_MODIFIED), 1);
  EXPECT_EQ(Send(EM_GETMODIFY), 1);
  Send(EDM_MODIFIED, EDM_WRITE, 1);
  EXPECT_TRUE(Editor.Modified()) << "setting true changes nothing";
  Send(EDM_MODIFIED, EDM_WRITE, 0);
  EXPECT_FALSE(Editor.Modified());
  Type("d");
  Send(EM_EMPTYUNDOBUFFER);
  EXPECT_EQ(Send(EM_CANUNDO), 0);
}

TEST_F(UndoTest, SwappedLogsKeepTheirOwnHistory) {
  Type("a");
  auto First = Editor.SwapUndoLog(std::make_unique<TUndoStack>());
  EXPECT_FALSE(Editor.Modified());
  Type("b");
  auto Second = Editor.SwapUndoLog(std::move(First));
  // A step works on recorded offsets: the first log removes the range 0 to 1, where a still
  // stands, and leaves b.
  Send(EM_UNDO);
  EXPECT_EQ(StoredText(Editor), "b") << "the first log undoes its own step";
  EXPECT_EQ(Second->Count(), 6);

  // The message form hands the old log back as its result.
  auto* Installed = reinterpret_cast<TUndoStack*>(Send(EDM_UNDOLOG));
  EXPECT_EQ(Installed, Editor.UndoLog());
  // Ownership crosses the message as a raw pointer both ways: release gives Second to the editor,
  // and the returned log goes into a unique_ptr to be freed.
  std::unique_ptr<TUndoStack> Back(
      reinterpret_cast<TUndoStack*>(Send(EDM_UNDOLOG, EDM_WRITE, Param(Second.release()))));
  EXPECT_EQ(Back.get(), Installed);
  EXPECT_TRUE(Editor.Modified());
}

TEST_F(UndoTest, WithoutALogNothingIsRecorded) {
  Editor.SwapUndoLog(nullptr);
  Type("ab");
  EXPECT_FALSE(Editor.Modified());
  Send(EM_UNDO);
  EXPECT_EQ(StoredText(Editor), "ab");
}

TEST_F(UndoTest, DamagedLogIsClearedWithABeep) {
  Type("a");
  // A lone Positions record on top makes no whole transaction, so undo cannot carry it out; it
  // clears the log and leaves the text alone.
  Editor.UndoLog()->PushRecord(std::make_unique<TLogRecord>(TLogRecordKind::Positions));
  Send(EM_UNDO);
  EXPECT_EQ(Host.Beeps(), std::vector<std::uint32_t>{MB_SIMPLEBEEP});
  EXPECT_FALSE(Editor.Modified());
  EXPECT_EQ(StoredText(Editor), "a");
  Type("b");
  Send(EM_UNDO);
  EXPECT_EQ(StoredText(Editor), "a") << "recording works again";
}

TEST_F(UndoTest, DisabledRecordingKeepsTheLog) {
  Type("a");
  Editor.DisableUndo();
  Type("b");
  // Emptying has no effect while recording is off; otherwise Modified would be false below and the
  // step for a would be gone.
  Send(EM_EMPTYUNDOBUFFER);
  Editor.EnableUndo();
  EXPECT_TRUE(Editor.Modified());
  Send(EM_UNDO);
  EXPECT_EQ(StoredText(Editor), "b") << "undo removes the range it recorded";
}

} // namespace
