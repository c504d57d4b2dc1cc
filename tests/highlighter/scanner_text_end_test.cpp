// The scanner at line ends and at the end of the text: a character 255 of the text is an
// ordinary character, words run across line breaks, and the end of the text still ends tokens.
#include "highlighter/scan_routines.h"
#include "scanner_test_support.h"

#include <string>

namespace orvik::testing {
namespace {

using Tokens = std::vector<TScannedToken>;

// The letter y with diaeresis of Windows-1252, the value the stream gives at the end of the text.
const std::string Y = "\xff";

TEST_F(ScannerTest, CharacterTwoFiftyFiveInsideAHandlerBodyIsOneOfItsCharacters) {
  Compile("%%words '{' '' 8\n%%handler 8 '[^}]' ? '}' _use_");
  EXPECT_EQ(ScanAll("{a" + Y + "b}x"), (Tokens{{8, 5, 5}, {0, 1, 1}}));
  EXPECT_EQ(ScanAll("{" + Y + Y + "}"), (Tokens{{8, 4, 4}}));
  // Unclosed, the comment still runs to the end of the text, over the letter too.
  EXPECT_EQ(ScanAll("{a" + Y), (Tokens{{8, 3, 3}}));
  EXPECT_EQ(ScanAll("{" + Y + "\nx"), (Tokens{{8, 4, 4}}));
}

TEST_F(ScannerTest, CharacterTwoFiftyFiveInsideATokenEntryBodyIsOneOfItsCharacters) {
  Compile("%%tokens 4 '[a-z]' '[a-z\\xff]' '[^a-z\\xff]' _discard_\n"
          "5 '\"' '[^\"]' '\"' _use_");
  EXPECT_EQ(ScanAll("ab" + Y + "c "), (Tokens{{4, 4, 4}, {0, 1, 1}}));
  EXPECT_EQ(ScanAll("\"" + Y + "\" "), (Tokens{{5, 3, 3}, {0, 1, 1}}));
  // Running into the end of the text, whose mark the end set lacks, the token keeps value 0.
  EXPECT_EQ(ScanAll("a" + Y), (Tokens{{0, 2, 2}}));
}

// An end set that holds 255 matches the letter as a character of the text, counted and
// stepped over, and matches the end of the text without a character.
TEST_F(ScannerTest, EndSetWithTwoFiftyFiveMatchesTheLetterAndTheEndOfText) {
  Compile("%%words '<' '' 3\n%%handler 3 '[a-z]' ? '[^a-z]' _use_\n"
          "%%tokens 6 '#' '[a-z]' '[\\xff]' _use_");
  EXPECT_EQ(ScanAll("<ab" + Y + "c"), (Tokens{{3, 4, 4}, {0, 1, 1}}));
  EXPECT_EQ(ScanAll("<ab"), (Tokens{{3, 3, 3}}));
  EXPECT_EQ(ScanAll("#ab" + Y + " "), (Tokens{{6, 4, 4}, {0, 1, 1}}));
  // A body that runs into the end of the text with an end set of 255 ends with its value.
  EXPECT_EQ(ScanAll("#ab"), (Tokens{{6, 3, 3}}));
}

struct TLetterRoutineCase {
  int Index;
  std::string Text;
  int Consumed;
};

class LetterTwoFiftyFiveInRoutines : public ScannerTest,
                                     public ::testing::WithParamInterface<TLetterRoutineCase> {};

TEST_P(LetterTwoFiftyFiveInRoutines, IsConsumedLikeAnyOtherCharacter) {
  const TLetterRoutineCase& C = GetParam();
  Load(C.Text);
  std::int32_t Length = 0;
  EXPECT_TRUE(RunScanRoutine(C.Index, Stream, Length));
  EXPECT_EQ(Length, C.Consumed);
  EXPECT_EQ(Stream.GetPos(), C.Consumed);
}

INSTANTIATE_TEST_SUITE_P(Table, LetterTwoFiftyFiveInRoutines,
                         ::testing::Values(TLetterRoutineCase{0, Y + "x", 1},
                                           TLetterRoutineCase{2, "a" + Y + "b\nc", 3},
                                           TLetterRoutineCase{5, "'a" + Y + "b' x", 5},
                                           TLetterRoutineCase{5, "'" + Y + Y, 3},
                                           TLetterRoutineCase{6, "\"" + Y + "\" x", 3},
                                           TLetterRoutineCase{6, "\"\\" + Y + "\" x", 4},
                                           TLetterRoutineCase{11, "\"" + Y + "\" x", 3},
                                           TLetterRoutineCase{12, "// " + Y + " -->", 5},
                                           TLetterRoutineCase{13, "'" + Y + "' x", 3}));

// Words walked in a line's text and, where they reach past its line break, through the stream.
class WordsAcrossLines : public ::testing::Test {
protected:
  // The value of the word matched at Position (-1 for none), its length and the position after.
  std::vector<int> MatchAt(const std::string& Text, int Position) {
    Editor.SetText(Text);
    TEdStream Stream(&Editor);
    Stream.SetStart(Editor.FirstLine(), 0, 0);
    Stream.MoveTo(Position);
    std::int32_t Count = 0, StartPos = 0, StartOffset = 0;
    const TKeywordData* Data = Words.Match(Stream, true, Count, StartPos, StartOffset);
    return {Data ? Data->Value : -1, Count, Stream.GetPos()};
  }

  TOrvik Editor{nullptr};
  TKeywords Words;
};

TEST_F(WordsAcrossLines, WordWithALineBreakMatchesIntoTheNextLine) {
  Words.FStates = TByteSet{0};
  Words.AddWord("a\rb", true, 1, TByteSet{0}, {});
  Words.AddWord("a", true, 2, TByteSet{0}, {});
  EXPECT_EQ(MatchAt("xa\nb", 1), (std::vector<int>{1, 3, 4}));
  // The longer walk gives back what it read past the shorter word.
  EXPECT_EQ(MatchAt("xa\nc", 1), (std::vector<int>{2, 1, 2}));
}

TEST_F(WordsAcrossLines, WordAtTheEndOfTheTextSeesTheEndMarkAfterIt) {
  Words.FStates = TByteSet{0};
  const TByteSet NotALetter = TByteSet::All() - TByteSet::Range('a', 'z');
  Words.AddWord("end", true, 3, TByteSet{0}, NotALetter);
  Words.AddWord(Y, true, 4, TByteSet{0}, {});
  EXPECT_EQ(MatchAt("x end", 2), (std::vector<int>{3, 3, 5}));
  EXPECT_EQ(MatchAt("x endx", 2), (std::vector<int>{-1, 1, 3}));
  // The letter is a word; the end of the text, which reads as the same value, is none.
  EXPECT_EQ(MatchAt(Y + "x", 0), (std::vector<int>{4, 1, 1}));
  EXPECT_EQ(MatchAt("x", 1), (std::vector<int>{-1, 1, 1}));
}

} // namespace
} // namespace orvik::testing
