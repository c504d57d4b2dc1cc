// TPreProc macro calls: arguments, their errors, recursion and deep expansion chains.
#include "lexer/preproc_errors.h"
#include "lexer_test_support.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::lexer_test;

// Short scripts define macros and call them, and the tests compare the expanded text or the
// message of the error raised on the way. Scanning to the end drives it all, so lexer options and
// expansion limits have to be set after the script object is built and before its first scan.
// Malformed calls come first, then recursion, and last the bounds on nesting, on the number of
// expansions and on their bytes.
TEST(MacroCall, NamesAreComparedWithoutLetterCase) {
  EXPECT_EQ(TScript("#define Foo 1\r\nFOO foo fOo").Texts(), "1 1 1");
}

TEST(MacroCall, ShortExpansionAfterALongOneHoldsOnlyItsOwnText) {
  // Going from 14 bytes down to 1 and back shows that nothing of the longer expansion is left
  // behind the shorter one.
  EXPECT_EQ(TScript("#define L aaaa bbbb cccc\r\n#define S x\r\nL S L S").Texts(),
            "aaaa bbbb cccc x aaaa bbbb cccc x");
}

TEST(MacroCall, MacroWithoutParametersLeavesAFollowingParenthesis) {
  EXPECT_EQ(TScript("#define N 1\r\nN(2)").Texts(), "1 ( 2 )");
}

TEST(MacroCall, ArgumentsKeepQuotedCommasAndNestedParentheses) {
  TScript S("#define PAIR(a, b) [a|b]\r\nPAIR('x,)''y', f(1, 2))");
  // The script setup leaves doubled quotes off. With them on, 'x,)''y' is one string, and neither
  // its comma nor its parenthesis ends the argument.
  S.Lexer.Options |= loDoubledQuote;
  EXPECT_EQ(S.Texts(), "[ 'x,)''y' | f ( 1 , 2 ) ]");
}

TEST(MacroCall, ArgumentsMaySpanLines) {
  EXPECT_EQ(TScript("#define ID(a) <a>\r\nID(1\r\n2)").Texts(), "< 1 2 >");
}

TEST(MacroCall, ExpansionMayCallOtherMacros) {
  // B is defined after A, which works because a body is expanded at the call and not at its
  // definition.
  EXPECT_EQ(TScript("#define A B+B\r\n#define B 1\r\nA").Texts(), "1 + 1");
  EXPECT_EQ(TScript("#define A(x) B(x)x\r\n#define B(y) [y]\r\nA(7)").Texts(), "[ 7 ] 7");
}

TEST(MacroCall, MalformedCallsRaiseTheirErrors) {
  auto Run = [](const std::string& Call) {
    TScript("#define F(a, b) a b\r\n#define G(a) a\r\n" + Call).Texts();
  };
  EXPECT_EQ(MessageOf<EMacroExpand>([&] { Run("F x"); }),
            "Parameter list required for invocation of macro \"F\"");
  // The parenthesis must stand on the line of the name, though blanks before it are allowed. The
  // message spells the name as the call does.
  EXPECT_EQ(MessageOf<EMacroExpand>([&] { Run("g\r\n(1)"); }),
            "Parameter list required for invocation of macro \"g\"");
  EXPECT_EQ(MessageOf<EMacParExpected>([&] { Run("F(1)"); }),
            "Macro parameter expected in expansion of macro \"F\"");
  // A trailing comma supplies no argument for the parameter it leaves out.
  EXPECT_EQ(MessageOf<EMacParExpected>([&] { Run("F(1,)"); }),
            "Macro parameter expected in expansion of macro \"F\"");
  const std::string Unclosed = "Missing \")\" at end of parameters for expansion of macro \"F\"";
  EXPECT_EQ(MessageOf<EMacBrac>([&] { Run("F(1, 2"); }), Unclosed);
  EXPECT_EQ(MessageOf<EMacBrac>([&] { Run("F(1, 2, 3)"); }), Unclosed);
  // A line end may stand inside an argument but not straight after a comma, where it ends the list
  // early.
  EXPECT_EQ(MessageOf<EMacBrac>([&] { Run("F(1,\r\n2)"); }), Unclosed);
}

TEST(MacroCall, AMacroMetInItsOwnExpansionIsARecursiveReference) {
  EXPECT_EQ(
      MessageOf<EInclRecursion>([] { TScript("#define HOTSPOT hotspot\r\nHOTSPOT").Texts(); }),
      "Recursive #include of reference \"Macro: hotspot\"");
  EXPECT_EQ(
      MessageOf<EInclRecursion>([] { TScript("#define A x B\r\n#define B y A\r\nA").Texts(); }),
      "Recursive #include of reference \"Macro: A\"");
}

TEST(MacroCall, ExpansionOfAMacroTheTableLostIsAnInternalError) {
  TScript S("");
  EXPECT_EQ(MessageOf<EMacroInternal>([&] { S.PreProc().ExpandMacro("Gone"); }),
            "Bad retrieve of stored macro Gone");
}

namespace {
// Macros M0..M(Count-1), each expanding to the next, the last to "end".
std::string Chain(int Count) {
  // Chain(3) defines M0 as M1, M1 as M2 and M2 as end, and then calls M0.
  std::string Text;
  for (int I = 0; I + 1 < Count; ++I)
    Text += "#define M" + std::to_string(I) + " M" + std::to_string(I + 1) + "\r\n";
  return Text + "#define M" + std::to_string(Count - 1) + " end\r\nM0";
}
} // namespace

TEST(MacroCall, DeepChainsExpandUpToTheNestingLimit) {
  EXPECT_EQ(TScript(Chain(200)).Texts(), "end");
  // M0 to M255 fill the 256 levels, so M256 is the one refused.
  EXPECT_EQ(
      MessageOf<EInclNesting>([] { TScript(Chain(400)).Texts(); }),
      "More than 256 nested #include files and macro expansions at reference \"Macro: M256\"");
}

TEST(MacroCall, RunawayExpansionStopsAtItsBounds) {
  // A expands to 2 B, 4 C, 8 D and 16 E, 31 expansions in all but only five levels deep, so the
  // nesting limit cannot stop such growth.
  const std::string Doubling =
      "#define A B B\r\n#define B C C\r\n#define C D D\r\n#define D E E\r\n"
      "#define E\r\nA end";
  EXPECT_EQ(TScript(Doubling).Texts(), "end");
  TScript Counted(Doubling);
  // Expansion goes depth first: the 20th is the first E under the second B, and the 21st, another
  // E, goes over the limit.
  Counted.PreProc().MaxExpansions = 20;
  EXPECT_EQ(MessageOf<EMacroRunaway>([&] { Counted.Texts(); }),
            "More than 20 macro expansions at reference \"Macro: E\"");
  TScript Measured(Doubling);
  // The bodies of A, B and C are 3 bytes each, 9 together. The first D would make it 12, so D is
  // named.
  Measured.PreProc().MaxExpansionBytes = 10;
  EXPECT_EQ(MessageOf<EMacroRunaway>([&] { Measured.Texts(); }),
            "More than 10 bytes of macro expansion at reference \"Macro: D\"");
}
