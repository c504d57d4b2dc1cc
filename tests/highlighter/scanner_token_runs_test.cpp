// Tokens that the first character settles, inside a line and at its end, and runs of tokens as
// the re-highlighting pass asks for them: the same tokens as one ScanToken after another.
#include "scanner_test_support.h"

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace orvik::testing {
namespace {

using Tokens = std::vector<TScannedToken>;

const char* const PairWords = "%%words ':' '' 10\n':=' '' 11\n'(' '' 10\n'(*' '' 9\n"
                              "%%handler 9 '[\\x00-\\xff]' ? '*)' _use_";

TEST_F(ScannerTest, WordOfOneOrTwoCharactersAndAPairWithAHandler) {
  Compile(PairWords);
  EXPECT_EQ(ScanAll("a:=b:c(x(*c*)y"), (Tokens{{0, 1, 1},
                                               {11, 2, 2},
                                               {0, 1, 1},
                                               {10, 1, 1},
                                               {0, 1, 1},
                                               {10, 1, 1},
                                               {0, 1, 1},
                                               {9, 5, 5},
                                               {0, 1, 1}}));
}

TEST_F(ScannerTest, PairWordsAtTheEndOfALineAndOfTheText) {
  Compile(PairWords);
  // The pair does not reach over the line break; the text's last character stands alone.
  EXPECT_EQ(ScanAll(":\r=:"), (Tokens{{10, 1, 1}, {0, 1, 1}, {0, 1, 1}, {10, 1, 1}}));
  EXPECT_EQ(ScanAll("x:="), (Tokens{{0, 1, 1}, {11, 2, 2}}));
  EXPECT_EQ(ScanAll("(*\r*)"), (Tokens{{9, 5, 5}}));
}

const char* const IdentifierWords =
    "%%words 'end' '[^0-9A-Z_a-z]' 7\n'endif' '[^0-9A-Z_a-z]' 8\n"
    "'property' '[^0-9A-Z_a-z]' 21\n'read' '[^0-9A-Z_a-z]' 23 [1]\n';' '' 20 [0 1]\n"
    "%%tokens 2 __STD_IDENTIFIER\n"
    "%%states 21 ( + [1] - [0] )\n20 ( + [0] - [1] )";

TEST_F(ScannerTest, IdentifierOrWordIsDecidedOnTheWholeIdentifier) {
  Compile(std::string("%%language case = __insensitive\n") + IdentifierWords);
  EXPECT_EQ(ScanAll("END ends endif end_ end1 e end"), (Tokens{{7, 3, 3},
                                                               {0, 1, 1},
                                                               {2, 4, 4},
                                                               {0, 1, 1},
                                                               {8, 5, 5},
                                                               {0, 1, 1},
                                                               {2, 4, 4},
                                                               {0, 1, 1},
                                                               {2, 4, 4},
                                                               {0, 1, 1},
                                                               {2, 1, 1},
                                                               {0, 1, 1},
                                                               {7, 3, 3}}));
  // At the end of a line the identifier ends at the line break.
  EXPECT_EQ(ScanAll("end\rendx"), (Tokens{{7, 3, 3}, {0, 1, 1}, {2, 4, 4}}));
}

// A word is looked up only for an identifier of a word's length; lengths of 63 and more are
// looked up all.
TEST_F(ScannerTest, IdentifiersOfAWordsLengthAndOfLongWords) {
  const std::string Long(70, 'x');
  Compile(std::string(IdentifierWords) + "\n%%words '" + Long + "' '[^0-9A-Z_a-z]' 9");
  EXPECT_EQ(ScanAll("enx end"), (Tokens{{2, 3, 3}, {0, 1, 1}, {7, 3, 3}}));
  EXPECT_EQ(ScanAll(Long + " "), (Tokens{{9, 70, 70}, {0, 1, 1}}));
  EXPECT_EQ(ScanAll(std::string(64, 'x') + " "), (Tokens{{2, 64, 64}, {0, 1, 1}}));
  EXPECT_EQ(ScanAll(Long + "x "), (Tokens{{2, 71, 71}, {0, 1, 1}}));
}

TEST_F(ScannerTest, CaseSensitiveWordsMatchOnlyTheirOwnLetters) {
  Compile(std::string("%%language case = __sensitive\n") + IdentifierWords);
  EXPECT_EQ(ScanAll("END end"), (Tokens{{2, 3, 3}, {0, 1, 1}, {7, 3, 3}}));
}

// A word of another state is an identifier here; in its own state, where the identifier entry
// is not valid, a name is a run of single characters. The semicolon changes nothing in state
// 0 and ends state 1.
TEST_F(ScannerTest, StatesDecideWhichWordsAndEntriesTheFirstCharacterSettles) {
  Compile(IdentifierWords);
  EXPECT_EQ(ScanAll("read;property read x;read"), (Tokens{{2, 4, 4},
                                                          {20, 1, 1},
                                                          {21, 8, 8},
                                                          {0, 1, 1},
                                                          {23, 4, 4},
                                                          {0, 1, 1},
                                                          {0, 1, 1},
                                                          {20, 1, 1},
                                                          {2, 4, 4}}));
}

TEST_F(ScannerTest, ClassRunOverALineBreakAndIntoTheEndOfTheText) {
  Compile("%%tokens 0 '[\\t\\n ]' '[\\t\\n ]' '[^\\t\\n ]' _discard_\n"
          "4 '[0-9]' '[0-9]' '[^0-9]' _discard_\n6 '[a-z]' '[a-z]' '[;]' _use_");
  // A body that runs into the end of the text ends with its value when the end set holds 255.
  EXPECT_EQ(ScanAll("12 \r  34"), (Tokens{{4, 2, 2}, {0, 4, 4}, {4, 2, 2}}));
  // Long runs of spaces, inside a line and after a line break, up to the end of the line.
  const std::string Spaces(20, ' ');
  EXPECT_EQ(ScanAll("1" + Spaces + "2\r" + Spaces + "3"),
            (Tokens{{0, 1, 1}, {0, 20, 20}, {0, 1, 1}, {0, 21, 21}, {0, 1, 1}}));
  EXPECT_EQ(ScanAll("12" + Spaces + "\r" + Spaces), (Tokens{{4, 2, 2}, {0, 41, 41}}));
  // A body character and then one that neither the body nor the end takes leaves the first
  // character alone; without 255 in the end set, the end of the text leaves value 0.
  EXPECT_EQ(ScanAll("ab;cd+ef"), (Tokens{{6, 3, 3}, {0, 1, 1}, {0, 1, 1}, {0, 1, 1}, {0, 2, 2}}));
  EXPECT_EQ(ScanAll("ab\r;"), (Tokens{{0, 1, 1}, {0, 1, 1}, {0, 1, 1}, {0, 1, 1}}));
}

// The highlighter's letter case can be changed after the tables were taken: what the scanner
// derived from the words follows it.
TEST_F(ScannerTest, ChangedLetterCaseTakesEffectAtOnce) {
  Compile(std::string("%%language case = __insensitive\n") + IdentifierWords);
  EXPECT_EQ(ScanAll("END"), (Tokens{{7, 3, 3}}));
  Parser.EditableSettings().CaseSensitive = 1;
  EXPECT_EQ(ScanAll("END end"), (Tokens{{2, 3, 3}, {0, 1, 1}, {7, 3, 3}}));
}

TEST_F(ScannerTest, NewTablesReplaceWhatWasDerivedFromTheOldOnes) {
  Compile(IdentifierWords);
  EXPECT_EQ(ScanAll("end:"), (Tokens{{7, 3, 3}, {0, 1, 1}}));
  Compile(PairWords);
  EXPECT_EQ(ScanAll("end:"), (Tokens{{0, 1, 1}, {0, 1, 1}, {0, 1, 1}, {10, 1, 1}}));
}

// More state sets than the scanner keeps derived tables for, visited again and again.
TEST_F(ScannerTest, ManyStateSetsInTurn) {
  std::string Script = "%%words";
  std::string States = "%%states";
  std::string Text;
  for (int State = 1; State <= 40; ++State) {
    const std::string Name = "s" + std::to_string(State);
    Script += " '" + Name + "' '[^0-9a-z]' " + std::to_string(State + 100) + " [" +
              std::to_string(State - 1) + "]";
    States += " " + std::to_string(State + 100) + " ( + [" + std::to_string(State) + "] - [" +
              std::to_string(State - 1) + "] )";
    Text += Name + " x ";
  }
  Script += " 'x' '[^0-9a-z]' 7 [40]\n%%tokens 2 __STD_IDENTIFIER\n" + States;
  Compile(Script);
  for (int Round = 0; Round < 3; ++Round) {
    const Tokens Scanned = ScanAll(Text);
    ASSERT_EQ(Scanned.size(), 40u * 4);
    // The word of each state leads to the next; x is a word only in the last state and a single
    // character before it, where the identifier entry is not valid.
    EXPECT_EQ(Scanned[0], (TScannedToken{101, 2, 2}));
    EXPECT_EQ(Scanned[2], (TScannedToken{0, 1, 1}));
    EXPECT_EQ(Scanned[39 * 4], (TScannedToken{140, 3, 3}));
    EXPECT_EQ(Scanned[39 * 4 + 2], (TScannedToken{7, 1, 1}));
  }
}

// The style bytes of a text written by ScanToken one token after another, and by runs of
// tokens as the re-highlighting pass asks for them; and both as a line of runs per stored line,
// "value:count" apart by blanks.
class TokenRunTest : public ScannerTest {
protected:
  std::vector<std::uint8_t> TokenStyles(std::string_view Text) {
    std::vector<std::uint8_t> Styles;
    for (const TScannedToken& Token : ScanAll(Text))
      Styles.insert(Styles.end(), static_cast<std::size_t>(Token.Stepped),
                    static_cast<std::uint8_t>(Token.Value));
    return Styles;
  }

  static constexpr std::uint8_t Marker = 0xEE;

  // RunEnds receives the position at which each run ended.
  std::vector<std::uint8_t> RunStyles(std::string_view Text, std::vector<int>* RunEnds = nullptr) {
    Load(Text);
    Parser.StartScan(0);
    std::vector<std::uint8_t> Styles(static_cast<std::size_t>(Editor.TextLength()) + 16, 0xEE);
    TStyleStore Store;
    TStyleRunWriter Writer(Store);
    // Bytes a walk past the runs written reads as runs of one character, so that it stays in
    // the buffer.
    std::vector<std::uint8_t> RunBytes(2 * Styles.size() + 64, 0x01);
    while (!Stream.AtEnd()) {
      const std::int32_t RunStart = Stream.GetPos();
      Writer.Start(RunBytes.data());
      const TRunToken Last = Parser.ScanTokenRun(&Editor, Stream, &Writer);
      const std::int32_t TokenStart = Stream.GetPos() - Last.Count;
      // A mark behind the runs shows where they end.
      Writer.Put(Marker, 1);
      Store.ReadRuns(RunBytes.data(), TokenStart - RunStart + 1, Styles.data() + RunStart);
      EXPECT_EQ(Styles[static_cast<std::size_t>(TokenStart)], Marker) << "runs to " << TokenStart;
      std::fill_n(Styles.begin() + TokenStart, Last.Count, Last.Value);
      if (RunEnds) RunEnds->push_back(Stream.GetPos());
    }
    Styles.resize(static_cast<std::size_t>(Editor.TextLength()));
    return Styles;
  }

  std::string Runs(const std::vector<std::uint8_t>& Styles) {
    std::string R;
    std::size_t At = 0;
    for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next) {
      for (std::size_t End = At + Node->Len; At < End;) {
        std::size_t Run = 1;
        while (At + Run < End && Styles[At + Run] == Styles[At]) ++Run;
        R += std::to_string(Styles[At]) + ":" + std::to_string(Run) + (At + Run < End ? " " : "");
        At += Run;
      }
      R += "\n";
    }
    return R;
  }

  // Both ways give Expected.
  void ExpectRuns(std::string_view Text, const std::string& Expected) {
    EXPECT_EQ(Runs(TokenStyles(Text)), Expected);
    EXPECT_EQ(Runs(RunStyles(Text)), Expected);
  }
};

// The run writes the values of the tokens inside the line and returns the one that leaves it:
// together the same values over the same characters as ScanToken one token after another.
TEST_F(TokenRunTest, TokenRunWritesItsLineAndReturnsTheTokenThatLeavesIt) {
  Compile(std::string(IdentifierWords) +
          "\n%%tokens 0 '[\\t\\n ]' '[\\t\\n ]' '[^\\t\\n ]' _discard_");
  const std::string Text = "end x:=y; property read z;\r  endif (*c*)\r";
  std::vector<int> RunEnds;
  EXPECT_EQ(RunStyles(Text, &RunEnds), TokenStyles(Text));
  // The first run ends with the white space that runs into the second line.
  EXPECT_EQ(RunEnds, (std::vector<int>{29, static_cast<int>(Text.size())}));
}

// Entries whose end is tested before each body step: a run of body characters that are no end
// characters from the first one on, an end character at once, none, or the end of the text.
TEST_F(TokenRunTest, TokensWithTheOptionalMark) {
  Compile("%%tokens 14 '[ \\t\\n]' '[ \\t\\n]' ? '[^ \\t\\n]' _discard_\n"
          "7 '[a-c]' '[a-c]' ? '[c-z]' _use_\n8 '[x-z]' '[x-z]' ? '[z]' _discard_");
  ExpectRuns("a  b\r\n  c abx ab1 d c yz\r\nzz y",
             "0:1 14:2 0:1 14:1\n"
             "14:2 7:1 14:1 7:3 14:1 0:3 14:1 0:1 14:1 7:1 14:1 8:1 0:1 14:1\n"
             "0:2 14:1 0:1\n");
}

// A routine entry inside a line, taking the line break, and at the end of the text; words that
// may start where a class run starts, matched, followed wrongly, or not found.
TEST_F(TokenRunTest, RoutineEntriesAndWordsBeforeClassRuns) {
  Compile("%%words 'http://' '' 18\n'name' '[^a-z]' 5\n"
          "%%tokens 2 __STD_HTML_STRING\n20 '[a-z]' '[a-z\\-]' '[^a-z\\-]' _discard_\n"
          "4 __STD_NUMBER_OR_FP");
  ExpectRuns("x\"ab\"y \"c\r\nd\"e\" http://q hx h name-x name names n 12.5e3 7.\r\n\"",
             "0:1 2:4 0:2 2:3\n"
             "0:1 2:3 0:1 18:7 0:2 20:2 0:3 5:4 0:3 5:4 0:1 20:5 0:3 4:6 0:1 4:1 0:2\n"
             "2:1\n");
  // A string that goes on into the next segment of an over-long line.
  ExpectRuns("ab \"" + std::string(2100, 'a') + "\" x", "20:2 0:1 2:2046\n2:56 0:2\n");
}

// Plain text runs on over characters that could start a word but not with the character after
// them; where a word could go on, it is tried, and found or not.
TEST_F(TokenRunTest, PlainTextOverCharactersThatStartNoWordThere) {
  Compile("%%language case = __insensitive\n"
          "%%words 'http://' '' 18\n'ab' '' 5\n'a' '[x]' 6\n'<' '' 7\n'Hz' '' 9 [1]");
  ExpectRuns("shoe ht HTtp hat http://q cab ax Ay a< <a hz\r\n",
             "0:17 18:7 0:3 5:2 0:1 6:1 0:6 7:1 0:1 7:1 0:5\n");
}

// Tokens that change the states in the middle of a line, and what the new states take.
TEST_F(TokenRunTest, StatesChangedInsideALine) {
  Compile("%%words '<' '' 6\n'>' '' 8 [1]\n%%tokens 20 '[a-z]' '[a-z]' '[^a-z]' _discard_ [1]\n"
          "%%states 6 ( + [1] - [0] )\n8 ( + [0] - [1] )");
  ExpectRuns("ab <cd ef> gh <x> <yy\r\nzz> ab\r\n",
             "0:3 6:1 20:2 0:1 20:2 8:1 0:4 6:1 0:1 8:1 0:1 6:1 20:2 0:1\n"
             "20:2 8:1 0:4\n");
}

// The demonstration languages over texts pieced together at random: the runs of tokens write
// what ScanToken does, token by token.
TEST_F(TokenRunTest, DemonstrationLanguagesInRunsAsTokenByToken) {
  const struct {
    const char* Script;
    std::vector<std::string> Pieces;
  } Languages[] = {
      {"pascal.orv",
       {"{ c }", "(* c *)", "// c", "'s''t'", "x := 1.5e3;", "#13#$0A", "$FF", "begin end;",
        "property P: T read F;", "exports A;", "  ", "\t", "\r\n", "Total", "\xff", "{"}},
      {"html.orv",
       {"<!-- c -->",
        "<a href=\"http://o.example/\">l</a>",
        "&nbsp;",
        "&x;",
        "\"",
        "<",
        ">",
        "<p align=center>t</p>",
        "mailto:a@b.example",
        "\r\n",
        "<w s=3>",
        "plain words",
        "=",
        "<script language=\"javascript\">",
        "var n = 0x1F; // c",
        "</script>",
        "<script language=vbscript>",
        "Dim s = \"t\"",
        "  ",
        "\xff"}},
      {"email.orv",
       {"> quoted", ">> older", "http://p.example/v2", "www.x.example", "bob@mail.example", "\r\n",
        ":", "|", "plain words"}},
      {"c.orv",
       {"/* c */", "// c", "#include <a.h>", "#define X \\", "\"s\\\"t\"", "'c'", "R\"(r)\"",
        "0x1Fu", "1'000", "int x = 1;", "\r\n", "nullptr", "\xff", "/*", "\""}},
      {"python.orv",
       {"\"\"\"d\"\"\"", "\'\'\'", "# c", "'s'", "\"s\"", "rb'x'", "@deco", "\r\n",
        "def f(self):", "0x1F", "True", "print", "\xff", "\"", "  "}},
      {"shell.orv",
       {"\"a $b ${c}\"", "'s'", "$'t'", "# c", "<<EOF\r\nx\r\nEOF", "`d`", "echo", "if", "\\x",
        "\r\n", "\xff", "\""}},
      {"javascript.orv",
       {"/re/", "a / b", "`t ${x} u`", "'s'", "\"d\"", "// c", "/* c */", "\r\n", "this", "\xff",
        "`", "0x1F"}},
      {"json.orv", {"{", "}", "[", "]", ",", ":", "\"k\"", "-1.5e3", "null", "\r\n", "\xff"}},
      {"markdown.orv",
       {"\r\n# h", "\r\n- i", "\r\n1. n", "\r\n```\r\nc\r\n```", "`c`", "**s**", "*e*", "[l]",
        "\\*", "t", "\xff"}},
      {"java.orv",
       {"/** d */", "// c", "\"s\"", "'c'", "\"\"\"t\"\"\"", "@Ann", "0xFFL", "class", "\r\n",
        "\xff", "\""}},
      {"csharp.orv",
       {"/// d", "#if X", "@\"v\"", "$\"i\"", "\"\"\"r\"\"\"", "'c'", "int", "\r\n", "\xff"}},
      {"go.orv", {"`r`", "\"s\"", "'r'", "// c", "func", "nil", ":=", "\r\n", "\xff", "`"}},
      {"rust.orv",
       {"'a", "'a'", "'\\n'", "r#\"x\"#", "b\"y\"", "//! d", "#[a]", "fn", "u8", "\r\n", "\xff",
        "'"}},
      {"kotlin.orv", {"\"\"\"r\"\"\"", "\"s\"", "'c'", "@A", "fun", "null", "\r\n", "\xff"}},
      {"swift.orv",
       {"\"\"\"m\"\"\"", "#\"r\"#", "\"s\"", "#if", "@main", "func", "nil", "\r\n", "\xff"}},
      {"typescript.orv",
       {"/re/", "a / b", "`t ${x} u`", "'s'", "@Dec", "x: number", "type", "\r\n", "\xff"}},
      {"css.orv",
       {"a {", "}", "color: #fff;", "10px", "/* c */", ".c", "@media", "'s'", "\r\n", "\xff"}},
      {"xml.orv",
       {"<a b='c'>", "</a>", "<!-- c -->", "<?x?>", "<![CDATA[x]]>", "&amp;", "\r\n", "\xff"}},
      {"yaml.orv", {"\r\nkey: v", "\r\n- i", "# c", "\"s\"", "'t'", "---", "&a", "true", "\xff"}},
      {"toml.orv",
       {"\r\n[t]", "\r\nk = 1", "\"s\"", "'l'", "\"\"\"m\"\"\"", "# c", "true", "\xff"}},
      {"ini.orv", {"\r\n[s]", "\r\nk=v", "; c", "\r\n", "\xff"}},
      {"makefile.orv",
       {"$(x)", "${y}", "$@", "$(shell z)", "# c", "\"s\"", "ifeq", "\r\n", "\xff"}},
      {"cmake.orv", {"set(a \"${b}\")", "#[[c]]", "[[r]]", "# c", "$<x>", "if", "\r\n", "\xff"}},
      {"sql.orv", {"SELECT", "'s''t'", "\"n\"", "-- c", "/* c */", "1.5", "$1", "\r\n", "\xff"}},
      {"lua.orv", {"-- c", "--[[c]]", "[[s]]", "[=[t]=]", "'a'", "local", "\r\n", "\xff"}},
      {"ruby.orv", {"# c", ":sym", "@v", "\"s #{x}\"", "'t'", "%w(a)", "def", "\r\n", "\xff"}},
      {"php.orv", {"<?php", "?>", "$v", "/** d */", "// c", "# c", "'s'", "\"t\"", "\r\n", "\xff"}},
      {"perl.orv", {"# c", "$s", "@a", "%h", "'s'", "\"t $s\"", "`c`", "my", "\r\n", "\xff"}},
      {"diff.orv", {"\r\n+a", "\r\n-b", "\r\n@@ h", "\r\n--- f", " c", "\xff"}},
  };
  std::mt19937 Random(11);
  for (const auto& Language : Languages) {
    Parser.SetScript(std::string(ORVIK_SOURCE_DIR "/demo/languages/") + Language.Script);
    Parser.CompileScript();
    for (int Round = 0; Round < 40; ++Round) {
      std::string Text;
      for (int Piece = 0; Piece < 30; ++Piece)
        Text += Language.Pieces[Random() % Language.Pieces.size()] + (Random() % 4 ? " " : "");
      SCOPED_TRACE(std::string(Language.Script) + ": " + Text);
      ASSERT_EQ(Runs(RunStyles(Text)), Runs(TokenStyles(Text)));
    }
  }
}

TEST_F(ScannerTest, TokenRunWithoutStylesIsOneToken) {
  Compile(IdentifierWords);
  Load("end x");
  Parser.StartScan(0);
  const TRunToken Token = Parser.ScanTokenRun(&Editor, Stream, nullptr);
  EXPECT_EQ(Token.Count, 3);
  EXPECT_EQ(Token.Value, 7);
  EXPECT_EQ(Stream.GetPos(), 3);
}

} // namespace
} // namespace orvik::testing
