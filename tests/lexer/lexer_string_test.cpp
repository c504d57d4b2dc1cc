// TLexer strings: doubled quotes, escapes, continuation lines and unterminated strings.
#include "lexer/lexer_errors.h"
#include "lexer_test_support.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::lexer_test;

namespace {

// The decoded value of the one string in Input.
std::string ValueOf(std::uint32_t Options, const std::string& Input) {
  TLexerOver<TLexer> L(Input);
  // Replaces the initial options, so doubled quotes, escapes and continuation are off unless the
  // caller passes them.
  L.Lexer.Options = Options | loStrings | loWhiteSpace;
  EXPECT_EQ(L.Lexer.Scan(), lkString) << Show(Input);
  EXPECT_TRUE(L.Lexer.HasValue);
  return L.Lexer.GetTokenValue();
}

struct EscapeCase {
  std::string Input;
  std::string Value;
};

class Escapes : public ::testing::TestWithParam<EscapeCase> {};

} // namespace

TEST(Strings, DoubledQuoteStandsForOneInTheValueButNotInTheText) {
  TLexerOver<TLexer> L("'it''s'");
  EXPECT_EQ(L.Lexer.Scan(), lkString);
  EXPECT_EQ(L.Lexer.GetTokenValue(), "it's");
  EXPECT_EQ(L.Lexer.GetTokenText(), "'it''s'");
}

TEST(Strings, WithoutDoubledQuotesTwoQuotesAreTwoStrings) {
  TLexerOver<TLexer> L("'a''b'");
  // Assigning drops loDoubledQuote, which a new lexer has set, so the second quote closes the
  // string and the third opens another.
  L.Lexer.Options = loStrings;
  EXPECT_EQ(KindsAndTexts(L.Lexer), "8['a'] 8['b']");
}

TEST(Strings, TheQuoteCharacterIsConfigurable) {
  TLexerOver<TLexer> L("\"a'b\"");
  L.Lexer.QuoteChar = '"';
  EXPECT_EQ(L.Lexer.Scan(), lkString);
  EXPECT_EQ(L.Lexer.GetTokenValue(), "a'b");
}

TEST_P(Escapes, DecodeToTheirByte) {
  EXPECT_EQ(ValueOf(loEscapes, GetParam().Input), GetParam().Value) << GetParam().Input;
}

// Here \n gives a carriage return and \r a line feed, and the letters work in either case. Hex
// takes as many digits as follow and keeps the low byte: \x141 is 321, and 321 % 256 is 65, "A".
// Octal \777 is 511 and gives 255, while \0x is a zero byte and an 'x'. Other characters, such as
// 'q', '8' or a quote, stand for themselves with their case kept.
INSTANTIATE_TEST_SUITE_P(Strings, Escapes,
                         ::testing::Values(EscapeCase{R"('\n\r\t\s\e\b')", "\r\n\t \x1b\b"},
                                           EscapeCase{R"('\N\T')", "\r\t"},
                                           EscapeCase{R"('\x41\X4a')", "AJ"},
                                           EscapeCase{R"('\x141')", "A"},
                                           EscapeCase{R"('\101\0x')", std::string("A\0x", 3)},
                                           EscapeCase{R"('\777')", "\xff"},
                                           EscapeCase{R"('\q\8\\\'')", "q8\\'"},
                                           EscapeCase{R"('\Q')", "Q"}));

TEST(Strings, HexEscapeWithoutDigitsRaises) {
  EXPECT_EQ(MessageOf<EBaseDigits>([] { ValueOf(loEscapes, R"('\xg')"); }),
            "Bad character for radix in string constant");
}

TEST(Strings, WithoutEscapesABackslashIsText) {
  EXPECT_EQ(ValueOf(0, R"('a\n')"), "a\\n");
}

TEST(Strings, ContinuationJoinsTheNextLineWithoutItsLeadingBlanks) {
  EXPECT_EQ(ValueOf(loContinuation, "'abc\\\r\n   def'"), "abcdef");
  // Blanks after the backslash, both line ends and the blanks that follow are dropped. The second
  // backslash ends the skipping, so the blank after it stays in the value.
  EXPECT_EQ(ValueOf(loContinuation, "'abc\\  \n\n  \\ def'"), "abc def");
  EXPECT_EQ(ValueOf(loContinuation | loEscapes, "'a\\tb\\\r\n c'"), "a\tbc");
  // No line end follows this backslash, so it is kept as text.
  EXPECT_EQ(ValueOf(loContinuation, "'a\\b'"), "a\\b");
}

TEST(Strings, ContinuationCharacterIsConfigurable) {
  TLexerOver<TLexer> L("'ab&\r\ncd'");
  // Adds to the initial options instead of replacing them, so strings stay switched on.
  L.Lexer.Options |= loContinuation;
  L.Lexer.ContinuationChar = '&';
  EXPECT_EQ(L.Lexer.Scan(), lkString);
  EXPECT_EQ(L.Lexer.GetTokenValue(), "abcd");
}

TEST(Strings, ALineEndOrTheEndOfInputBeforeTheClosingQuoteRaises) {
  const std::string Eol = "End of line within string constant";
  const std::string Eof = "End of file within string constant";
  // In the last input the two quotes stand for one, so the string is still open at the line end.
  for (const std::string Input : {"'abc\r\n'", "'abc\n", "'\r\n'", "'a''\n'"})
    EXPECT_EQ(MessageOf<EEOLString>([&] { ValueOf(loDoubledQuote, Input); }), Eol) << Show(Input);
  // The last two inputs end right after a backslash and after a continued line. Continuation gets
  // past the line end there, so the end of input is what raises.
  for (const std::string Input : {"'abc", "'", "'a\\", "'a\\\r\n"})
    EXPECT_EQ(MessageOf<EEOFString>([&] { ValueOf(loEscapes | loContinuation, Input); }), Eof)
        << Show(Input);
}

TEST(Strings, ZeroBytesStayInTheValueButEndTheText) {
  // The length is given because the literal holds a zero byte. The value keeps its three bytes,
  // while the text stops before the zero.
  TLexerOver<TLexer> L(std::string("'a\0b'", 5));
  EXPECT_EQ(L.Lexer.Scan(), lkString);
  EXPECT_EQ(L.Lexer.GetTokenValue(), std::string("a\0b", 3));
  EXPECT_EQ(L.Lexer.GetTokenText(), "'a");
}
