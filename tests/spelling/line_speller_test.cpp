// A line's misspelled words through a checker, in the document's encoding and the checker's.
#include "spelling/line_speller.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace orvik {
namespace {

// A checker that knows a fixed set of words and counts its look-ups.
class TWordSetChecker final : public TSpellChecker {
public:
  explicit TWordSetChecker(TWordEncoding Encoding) : FEncoding(Encoding) {}
  TWordEncoding Encoding() const override { return FEncoding; }
  std::string Language() const override { return "xx_XX"; }
  bool Check(std::string_view Word) override {
    ++LookUps;
    Asked.emplace_back(Word);
    return Known.count(std::string(Word)) != 0;
  }
  std::vector<std::string> Suggest(std::string_view) override { return Suggestions; }
  void Accept(std::string_view Word) override { Known.emplace(Word); }

  std::set<std::string> Known;
  std::vector<std::string> Suggestions;
  std::vector<std::string> Asked;
  int LookUps = 0;

private:
  TWordEncoding FEncoding;
};

std::vector<TWordSpan> Check(TLineSpeller& Speller, const std::string& Text) {
  const std::vector<std::uint8_t> Values(Text.size(), 0);
  std::vector<TWordSpan> Found;
  Speller.CheckLine(Text.data(), Values.data(), static_cast<std::int32_t>(Text.size()), {0}, 100,
                    Found);
  return Found;
}

TEST(LineSpeller, MarksUnknownWordsAndLooksEachUpOnce) {
  TWordSetChecker Checker(TWordEncoding::UTF8);
  Checker.Known = {"the", "fox"};
  TLineSpeller Speller;
  EXPECT_TRUE(Check(Speller, "teh fox").empty()) << "no checker, nothing checked";
  Speller.SetChecker(&Checker);
  EXPECT_EQ(Check(Speller, "teh fox teh the"), (std::vector<TWordSpan>{{100, 3}, {108, 3}}));
  EXPECT_EQ(Checker.LookUps, 3);
  // An accepted word is no longer marked, though it was seen before.
  Speller.Accept("teh");
  EXPECT_TRUE(Check(Speller, "teh fox").empty());
}

TEST(LineSpeller, ConvertsWordsBetweenTheEncodings) {
  TWordSetChecker Checker(TWordEncoding::UTF8);
  Checker.Known = {"caf\xC3\xA9"};
  Checker.Suggestions = {"caf\xC3\xA9",
                         "\xE2\x82\xAC"
                         "uro",
                         "\xD0\xBC\xD0\xB8\xD1\x80"};
  TLineSpeller Speller;
  Speller.SetChecker(&Checker);
  // The Windows-1252 document's bytes reach the checker as UTF-8.
  EXPECT_TRUE(Check(Speller, "caf\xE9").empty());
  EXPECT_EQ(Checker.Asked.back(), "caf\xC3\xA9");
  // Suggestions come back in the document's encoding; one it cannot hold is left out.
  EXPECT_EQ(Speller.Suggestions("cafe"), (std::vector<std::string>{"caf\xE9", "\x80uro"}));
  Speller.SetDocumentEncoding(TWordEncoding::UTF8);
  EXPECT_EQ(Speller.Suggestions("cafe").size(), 3u);

  // A dictionary in Latin-1 cannot write the letter oe: such a word is not its to judge.
  TWordSetChecker Latin(TWordEncoding::Latin1);
  Speller.SetChecker(&Latin);
  EXPECT_TRUE(Check(Speller, "\xC5\x93uvre").empty());
  EXPECT_EQ(Check(Speller, "caf\xC3\xA9"), (std::vector<TWordSpan>{{100, 5}}));
  EXPECT_EQ(Latin.Asked, std::vector<std::string>{"caf\xE9"});
}

TEST(WordEncoding, ConvertsAndRefuses) {
  std::string Out;
  const struct {
    std::string Word;
    TWordEncoding From, To;
    bool Converts;
    std::string Expected;
  } Cases[] = {
      {"caf\xE9 \x80", TWordEncoding::Windows1252, TWordEncoding::UTF8, true,
       "caf\xC3\xA9 \xE2\x82\xAC"},
      {"\xC5\x93uvre", TWordEncoding::UTF8, TWordEncoding::Windows1252, true, "\x9Cuvre"},
      {"\xC5\x93uvre", TWordEncoding::UTF8, TWordEncoding::Latin1, false, ""},
      {"\x9C", TWordEncoding::Windows1252, TWordEncoding::Latin1, false, ""},
      {"\xF0\x9F\x98\x80", TWordEncoding::UTF8, TWordEncoding::UTF8, true, "\xF0\x9F\x98\x80"},
      {"\xC3", TWordEncoding::UTF8, TWordEncoding::UTF8, false, ""},
      {"\xC0\x80", TWordEncoding::UTF8, TWordEncoding::Latin1, false, ""},
      {"\xED\xA0\x80", TWordEncoding::UTF8, TWordEncoding::UTF8, false, ""},
      {"\xE9", TWordEncoding::Latin1, TWordEncoding::UTF8, true, "\xC3\xA9"},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(ConvertWord(Case.Word, Case.From, Case.To, Out), Case.Converts) << Case.Word;
    if (Case.Converts) {
      EXPECT_EQ(Out, Case.Expected) << Case.Word;
    }
  }
  EXPECT_EQ(WordEncodingNamed("ISO8859-1"), TWordEncoding::Latin1);
  EXPECT_EQ(WordEncodingNamed("utf-8"), TWordEncoding::UTF8);
  EXPECT_EQ(WordEncodingNamed("CP1252"), TWordEncoding::Windows1252);
  EXPECT_EQ(WordEncodingNamed("ISO8859-2"), std::nullopt);
}

} // namespace
} // namespace orvik
