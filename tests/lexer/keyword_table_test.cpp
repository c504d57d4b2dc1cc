// TLexer word tables: longest match, backtracking, whole words, context masks, duplicates.
#include "lexer/lexer_errors.h"
#include "lexer_test_support.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::lexer_test;

namespace {

// These codes come back as token kinds, so they keep clear of built-in kinds such as 0 for a
// single character and 1 for an identifier.
constexpr std::uint8_t kLess = 20, kLessEqual = 21, kShiftAssign = 22, kBegin = 23;

struct Keywords : ::testing::Test {
  // Builds a new lexer for each call, since registering the same words twice would raise. The
  // signs have mask 1 and "BeGin" has mask 2, so the default context knows just the signs and
  // context 3 knows both.
  std::string Scan(const std::string& Text, std::uint32_t Context = 1) {
    TLexerOver<TLexer> L(Text);
    L.Lexer.Context = Context;
    L.Lexer.AddKeyword(kLess, "<", 1, 0);
    L.Lexer.AddKeyword(kLessEqual, "<=", 1, 0);
    L.Lexer.AddKeyword(kShiftAssign, "<<=", 1, 0);
    L.Lexer.AddKeyword(kBegin, "BeGin", 2, 1);
    return KindsAndTexts(L.Lexer);
  }
};

} // namespace

TEST_F(Keywords, LongestMatchWinsAndSurplusCharactersAreGivenBack) {
  EXPECT_EQ(Scan("<= <"), "21[<=] 20[<]");
  EXPECT_EQ(Scan("<<="), "22[<<=]");
  // The trie walks "<<" towards "<<=" and gives the second "<" back.
  EXPECT_EQ(Scan("<<x"), "20[<] 20[<] 1[x]");
}

TEST_F(Keywords, WholeWordIsAcceptedOnlyBeforeACharacterThatCannotContinueAWord) {
  // Context 3 is needed to switch the word on. The '(' cannot continue a word, and neither can the
  // end of input, so both let it match.
  EXPECT_EQ(Scan("begin(", 3), "23[begin] 0[(]");
  EXPECT_EQ(Scan("beginner begin_ begin1", 3), "1[beginner] 1[begin_] 1[begin1]");
  EXPECT_EQ(Scan("begin", 3), "23[begin]");
}

TEST_F(Keywords, MatchingIgnoresLetterCaseOfWordAndInput) {
  EXPECT_EQ(Scan("BEGIN bEgIn", 2), "23[BEGIN] 23[bEgIn]");
}

TEST_F(Keywords, ContextMaskDecidesWhereAWordIsRecognised) {
  EXPECT_EQ(Scan("begin", 1), "1[begin]");
  EXPECT_EQ(Scan("begin <", 0), "1[begin] 0[<]");
  TLexerOver<TLexer> L("off");
  // Every bit of the mask is also set in this context, yet the word is not recognised: bit 0x8000
  // in a mask switches it off whatever the context.
  L.Lexer.Context = 0xFFFF;
  L.Lexer.AddKeyword(30, "off", 0x8000 | 1, 0);
  EXPECT_EQ(KindsAndTexts(L.Lexer), "1[off]");
}

TEST_F(Keywords, WholeWordFlagAboveOneNeverAccepts) {
  TLexerOver<TLexer> L("never!");
  // The '!' would satisfy the whole-word rule of flag 1, so the refusal comes from the flag 2
  // alone.
  L.Lexer.AddKeyword(30, "never", 1, 2);
  EXPECT_EQ(KindsAndTexts(L.Lexer), "1[never] 0[!]");
}

TEST_F(Keywords, MatchedNodeAndPositionAfterAMatch) {
  TLexerOver<TLexer> L("<=>");
  L.Lexer.AddKeyword(kLessEqual, "<=", 1, 0);
  ASSERT_TRUE(L.Lexer.MatchTable(TLexer::KeywordTable));
  EXPECT_EQ(L.Lexer.MatchedNode->Code, kLessEqual);
  EXPECT_EQ(L.Lexer.GetTokenText(), "<=");
  EXPECT_EQ(L.Input->yychar(), '>');
  // No entry begins with '>', so the failed attempt clears the node of the earlier match and
  // leaves the position at 2.
  EXPECT_FALSE(L.Lexer.MatchTable(TLexer::KeywordTable));
  EXPECT_EQ(L.Lexer.MatchedNode, nullptr);
  EXPECT_EQ(L.Input->GetPosition(), 2);
}

TEST_F(Keywords, AFailedWalkReturnsToItsStartAndEmptiesTheText) {
  TLexerOver<TLexer> L("abx");
  // The walk goes through 'a' and 'b' and fails at 'x', so two characters have to be given back.
  L.Lexer.AddKeyword(30, "abc", 1, 0);
  EXPECT_FALSE(L.Lexer.MatchTable(TLexer::KeywordTable));
  EXPECT_EQ(L.Input->GetPosition(), 0);
  EXPECT_EQ(L.Lexer.GetTokenText(), "");
}

TEST_F(Keywords, DuplicateWordRaisesWithTheWordAsRegistered) {
  TLexerOver<TLexer> L("");
  L.Lexer.AddKeyword(kBegin, "begin", 1, 1);
  // The words are compared without letter case, but the message shows the new spelling, not the
  // one registered first.
  EXPECT_EQ(MessageOf<ELexBuild>([&] { L.Lexer.AddKeyword(24, "BEGIN", 1, 1); }),
            "Duplicate keyword: \"BEGIN\"");
  // A word registered with code 0 may be registered again, and a prefix is no duplicate.
  L.Lexer.AddKeyword(0, "zero", 1, 0);
  L.Lexer.AddKeyword(0, "zero", 1, 0);
  L.Lexer.AddKeyword(25, "beg", 1, 0);
  L.Lexer.AddKeyword(26, "", 1, 0);
}

TEST_F(Keywords, NodesAreSharedBetweenWordsWithACommonPrefix) {
  TLexerOver<TLexer> L("");
  L.Lexer.AddKeyword(30, "ab", 1, 0);
  // Counted after "ab", so that the root and the node for 'a' are included. "AC" reuses that node
  // despite its case and adds one for 'c'.
  const std::int32_t AfterFirst = L.Lexer.NodeCount;
  L.Lexer.AddKeyword(31, "AC", 1, 0);
  EXPECT_EQ(L.Lexer.NodeCount, AfterFirst + 1);
}

TEST_F(Keywords, TableNumbersOtherThanZeroAndOneAreRejected) {
  TLexerOver<TLexer> L("x");
  // The numbers 2 and -1 lie just outside the range on each side, and both adding and matching
  // check it.
  EXPECT_EQ(MessageOf<ELexBuild>([&] { L.Lexer.AddTableEntry(2, 30, 1, 0, "x"); }), "Bad DFA");
  EXPECT_EQ(MessageOf<ELexBuild>([&] { L.Lexer.MatchTable(-1); }), "Bad DFA");
}

TEST_F(Keywords, BacktrackDropsCharactersOfTheTokenText) {
  TLexerOver<TLexer> L("abc");
  EXPECT_EQ(L.Lexer.Scan(), lkIdentifier);
  // Stepping back by 0 changes nothing and by 1 leaves "ab". The later 3 is more than the two
  // characters left, so it raises.
  L.Lexer.Backtrack(0);
  L.Lexer.Backtrack(1);
  EXPECT_EQ(L.Lexer.GetTokenText(), "ab");
  EXPECT_EQ(MessageOf<ELEXBackErr>([&] { L.Lexer.Backtrack(3); }),
            "Internal error -- backtrack too far");
}
