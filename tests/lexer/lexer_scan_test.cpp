// TLexer Scan: token kinds under the options, numbers, identifiers, radix prefixes, skipping.
#include "lexer/lexer_errors.h"
#include "lexer_test_support.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::lexer_test;

namespace {

struct ScanCase {
  std::uint32_t Options;
  std::string Input;
  std::string Expected;
};

// Nothing is skipped by default, unlike in a new lexer, so blanks appear in the expected text.
std::string ScanAll(std::uint32_t Options, const std::string& Input, const TKindSet& Skip = {}) {
  TLexerOver<TLexer> L(Input);
  L.Lexer.Options = Options;
  L.Lexer.SetSkipKinds(Skip);
  return KindsAndTexts(L.Lexer);
}

constexpr std::uint32_t WS = loWhiteSpace;

class ScanKinds : public ::testing::TestWithParam<ScanCase> {};

} // namespace

TEST_P(ScanKinds, GivesTheExpectedTokens) {
  const ScanCase& C = GetParam();
  EXPECT_EQ(ScanAll(C.Options, C.Input), C.Expected) << Show(C.Input);
}

// Without loSpaceRuns each blank is a token of kind 5; with it a run is one token of kind 2, which
// may hold the byte 0xA0. CR LF and LF CR each make one line end, but two equal characters make
// two. Tabs and line ends fall back to kind 5 when their own option is off.
INSTANTIATE_TEST_SUITE_P(
    WhiteSpace, ScanKinds,
    ::testing::Values(ScanCase{WS, "  ", "5[ ] 5[ ]"},
                      ScanCase{WS | loSpaceRuns, "a \xa0  b", "0[a] 2[ \\xa0  ] 0[b]"},
                      ScanCase{WS | loNewLines, "\r\n\n\r\r\r\n",
                               "3[\\r\\n] 3[\\n\\r] 3[\\r] 3[\\r\\n]"},
                      ScanCase{WS, "\r\n", "5[\\r] 5[\\n]"},
                      ScanCase{WS | loTabs, "\t\t", "4[\\t] 4[\\t]"}, ScanCase{WS, "\t", "5[\\t]"},
                      ScanCase{WS | loControls, std::string("\x01\0", 2), "10[\\x01] 10[\\x00]"},
                      ScanCase{WS, "\x1f", "5[\\x1f]"}));

// Digits without a point or exponent are kind 6 even when just loReals is set. An exponent letter
// is taken without digits after it, as in "3e". With loIntegers alone, "1.5" falls into three
// tokens.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ScanKinds,
    ::testing::Values(ScanCase{WS | loIntegers, "123 4", "6[123] 5[ ] 6[4]"},
                      ScanCase{loIntegers, "1.5", "6[1] 0[.] 6[5]"},
                      ScanCase{loReals, "1.5e3 2.", "7[1.5e3] 0[2] 0[.]"},
                      ScanCase{WS | loReals, "2. 3e 4E+5 6.7e-8 9",
                               "7[2.] 5[ ] 7[3e] 5[ ] 7[4E+5] 5[ ] 7[6.7e-8] 5[ ] 6[9]"},
                      ScanCase{loReals, "42x", "6[42] 0[x]"}, ScanCase{0, "12", "0[1] 0[2]"}));

// The byte 0xE9 is a letter in Latin-1 but not here: it neither starts nor continues an
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, ScanKinds,
    ::testing::Values(ScanCase{WS | loIdentifiers, "_a1 b", "1[_a1] 5[ ] 1[b]"},
                      ScanCase{loIdentifiers, "9a", "0[9] 1[a]"}, ScanCase{0, "ab", "0[a] 0[b]"},
                      ScanCase{loIdentifiers, "\xe9t\xe9", "0[\\xe9] 1[t] 0[\\xe9]"}));

TEST(Scan, InitialSettingsSkipBlanksAndReturnLineEnds) {
  TLexerOver<TLexer> L("alpha  beta\r\n'x'");
  // The helper stops at the end of input without listing it, so the last kind is checked
  // separately.
  EXPECT_EQ(KindsAndTexts(L.Lexer), "1[alpha] 1[beta] 3[\\r\\n] 8['x']");
  EXPECT_EQ(L.Lexer.LastKind, lkEndOfInput);
}

TEST(Scan, AByteOf255EndsTheInput) {
  EXPECT_EQ(ScanAll(loIdentifiers, "a\xff"
                                   "b"),
            "1[a]");
}

TEST(Scan, EndOfInputIsReturnedAgainAndEvenWhenInTheSkipKinds) {
  TLexerOver<TLexer> L("");
  // Skipping the end would leave Scan with nothing to stop at, so it is returned although the set
  // names it.
  L.Lexer.SetSkipKinds(KindSetOf({lkEndOfInput}));
  EXPECT_EQ(L.Lexer.Scan(), lkEndOfInput);
  EXPECT_EQ(L.Lexer.Scan(), lkEndOfInput);
}

