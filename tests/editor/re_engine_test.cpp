// TREParser on the editor text: recorded positions, line starts and ends, escapes, every
// compile error with its position, and searches that must end instead of running away.
#include "editor/orvik.h"
#include "editor/re_parser.h"
#include "runtime/exceptions.h"
#include "text/ed_stream.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvik {
namespace {

struct TFound {
  bool Found = false;
  std::vector<std::int32_t> Positions; // the recorded element starts
  std::int32_t End = -1;
  bool operator==(const TFound&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const TFound& F) {
  if (!F.Found) return Out << "no match";
  Out << "positions {";
  for (std::int32_t P : F.Positions) Out << ' ' << P;
  return Out << " } end " << F.End;
}

class RegExprTest : public ::testing::Test {
protected:
  TFound Search(const std::string& Pattern, std::int32_t From = 0, bool Forward = true) {
    EXPECT_TRUE(Engine.CompilePattern(Pattern))
        << Pattern << ": " << TREParser::ErrorMessage(Engine.ErrorCode());
    TEdStream Cursor(Editor.LineList());
    Cursor.MoveTo(From);
    TFound Result;
    Result.Found = Engine.SearchFrom(&Cursor, Forward);
    if (!Result.Found) return Result;
    for (int N = 0; N < Engine.PosCount(); ++N) Result.Positions.push_back(Engine.RecordedPos(N));
    Result.End = Engine.RecordedPos(Engine.PosCount());
    EXPECT_EQ(Cursor.GetPos(), Result.End) << "the cursor stands after the match";
    return Result;
  }

  // The error a search raises, with the engine's code.
  std::string SearchError(const std::string& Pattern) {
    try {
      Search(Pattern);
    } catch (const TOrvikException& E) {
      EXPECT_EQ(E.Message(), TREParser::ErrorMessage(Engine.ErrorCode()));
      return E.Message();
    }
    return "no error";
  }

