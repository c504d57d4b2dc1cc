// The scanner at the end of the text: a character 255 of the text is an ordinary character,
// and the end of the text still ends tokens.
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

} // namespace
} // namespace orvik::testing