TEST(Scan, WithoutWhiteSpaceABlankStartsTheNextToken) {
  auto Run = [](const std::string& Input) {
    TLexerOver<TLexer> L(Input);
    // With loWhiteSpace off a blank is no token of its own. A keyword keeps it in its text, an
    // identifier's text starts at its first letter, and a blank alone gives kind 0 with empty
    // text.
    L.Lexer.Options = loIdentifiers;
    L.Lexer.SetSkipKinds({});
    L.Lexer.AddKeyword(30, "if", 1, 1);
    return KindsAndTexts(L.Lexer);
  };
  EXPECT_EQ(Run(" if"), "30[ if]");
  EXPECT_EQ(Run(" abc"), "1[abc]");
  EXPECT_EQ(Run(" 5"), "0[5]");
  EXPECT_EQ(Run(" "), "0[]");
}

TEST(Scan, RadixPrefixStartsANumberInItsRadix) {
  TLexerOver<TLexer> L("$1fG $ %102");
  L.Lexer.Options = loRadixPrefixes | loIdentifiers | loWhiteSpace;
  // In this table the code is the radix itself. "$1f" stops at 'G' and "%10" at '2', which are no
  // digits in their radix, and a prefix without digits is still a number token.
  L.Lexer.AddTableEntry(TLexer::RadixTable, 16, 1, 0, "$");
  L.Lexer.AddTableEntry(TLexer::RadixTable, 2, 1, 0, "%");
  EXPECT_EQ(KindsAndTexts(L.Lexer), "6[$1f] 1[G] 6[$] 6[%10] 0[2]");
}

namespace {
struct CharValues : ::testing::Test {
  std::unique_ptr<TLexerOver<TLexer>> L;
  // The fixture owns the lexer, so the reference stays usable after the return, but just until the
  // next call replaces it.
  TLexer& Over(const std::string& Input) {
    L = std::make_unique<TLexerOver<TLexer>>(Input);
    L->Lexer.Options = loCharValues | loRadixPrefixes | loWhiteSpace;
    L->Lexer.CharPrefix = '#';
    L->Lexer.AddTableEntry(TLexer::RadixTable, 16, 1, 0, "$");
    L->Lexer.AddTableEntry(TLexer::RadixTable, 2, 1, 0, "%");
    return L->Lexer;
  }
};
} // namespace

TEST_F(CharValues, DigitsAfterThePrefixAreTheTokensOwnText) {
  TLexer& Lexer = Over("#65");
  EXPECT_EQ(Lexer.Scan(), lkCharValue);
  // Decimal digits are not converted: the value stays "#65" and does not become "A".
  EXPECT_FALSE(Lexer.HasValue);
  EXPECT_EQ(Lexer.GetTokenValue(), "#65");
}

TEST_F(CharValues, RadixDigitsGiveOneByteModulo256) {
  struct Case {
    std::string Input;
    std::string Value;
  };
  // 0x1FF is 511, and 511 % 256 is 255. 0x100 leaves 0, a string of one zero byte, which must be
  // built with its length because a literal would end there.
  for (const Case& C : {Case{"#$41", "A"}, Case{"#%1000010", "B"}, Case{"#$1FF", "\xff"},
                        Case{"#$100", std::string(1, '\0')}}) {
    TLexer& Lexer = Over(C.Input);
    EXPECT_EQ(Lexer.Scan(), lkCharValue) << C.Input;
    EXPECT_TRUE(Lexer.HasValue);
    EXPECT_EQ(Lexer.GetTokenValue(), C.Value) << C.Input;
    EXPECT_EQ(Lexer.Scan(), lkEndOfInput) << C.Input;
  }
}

TEST_F(CharValues, MissingDigitsRaise) {
  EXPECT_EQ(MessageOf<EBaseDigits>([&] { Over("#$G").Scan(); }),
            "Bad character for radix in string constant");
  // '2' is a digit but not a binary one, so it is refused like the 'G' above. The "#x" below has
  // neither digit nor radix prefix and raises a different exception.
  EXPECT_EQ(MessageOf<EBaseDigits>([&] { Over("#%2").Scan(); }),
            "Bad character for radix in string constant");
  EXPECT_EQ(MessageOf<ECharValue>([&] { Over("#x").Scan(); }), "Character value expected after #");
}

TEST(Scan, LongTokensCrossTheBufferStepsAndTheInputWindow) {
  const std::string Word(5000, 'w');
  TLexerOver<TLexer> L(Word + " '" + std::string(3000, 's') + "'");
  EXPECT_EQ(L.Lexer.Scan(), lkIdentifier);
  EXPECT_EQ(L.Lexer.GetTokenText(), Word);
  EXPECT_EQ(L.Lexer.Scan(), lkString);
  EXPECT_EQ(L.Lexer.GetTokenValue(), std::string(3000, 's'));
}

TEST(Scan, SkippedKindsAreReadPastButAStringIsAlwaysReturned) {
  TLexerOver<TLexer> L("a 'b' c");
  // The set names strings too, yet 'b' is returned, while both identifiers and the blanks are
  // passed over.
  L.Lexer.SetSkipKinds(KindSetOf({lkIdentifier, lkWhiteSpace, lkString}));
  EXPECT_EQ(L.Lexer.Scan(), lkString);
  EXPECT_EQ(L.Lexer.Scan(), lkEndOfInput);
}
