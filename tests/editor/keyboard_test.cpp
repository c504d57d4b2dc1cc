// Keyboard: the default key table, chords, Shift with the extending keys, the commands, a
// highlighter's key table taking over, and templates.
#include "editor_fixture.h"
#include "test_highlighter.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Records the commands the keys ask for instead of running them.
class TCommandRecorder : public TOrvik {
public:
  using TOrvik::TOrvik;
  // KeyDown reaches this virtual once a stroke or chord has matched, so overriding it stops there:
  // the code and the extend flag are kept, while text and caret stay as they were.
  void ExecuteCommand(int Code, bool Extend) override { Commands.push_back({Code, Extend}); }
  std::vector<std::pair<int, bool>> Commands;
};

struct TKeyStroke {
  std::uint16_t Key;
  TShiftState Shift;
};

void Press(TOrvik& Editor, std::initializer_list<TKeyStroke> Keys) {
  for (TKeyStroke K : Keys) {
    // KeyDown takes the key by reference and a handler may rewrite it, so it gets a copy. No
    // KeyPress follows, so only the key table is exercised.
    std::uint16_t Key = K.Key;
    Editor.KeyDown(Key, K.Shift);
  }
}

TEST(DefaultKeysTest, EveryCommandHasItsKeys) {
  struct TCase {
    int Code;
    std::vector<TKeyStroke> Keys;
  };
  std::vector<TCase> Cases = {
      {caLEFT, {{VK_LEFT, 0}}},
      {caRIGHT, {{VK_RIGHT, 0}}},
      {caLINEHOME, {{VK_HOME, 0}}},
      {caLINEEND, {{VK_END, 0}}},
      {caUP, {{VK_UP, 0}}},
      {caDOWN, {{VK_DOWN, 0}}},
      {caPAGEUP, {{VK_PRIOR, 0}}},
      {caPAGEDOWN, {{VK_NEXT, 0}}},
      {caWORDLEFT, {{VK_LEFT, ssCtrl}}},
      {caWORDRIGHT, {{VK_RIGHT, ssCtrl}}},
      {caDOCSTART, {{VK_HOME, ssCtrl}}},
      {caDOCEND, {{VK_END, ssCtrl}}},
      {caCUT, {{'X', ssCtrl}}},
      {caCOPY, {{'C', ssCtrl}}},
      {caPASTE, {{'V', ssCtrl}}},
      {caDELETE, {{VK_DELETE, 0}}},
      {caBACKSPACE, {{VK_BACK, 0}}},
      {caBLOCKIND, {{'K', ssCtrl}, {'I', 0}}},
      {caBLOCKUND, {{'K', ssCtrl}, {'U', ssCtrl}}},
      {caINSTOGGLE, {{VK_INSERT, 0}}},
      {caDELETELINE, {{'Y', ssCtrl}}},
      {caUNDO, {{'Z', ssCtrl}}},
      {caREDO, {{'Z', ssCtrl | ssShift}}},
  };
  // This relies on the ten codes of each bookmark family being consecutive: digit 3 gives
  // caSETBOOKMARK0 + 3 and the key '3'.
  for (int Digit = 0; Digit <= 9; ++Digit) {
    const auto DigitKey = static_cast<std::uint16_t>('0' + Digit);
    Cases.push_back({caSETBOOKMARK0 + Digit, {{'K', ssCtrl}, {DigitKey, 0}}});
    Cases.push_back({caGOTOBOOKMARK0 + Digit, {{'Q', ssCtrl}, {DigitKey, ssCtrl}}});
  }
  for (const TCase& C : Cases) {
    SCOPED_TRACE(CommandIdentifier(C.Code));
    // A new editor for each case keeps a chord left pending by one failing case from swallowing
    // the next case's keys.
    TCommandRecorder Editor{nullptr};
    for (const TKeyStroke& K : C.Keys) Press(Editor, {K});
    // Exactly one command for the whole sequence means that a chord's first stroke ran nothing by
    // itself. It must be an assertion, because the next line indexes the vector.
    ASSERT_EQ(Editor.Commands.size(), 1u);
    EXPECT_EQ(Editor.Commands[0].first, C.Code);
    EXPECT_FALSE(Editor.ChordPending());
  }
}

