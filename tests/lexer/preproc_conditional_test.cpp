// TPreProc conditional blocks: #ifdef, #ifndef, #else, #endif, #undef and skipped text.
#include "lexer/preproc_errors.h"
#include "lexer_test_support.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::lexer_test;

namespace {

struct BlockCase {
  std::string Script;
  std::string Expected;
};

class Blocks : public ::testing::TestWithParam<BlockCase> {};

} // namespace

TEST_P(Blocks, PassOnOnlyTheTextWhoseConditionHolds) {
  EXPECT_EQ(TScript(GetParam().Script).Texts(), GetParam().Expected) << GetParam().Script;
}

INSTANTIATE_TEST_SUITE_P(
    Conditionals, Blocks,
    ::testing::Values(
        BlockCase{"#ifdef X\r\na\r\n#else\r\nb\r\n#endif\r\nc", "b c"},
        BlockCase{"#define X\r\n#ifdef X\r\na\r\n#else\r\nb\r\n#endif\r\nc", "a c"},
        BlockCase{"#define X\r\n#ifndef X\r\na\r\n#endif\r\nb", "b"},
        BlockCase{"#ifndef X\r\na\r\n#endif\r\nb", "a b"},
        // Nested blocks inside a skipped block stay skipped whatever their conditions.
        BlockCase{"#define Y\r\n#ifdef X\r\n#ifdef Y\r\na\r\n#else\r\nb\r\n#endif\r\nc\r\n"
                  "#ifndef Z\r\nd\r\n#endif\r\n#endif\r\ne",
                  "e"},
        BlockCase{"#define X\r\n#ifdef X\r\n#ifdef Y\r\na\r\n#else\r\nb\r\n#endif\r\n#endif", "b"},
        // Directive names in any letter case, with blanks after the number sign.
        BlockCase{"#  IfDef X\r\na\r\n# ELSE\r\nb\r\n#\tEndIf\r\nc", "b c"},
        BlockCase{"#define X 1\r\n#undef X\r\n#ifdef X\r\na\r\n#endif\r\nX", "X"},
        BlockCase{"#undef Never\r\nn", "n"},
        // #undef inside a skipped block has no effect.
        BlockCase{"#define X 1\r\n#ifdef Y\r\n#undef X\r\n#endif\r\nX", "1"},
        // In skipped text only directives act: not bare words, strings or a doubled sign.
        BlockCase{"#ifdef X\r\nif a else b endif\r\n#endif\r\nc", "c"},
        BlockCase{"#ifdef X\r\nit's 'open\r\n#define 'x\r\n#endif\r\nc", "c"},
        BlockCase{"#ifdef X\r\na ##b ##endif\r\nc", "c"},
        BlockCase{"#ifdef X\r\n#include \"missing file\r\n#endif\r\nc", "c"},
        // The rest of a directive line is dropped, whatever line ends the text uses.
        BlockCase{"#ifdef X 'rest\n#else ;\nb\n#endif )\nc", "b c"}));

TEST(Conditionals, DirectiveWordsCannotBeTested) {
  EXPECT_EQ(MessageOf<ECondID>([] { TScript("#ifdef endif\r\n").Texts(); }),
            "Identifier expected in #ifdef directive");
  EXPECT_EQ(MessageOf<ECondID>([] { TScript("#ifndef 5\r\n").Texts(); }),
            "Identifier expected in #ifndef directive");
  EXPECT_EQ(MessageOf<ECondID>([] { TScript("#undef\r\nX").Texts(); }),
            "Identifier expected in #undef directive");
}

TEST(Conditionals, ElseAndEndifOutsideABlockRaise) {
  EXPECT_EQ(MessageOf<EBadElse>([] { TScript("#else\r\n").Texts(); }),
            "#else used outwith conditional compilation block");
  EXPECT_EQ(MessageOf<EBadElse>([] { TScript("#ifdef X\r\n#endif\r\n#endif\r\n").Texts(); }),
            "#endif used outwith conditional compilation block");
}

TEST(Conditionals, InputEndingInsideABlockNamesTheOpenDirective) {
  EXPECT_EQ(MessageOf<ECondUnclosed>([] { TScript("#ifdef DEBUG\r\nskipped").Texts(); }),
            "End of input within #ifdef \"DEBUG\" conditional compilation block");
  TScript Kept("#ifndef DEBUG\r\nkept\r\n#ifdef X\r\n#endif");
  EXPECT_EQ(Kept.Lexer.Scan(), lkIdentifier);
  EXPECT_EQ(MessageOf<ECondUnclosed>([&] { Kept.Lexer.Scan(); }),
            "End of input within #ifndef \"DEBUG\" conditional compilation block");
}

TEST(NumberSign, FollowedByAnUnclassifiedCharacterStaysInTheText) {
  EXPECT_EQ(TScript("#5 #(").Texts(), "# 5 # (");
  EXPECT_EQ(TScript("a #pragma b").Texts(), "a b");
  EXPECT_EQ(TScript("##define X 1\r\nX").Texts(), "# 1");
}

TEST(NumberSign, ContextTextQuotesTheMainInputNearTheError) {
  TScript S("line one\r\n#ifdef\r\n");
  EXPECT_THROW(S.Texts(), ECondID);
  const std::string Context = S.Lexer.GetContextText();
  EXPECT_NE(Context.find("one\r#ifdef\r"), std::string::npos) << Show(Context);
}