  TOrvik Editor{nullptr};
  TREParser Engine;
};

TEST_F(RegExprTest, RecordsOnePositionPerElement) {
  struct TCase {
    const char* Pattern;
    const char* Text;
    std::int32_t From;
    TFound Want;
  };
  const TCase Cases[] = {
      // Three letters are three elements; the same letters quoted are one.
      {"abc", "xabc", 0, {true, {1, 2, 3}, 4}},
      {"\"abc\"", "xabc", 0, {true, {1}, 4}},
      // Each group is one element, so %1 and %2 are the two letters.
      {"(a)(b)", "ab", 0, {true, {0, 1}, 2}},
      // Inside a group nothing else counts, however deep.
      {"x(a(b)c)y", "xabcy", 0, {true, {0, 1, 4}, 5}},
      // A repeat of one character is one element; a repeated group one per repetition.
      {"a*b", "aaab", 0, {true, {0, 3}, 4}},
      {"(a|b)*c", "abac", 0, {true, {0, 1, 2, 3}, 4}},
      // A letter and "*" where the letter is missing matches nothing at the search position.
      {"q*", "abc", 1, {true, {1}, 1}},
      {"a?b", "xb", 0, {true, {1}, 2}},
      // Alternatives are tried in order; the first that lets the rest match wins.
      {"(a|ab)(c|bcd)", "abcd", 0, {true, {0, 1}, 4}},
      {"b+|c", "ccbb", 0, {true, {0}, 1}},
      {"[^a]+", "aa\rba", 0, {true, {2}, 4}},
      {".+", "ab\rcd", 1, {true, {1}, 2}},
      {"zz", "abc", 0, {false, {}, -1}},
  };
  for (const TCase& C : Cases) {
    Editor.SetText(C.Text);
    EXPECT_EQ(Search(C.Pattern, C.From), C.Want) << C.Pattern << " in " << C.Text;
  }
}

TEST_F(RegExprTest, LineStartAndEndArePositionsThatTakeNothing) {
  struct TCase {
    const char* Pattern;
    std::int32_t From;
    TFound Want;
  };
  // "a\rab\rb": lines "a", "ab", "b".
  const TCase Cases[] = {
      // "^" holds at the text start and after a line break.
      {"^a", 0, {true, {0}, 1}},
      {"^a", 1, {true, {2}, 3}},
      {"^a", 2, {true, {2}, 3}},
      {"^b", 0, {true, {5}, 6}},
      {"^ab", 0, {true, {2, 3}, 4}},
      {"^", 1, {true, {}, 2}},
      {"^", 3, {true, {}, 5}},
      // "$" holds before a line break, which stays out of the match, and at the text end.
      {"a$", 0, {true, {0}, 1}},
      {"b$", 0, {true, {3}, 4}},
      {"b$", 4, {true, {5}, 6}},
      {"$", 0, {true, {}, 1}},
      {"$", 5, {true, {}, 6}},
      {"$\\n", 0, {true, {1}, 2}},
      {"^", 6, {false, {}, -1}},
      {"^$", 0, {false, {}, -1}},
  };
  Editor.SetText("a\rab\rb");
  for (const TCase& C : Cases)
    EXPECT_EQ(Search(C.Pattern, C.From), C.Want) << C.Pattern << " from " << C.From;
  // Backwards the same positions hold.
  EXPECT_EQ(Search("^", 4, false), (TFound{true, {}, 2}));
  EXPECT_EQ(Search("b$", 4, false), (TFound{true, {3}, 4}));

  // Empty lines: the first line, and lines after other empty lines.
  Editor.SetText("\rab\r\rc");
  EXPECT_EQ(Search("^a"), (TFound{true, {1}, 2}));
  EXPECT_EQ(Search("^$"), (TFound{true, {}, 0}));
  EXPECT_EQ(Search("^$", 1), (TFound{true, {}, 4}));
  EXPECT_EQ(Search("^c"), (TFound{true, {5}, 6}));
  // "\n" is the line break itself.
  EXPECT_EQ(Search("b\\nx*\\n"), (TFound{true, {2, 3, 4, 4}, 5}));
}

TEST_F(RegExprTest, EveryLineStartAndEndIsFoundInTurn) {
  // Each search goes on at the end of the match before, one character on after an empty one.
  const auto Starts = [this](const std::string& Pattern) {
    std::vector<std::int32_t> Found;
    for (std::int32_t From = 0; From <= Editor.TextLength();) {
      const TFound F = Search(Pattern, From);
      if (!F.Found) break;
      const std::int32_t Start = F.Positions.empty() ? F.End : F.Positions.front();
      Found.push_back(Start);
      From = F.End > Start ? F.End : F.End + 1;
    }
    return Found;
  };
  struct TCase {
    const char* Text;
    const char* Pattern;
    std::vector<std::int32_t> Want;
  };
  const TCase Cases[] = {
      {"para one\r\rpara two\r", "^", {0, 9, 10, 19}},
      {"x\r\r\r\ry\r", "^$", {2, 3, 4, 7}},
      {"ab\rcb\rab\r", "b$", {1, 4, 7}},
      {"ab\rcb\rab\r", "$", {2, 5, 8, 9}},
      {"\r\r", "^", {0, 1, 2}},
      {"ab\rab", "^a|b", {0, 1, 3, 4}},
      {"aab\rb", "^a*", {0, 4}},
  };
  for (const TCase& C : Cases) {
    Editor.SetText(C.Text);
    EXPECT_EQ(Starts(C.Pattern), C.Want) << C.Pattern << " in " << testing::PrintToString(C.Text);
  }
}

TEST_F(RegExprTest, EscapesStandForCharacters) {
  struct TCase {
    const char* Pattern;
    const char* Text;
  };
  // Each pattern must match the whole text.
  const TCase Cases[] = {
      {"\\x41", "A"},
      {"\\x4a\\x4B", "JK"},
      {"\\101", "A"},
      {"\\7770", "\xff"
                 "0"},
      {"\\t", "\t"},
      {"\\s\\S", "  "},
      {"\\n", "\r"},
      {"\\N", "\r"},
      {"\\.\\\\\\\"", ".\\\""},
      {"\\q\\[", "q["},
      {"a\\*", "a*"},
      {"[\\x41-\\x43]+", "ABC"},
      {"[\\]\\-]+", "]-]"},
      {"\"a\\tb\\\"\"", "a\tb\""},
  };
  for (const TCase& C : Cases) {
    Editor.SetText(C.Text);
    const TFound F = Search(C.Pattern);
    EXPECT_TRUE(F.Found && F.Positions.front() == 0 && F.End == Editor.TextLength())
        << C.Pattern << " on " << C.Text << ": " << F;
  }
}

TEST_F(RegExprTest, SetsReachTheLastCharacterValueAndStopAtTheTextEnd) {
  Editor.SetText("ab\xfe\xff");
  EXPECT_EQ(Search("[\\xfe-\\xff]+"), (TFound{true, {2}, 4}));
  // At the text end the cursor reads 255 without a character being there.
  EXPECT_EQ(Search("[\\x80-\\xff]*", 4), (TFound{true, {4}, 4}));
  EXPECT_EQ(Search("[^a]*", 1), (TFound{true, {1}, 4}));
  EXPECT_EQ(Search("\\xff.", 0), (TFound{false, {}, -1}));
}

TEST_F(RegExprTest, SearchesBackwardFromTheCursor) {
  Editor.SetText("ab\rab");
  // From the text end the search starts there: an empty match may stand at the end.
  EXPECT_EQ(Search("ab", 5, false), (TFound{true, {3, 4}, 5}));
  EXPECT_EQ(Search("b$", 5, false), (TFound{true, {4}, 5}));
  EXPECT_EQ(Search("$", 5, false), (TFound{true, {}, 5}));
  EXPECT_EQ(Search("ab", 2, false), (TFound{true, {0, 1}, 2}));
  EXPECT_EQ(Search("b", 0, false), (TFound{false, {}, -1}));
  Editor.SetText("");
  EXPECT_EQ(Search("a*", 0, false), (TFound{false, {}, -1}));
}

TEST_F(RegExprTest, MatchesAcrossTheSegmentsOfALongLine) {
  // A line of 5000 characters is stored in pieces of 2049; matches run across them.
  std::string Line(5000, 'a');
  Line[2047] = 'x';
  Line[2049] = 'y';
  Line[4099] = 'z';
  Editor.SetText(Line + "\r" + Line);
  EXPECT_EQ(Search("xay"), (TFound{true, {2047, 2048, 2049}, 2050}));
  EXPECT_EQ(Search("\"xay\""), (TFound{true, {2047}, 2050}));
  EXPECT_EQ(Search("y.*z"), (TFound{true, {2049, 2050, 4099}, 4100}));
  EXPECT_EQ(Search("z[a]*\\n"), (TFound{true, {4099, 4100, 5000}, 5001}));
}

TEST_F(RegExprTest, CompileErrorsCarryTheirMessageAndPosition) {
  struct TCase {
    std::string Pattern;
    int Code;
    const char* Message;
    int Pos;
  };
  const TCase Cases[] = {
      {"", reInvalidParameter, "Invalid parameter", 1},
      {std::string(6000, 'x'), reTooBig, "Expression too big", 6001},
      {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", reTooManyGroups, "Too many sub-expressions", 28},
      {"(ab", reUnmatchedParen, "Unmatched parenthesis", 4},
      {"a(b|c", reUnmatchedParen, "Unmatched parenthesis", 6},
      {"ab)", reUnmatchedParen, "Unmatched parenthesis", 3},
      {"*a", reInvalidRepeat, "Invalid repeat", 1},
      {"a|+b", reInvalidRepeat, "Invalid repeat", 3},
      {"(a*)*", reInvalidRepeat, "Invalid repeat", 5},
      {"^+", reInvalidRepeat, "Invalid repeat", 2},
      {"\"\"*", reInvalidRepeat, "Invalid repeat", 3},
      {"a**", reNestedRepeat, "Nested repeat", 3},
      {"a?+", reNestedRepeat, "Nested repeat", 3},
      {"[z-a]", reInvalidRange, "Invalid range", 4},
      {"[a-]", reInvalidRange, "Invalid range", 4},
      {"[]", reUnmatchedBracket, "Unmatched bracket", 2},
      {"[^]a", reUnmatchedBracket, "Unmatched bracket", 3},
      {"x[abc", reUnmatchedBracket, "Unmatched bracket", 6},
      {"a\\", reTrailingBackslash, "Trailing backslash", 2},
      {"[a\\", reTrailingBackslash, "Trailing backslash", 3},
      {"\\xg", reHexDigitExpected, "Hex digit expected", 3},
      {"a\\x", reHexDigitExpected, "Hex digit expected", 4},
      {"[a-", reUnexpectedEnd, "Unexpected end of input", 4},
      {"\"abc", reQuoteExpected, "\" expected", 5},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Pattern.substr(0, 40));
    EXPECT_FALSE(Engine.CompilePattern(C.Pattern));
    EXPECT_EQ(Engine.ErrorCode(), C.Code);
    EXPECT_EQ(TREParser::ErrorMessage(Engine.ErrorCode()), C.Message);
    EXPECT_EQ(Engine.ErrorPos(), C.Pos);
    EXPECT_EQ(Engine.Pattern(), "") << "a failed compile keeps no pattern";
    // The same pattern again is compiled again and fails again.
    EXPECT_FALSE(Engine.CompilePattern(C.Pattern));
    EXPECT_EQ(Engine.ErrorCode(), C.Code);
  }
  EXPECT_EQ(TREParser::ErrorMessage(reNoError), "No errors detected");
  EXPECT_EQ(TREParser::ErrorMessage(reNotFound), "Expression not found");
  EXPECT_EQ(TREParser::ErrorMessage(reOutOfMemory), "Out of memory");
  EXPECT_EQ(TREParser::ErrorMessage(reInternal), "Internal error");
}

TEST_F(RegExprTest, SearchingNeedsACompiledPatternAndACursor) {
  Editor.SetText("abc");
  TEdStream Cursor(Editor.LineList());
  EXPECT_THROW(Engine.SearchFrom(&Cursor, true), TOrvikException);
  EXPECT_EQ(Engine.ErrorCode(), reInvalidParameter);
  ASSERT_TRUE(Engine.CompilePattern("b"));
  EXPECT_THROW(Engine.SearchFrom(nullptr, true), TOrvikException);
  EXPECT_EQ(Engine.ErrorCode(), reInvalidParameter);
  // A failed compile leaves nothing compiled behind it.
  EXPECT_FALSE(Engine.CompilePattern("b("));
  EXPECT_THROW(Engine.SearchFrom(&Cursor, true), TOrvikException);
  // Positions beyond the table are an error; after no match every position is -1.
  ASSERT_TRUE(Engine.CompilePattern("q"));
  EXPECT_FALSE(Engine.SearchFrom(&Cursor, true));
  EXPECT_EQ(Engine.RecordedPos(0), -1);
  EXPECT_EQ(Engine.RecordedPos(255), -1);
  EXPECT_THROW(Engine.RecordedPos(256), TOrvikException);
  EXPECT_EQ(Engine.ErrorCode(), reIndexRange);
}

TEST_F(RegExprTest, MoreThan255ElementsIsAnError) {
  Editor.SetText(std::string(300, 'a'));
  EXPECT_EQ(SearchError("(a)*"), "Index range error");
  EXPECT_EQ(Engine.ErrorCode(), reIndexRange);
  EXPECT_EQ(SearchError(std::string(256, '.')), "Index range error");
  EXPECT_TRUE(Search(std::string(255, '.')).Found);
  // A repeat of one character is one element however long it runs.
  EXPECT_EQ(Search("a+"), (TFound{true, {0}, 300}));
}

TEST_F(RegExprTest, LongLinesNeitherExhaustTheStackNorRunAway) {
  // Ten million characters in one line, stored in pieces.
  std::string Line;
  for (int I = 0; I < 5'000'000; ++I) Line += "ab";
  Editor.SetText(Line);
  // Loops of groups stop at the position table's size with a clear error.
  EXPECT_EQ(SearchError("(ab)*x"), "Index range error");
  EXPECT_EQ(SearchError("(\"ab\"|y)+"), "Index range error");
  // A repeat of one character that fails at one start fails at every later start it covers.
  EXPECT_EQ(Search(".*x"), (TFound{false, {}, -1}));
  EXPECT_EQ(Search("[ab]*ba$"), (TFound{false, {}, -1}));
  EXPECT_EQ(Search("[ab]*b$"), (TFound{true, {0, 9'999'999}, 10'000'000}));
  EXPECT_EQ(Search("^a", 1), (TFound{false, {}, -1})) << "a piece of a line starts no line";
}

TEST_F(RegExprTest, APatternThatBacktracksWithoutEndStopsWithAnError) {
  Editor.SetText("x" + std::string(60, 'a') + "\r" + std::string(20, 'a') + "b");
  EXPECT_EQ(SearchError("(a|aa)*b"), "Search stopped: expression too complex");
  EXPECT_EQ(Engine.ErrorCode(), reTooComplex);
  EXPECT_EQ(Engine.RecordedPos(0), -1);
  // The same pattern on a text where it finishes in time, with the same engine.
  Editor.SetText(std::string(20, 'a') + "b");
  EXPECT_TRUE(Search("(a|aa)*b").Found);
  EXPECT_EQ(Engine.ErrorCode(), reNoError);
}

} // namespace
} // namespace orvik