TEST(DefaultKeysTest, ShiftExtendsOnlyWithTheExtendingKeys) {
  TCommandRecorder Editor{nullptr};
  // For these keys Shift is taken out before the table is searched and comes back as the extend
  // flag, so Shift+Ctrl+Left still finds the Ctrl+Left entry.
  Press(Editor, {{VK_LEFT, ssShift}, {VK_LEFT, ssShift | ssCtrl}, {VK_BACK, ssShift}});
  EXPECT_EQ(Editor.Commands, (std::vector<std::pair<int, bool>>{
                                 {caLEFT, true}, {caWORDLEFT, true}, {caBACKSPACE, true}}));
  Editor.Commands.clear();
  Press(Editor, {{VK_DELETE, ssShift}, {'Z', ssShift}});
  EXPECT_TRUE(Editor.Commands.empty()) << "Delete and Z keep their Shift";
}

TEST(DefaultKeysTest, PendingChordSwallowsKeysUntilCompleted) {
  TCommandRecorder Editor{nullptr};
  std::uint16_t Key = 'K';
  Editor.KeyDown(Key, ssCtrl);
  EXPECT_TRUE(Editor.ChordPending());
  // Three kinds of key that must not end the chord: a letter that completes nothing, the Ctrl key
  // itself, which goes down before a second stroke made with Ctrl, and an arrow that has a command
  // of its own.
  for (std::uint16_t Other : {std::uint16_t{'X'}, VK_CONTROL, VK_LEFT}) {
    Key = Other;
    Editor.KeyDown(Key, 0);
    // The cast also turns VK_LEFT into a printable '%', so a character that slipped through would
    // show up in the text length.
    Editor.KeyPress(static_cast<char>(Other));
  }
  EXPECT_TRUE(Editor.ChordPending());
  EXPECT_TRUE(Editor.Commands.empty());
  EXPECT_EQ(Editor.TextLength(), 0) << "the swallowed keys type nothing";
  Key = 'I';
  Editor.KeyDown(Key, 0);
  EXPECT_EQ(Editor.Commands, (std::vector<std::pair<int, bool>>{{caBLOCKIND, false}}));
}

TEST(DefaultKeysTest, KeyDownHandlerMayChangeOrDropTheKey) {
  TCommandRecorder Editor{nullptr};
  // Left becomes Right and any other key becomes 0. A zero key ends the handling, so Home leaves
  // no command behind.
  Editor.OnKeyDown = [](TObject*, std::uint16_t& Key, TShiftState) {
    Key = Key == VK_LEFT ? VK_RIGHT : 0;
  };
  Press(Editor, {{VK_LEFT, 0}, {VK_HOME, 0}});
  EXPECT_EQ(Editor.Commands, (std::vector<std::pair<int, bool>>{{caRIGHT, false}}));
}

TEST(DefaultKeysTest, DisabledControlRunsNoCommand) {
  TCommandRecorder Editor{nullptr};
  Editor.SetEnabled(false);
  Press(Editor, {{VK_LEFT, 0}});
  EXPECT_TRUE(Editor.Commands.empty());
}

class KeyboardTest : public EditorTest {
protected:
  void Key(std::uint16_t K, TShiftState Shift = 0) {
    Editor.KeyDown(K, Shift);
    // Imitates the character message that follows a letter key: 'Q' is sent as 'q', 32 higher.
    // Arrows, function keys and digits fall outside the range and send KeyDown alone, and so do
    // letters with Ctrl.
    if (K >= 'A' && K <= 'Z' && !(Shift & ssCtrl)) Editor.KeyPress(static_cast<char>(K + 32));
  }
  // The control character Ctrl+letter types after its KeyDown.
  void Ctrl(char Letter) {
    std::uint16_t K = static_cast<std::uint16_t>(Letter);
    Editor.KeyDown(K, ssCtrl);
    // 'Z' gives 26 and 'J' gives 10, a line feed. Sending it after KeyDown lets the tests notice a
    // command key whose character is not swallowed.
    Editor.KeyPress(static_cast<char>(Letter - 'A' + 1));
  }
};

