// Editing: typing in both modes, auto-indent, smart tab, deletions, block indent, words.
#include "editor_fixture.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Drives the editor the way a user or a program would, by typed characters, direct calls and
// window messages, and compares the stored text afterwards. In that text a line break is a single
// CR, so the offsets given to Select count it as one character. Typing passes through the insert
// mode, the options and the read-only state, while block indent works on the lines the selection
// touches. Where the caret or the undo state matters, it is checked as well.
class EditingTest : public EditorTest {
protected:
  // Each option is one bit, numbered by its enumerator; the others are read first and kept.
  void SetOption(TOrvikOption Option, bool On) {
    TOrvikOptions Set = Editor.Options();
    Editor.SetOptions(On ? Set | (1u << Option) : Set & ~(1u << Option));
  }
};

TEST_F(EditingTest, TypedCharactersAreInsertedAndFilteredByKind) {
  Type("ab");
  // Neither this control character nor character 255 reaches the text.
  Editor.KeyPress('\x01');
  Editor.KeyPress(static_cast<char>(255));
  Type("\rc");
  EXPECT_EQ(StoredText(Editor), "ab\rc");
  Editor.SetWantReturns(false);
  // Without WantReturns the CR is dropped and only the LF makes a break, so one break appears, not
  // two.
  Type("\r\nd");
  EXPECT_EQ(StoredText(Editor), "ab\rc\rd") << "Ctrl+Enter types a break without WantReturns";
  Editor.SetReadOnly(true);
  Type("x");
  EXPECT_EQ(StoredText(Editor), "ab\rc\rd");
}

TEST_F(EditingTest, TypingReportsSelectionAndTypingReasons) {
  std::uint32_t Seen = 0;
  // The flags are read inside the handler, while the change is being reported.
  Editor.OnChange = [&](TObject*) { Seen = Editor.ChangeFlags(); };
  Type("a");
  EXPECT_EQ(Seen, crSelection | crText | crTyping);
}

TEST_F(EditingTest, OverwriteReplacesTheNextCharacterAndJoinsAtALineEnd) {
  Load("abc\r\ndef");
  Editor.ToggleInsertMode();
  EXPECT_FALSE(Editor.InsertMode());
  Select(1, 1);
  Type("XY");
  EXPECT_EQ(StoredText(Editor), "aXY\rdef");
  // The caret now stands before the break, which counts as the next character, so overwriting it
  // joins the two lines.
  Type("Z");
  EXPECT_EQ(StoredText(Editor), "aXYZdef") << "the line break is replaced";
  Select(7, 7);
  Type("!");
  EXPECT_EQ(StoredText(Editor), "aXYZdef!") << "at the end of the text it appends";
}

TEST_F(EditingTest, EnterInOverwriteModeOverwritesNothing) {
  for (const bool AutoIndent : {false, true}) {
    SCOPED_TRACE(AutoIndent ? "with auto-indent" : "without auto-indent");
    Editor.SetOptions(AutoIndent ? Editor.Options() | (1u << orvAutoIndent)
                                 : Editor.Options() & ~(1u << orvAutoIndent));
    Load("abcd\r\nef");
    Editor.ToggleInsertMode();
    Select(1, 1);
    Type("\r");
    EXPECT_EQ(StoredText(Editor), "a\rbcd\ref");
    // Offset 5 is just before the second break. Overwriting it would leave the text unchanged,
    // whereas inserting gives two breaks in a row.
    Select(5, 5);
    Type("\r");
    EXPECT_EQ(StoredText(Editor), "a\rbcd\r\ref") << "the line break after the caret stays";
    // Both passes use the same editor, so insert mode must be restored before the next one toggles
    // it.
    Editor.ToggleInsertMode();
  }
}

