// TREParser against two references on short patterns and texts over the letters a, b and c:
// the recursive matcher of re_reference.h (every recorded position) and std::regex (the match
// extent, on the syntax both share, and every match in turn with line starts and ends on
// texts of several lines).
#include "editor/orvik.h"
#include "editor/re_parser.h"
#include "re_reference.h"
#include "text/ed_stream.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
// gcc 12 warns inside its own std::function as std::regex's compiler uses it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>

namespace orvik {
namespace {

using testing::TRefMatch;
using testing::TRefMatcher;
using testing::TRefParser;

// The syntax a generator writes: all of it; what std::regex reads the same way (no "^", "$"
// or escapes); that with "^" and "$", which std::regex reads the same in multiline mode.
enum class TSyntax { All, Shared, SharedWithAnchors };

// Valid patterns from the grammar: an expression of branches of pieces of atoms.
class TPatternGenerator {
public:
  TPatternGenerator(std::uint32_t Seed, TSyntax Syntax) : FRandom(Seed), FSyntax(Syntax) {}

  // Draws again while the pattern comes out empty, because CompilePattern refuses an empty
  // pattern. The group count starts afresh on each attempt, so the limit of nine in Atom holds per
  // pattern.
  std::string Next() {
    for (;;) {
      FGroups = 0;
      std::string Pattern = Expression(0).Text;
      if (!Pattern.empty()) return Pattern;
    }
  }

  // The pattern in std::regex's syntax: a quoted text becomes a group that captures nothing.
  static std::string ForStdRegex(const std::string& Pattern) {
    std::string Out;
    // A quote toggles between opening and closing: "ab"|a becomes (?:ab)|a. This relies on
    // generated quoted texts holding letters only, so that no quote is escaped inside one.
    bool Quoted = false;
    for (char C : Pattern) {
      if (C == '"')
        Out += (Quoted = !Quoted) ? "(?:" : ")";
      else
        Out += C;
    }
    return Out;
  }

private:
  struct TPiece {
    std::string Text;
    bool Width; // cannot match the empty string
  };

  int Pick(int N) { return std::uniform_int_distribution<int>(0, N - 1)(FRandom); }
  char Letter() { return "abc"[Pick(3)]; }

  TPiece Atom(int Depth) {
    switch (Pick(FSyntax == TSyntax::Shared ? 6 : FSyntax == TSyntax::SharedWithAnchors ? 8 : 9)) {
    case 0:
    case 1:
      return {std::string(1, Letter()), true};
    case 2:
      return {".", true};
    case 3: {
      std::string Set = Pick(3) == 0 ? "[^" : "[";
      for (int I = Pick(2); I >= 0; --I)
        Set += Pick(3) == 0 ? std::string("a-b") : std::string(1, Letter());
      return {Set + "]", true};
    }
    case 4: {
      std::string Text;
      for (int I = Pick(4); I > 0; --I) Text += Letter();
      return {"\"" + Text + "\"", !Text.empty()};
    }
    case 5:
      if (Depth < 3 && FGroups < 9) {
        ++FGroups;
        TPiece Inner = Expression(Depth + 1);
        return {"(" + Inner.Text + ")", Inner.Width};
      }
      return {std::string(1, Letter()), true};
    case 6:
      return {"^", false};
    case 7:
      return {"$", false};
    default:
      return {Pick(2) ? "\\n" : "\\x62", true};
    }
  }

  TPiece Piece(int Depth) {
    TPiece A = Atom(Depth);
    // std::regex repeats no "^" or "$" by itself.
    if (FSyntax == TSyntax::SharedWithAnchors && (A.Text == "^" || A.Text == "$")) return A;
    switch (Pick(A.Width ? 6 : 4)) {
    case 0:
      return {A.Text + "?", false};
    case 4:
      return {A.Text + "*", false};
    case 5:
      return {A.Text + "+", true};
    default:
      return A;
    }
  }

  TPiece Branch(int Depth) {
    TPiece B{"", false};
    // One branch in four is empty, which is legal, as in (|a)b; the others have one to three
    // pieces.
    for (int I = Pick(4) == 0 ? 0 : 1 + Pick(3); I > 0; --I) {
      TPiece P = Piece(Depth);
      B.Text += P.Text;
      B.Width = B.Width || P.Width;
    }
    return B;
  }

