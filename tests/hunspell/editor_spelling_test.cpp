// Spell checking in the editor, under the Pascal highlighter and the tests' small dictionary:
// which words are marked, how the marks are painted, follow edits and re-highlighting, and what
// suggestions, ignoring and the idle checking do.
#include "editor/orvik.h"
#include "highlighter/orvik_parser.h"
#include "spelling/hunspell/hunspell_checker.h"
#include "testing/memory_window_host.h"
#include "testing/recording_canvas.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvik::testing {
namespace {

constexpr TColor MarkColour = 0x00C000;

class EditorSpelling : public ::testing::Test {
protected:
  EditorSpelling() {
    Parser.SetScript(ORVIK_SOURCE_DIR "/demo/languages/pascal.orv");
    Parser.CompileScript();
    Editor.SetHost(&Host);
    Editor.SetCanvas(&Canvas);
    Editor.Perform(WM_SIZE, 0, 0);
    Host.SetFocused(true);
    Editor.SetMisspellingColor(MarkColour);
  }

  void Load(const std::string& Text) {
    Editor.SetText(Text);
    Editor.SetParser(1, &Parser);
    Editor.SetSpellChecker(&Checker);
    Editor.Paint();
  }
  // The text of each mark, in order.
  std::vector<std::string> Marked() {
    std::vector<std::string> Words;
    for (const TWordSpan& Mark : Editor.Misspellings().Marks())
      Words.push_back(Editor.WordText(Mark));
    return Words;
  }
  void Type(const std::string& Chars) {
    for (char C : Chars) Editor.KeyPress(C);
  }
  void TypeAt(std::int32_t Pos, const std::string& Chars) {
    Editor.SetSelection(Pos, Pos);
    Type(Chars);
    Editor.Paint();
  }
  // The offset of Word in the editor, whose lines end in a CR alone.
  std::int32_t Find(const std::string& Word) {
    std::string Stored;
    for (char C : Editor.Text())
      if (C != '\n') Stored += C;
    return static_cast<std::int32_t>(Stored.find(Word));
  }
  // Whether the bottom of the cells [Column, Column + Count) of a row holds the marks' colour.
  bool Underlined(int Row, int Column, int Count) {
    const int Top = Row * Editor.LineHeight();
    for (int X = Editor.TextStart() + Column * Editor.CharWidth();
         X < Editor.TextStart() + (Column + Count) * Editor.CharWidth(); ++X)
      for (int Y = Top + Editor.LineHeight() - 4; Y < Top + Editor.LineHeight(); ++Y)
        if (Canvas.Pixel(X, Y) == MarkColour) return true;
    return false;
  }
  void RunIdleChecks() {
    for (int Ticks = 0; Host.Timers().count(TOrvik::SpellingTimerIdForTests()) && Ticks < 1000;
         ++Ticks)
      Editor.Perform(WM_TIMER, TOrvik::SpellingTimerIdForTests(), 0);
  }