TEST_F(EditingTest, AutoIndentCopiesTheIndentationAsSpaces) {
  struct Case {
    const char* Name;
    std::string Text;
    std::int32_t Caret;
    std::string After;
  };
  // A TAB counts as four columns and is copied as four spaces. In the third case the caret at 9 is
  // on the empty last line; the blank lines above are passed over and "  c" supplies two spaces.
  const Case Cases[] = {
      {"spaces", "    a", 5, "    a\r    "},
      {"one TAB", "\tb", 2, "\tb\r    "},
      {"blank lines above are skipped", "  c\r\n\r\n   \r\n", 9, "  c\r\r   \r\r  "},
      {"caret right after the indentation", "  d", 2, "  \r  d"},
      {"no indentation", "e", 1, "e\r"},
  };
  SetOption(orvAutoIndent, true);
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    Load(C.Text);
    Select(C.Caret, C.Caret);
    Type("\r");
    EXPECT_EQ(StoredText(Editor), C.After);
    ExpectListIsSound(Editor);
  }
  SetOption(orvWordWrap, true);
  Load("    a");
  Select(5, 5);
  Type("\r");
  EXPECT_EQ(StoredText(Editor), "    a\r") << "word wrap switches auto-indent off";
}

TEST_F(EditingTest, SmartTabMovesToTheWordsOfTheLineAbove) {
  SetOption(orvTabToColumn, true);
  Load("ab  c  dddd\r\n");
  // Offset 12 is the empty line after eleven characters and a break. The words above start at
  // columns 0, 4 and 7, so the first tab inserts four spaces and the second three.
  Select(12, 12);
  Type("\t");
  EXPECT_EQ(StoredText(Editor), "ab  c  dddd\r    ");
  Type("\t");
  EXPECT_EQ(StoredText(Editor), "ab  c  dddd\r       ");
  Type("\t");
  EXPECT_EQ(StoredText(Editor), "ab  c  dddd\r       \t") << "no word further right: a TAB";
}

TEST_F(EditingTest, SmartTabWithoutALineAboveInsertsATab) {
  SetOption(orvTabToColumn, true);
  Load("x");
  Select(0, 0);
  Type("\t");
  EXPECT_EQ(StoredText(Editor), "\tx");
}

TEST_F(EditingTest, DeletionsWorkOnSelectionOrNeighbour) {
  Load("ab\r\ncd\r\nef");
  Select(2, 2);
  Editor.DeleteChar();
  EXPECT_EQ(StoredText(Editor), "abcd\ref");
  Editor.DeleteCharBefore();
  EXPECT_EQ(StoredText(Editor), "acd\ref");
  Select(0, 0);
  Editor.DeleteCharBefore();
  // Six characters are left, so 6 is the end of the text and there is nothing after the caret to
  // delete.
  Select(6, 6);
  Editor.DeleteChar();
  EXPECT_EQ(StoredText(Editor), "acd\ref") << "nothing at either end";
  Select(2, 2);
  Editor.DeleteLine();
  EXPECT_EQ(StoredText(Editor), "ef");
  Select(0, 1);
  Editor.DeleteLine();
  EXPECT_EQ(StoredText(Editor), "ef") << "delete line needs an empty selection";
  Editor.DeleteChar();
  EXPECT_EQ(StoredText(Editor), "f");
}

TEST_F(EditingTest, DeletingEverythingResetsTheControl) {
  Load("abc\r\ndef\r\n");
  // The stored text has eight characters, so the selection is asked to reach past its end and
  // still covers everything. The null text acts as an empty one.
  Select(0, 9);
  Editor.ReplaceSel(nullptr);
  EXPECT_EQ(Editor.FirstLine(), nullptr);
  EXPECT_EQ(Editor.LineCount(), 0);
  EXPECT_EQ(Editor.MaxLineLength(), 0);
  EXPECT_EQ(Editor.CaretOffset(), 0);
  Type("x");
  EXPECT_EQ(StoredText(Editor), "x");
}

TEST_F(EditingTest, IndentLeavesOutALineTheSelectionOnlyReachesAtItsStart) {
  Load("one\r\ntwo\r\nthree\r\n");
  // The selection ends at 8, the first character of "three", so that line is left alone. Parameter
  // 1 gives two spaces and 0 gives one; the anchor moves by one line's indent, 1 to 3, and the
  // caret by two, 8 to 12.
  Select(1, 8);
  Send(EDM_INDENT, 1);
  EXPECT_EQ(StoredText(Editor), "  one\r  two\rthree\r");
  EXPECT_EQ(Editor.SelAnchor(), 3);
  EXPECT_EQ(Editor.CaretOffset(), 12);
  EXPECT_EQ(Send(EM_CANUNDO), 1);
  Send(EDM_UNDENT, 0);
  EXPECT_EQ(StoredText(Editor), " one\r two\rthree\r");
  EXPECT_EQ(Editor.SelAnchor(), 2);
  EXPECT_EQ(Editor.CaretOffset(), 10);
}

