// Typing runs in the undo log and its saved point: characters typed one after another and
// deletions one after another undo as one step, and Modified follows undo and redo past a save.
#include "editor_fixture.h"

#include <cctype>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Types scripts into the editor under a clock the tests control, then undoes step by step and
// compares the stored text with the expected stages. Play turns each script character into key
// events and advances Now, which the clock installed by the constructor reads, so whether two keys
// join into one run depends on the script and not on real time. Text and caret must be set before
// Play, and each undo is judged against the state the previous one left.
constexpr std::int32_t Pause = 1000;
// Script keys besides the typed characters, each pressed as a keyboard sends it.
constexpr char Backspace = '\b';
constexpr char Delete = '\x7f';
constexpr char LeftRight = '\x01'; // the caret moves away and back
constexpr char Wait = '\x02';      // longer than the pause

class TypingUndoTest : public EditorTest {
protected:
  TypingUndoTest() {
    Editor.SetTypingPause(Pause);
    Editor.SetTypingClock([this] { return Now; });
  }
  void Press(std::uint16_t Key) { Editor.KeyDown(Key, 0); }
  void Play(const std::string& Script) {
    for (char C : Script) {
      // Ten units a key stay far below Pause, so ordinary keys join. With Wait between b and c, b
      // comes at 20 and c at 1041, a gap of 1021.
      Now += 10;
      switch (C) {
      case Backspace:
        // Windows follows the key-down of Backspace with a character message but sends none for
        // Delete, so this case calls KeyPress and the Delete case does not.
        Press(VK_BACK);
        Editor.KeyPress(C);
        break;
      case Delete:
        Press(VK_DELETE);
        break;
      case LeftRight:
        Press(VK_LEFT);
        Press(VK_RIGHT);
        break;
      case Wait:
        Now += Pause + 1;
        break;
      default:
        // The virtual-key code of a letter is its upper-case ASCII code, hence toupper; the
        // character itself goes in unchanged through KeyPress.
        Press(C == '\r' ? VK_RETURN : static_cast<std::uint16_t>(std::toupper(C)));
        Editor.KeyPress(C);
      }
    }
  }
  std::int64_t Now = 0;
};

TEST_F(TypingUndoTest, RunsOfTypingAndDeletionUndoAsOneStep) {
  struct TCase {
    const char* Name;
    std::string Text;
    std::int32_t Caret;
    std::string Script;
    // The text after each undo, back to the text before the script.
    std::vector<std::string> Undone;
  };
  const TCase Cases[] = {
      {"a typed word", "", 0, "hello", {""}},
      {"a line break ends the run and is a step of its own", "", 0, "ab\rcd", {"ab\r", "ab", ""}},
      {"a pause ends the run", "", 0, "ab" + std::string(1, Wait) + "cd", {"ab", ""}},
      {"a caret moved away and back ends the run",
       "",
       0,
       "ab" + std::string(1, LeftRight) + "cd",
       {"ab", ""}},
      {"backspaces", "hello world", 11, std::string(5, Backspace), {"hello world"}},
      {"deletions forwards", "hello world", 0, std::string(6, Delete), {"hello world"}},
      {"typing then deleting are two runs", "", 0, "abc" + std::string(2, Backspace), {"abc", ""}},
      {"a deleted line break is a step of its own",
       "ab\rcd",
       5,
       std::string(3, Backspace),
       {"ab\r", "ab\rcd"}},
      {"typing in the middle of a line", "ad", 1, "bc", {"ad"}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The former case ends with all its steps redone, so the final CanUndo check also relies on
    // Load leaving an empty log.
    Load(Case.Text);
    Select(Case.Caret, Case.Caret);
    Play(Case.Script);
    const std::string Done = StoredText(Editor);
    for (const std::string& Expected : Case.Undone) {
      ASSERT_TRUE(Editor.CanUndo());
      Editor.Undo();
      EXPECT_EQ(StoredText(Editor), Expected);
    }
    EXPECT_FALSE(Editor.CanUndo()) << "no more steps than expected";
    while (Editor.CanRedo()) Editor.Redo();
    EXPECT_EQ(StoredText(Editor), Done) << "redo gives the whole runs back";
    ExpectListIsSound(Editor);
  }
}

TEST_F(TypingUndoTest, UndoOfARunOfBackspacesSelectsWhatTheyDeleted) {
  Load("hello world");
  Select(11, 11);
  Play(std::string(5, Backspace));
  Editor.Undo();
  EXPECT_EQ(Editor.SelAnchor(), 6);
  EXPECT_EQ(Editor.CaretOffset(), 11);
}

TEST_F(TypingUndoTest, WithoutAPauseEachCharacterIsItsOwnStep) {
  Editor.SetTypingPause(0);
  Play("abc");
  for (const char* Left : {"ab", "a", ""}) {
    Editor.Undo();
    EXPECT_EQ(StoredText(Editor), Left);
  }
}

TEST_F(TypingUndoTest, ModifiedFollowsUndoAndRedoPastTheSavedPoint) {
  Play("ab");
  Editor.UndoLog()->MarkSaved();
  EXPECT_FALSE(Editor.Modified());
  // This key comes 10 units after b, well within the pause, so the saved point alone splits the
  // run.
  Play("c");
  EXPECT_TRUE(Editor.Modified());
  Editor.Undo();
  EXPECT_EQ(StoredText(Editor), "ab") << "a run does not reach over the saved point";
  EXPECT_FALSE(Editor.Modified());
  Editor.Undo();
  EXPECT_EQ(StoredText(Editor), "");
  EXPECT_TRUE(Editor.Modified()) << "before the saved text";
  Editor.Redo();
  EXPECT_FALSE(Editor.Modified());
  Editor.Undo();
  // Typing x discards the redo step that led to the saved "ab", so the undo that follows cannot
  // bring it back.
  Play(std::string(1, Wait) + "x");
  EXPECT_TRUE(Editor.Modified());
  Editor.Undo();
  EXPECT_EQ(StoredText(Editor), "");
  EXPECT_TRUE(Editor.Modified()) << "the saved text can no longer be reached";
  Editor.UndoLog()->MarkNeverSaved();
  Load("loaded");
  EXPECT_FALSE(Editor.Modified()) << "loading makes the text the saved one";
}

} // namespace