  TDictionaryFiles Files{"en_TEST", ORVIK_TEST_DATA "/spelling/en_TEST.aff",
                         ORVIK_TEST_DATA "/spelling/en_TEST.dic"};
  THunspellChecker Checker{Files};
  TOrvikParser Parser{nullptr};
  TMemoryWindowHost Host;
  TRecordingCanvas Canvas;
  TOrvik Editor{nullptr};
};

constexpr const char* Program = "program Tally;\r\n"
                                "{ the quikc brown fox }\r\n"
                                "begin\r\n"
                                "  writes('helo world', Tally);\r\n"
                                "end.\r\n";

TEST_F(EditorSpelling, MarksTheWordsOfCommentsAndStringsOnlyAndPaintsThem) {
  Load(Program);
  EXPECT_EQ(Marked(), (std::vector<std::string>{"quikc", "helo"}));
  // Row 1 "{ the quikc ...": the misspelled word is underlined, the correct ones are not.
  EXPECT_TRUE(Underlined(1, 6, 5));
  EXPECT_FALSE(Underlined(1, 2, 3));
  EXPECT_FALSE(Underlined(0, 8, 5)) << "the identifier Tally is no prose";
  EXPECT_TRUE(Underlined(3, 10, 4));
  // Switched off, nothing is marked.
  Editor.SetSpellChecker(nullptr);
  Editor.Paint();
  EXPECT_TRUE(Marked().empty());
  EXPECT_FALSE(Underlined(1, 6, 5));
}

TEST_F(EditorSpelling, ASuggestionReplacesTheWordAsOneStepOfUndo) {
  Load(Program);
  TWordSpan Word;
  ASSERT_TRUE(Editor.MisspellingAt(Find("quikc") + 2, Word));
  EXPECT_FALSE(Editor.MisspellingAt(Find("brown"), Word) && Editor.WordText(Word) == "brown");
  ASSERT_TRUE(Editor.MisspellingAt(Find("quikc"), Word));
  const std::vector<std::string> Suggestions = Editor.SpellingSuggestions(Word);
  ASSERT_FALSE(Suggestions.empty());
  EXPECT_LE(Suggestions.size(), MaxSpellingSuggestions);
  EXPECT_EQ(Suggestions.front(), "quick");
  Editor.ReplaceWord(Word, Suggestions.front());
  Editor.Paint();
  EXPECT_NE(Editor.Text().find("{ the quick brown fox }"), std::string::npos);
  EXPECT_EQ(Marked(), (std::vector<std::string>{"helo"}));
  Editor.Undo();
  Editor.Paint();
  EXPECT_EQ(Editor.Text(), Program);
  EXPECT_EQ(Marked(), (std::vector<std::string>{"quikc", "helo"}));
}

TEST_F(EditorSpelling, AcceptedWordsAreNoLongerMarked) {
  Load(Program);
  Editor.AcceptWord("helo");
  Editor.Paint();
  EXPECT_EQ(Marked(), (std::vector<std::string>{"quikc"}));
  EXPECT_FALSE(Underlined(3, 10, 4));
}

TEST_F(EditorSpelling, MarksFollowEditsAndWordsSplitOrJoinedByTyping) {
  Load(Program);
  // Lines typed above move the marks with their words.
  TypeAt(0, "{ two }\r");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"quikc", "helo"}));
  EXPECT_TRUE(Underlined(2, 6, 5));
  EXPECT_FALSE(Underlined(1, 6, 5));
  // Deleting the blank between two words joins them into one misspelled word.
  const std::int32_t Brown = Find("brown");
  Editor.SetSelection(Brown - 1, Brown);
  Editor.ReplaceSel("");
  Editor.Paint();
  EXPECT_EQ(Marked(), (std::vector<std::string>{"quikcbrown", "helo"}));
  // A blank typed into a word splits it.
  TypeAt(Find("brown fox"), " ");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"quikc", "helo"}));
  Editor.SetSelection(Find("quikc"), Find("quikc") + 5);
  Editor.ReplaceSel("thefox");
  Editor.Paint();
  EXPECT_EQ(Marked(), (std::vector<std::string>{"thefox", "helo"}));
  TypeAt(Find("thefox") + 3, " ");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"helo"}));
  // Typing inside a marked word checks it again as it grows.
  TypeAt(Find("helo") + 3, "l");
  EXPECT_TRUE(Marked().empty());
  EXPECT_FALSE(Underlined(4, 10, 5));
}

TEST_F(EditorSpelling, MarksFollowReHighlighting) {
  Load("begin\r\n  quikc := 1;\r\n  x := 2;\r\nend.\r\n");
  EXPECT_TRUE(Marked().empty()) << "an identifier is no prose";
  // An opening brace turns the lines below into a comment; the closing one ends it.
  TypeAt(Find("quikc"), "{");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"quikc"}));
  TypeAt(Find(":= 1"), "}");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"quikc"}));
  Editor.SetSelection(Find("{"), Find("{") + 1);
  Editor.ReplaceSel("");
  Editor.Paint();
  EXPECT_TRUE(Marked().empty());
}

TEST_F(EditorSpelling, LinesOffTheScreenAreCheckedInIdleTime) {
  std::string Text = "begin\r\n";
  for (int I = 0; I < 300; ++I)
    Text += I == 250 ? "{ a quikc line }\r\n" : "{ a comment line }\r\n";
  Text += "end.\r\n";
  Load(Text);
  EXPECT_TRUE(Marked().empty()) << "only the lines on the screen are checked with the paint";
  ASSERT_TRUE(Host.Timers().count(TOrvik::SpellingTimerIdForTests()));
  RunIdleChecks();
  EXPECT_EQ(Marked(), (std::vector<std::string>{"quikc"}));
  EXPECT_FALSE(Host.Timers().count(TOrvik::SpellingTimerIdForTests()))
      << "the timer stops when all is checked";
  TWordSpan Word;
  ASSERT_TRUE(Editor.NextMisspelling(0, Word));
  EXPECT_EQ(Editor.WordText(Word), "quikc");
  EXPECT_FALSE(Editor.NextMisspelling(Word.Start + 1, Word));
}

TEST_F(EditorSpelling, SkipRulesAndWindows1252Words) {
  Load("{ caf\xE9 HTTP mp3 camelCase ann@ex.org quikc }\r\n");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"quikc"}));
  TSpellSkipRules Rules;
  Rules.AllCapitals = Rules.Digits = false;
  Editor.SetSpellSkipRules(Rules);
  Editor.Paint();
  EXPECT_EQ(Marked(), (std::vector<std::string>{"HTTP", "mp3", "quikc"}));
}

} // namespace
} // namespace orvik::testing
