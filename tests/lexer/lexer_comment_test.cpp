// TLexer comments: the five styles, their switches and comments left open at the end.
#include "lexer/lexer_errors.h"
#include "lexer_test_support.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::lexer_test;

namespace {

// The comment switch and the switch of a style must both be set; the cases below turn off one or
// the other and get single characters.
constexpr std::uint32_t AllStyles = loComments | loBraceComments | loParenStarComments |
                                    loSlashStarComments | loSlashSlashComments |
                                    loSemicolonComments;

// Line ends are returned as tokens while blanks are skipped, so the results show whether a comment
// took its line end with it.
std::string ScanAll(std::uint32_t Options, const std::string& Input) {
  TLexerOver<TLexer> L(Input);
  L.Lexer.Options = Options | loWhiteSpace | loNewLines | loIdentifiers;
  L.Lexer.SetSkipKinds(KindSetOf({lkWhiteSpace}));
  return KindsAndTexts(L.Lexer);
}

struct CommentCase {
  std::uint32_t Options;
  std::string Input;
  std::string Expected;
};

class Comments : public ::testing::TestWithParam<CommentCase> {};

} // namespace

TEST_P(Comments, AreScannedAsOneToken) {
  EXPECT_EQ(ScanAll(GetParam().Options, GetParam().Input), GetParam().Expected)
      << Show(GetParam().Input);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, Comments,
    ::testing::Values(CommentCase{AllStyles, "{a\r\n}b", "11[{a\\r\\n}] 1[b]"},
                      CommentCase{AllStyles, "(*)x", "11[(*)] 1[x]"},
                      CommentCase{AllStyles, "(* a **)x", "11[(* a **)] 1[x]"},
                      CommentCase{AllStyles, "(a", "0[(] 1[a]"},
                      CommentCase{AllStyles, "/*/ */x", "11[/*/ */] 1[x]"},
                      CommentCase{AllStyles, "/**/x", "11[/**/] 1[x]"},
                      CommentCase{AllStyles, "// a\r\nb", "11[// a] 3[\\r\\n] 1[b]"},
                      CommentCase{AllStyles, "; a\nb", "11[; a] 3[\\n] 1[b]"},
                      CommentCase{AllStyles, "; a", "11[; a]"},
                      CommentCase{AllStyles, "/x", "0[/] 1[x]"},
                      CommentCase{loComments | loSlashStarComments, "//x", "0[/] 0[/] 1[x]"},
                      CommentCase{loComments | loSlashSlashComments, "/*x", "0[/] 0[*] 1[x]"},
                      CommentCase{AllStyles & ~loComments, "{x}", "0[{] 1[x] 0[}]"},
                      CommentCase{loComments | loParenStarComments, "{x}", "0[{] 1[x] 0[}]"}));

TEST(Comments, LeftOpenAtTheEndOfInputRaiseExceptAfterASemicolon) {
  // The last input has its closing brace, but the byte 255 before it reads as the end of input.
  // "(*" lacks the ')' that would complete it.
  for (const std::string Input : {"{ a", "(* a *", "(*", "/* a *", "// a", "{ a \xff }"})
    EXPECT_EQ(MessageOf<EEOFComment>([&] { ScanAll(AllStyles, Input); }), "End of file in comment")
        << Show(Input);
}

TEST(Comments, SlashIsGivenBackToTheKeywordTableWhenNoStyleApplies) {
  // At the first slash no comment follows, so the keyword table gets it back and finds "/=". The
  // options lack loNewLines, so the final line feed is white space and is skipped like the blank.
  TLexerOver<TLexer> L("/= //c\n");
  L.Lexer.Options = loComments | loSlashSlashComments | loWhiteSpace;
  L.Lexer.AddKeyword(40, "/=", 1, 0);
  EXPECT_EQ(KindsAndTexts(L.Lexer), "40[/=] 11[//c]");
}