TEST_F(EditingTest, IndentKeepsALastLineWithoutBreakUnbroken) {
  Load("a\r\nb");
  Select(0, 4);
  Send(EDM_INDENT, 0);
  EXPECT_EQ(StoredText(Editor), " a\r b");
}

TEST_F(EditingTest, UndentRemovesOnlySpacesAndNeverTheLastCharacter) {
  Load("    \r\n\t x\r\n  y");
  Select(0, 12);
  // Parameter 3 takes off up to four spaces. The first line has four but keeps one besides its
  // break, the second starts with a TAB and loses nothing, and the third loses its two.
  Send(EDM_UNDENT, 3);
  EXPECT_EQ(StoredText(Editor), " \r\t x\ry");
  Load("a\r\nb");
  Select(0, 4);
  Send(EDM_UNDENT, 3);
  EXPECT_EQ(Send(EM_CANUNDO), 0) << "nothing to remove: nothing replaced";
}

TEST_F(EditingTest, WordMovementFollowsTheCharacterClasses) {
  Load("foo bar-baz 'q");
  struct Case {
    std::int32_t Caret, Before, After;
  };
  // The hyphen belongs to the word, so from 5 the next start is 12, the apostrophe. At the start
  // of the text WordBefore stays at 0, while WordAfter returns -1 when no word follows.
  const Case Cases[] = {
      {0, 0, 4}, {5, 4, 12}, {4, 0, 12}, {11, 4, 12}, {14, 12, -1},
  };
  for (const Case& C : Cases) {
    Select(C.Caret, C.Caret);
    EXPECT_EQ(Editor.WordBefore(), C.Before) << C.Caret;
    EXPECT_EQ(Editor.WordAfter(), C.After) << C.Caret;
  }
  Editor.fn_CharIsInWord = [](char C) { return C != ' '; };
  Select(14, 14);
  EXPECT_EQ(Editor.WordBefore(), 12);
}

TEST_F(EditingTest, WordSelectionTakesTheWordAroundOrBeforeTheCaret) {
  Load("foo bar");
  Select(5, 5);
  Editor.SelectWord();
  EXPECT_EQ(Editor.SelText(), "bar");
  Select(4, 4);
  Editor.SelectWord();
  EXPECT_EQ(Editor.SelText(), "foo") << "caret before a word: the word before it";
  Load("it's well-known");
  Select(1, 1);
  Editor.SelectWord();
  EXPECT_EQ(Editor.SelText(), "it's");
  Select(7, 7);
  Editor.SelectWord();
  EXPECT_EQ(Editor.SelText(), "well-known");
}

TEST_F(EditingTest, ReadOnlyBlocksUserEditsButNotProgrammaticOnes) {
  Load("abc");
  Editor.SetReadOnly(true);
  Select(0, 3);
  Editor.DeleteChar();
  Send(EDM_INDENT, 0);
  EXPECT_EQ(StoredText(Editor), "abc");
  // The blocked edits left the selection at 0..3, so the message replaces the whole text.
  Send(EM_REPLACESEL, 0, Param("x"));
  EXPECT_EQ(StoredText(Editor), "x");
  Send(EM_UNDO);
  EXPECT_EQ(StoredText(Editor), "abc") << "a program's undo still works";
}

TEST_F(EditingTest, IndentStepSetterIgnoresOutOfRangeValues) {
  Editor.SetIndentStep(0);
  // Both 0 and 20 are refused and the step stays at 1; with a step of 4, parameter 0 then inserts
  // four spaces.
  Editor.SetIndentStep(20);
  EXPECT_EQ(Editor.IndentStep(), 1);
  Editor.SetIndentStep(4);
  Load("x");
  Select(0, 1);
  Send(EDM_INDENT, 0);
  EXPECT_EQ(StoredText(Editor), "    x");
}

} // namespace
