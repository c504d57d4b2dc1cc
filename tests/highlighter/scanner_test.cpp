// The run-time scanner: words, handlers, token entries, routines, states and containers.
#include "highlighter/scan_routines.h"
#include "scanner_test_support.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <string>

namespace orvik::testing {
namespace {

using Tokens = std::vector<TScannedToken>;

// One text scanned from its start: the tokens, and the states active after them when given.
struct TScan {
  const char* Text;
  Tokens Expected;
  std::optional<TByteSet> StatesAfter = std::nullopt;
};

// A script and the texts scanned with it, one behaviour of the scanner per case.
struct TCompileAndScanCase {
  const char* Name;
  const char* Script;
  std::vector<TScan> Scans;
};

std::ostream& operator<<(std::ostream& Out, const TCompileAndScanCase& C) {
  return Out << C.Name;
}

class CompileAndScan : public ScannerTest,
                       public ::testing::WithParamInterface<TCompileAndScanCase> {};

TEST_P(CompileAndScan, GivesTheTokens) {
  Compile(GetParam().Script);
  for (const TScan& Scan : GetParam().Scans) {
    SCOPED_TRACE(Scan.Text);
    EXPECT_EQ(ScanAll(Scan.Text), Scan.Expected);
    if (Scan.StatesAfter) {
      EXPECT_EQ(Parser.ActiveStates(), *Scan.StatesAfter);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CompileAndScan,
    ::testing::Values(
        TCompileAndScanCase{"CharacterWithoutWordHandlerOrEntryIsOneValueZeroCharacter",
                            "%%words 'ab' '' 3",
                            {{"xab", {{0, 1, 1}, {3, 2, 2}}}}},
        // The end may match before any body character, or not at all before the text ends.
        TCompileAndScanCase{
            "HandlerWithOptionalEndRunsToItsEndOrTheEndOfText",
            "%%words '{' '' 2\n%%handler 2 '[^}]' ? '}' _use_",
            {{"{abc}x", {{2, 5, 5}, {0, 1, 1}}}, {"{}", {{2, 2, 2}}}, {"{ab", {{2, 3, 3}}}}},
        TCompileAndScanCase{"WordWhoseHandlerBodyFailsIsResetAndTheTokenTableTried",
                            "%%words 'ab' '' 2\n"
                            "%%handler 2 '[0-9]' '[^0-9]' _discard_\n"
                            "%%tokens 5 '[a-z]' '[a-z]' '[^a-z]' _discard_",
                            {{"abc ", {{5, 3, 3}, {0, 1, 1}}}, {"ab1 ", {{2, 3, 3}, {0, 1, 1}}}}},
        // A single digit fails the first body step; an included end counts its characters.
        TCompileAndScanCase{"TokenEntryBodyAndEnd",
                            "%%tokens 4 '[0-9]' '[0-9]' '[^0-9]' _discard_\n"
                            "6 '[a-z]' '[a-z]' '[;.]' _use_",
                            {{"123+", {{4, 3, 3}, {0, 1, 1}}},
                             {"7 ", {{0, 1, 1}, {0, 1, 1}}},
                             {"ab;", {{6, 3, 3}}}}},
        // The CR entry's end matches at once: the stream does not move, value 0.
        TCompileAndScanCase{"OptionalMarkCountsTheFirstCharacterTwice",
                            "%%tokens 1 '[^\\n]' '[^\\n]' ? '\\n' _discard_\n"
                            "2 '\\n' '[\\x00-\\xff]' ? '[\\x00-\\xff]' _discard_",
                            {{"abc\n", {{1, 4, 3}, {0, 1, 1}}}}},
        // The end mark matches a set that holds 255 without being a character of the text.
        TCompileAndScanCase{"EndSequenceAtTheEndOfTextCountsNoCharacter",
                            "%%words '<' '' 3\n'[' '' 4\n"
                            "%%handler 3 '[a-z]' ? '[^a-z]' _use_\n4 '[a-z]' ? '[^a-z]' _discard_",
                            {{"<", {{3, 1, 1}}}, {"[", {{4, 1, 1}}}, {"<ab", {{3, 3, 3}}}}},
        TCompileAndScanCase{
            "LaterStatesRecogniseTheirWordsOnly",
            "%%words '#' '' 6\n'foo' '[^a-z]' 3 [5]\n"
            "%%tokens 2 __STD_IDENTIFIER\n"
            "%%states 6 ( + [5] )",
            {{"foo", {{2, 3, 3}}}, {"#foo", {{6, 1, 1}, {3, 3, 3}}, TByteSet{0, 5}}}},
        // The last word of a value gives its valid states.
        TCompileAndScanCase{"ValueInvalidInTheActiveStatesIsOneCharacterWithoutStateChange",
                            "%%words 'a' '' 7 [0]\n'b' '' 7 [1]\n%%states 7 ( + [3] )",
                            {{"ab", {{0, 1, 1}, {0, 1, 1}}, TByteSet{0}}}},
        // Without the switch the main table, which has no entry for letters, is used.
        TCompileAndScanCase{"StatesChangeSwitchesToTheStateTable",
                            "%%words 'x' '' 7\n"
                            "%%tokens InState 3 ( 9 '[a-z]' '[a-z]' '[^a-z]' _discard_ [3] )\n"
                            "%%states 7 ( + 3 - 0 )",
                            {{"xab ", {{7, 1, 1}, {9, 2, 2}, {0, 1, 1}}, TByteSet{3}},
                             {"ab", {{0, 1, 1}, {0, 1, 1}}}}},
        TCompileAndScanCase{"RoutineWithNoNumberMatchesNothing",
                            "%%words '@' '' 2\n%%handler 2 99\n"
                            "%%tokens 3 '[a-z]' 250 '[^a-z]' _discard_",
                            {{"@a", {{0, 1, 1}, {0, 1, 1}}}}}),
    [](const ::testing::TestParamInfo<TCompileAndScanCase>& Info) {
      return std::string(Info.param.Name);
    });

TEST_F(ScannerTest, ContainerIsScannedAgainWithItsStatesAndThenRestores) {
  Compile("%%words '>' '' 9\n'w' '' 5 [4]\n"
          "%%handler 9 '[^\\n]' ? '\\n' _discard_\n"
          "%%containers 9 ( + [4] - [0] )");
  Load(">a w\nw");
  Parser.StartScan(0);
  EXPECT_EQ(Next(), (TScannedToken{9, 4, 4}));
  EXPECT_TRUE(Parser.InContainer());
  EXPECT_EQ(Parser.ActiveStates(), TByteSet{4});
  Stream.MoveTo(0);
  Tokens Inside;
  while (Parser.InContainer()) Inside.push_back(Next());
  EXPECT_EQ(Inside, (Tokens{{0, 1, 1}, {0, 1, 1}, {0, 1, 1}, {5, 1, 1}}));
  EXPECT_EQ(Parser.ActiveStates(), TByteSet{0});
  // After the container "w" is no word any more.
  EXPECT_EQ(Next(), (TScannedToken{0, 1, 1}));
  EXPECT_EQ(Next(), (TScannedToken{0, 1, 1}));
}

TEST_F(ScannerTest, StartScanTakesTheContextStatesOrTheStartState) {
  Compile("%%language contextstates = (7 [3])\n%%words 'x' '' 7");
  Parser.StartScan(7);
  EXPECT_EQ(Parser.ActiveStates(), TByteSet{3});
  Parser.StartScan(8);
  EXPECT_EQ(Parser.ActiveStates(), TByteSet{0});
  // A highlighter that was never compiled has empty context states.
  TOrvikParser Fresh(nullptr);
  Fresh.StartScan(7);
  EXPECT_EQ(Fresh.ActiveStates(), TByteSet{0});
}

TEST_F(ScannerTest, CustomMatchesFailWithoutTheEventAndConsumeWithIt) {
  Compile("%%words '@' '' 2\n%%handler 2 match(4)\n"
          "%%tokens 3 '[a-z]' match(6)");
  EXPECT_EQ(ScanAll("@ab"), (Tokens{{0, 1, 1}, {0, 1, 1}, {0, 1, 1}}));
  std::vector<int> Ids;
  Parser.OnCustomParse = [&](TObject* Sender, std::int32_t Id, TEdStream& S, std::int32_t& Length,
                             std::int32_t& Value) {
    EXPECT_EQ(Sender, &Parser);
    Ids.push_back(Id);
    if (S.CurrentChar() != 'a') return false;
    S.Next();
    ++Length;
    Value = 11;
    return true;
  };
  EXPECT_EQ(ScanAll("@ab"), (Tokens{{11, 2, 2}, {0, 1, 1}}));
  EXPECT_EQ(Ids.front(), 4);
  EXPECT_EQ(ScanAll("aa"), (Tokens{{11, 2, 2}}));
  EXPECT_EQ(Ids.back(), 6);
}

// What the scanner derives from the tables follows them when they are reset and loaded; a
// state above 63 lies past the first word of every set.
TEST_F(ScannerTest, ResetAndLoadedTablesScanAsTheyRead) {
  Compile("%%words '#' '' 6\n'foo' '[^a-z]' 3 [100]\n%%states 6 ( + [100] - [0] )");
  const Tokens Compiled = ScanAll("#foo x");
  EXPECT_EQ(Compiled, (Tokens{{6, 1, 1}, {3, 3, 3}, {0, 1, 1}, {0, 1, 1}}));
  TMemoryStream Stored;
  Parser.StoreTables(Stored);
  Parser.ResetTables();
  EXPECT_EQ(ScanAll("#f"), (Tokens{{0, 1, 1}, {0, 1, 1}}));
  Stored.SetPosition(0);
  Parser.LoadTables(Stored);
  EXPECT_EQ(ScanAll("#foo x"), Compiled);
}

TEST_F(ScannerTest, ScanningListsTheEditorOnce) {
  Compile("%%words 'a' '' 1");
  ScanAll("aaa");
  EXPECT_EQ(Parser.Editors(), (std::vector<THighlighterClient*>{&Editor}));
}

struct TRoutineCase {
  int Index;
  const char* Text;
  int StartAt;
  bool Matches;
  int Consumed;
};

class ScanRoutines : public ScannerTest, public ::testing::WithParamInterface<TRoutineCase> {};

TEST_P(ScanRoutines, AcceptAndGiveBack) {
  const TRoutineCase& C = GetParam();
  Load(C.Text);
  Stream.MoveTo(C.StartAt);
  std::int32_t Length = 0;
  EXPECT_EQ(RunScanRoutine(C.Index, Stream, Length), C.Matches);
  EXPECT_EQ(Length, C.Consumed);
  EXPECT_EQ(Stream.GetPos(), C.StartAt + C.Consumed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScanRoutines,
    ::testing::Values(
        TRoutineCase{0, "''x", 0, true, 2}, TRoutineCase{0, "'x", 0, false, 0},
        TRoutineCase{0, "\nx", 0, false, 0}, TRoutineCase{0, "ab", 0, true, 1},
        TRoutineCase{1, "www.x.org. y", 0, true, 9}, TRoutineCase{1, " x", 0, false, 0},
        TRoutineCase{2, "x abc", 2, false, 0}, TRoutineCase{2, "a\nbc\nd", 2, true, 2},
        TRoutineCase{2, "bc", 0, true, 2}, TRoutineCase{3, "_a1 b", 0, true, 3},
        TRoutineCase{3, "1a", 0, false, 0}, TRoutineCase{4, "12.x", 0, true, 2},
        TRoutineCase{4, "1e+5", 0, true, 4}, TRoutineCase{4, "1.25e3;", 0, true, 6},
        TRoutineCase{4, "1..2", 0, true, 1}, TRoutineCase{5, "'ab''c' d", 0, true, 7},
        TRoutineCase{5, "'ab\nc'", 0, true, 3}, TRoutineCase{6, "\"a\\\"b\" x", 0, true, 6},
        TRoutineCase{6, "\"ab\ncd", 0, true, 3}, TRoutineCase{7, "'a' ", 0, true, 3},
        TRoutineCase{8, "-3. ", 0, true, 2}, TRoutineCase{8, "- ", 0, false, 0},
        TRoutineCase{8, "+7", 0, true, 2}, TRoutineCase{9, "123a", 0, true, 3},
        TRoutineCase{10, "ab.c@d.e. x", 0, true, 8}, TRoutineCase{10, "abc.def x", 0, false, 0},
        TRoutineCase{11, "\"abc\ndef", 0, true, 5}, TRoutineCase{11, "\"a\" b", 0, true, 3},
        TRoutineCase{12, "// text --> x", 0, true, 8},
        TRoutineCase{12, "// a - b -- c\nx", 0, true, 13},
        TRoutineCase{13, "'a\\'b' x", 0, true, 6}, TRoutineCase{14, "abc", 0, false, 0},
        TRoutineCase{-1, "abc", 0, false, 0}));

// Every routine from the characters of lines made at random, every other one so long that the
// text store cuts it and its first segment goes on in the next node: where the line's text alone
// settles the routine, it stops where the stream does and matches as the stream does.
TEST_F(ScannerTest, RoutinesOverALineStopWhereTheStreamStops) {
  const std::string Alphabet = "ab_Z09.eE+-'\"\\@:/~ \t<>\xff";
  std::mt19937 Random(5);
  const auto Piece = [&](unsigned Longest) {
    std::string Text;
    for (auto Count = Random() % (Longest + 1); Count > 0; --Count)
      Text += Alphabet[Random() % Alphabet.size()];
    return Text;
  };
  int SettledInLine = 0;
  for (int Round = 0; Round < 200; ++Round) {
    const std::string Long = Round % 2 ? std::string(2030 + Random() % 15, 'x') : "";
    const std::string Text = Piece(12) + "\r\n" + Long + Piece(30) + "\r\n" + Piece(12);
    Load(Text);
    std::int32_t NodeStart = 0;
    for (const TLineNode* Node = Editor.FirstLine(); Node;
         NodeStart += Node->Len, Node = Node->Next)
      for (std::int32_t Offset = std::max(0, Node->Len - 40); Offset < Node->Len; ++Offset)
        for (int Index = -1; Index <= ScanRoutineCount; ++Index) {
          const TRoutineInLine InLine = RunScanRoutineInLine(Index, Node->Text, Node->Len, Offset);
          Stream.MoveTo(NodeStart + Offset);
          std::int32_t Length = 0;
          const bool Matches = RunScanRoutine(Index, Stream, Length);
          if (InLine.End < 0 || InLine.End >= Node->Len) continue;
          ++SettledInLine;
          EXPECT_TRUE(Stream.Node() == Node && Stream.Offset() == InLine.End &&
                      Matches == InLine.Matches)
              << "routine " << Index << " from " << Offset << " of " << Node->Len << " stops at "
              << InLine.End << " in the line, at " << Stream.Offset()
              << " of the stream's node; matches " << InLine.Matches << " / " << Matches << " in "
              << ::testing::PrintToString(Text);
        }
  }
  // Most of them are settled by the line.
  EXPECT_GT(SettledInLine, 30000);
}

} // namespace
} // namespace orvik::testing