TEST_F(KeyboardTest, MovementWithAndWithoutShift) {
  // A line break takes one offset in the store although the text is loaded with CR LF: "three"
  // starts at 8 and the text ends at 13.
  Load("one two\r\nthree");
  Select(5, 5);
  Key(VK_LEFT, ssShift);
  EXPECT_EQ(std::make_pair(Editor.SelAnchor(), Editor.CaretOffset()), std::make_pair(5, 4));
  Key(VK_LEFT, ssShift | ssCtrl);
  EXPECT_EQ(std::make_pair(Editor.SelAnchor(), Editor.CaretOffset()), std::make_pair(5, 0));
  Key(VK_END);
  EXPECT_EQ(Editor.CaretOffset(), 7);
  EXPECT_EQ(Editor.SelLength(), 0);
  Key(VK_END, ssCtrl);
  EXPECT_EQ(Editor.CaretOffset(), 13);
  Key(VK_HOME);
  EXPECT_EQ(Editor.CaretOffset(), 8);
  Key(VK_RIGHT, ssCtrl);
  EXPECT_EQ(Editor.CaretOffset(), 8) << "no word after the last one: the caret stays";
  Key(VK_HOME, ssCtrl | ssShift);
  EXPECT_EQ(std::make_pair(Editor.SelAnchor(), Editor.CaretOffset()), std::make_pair(8, 0));
}

TEST_F(KeyboardTest, MovementCommandsStopAtTheTextsEdges) {
  Load("ab cd\r\nefg\r\n");
  struct TCase {
    std::int32_t From;
    int Code;
    std::int32_t To;
  };
  // The stored offsets are 0 to 5 for "ab cd" and its break, 6 to 9 for "efg" and its break, and
  // 10 for the empty last line. Down from 4 meets a shorter line and stops at its end, 9; Up from
  // 10 goes to column one of "efg", 6.
  const TCase Cases[] = {
      {0, caLEFT, 0},     {10, caRIGHT, 10},   {10, caLINEHOME, 10}, {10, caLINEEND, 10},
      {8, caLINEHOME, 6}, {7, caLINEEND, 9},   {10, caUP, 6},        {1, caUP, 1},
      {4, caDOWN, 9},     {8, caDOWN, 10},     {10, caDOWN, 10},     {4, caWORDLEFT, 3},
      {0, caWORDLEFT, 0}, {1, caWORDRIGHT, 3}, {9, caWORDRIGHT, 9},  {5, caDOCSTART, 0},
      {2, caDOCEND, 10},  {1, caPAGEDOWN, 10},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(std::string(CommandIdentifier(C.Code)) + " from " + std::to_string(C.From));
    Select(C.From, C.From);
    Editor.ExecuteCommand(C.Code, false);
    EXPECT_EQ(Editor.CaretOffset(), C.To);
    EXPECT_EQ(Editor.SelAnchor(), C.To);
  }
}

TEST_F(KeyboardTest, MovementWithoutShiftEndsTheSelectionEvenWhereTheCaretCannotMove) {
  Load("ab cd\r\nefg\r\n");
  struct TCase {
    std::int32_t Anchor;
    std::int32_t Caret;
    int Code;
  };
  // Each caret stands where its command cannot take it any further.
  const TCase Cases[] = {
      {10, 0, caLEFT},    {0, 10, caRIGHT},    {0, 10, caLINEHOME}, {0, 10, caLINEEND},
      {6, 1, caUP},       {0, 10, caDOWN},     {6, 1, caPAGEUP},    {0, 10, caPAGEDOWN},
      {6, 0, caWORDLEFT}, {0, 9, caWORDRIGHT}, {10, 0, caDOCSTART}, {0, 10, caDOCEND},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(CommandIdentifier(C.Code));
    // The anchor always differs from the caret, so a command that returned early because the caret
    // cannot move would leave a selection behind. It must collapse to the caret, not to the
    // anchor.
    Select(C.Anchor, C.Caret);
    Editor.ExecuteCommand(C.Code, false);
    EXPECT_EQ(std::make_pair(Editor.SelAnchor(), Editor.CaretOffset()),
              std::make_pair(C.Caret, C.Caret));
    // Selected again because the unextended command above has just dropped the selection.
    Select(C.Anchor, C.Caret);
    Editor.ExecuteCommand(C.Code, true);
    EXPECT_EQ(std::make_pair(Editor.SelAnchor(), Editor.CaretOffset()),
              std::make_pair(C.Anchor, C.Caret))
        << "with Shift the selection stays";
  }
}

TEST_F(KeyboardTest, SelectAllThenCtrlEndThenTypingKeepsTheText) {
  Load("one\r\ntwo");
  Editor.SelectAll();
  // If the selection outlived this key, the letter typed next would replace the whole text and
  // leave just "q".
  Key(VK_END, ssCtrl);
  Key('Q');
  EXPECT_EQ(StoredText(Editor), "one\rtwoq");
}