  TPiece Expression(int Depth) {
    TPiece E = Branch(Depth);
    for (int I = Pick(3) == 0 ? 1 + Pick(2) : 0; I > 0; --I) {
      TPiece B = Branch(Depth);
      E.Text += "|" + B.Text;
      // Every alternative needs width, since any of them may be the one that matches: a|b* has
      // none, so (a|b*) is never given "*" or "+".
      E.Width = E.Width && B.Width;
    }
    return E;
  }

  std::mt19937 FRandom;
  TSyntax FSyntax;
  int FGroups = 0;
};

class RegExprAgainstReference : public ::testing::Test {
protected:
  // The engine's first match at or after From, in the reference's terms.
  TRefMatch EngineSearch(std::int32_t From) {
    TEdStream Cursor(Editor.LineList());
    Cursor.MoveTo(From);
    // On no match the result keeps its defaults, an empty list and end -1, which equals what the
    // reference returns.
    TRefMatch Result;
    Result.Found = Engine.SearchFrom(&Cursor, true);
    if (!Result.Found) return Result;
    for (int N = 0; N < Engine.PosCount(); ++N) Result.Positions.push_back(Engine.RecordedPos(N));
    // The entry just past the recorded elements holds the end of the match.
    Result.End = Engine.RecordedPos(Engine.PosCount());
    return Result;
  }

  std::string RandomText(std::mt19937& Random, const char* Alphabet) {
    std::string Text;
    const std::size_t Letters = std::char_traits<char>::length(Alphabet);
    for (int I = std::uniform_int_distribution<int>(0, 10)(Random); I > 0; --I)
      Text += Alphabet[std::uniform_int_distribution<std::size_t>(0, Letters - 1)(Random)];
    return Text;
  }

  void ExpectSameAsReference(const std::string& Pattern, const std::string& Text,
                             std::int32_t From) {
    ASSERT_TRUE(Engine.CompilePattern(Pattern))
        << Pattern << ": " << TREParser::ErrorMessage(Engine.ErrorCode());
    // Tree is a named local because the matcher keeps references to the tree and the text, not
    // copies.
    const testing::TRefNode Tree = TRefParser(Pattern).Parse();
    const TRefMatch Want = TRefMatcher(Tree, Text).SearchForward(From);
    const TRefMatch Got = EngineSearch(From);
    EXPECT_EQ(Got, Want) << "pattern " << Pattern << " text \"" << Text << "\" from " << From
                         << ": engine " << Describe(Got) << ", reference " << Describe(Want);
  }

  static std::string Describe(const TRefMatch& M) {
    if (!M.Found) return "no match";
    std::string S = "{";
    for (std::int32_t P : M.Positions) S += " " + std::to_string(P);
    return S + " } end " + std::to_string(M.End);
  }

