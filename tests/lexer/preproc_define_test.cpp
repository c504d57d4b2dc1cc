// TPreProc #define: parameters, pasting, continuation lines, stored bodies and their errors.
#include "lexer/lexer_errors.h"
#include "lexer/preproc_errors.h"
#include "lexer_test_support.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::lexer_test;

namespace {

// Small scripts go through the preprocessing lexer, and the tests compare both the tokens that
// come out and the records left in the macro table. A #define takes effect only when scanning
// reaches it, so a test has to scan before it looks a record up. The lookup here gives null when
// there is no table, no such entry or an entry of another class. The pointer it returns still
// belongs to the table, so use it only while the script object lives.
const TMacroRec* Macro(TScript& S, const std::string& Name) {
  const THashEntry* Entry = S.PreProc().Macros ? S.PreProc().Macros->Find(Name) : nullptr;
  return Entry ? dynamic_cast<const TMacroRec*>(Entry->Data.get()) : nullptr;
}

} // namespace

TEST(Define, MacroWithParametersExpandsItsArguments) {
  TScript S("#define ADD(a, b) a + b\r\nADD (1, (2, 3))");
  // LastParam is the index of the last parameter, so two parameters give 1. In the stored body a
  // parameter is one byte, 0x80 plus its index: a is 0x80 and b is 0x81.
  EXPECT_EQ(S.Texts(), "1 + ( 2 , 3 )");
  ASSERT_NE(Macro(S, "add"), nullptr);
  EXPECT_EQ(Macro(S, "add")->LastParam, 1);
  EXPECT_EQ(Macro(S, "add")->Body, "\x80 + \x81");
}

TEST(Define, PasteMarkJoinsItsNeighboursIntoOneToken) {
  TScript S("#define CAT(a,b) a ## b\r\nCAT(x, y) CAT(1,2)");
  // The number before the bracket is the token kind, which shows that xy came out as one token and
  // not as x followed by y.
  EXPECT_EQ(S.KindsAndTexts(), "1[xy] 6[12]");
}

TEST(Define, ContinuedBodyKeepsALineEndAndDropsTheLeadingBlanks) {
  TScript S("#define TWO first \\\r\n    second\\\n\\\n  third\r\nTWO");
  EXPECT_EQ(S.Texts(), "first second third");
  ASSERT_NE(Macro(S, "TWO"), nullptr);
  // The backslash goes, the blank before it stays, and a continued line end is stored as CR LF
  // even where the script had a bare LF.
  EXPECT_EQ(Macro(S, "TWO")->Body, "first \r\nsecond\r\n\r\nthird");
}

TEST(Define, StringsInABodyAreStoredWholeAsWritten) {
  TScript S("#define S x 'a, b\\'' y\r\n");
  // The directive yields no token, so one Scan runs the definition and meets the end of input.
  EXPECT_EQ(S.Lexer.Scan(), lkEndOfInput);
  EXPECT_EQ(Macro(S, "s")->Body, "x 'a, b\\'' y");
}

TEST(Define, MacroWithoutBodyOrParametersIsDefinedAndExpandsToNothing) {
  // Also with a bare LF line end: the line after the name is no part of the body.
  TScript S("#define EMPTY\nnext EMPTY\r\n#define F() x\r\nF()");
  EXPECT_EQ(S.Texts(), "next x ( )");
  EXPECT_TRUE(S.PreProc().IsDefined("empty"));
  EXPECT_EQ(Macro(S, "empty")->Body, "");
  // Empty parentheses leave LastParam at -1, the same as no list at all. A call therefore takes no
  // arguments, and its own ( ) stays in the output above.
  EXPECT_EQ(Macro(S, "F")->LastParam, -1);
}

TEST(Define, BytesFrom128UpInABodySurviveExpansionUnchanged) {
  // These bytes overlap the parameter codes, which start at 0x80. A literal 0x80 in a body must
  // not come out as argument 0.
  TScript S("#define HI \x80\xfa\xfb\xc8 z\r\n#define ID(a) a\r\nHI ID(\xfa\x81)");
  EXPECT_EQ(S.KindsAndTexts(), "0[\\x80] 0[\\xfa] 0[\\xfb] 0[\\xc8] 1[z] 0[\\xfa] 0[\\x81]");
}

TEST(Define, DirectiveWordsMayNameMacros) {
  TScript S("#define endif 7\r\n#define include(x) x\r\nendif include(8)");
  EXPECT_EQ(S.Texts(), "7 8");
}