TEST_F(KeyboardTest, UpAndDownKeepTheGoalColumnUnlessExtending) {
  Load("abcdef\r\nab\r\nabcdef");
  Select(5, 5);
  Key(VK_DOWN);
  // The lines start at 0, 7 and 10. Column 5 does not exist in "ab", so the caret stops after its
  // two characters, but 5 is remembered for the next Down.
  EXPECT_EQ(Editor.CaretOffset(), 7 + 2);
  Key(VK_DOWN);
  EXPECT_EQ(Editor.CaretOffset(), 10 + 5) << "back on the goal column";
  // Extending up from 15 lands at 9, the end of "ab", and extending down again uses that column 2
  // instead of the remembered 5, which gives 12.
  Key(VK_UP, ssShift);
  Key(VK_DOWN, ssShift);
  EXPECT_EQ(Editor.CaretOffset(), 10 + 2) << "with Shift the column under the caret counts";
  EXPECT_EQ(Editor.SelAnchor(), 15);
  // Two of these reach the first line from the third; one more checks that the caret stays there.
  Key(VK_UP);
  Key(VK_UP);
  Key(VK_UP);
  EXPECT_EQ(Editor.CaretPos().Y, 1) << "nothing above the first line";
}

TEST_F(KeyboardTest, DownReachesTheEmptyLastLineAndUpLeavesIt) {
  Load("ab\r\ncd\r\n");
  Select(4, 4);
  Key(VK_DOWN);
  EXPECT_EQ(Editor.CaretOffset(), 6);
  Key(VK_DOWN);
  EXPECT_EQ(Editor.CaretOffset(), 6);
  Key(VK_UP);
  EXPECT_EQ(Editor.CaretPos().Y, 2);
}

TEST_F(KeyboardTest, PageDownMovesByTheVisibleLinesPageUpByOneFewer) {
  std::string Text;
  for (int I = 0; I < 60; ++I) Text += "line\r\n";
  Load(Text);
  Host.SetClientSize(300, 170);
  Send(WM_SIZE);
  // 170 pixels at 17 a line make ten lines. Every line number below rests on this, so the test
  // stops here if it does not hold.
  ASSERT_EQ(Editor.VisibleLines(), 10);
  Key(VK_NEXT);
  EXPECT_EQ(Editor.CaretPos().Y, 11);
  Key(VK_PRIOR);
  EXPECT_EQ(Editor.CaretPos().Y, 2);
  Key(VK_PRIOR);
  EXPECT_EQ(Editor.CaretPos().Y, 1);
  Key(VK_NEXT, ssShift);
  EXPECT_EQ(Editor.SelAnchor(), 0);
  EXPECT_EQ(Editor.CaretPos().Y, 11);
}

TEST_F(KeyboardTest, KeyWithoutCharacterDoesNotSwallowTheNextOne) {
  Load("bc");
  // The arrows send KeyDown without a character. If they left a mark to drop the next KeyPress,
  // the 'a' below would be lost.
  Key(VK_RIGHT);
  Key(VK_LEFT);
  Key('A');
  EXPECT_EQ(Editor.Text(), "abc");
}

TEST_F(KeyboardTest, EditingCommandsAndTheirKeysTypeNothing) {
  Load("abc\r\ndef");
  Select(1, 1);
  // With the caret after 'a', Delete removes 'b' and Backspace removes 'a', which leaves "c" as
  // the first line.
  Key(VK_DELETE);
  Key(VK_BACK);
  EXPECT_EQ(Editor.Text(), "c\r\ndef");
  Ctrl('Y');
  EXPECT_EQ(Editor.Text(), "def");
  Ctrl('Z');
  EXPECT_EQ(Editor.Text(), "c\r\ndef");
  // KeyDown needs an lvalue for its key. The temporary's object lives until the end of the full
  // expression, so the reference stays valid throughout the call.
  Editor.KeyDown(*std::make_unique<std::uint16_t>('Z'), ssCtrl | ssShift);
  EXPECT_EQ(Editor.Text(), "def") << "Shift+Ctrl+Z redoes";
  Key(VK_INSERT);
  EXPECT_FALSE(Editor.InsertMode());
}

TEST_F(KeyboardTest, CopyCutAndPasteKeys) {
  Load("abc");
  Select(0, 2);
  Ctrl('C');
  Select(3, 3);
  Ctrl('V');
  EXPECT_EQ(Editor.Text(), "abcab");
  Select(0, 1);
  Ctrl('X');
  EXPECT_EQ(Editor.Text(), "bcab");
  Ctrl('V');
  EXPECT_EQ(Editor.Text(), "abcab");
}