  TOrvik Editor{nullptr};
  TREParser Engine;
};

TEST_F(RegExprAgainstReference, ChosenCases) {
  struct TCase {
    const char* Pattern;
    const char* Text;
  };
  const TCase Cases[] = {
      {"(a|ab)(c|bcd)(d*)", "abcd"}, {"a*a", "aaa"},        {"(a+|b)+c", "abaac"},
      {"(a*b|ac)*c", "abacbc"},      {"a?a?a", "aa"},       {"(\"ab\"|a)b*c", "abbc"},
      {"((a)|b)*(c)", "babac"},      {"^a|b$", "c\rab\rb"}, {"[^\\n]*$", "ab\rc"},
      {"(a|b?c)*\\n", "acbc\r"},     {"^$|a", "\r\r"},      {"b+a", "bbba"},
      {"(a(b(c)))+", "abcabc"},      {"\"\"a", "ba"},       {"(|a)b", "ab"},
  };
  for (const TCase& C : Cases) {
    Editor.SetText(C.Text);
    // Starts include the text end, where only a match of the empty string is left.
    for (std::int32_t From = 0; From <= Editor.TextLength(); ++From)
      ExpectSameAsReference(C.Pattern, C.Text, From);
  }
}

TEST_F(RegExprAgainstReference, RandomPatternsAndTexts) {
  std::mt19937 Random(20240617);
  TPatternGenerator Patterns(1789, TSyntax::All);
  for (int Round = 0; Round < 3000 && !HasFailure(); ++Round) {
    const std::string Text = RandomText(Random, "abcabcabc\r");
    Editor.SetText(Text);
    ASSERT_EQ(Editor.TextLength(), static_cast<std::int32_t>(Text.size()));
    for (int I = 0; I < 6; ++I) {
      const std::int32_t From =
          I == 0 ? 0 : std::uniform_int_distribution<std::int32_t>(0, Editor.TextLength())(Random);
      ExpectSameAsReference(Patterns.Next(), Text, From);
    }
  }
}

TEST_F(RegExprAgainstReference, RandomPatternsMatchWhereStdRegexMatches) {
  std::mt19937 Random(4711);
  TPatternGenerator Patterns(1871, TSyntax::Shared);
  for (int Round = 0; Round < 3000 && !HasFailure(); ++Round) {
    const std::string Text = RandomText(Random, "abc");
    Editor.SetText(Text);
    const std::string Pattern = Patterns.Next();
    ASSERT_TRUE(Engine.CompilePattern(Pattern)) << Pattern;
    std::smatch Want;
    const bool Found =
        std::regex_search(Text, Want, std::regex(TPatternGenerator::ForStdRegex(Pattern)));
    const TRefMatch Got = EngineSearch(0);
    ASSERT_EQ(Got.Found, Found) << Pattern << " on \"" << Text << "\"";
    if (!Found) continue;
    // The first recorded element starts where the match starts.
    EXPECT_EQ(Got.Positions.empty() ? Got.End : Got.Positions.front(), Want.position(0))
        << Pattern << " on \"" << Text << "\"";
    EXPECT_EQ(Got.End, Want.position(0) + Want.length(0)) << Pattern << " on \"" << Text << "\"";
  }
}

// Every match in turn, each search starting at the end of the one before (one character on
// after an empty match), the way Replace All walks: the engine's and std::regex's in
// multiline mode, where "^" and "$" hold at line starts and ends and take no line break.
TEST_F(RegExprAgainstReference, EveryMatchAgreesWithStdRegexOnLines) {
  using TSpans = std::vector<std::pair<std::int32_t, std::int32_t>>;
  std::mt19937 Random(1931);
  TPatternGenerator Patterns(2003, TSyntax::SharedWithAnchors);
  for (int Round = 0; Round < 2000 && !HasFailure(); ++Round) {
    const std::string Text = RandomText(Random, "abcabc\r");
    Editor.SetText(Text);
    const std::string Pattern = Patterns.Next();
    ASSERT_TRUE(Engine.CompilePattern(Pattern)) << Pattern;
    const std::regex Reference(TPatternGenerator::ForStdRegex(Pattern),
                               std::regex::ECMAScript | std::regex::multiline);
    const auto Size = static_cast<std::int32_t>(Text.size());
    TSpans Want;
    TSpans Got;
    for (std::int32_t From = 0; From <= Size;) {
      std::smatch M;
      const auto Flags =
          From > 0 ? std::regex_constants::match_prev_avail : std::regex_constants::match_default;
      if (!std::regex_search(Text.begin() + From, Text.end(), M, Reference, Flags)) break;
      const auto Start = From + static_cast<std::int32_t>(M.position(0));
      const auto End = Start + static_cast<std::int32_t>(M.length(0));
      Want.emplace_back(Start, End);
      From = End > Start ? End : End + 1;
    }
    for (std::int32_t From = 0; From <= Size;) {
      const TRefMatch M = EngineSearch(From);
      if (!M.Found) break;
      const std::int32_t Start = M.Positions.empty() ? M.End : M.Positions.front();
      Got.emplace_back(Start, M.End);
      From = M.End > Start ? M.End : M.End + 1;
    }
    EXPECT_EQ(Got, Want) << Pattern << " on " << ::testing::PrintToString(Text);
  }
}

} // namespace
} // namespace orvik