TEST(Define, DefiningAgainReplacesTheRecordAndClearsUndefined) {
  // Between #undef and the second #define the name passes through as a plain word, hence the X
  // before the 2.
  TScript S("#define X 1\r\n#undef X\r\nX\r\n#define x 2\r\nX");
  EXPECT_EQ(S.Texts(), "X 2");
  S.PreProc().DefineMacro("Y", -1, "3");
  S.PreProc().Undefine("y");
  EXPECT_FALSE(S.PreProc().IsDefined("Y"));
  S.PreProc().DefineMacro("y", -1, "4");
  EXPECT_TRUE(S.PreProc().IsDefined("Y"));
}

TEST(Define, EmptyNamesAreRejected) {
  TScript S("");
  const std::string Message = "Cannot insert empty symbol";
  EXPECT_EQ(MessageOf<EDefSymbol>([&] { S.PreProc().DefineMacro("", -1, "x"); }), Message);
  EXPECT_EQ(MessageOf<EDefSymbol>([&] { S.PreProc().IsDefined(""); }), Message);
  EXPECT_EQ(MessageOf<EDefSymbol>([&] { S.PreProc().Undefine(""); }), Message);
  EXPECT_EQ(MessageOf<EDefSymbol>([&] { S.PreProc().ExpandMacro(""); }), Message);
}

TEST(Define, MalformedDefinitionsRaiseTheirErrors) {
  auto Run = [](const std::string& Text) { TScript(Text).Texts(); };
  const std::string NoName = "Missing macro identifier name after #define";
  const std::string Unclosed = "Missing \")\" at end of #define parameter list";
  EXPECT_EQ(MessageOf<EDefSyntax>([&] { Run("#define\r\n"); }), NoName);
  EXPECT_EQ(MessageOf<EDefSyntax>([&] { Run("#define 5 x"); }), NoName);
  EXPECT_EQ(MessageOf<EDefSyntax>([&] { Run("#define F(a b) x"); }), Unclosed);
  EXPECT_EQ(MessageOf<EDefSyntax>([&] { Run("#define F(a"); }), Unclosed);
  // A wrong token right after the opening parenthesis counts as an unclosed list; only after a
  // comma is a parameter said to be missing.
  EXPECT_EQ(MessageOf<EDefSyntax>([&] { Run("#define F(5) x"); }), Unclosed);
  EXPECT_EQ(MessageOf<EDefParams>([&] { Run("#define F(a,) x"); }),
            "Parameter expected in #define directive");
  EXPECT_EQ(MessageOf<EDefDupParam>([&] { Run("#define F(a, A) x"); }),
            "Duplicate #define macro parameter");
}

TEST(Define, AtMost122ParametersFitTheBodyEncoding) {
  // Builds a macro with parameters p0 to p(Count-1) whose body is the last one. With 122 that is
  // index 121, stored as 0x80 + 121 = 0xF9; one more is refused.
  auto Definition = [](int Count) {
    std::string Text = "#define MANY(p0";
    for (int I = 1; I < Count; ++I) Text += ",p" + std::to_string(I);
    return Text + ") p" + std::to_string(Count - 1) + "\r\n";
  };
  TScript Fits(Definition(122));
  EXPECT_EQ(Fits.Lexer.Scan(), lkEndOfInput);
  EXPECT_EQ(Macro(Fits, "MANY")->Body, "\xf9");
  EXPECT_EQ(MessageOf<EDefParams>([&] { TScript(Definition(123)).Texts(); }),
            "Too many #define macro parameters (at most 122)");
}

TEST(Define, AfterAnErrorTheRestOfTheLineIsGoneAndTheDirectiveLexerIsRestored) {
  TScript S("#define F(a b) 'x\r\nnext(1)");
  // The error leaves the directive half read. The open quote after it must not leak into the next
  // line, and the same lexer must be able to go on.
  EXPECT_THROW(S.Lexer.Scan(), EDefSyntax);
  EXPECT_EQ(S.PreProc().Lexer->Options, TLexer::InitialOptions);
  EXPECT_EQ(S.PreProc().Lexer->Context, 1u);
  EXPECT_EQ(S.Texts(), "next ( 1 )");
}

TEST(LexerPreProc, SetStreamSwitchesThePreprocessorToTheSameInput) {
  TScript S("#define X first\r\nX");
  EXPECT_EQ(S.Lexer.Scan(), lkIdentifier);
  auto Other = TInputStream::CreateFromText("#define Y second\r\nX Y", "other");
  S.Lexer.SetStream(*Other);
  EXPECT_EQ(S.PreProc().Stream, Other.get());
  // X was defined in the first input and still expands in the second, so the macro table outlives
  // a change of stream.
  EXPECT_EQ(S.Texts(), "first second");
}