TEST_F(KeyboardTest, ChordIndentsTheSelectedBlock) {
  Load("a\r\nb\r\n");
  // The selection ends at the start of the empty third line, and that line gets no indent.
  Select(0, 4);
  Ctrl('K');
  Key('Q');
  Key('I');
  EXPECT_EQ(Editor.Text(), " a\r\n b\r\n");
  Ctrl('K');
  Key('U');
  EXPECT_EQ(Editor.Text(), "a\r\nb\r\n");
}

TEST_F(KeyboardTest, BookmarkChords) {
  Load("abc\r\ndef\r\nghi");
  // Offset 9 lies between 'g' and 'h', so the jump must restore a column and not merely the start
  // of a line.
  Select(9, 9);
  Ctrl('K');
  Key('5');
  Select(0, 0);
  Ctrl('Q');
  Key('5');
  EXPECT_EQ(Editor.CaretOffset(), 9);
  EXPECT_EQ(Editor.Text(), "abc\r\ndef\r\nghi");
}

TEST_F(KeyboardTest, ReadOnlyBlocksTheEditingCommands) {
  Load("abc\r\ndef");
  Editor.SetReadOnly(true);
  Select(0, 3);
  Ctrl('X');
  Key(VK_DELETE);
  Key(VK_BACK);
  Ctrl('K');
  Key('I');
  Select(5, 5);
  Ctrl('Y');
  Ctrl('V');
  Ctrl('Z');
  EXPECT_EQ(Editor.Text(), "abc\r\ndef");
  Key(VK_LEFT);
  EXPECT_EQ(Editor.CaretOffset(), 4) << "moving still works";
}

TEST_F(KeyboardTest, CtrlTabTypesATabWhenTheTabKeyIsNotWanted) {
  Load("");
  Editor.SetWantTab(false);
  Editor.SetOptions(Editor.Options() & ~(1u << orvTabToColumn));
  std::uint16_t Tab = VK_TAB;
  // No KeyPress is sent here: the tab has to come from KeyDown itself.
  Editor.KeyDown(Tab, ssCtrl);
  EXPECT_EQ(Editor.Text(), "\t");
}

// A highlighter whose key table moves caDELETELINE to Ctrl+D.
class TKeyedHighlighter : public TTestHighlighter {
public:
  TKeyedHighlighter() {
    // Only two entries are changed; the others stay as the base class set them up.
    FOwnKeys[caDELETELINE].Key1 = ShortCut('D', ssCtrl);
    FOwnKeys[caWORDLEFT].Key1 = ShortCut(VK_F1, ssCtrl);
  }
  std::uint8_t ScanToken(TObject*, TEdStream& Stream, std::int32_t& Length) override {
    // Each token is one character long, and the stream moves by the same amount as the reported
    // length.
    Stream.Next();
    Length = 1;
    return 0;
  }
};

TEST_F(KeyboardTest, ActiveHighlighterKeyTableReplacesTheDefault) {
  TKeyedHighlighter Highlighter;
  Load("one\r\ntwo\r\nthree");
  Editor.SetParser(1, &Highlighter);
  // Comparing addresses shows that the editor uses the highlighter's own table and not a copy of
  // it.
  EXPECT_EQ(&Editor.KeyMap(), &Highlighter.FOwnKeys);
  Select(0, 0);
  Ctrl('Y');
  EXPECT_EQ(Editor.Text(), "one\r\ntwo\r\nthree") << "Ctrl+Y is free now";
  Ctrl('D');
  EXPECT_EQ(Editor.Text(), "two\r\nthree");
  Select(2, 2);
  // The table holds Ctrl+F1 without Shift. Since word-left is an extending command, Shift is still
  // split off and moves the caret from 2 to 0 with the anchor kept.
  Editor.KeyDown(*std::make_unique<std::uint16_t>(VK_F1), ssCtrl | ssShift);
  EXPECT_EQ(std::make_pair(Editor.SelAnchor(), Editor.CaretOffset()), std::make_pair(2, 0))
      << "the extending keys follow the table";
  Editor.SetParser(1, nullptr);
  EXPECT_EQ(&Editor.KeyMap(), &DefaultKeyMap());
  Select(0, 0);
  Ctrl('Y');
  EXPECT_EQ(Editor.Text(), "three");
}

