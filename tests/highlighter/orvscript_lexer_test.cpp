// The script lexer: keywords by context, whole words, letter case and predefined symbols.
#include "highlighter/orvscript_lexer.h"
#include "highlighter/script_tokens.h"
#include "lexer/preproc_errors.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace orvik {
namespace {

// Feeds short scripts to the lexer and compares the codes and texts of the tokens that come out.
// Most tests go through Scan, which builds a stream and a lexer, adds the requested section
// context and collects tokens until the end of input. The string test drives a lexer by hand
// because it also needs the decoded values. Token carries equality and a stream operator so that
// gtest can compare and print whole lists.
struct Token {
  std::int32_t Code;
  std::string Text;
  bool operator==(const Token&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const Token& T) {
  return Out << T.Code << ":" << T.Text;
}

// Every token of Script up to the end of input, read with Context added.
std::vector<Token> Scan(const std::string& Script, std::uint32_t Context = 0) {
  auto Input = TInputStream::CreateFromText(Script, "test");
  TORVScript_Lexer Lexer(*Input);
  Lexer.Context |= Context;
  std::vector<Token> Tokens;
  // The end token is not stored, so a script of blanks alone gives an empty list, on which front()
  // would be undefined.
  for (std::int32_t Code; (Code = Lexer.Scan()) != lkEndOfInput;)
    Tokens.push_back({Code, Lexer.GetTokenText()});
  return Tokens;
}

TEST(ORVScriptLexer, SectionKeywordsInAnyLetterCaseAsWholeWords) {
  for (const char* Text : {"%%language", "%%LANGUAGE", "%%Language"})
    EXPECT_EQ(Scan(Text), (std::vector<Token>{{tkLanguage, Text}}));
  // Only the first code is checked; how the longer word is split is left open.
  EXPECT_NE(Scan("%%languages").front().Code, tkLanguage);
  // A section keyword is recognised inside every other section.
  EXPECT_EQ(Scan("%%keys", ctxWords).front().Code, tkKeys);
  EXPECT_EQ(Scan("%%words", ctxWords).front().Code, tkWords);
}

TEST(ORVScriptLexer, SectionWordsAndSignsOnlyInTheirSections) {
  EXPECT_EQ(Scan("name", ctxLanguage), (std::vector<Token>{{tkName, "name"}}));
  EXPECT_EQ(Scan("name", ctxWords), (std::vector<Token>{{lkIdentifier, "name"}}));
  EXPECT_EQ(Scan("instate", ctxTokens).front().Code, tkInState);
  EXPECT_EQ(Scan(",", ctxEffects).front().Code, tkComma);
  // The same comma that is tkComma under ctxEffects falls back to lkOther here.
  EXPECT_EQ(Scan(",", ctxHandler).front().Code, lkOther);
  EXPECT_EQ(Scan("[", ctxMap).front().Code, lkOther);
  EXPECT_EQ(Scan("?", ctxTokens).front().Code, tkQuery);
  EXPECT_EQ(Scan("+", ctxKeys).front().Code, lkOther);
  EXPECT_EQ(Scan("ctrl", ctxKeys).front().Code, tkCtrl);
}

TEST(ORVScriptLexer, PredefinedSymbolsReadAsTheirNumbersInAnyLetterCase) {
  for (const char* Text : {"clred", "CLRED", "clRed"})
    EXPECT_EQ(Scan(Text), (std::vector<Token>{{lkInteger, "255"}}));
  // The two option symbols read as single bits, 1 << 10 and 1 << 11.
  EXPECT_EQ(Scan("__OPT_WORDWRAP + __OPT_AUTOINDENT", ctxLanguage),
            (std::vector<Token>{{lkInteger, "1024"}, {tkPlus, "+"}, {lkInteger, "2048"}}));
  EXPECT_EQ(Scan("caREDO F12 PGDN"),
            (std::vector<Token>{{lkInteger, "42"}, {lkInteger, "123"}, {lkInteger, "34"}}));
}

TEST(ORVScriptLexer, BareHotspotIsARecursiveReference) {
  EXPECT_THROW(Scan("hotspot"), EInclRecursion);
}

TEST(ORVScriptLexer, CommentsAndBlanksNeverReachTheCompiler) {
  EXPECT_EQ(Scan("/* a\r\n b */ 1 // two\r\n\t3"),
            (std::vector<Token>{{lkInteger, "1"}, {lkInteger, "3"}}));
}

TEST(ORVScriptLexer, StringsAreSingleQuotedWithEscapes) {
  auto Input = TInputStream::CreateFromText("'a\\'b\\n' 'x''y'", "test");
  TORVScript_Lexer Lexer(*Input);
  ASSERT_EQ(Lexer.Scan(), lkString);
  // The escaped quote loses its backslash and \n becomes a carriage return, while the token text
  // keeps the quotes and backslashes as typed.
  EXPECT_EQ(Lexer.GetTokenValue(), "a'b\r");
  EXPECT_EQ(Lexer.GetTokenText(), "'a\\'b\\n'");
  ASSERT_EQ(Lexer.Scan(), lkString);
  EXPECT_EQ(Lexer.GetTokenValue(), "x"); // a doubled quote is no quote
  ASSERT_EQ(Lexer.Scan(), lkString);
  EXPECT_EQ(Lexer.GetTokenValue(), "y");
}

} // namespace
} // namespace orvik