TEST_F(KeyboardTest, OptionsAreWrittenThroughToTheActiveHighlighter) {
  TKeyedHighlighter Highlighter;
  Editor.SetParser(1, &Highlighter);
  const std::uint32_t Word = DefaultOptionWord | OptionBit(orvProcessDroppedFiles);
  Send(EDM_OPTIONS, EDM_WRITE, static_cast<LPARAM>(Word));
  // The message goes to the editor, yet the word must arrive in the highlighter's settings, while
  // the window's drop state follows the new bit.
  EXPECT_EQ(Highlighter.FOwnSettings.Options, Word);
  EXPECT_TRUE(Host.AcceptsFiles());
}

class TemplateTest : public KeyboardTest {
protected:
  TemplateTest() {
    // The bar marks where the caret goes after expansion and is not inserted.
    Editor.Templates().Add({"begin", "block", "begin\r\n  |\r\nend;"});
    Editor.Templates().Add({"while", "loop", "while | do"});
  }
};

TEST_F(TemplateTest, TypedPrefixExpandsAtCtrlJ) {
  Load("");
  Type("  x := 1; beg");
  Ctrl('J');
  // The name starts after ten characters, and the further lines are indented to that column and
  // not to the line's two leading blanks: 10 + 2 spaces in the middle line, 10 before "end;". The
  // caret's column 13 counts from one.
  EXPECT_EQ(Editor.Text(), "  x := 1; begin\r\n            \r\n          end;");
  EXPECT_EQ(Editor.CaretPos(), (TPoint{13, 2}));
  Editor.Undo();
  EXPECT_EQ(Editor.Text(), "  x := 1; beg") << "one undo step";
}

TEST_F(TemplateTest, TypedNameForgetsWhatLeadsToNoTemplate) {
  Load("");
  // A single 'w' begins "while" but "ww" begins nothing, so the remembered name must keep shedding
  // its front until "bEg" remains, which matches whatever its case. 300 + 5 + 2 characters are
  // then compared.
  Type(std::string(300, 'w') + "bEg");
  Ctrl('J');
  EXPECT_EQ(Editor.Text().substr(0, 307), std::string(300, 'w') + "begin\r\n");
}

TEST_F(TemplateTest, EventMayChangeTheReplacement) {
  Load("");
  std::string Seen;
  Editor.OnTemplateEvent = [&](TObject*, const std::string& Name, std::string& Replacement) {
    Seen = Name;
    Replacement = "WHILE|";
  };
  // The 'x' is shed and "Wh" matches, and the handler receives the template's own spelling. Its
  // text replaces just those two letters, so the caret ends at 1 + 5.
  Type("xWh");
  Ctrl('J');
  EXPECT_EQ(Seen, "while");
  EXPECT_EQ(Editor.Text(), "xWHILE");
  EXPECT_EQ(Editor.CaretOffset(), 6);
}

TEST_F(TemplateTest, WithoutAMatchTheListIsAskedFor) {
  Load("");
  int Lists = 0;
  Editor.OnTemplateList = [&](TObject*, const TPoint& At) {
    ++Lists;
    // The point lies one line height down, directly below the first row where the caret stands.
    EXPECT_EQ(At.Y, Editor.LineHeight());
  };
  Type("qq");
  Ctrl('J');
  EXPECT_EQ(Lists, 1);
  EXPECT_EQ(Editor.Text(), "qq") << "the key is used up";
  Editor.InsertTemplate(Editor.Templates().Items()[1], "");
  // The bar stood between two spaces, and both remain once it is taken out.
  EXPECT_EQ(Editor.Text(), "qqwhile  do");
}

TEST_F(KeyboardTest, CtrlJWithoutTemplatesIsNotUsedUp) {
  Load("");
  std::uint16_t J = 'J';
  Editor.KeyDown(J, ssCtrl);
  Editor.KeyPress('\n');
  EXPECT_EQ(Editor.Text(), "") << "an LF while returns are wanted is ignored, not swallowed";
  Editor.SetWantReturns(false);
  Editor.KeyDown(J, ssCtrl);
  // Ctrl+J arrives as a line feed. With returns not wanted that character makes a line break,
  // which proves that KeyDown let it through.
  Editor.KeyPress('\n');
  EXPECT_EQ(Editor.Text(), "\r\n");
}

} // namespace
