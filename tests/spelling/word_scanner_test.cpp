// The words the scanner hands to a dictionary, and the ones its rules pass over.
#include "spelling/word_scanner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvik {
namespace {

// The words of Text, all of it prose.
std::vector<std::string> Words(const std::string& Text, const TSpellSkipRules& Rules = {},
                               TWordEncoding Encoding = TWordEncoding::Windows1252) {
  const std::vector<std::uint8_t> Values(Text.size(), 1);
  std::vector<TWordSpan> Spans;
  FindProseWords(Text.data(), Values.data(), static_cast<std::int32_t>(Text.size()), {1}, Encoding,
                 Rules, Spans);
  std::vector<std::string> Result;
  for (const TWordSpan& Span : Spans) Result.push_back(Text.substr(Span.Start, Span.Length));
  return Result;
}

using TList = std::vector<std::string>;

TEST(WordScanner, SplitsProseIntoWords) {
  const struct {
    std::string Text;
    TList Expected;
  } Cases[] = {
      {"the quick brown fox", {"the", "quick", "brown", "fox"}},
      {"  (well-known), \"quoted\"; end.", {"well", "known", "quoted", "end"}},
      {"don't stop the dogs' bark", {"don't", "stop", "the", "dogs", "bark"}},
      {"'quoted' words", {"quoted", "words"}},
      {"a I x", {}},
      {"caf\xE9 na\xEFve \x8A"
       "evi",
       {"caf\xE9", "na\xEFve",
        "\x8A"
        "evi"}},
      {"left\xA0right\tand\r\nmore", {"left", "right", "and", "more"}},
      {"", {}},
  };
  for (const auto& Case : Cases) EXPECT_EQ(Words(Case.Text), Case.Expected) << Case.Text;
}

TEST(WordScanner, SkipRulesPassOverTheirWords) {
  const std::string Text = "See mp3 and HTML at https://ex.org/page or www.ex.org, mail "
                           "ann@ex.org, read /usr/share, call camelCase snake_case obj.member.";
  EXPECT_EQ(Words(Text), (TList{"See", "and", "at", "or", "mail", "read", "call"}));

  TSpellSkipRules None;
  None.Digits = None.AllCapitals = None.Urls = None.Addresses = None.Identifiers = false;
  const TList All = Words("mp3 HTML ann@ex.org camelCase snake_case", None);
  EXPECT_EQ(All, (TList{"mp3", "HTML", "ann", "ex", "org", "camelCase", "snake", "case"}));

  TSpellSkipRules OnlyCapitals = None;
  OnlyCapitals.AllCapitals = true;
  EXPECT_EQ(Words("TODO Fix IT now", OnlyCapitals), (TList{"Fix", "now"}));
}

TEST(WordScanner, TakesOnlyProseCharacters) {
  // "begin" is a keyword (value 7); the comment's words (value 5) count, the braces are not
  // letters; a word cut by a change of value is two pieces of which only prose counts.
  const std::string Text = "begin { a quikc note }writeln";
  std::vector<std::uint8_t> Values(Text.size(), 7);
  for (std::size_t I = 6; I < 22; ++I) Values[I] = 5;
  std::vector<TWordSpan> Spans;
  FindProseWords(Text.data(), Values.data(), static_cast<std::int32_t>(Text.size()), {5},
                 TWordEncoding::Windows1252, {}, Spans);
  EXPECT_EQ(Spans, (std::vector<TWordSpan>{{10, 5}, {16, 4}}));
}

TEST(WordScanner, ReadsUtf8Characters) {
  const TList Expected{"caf\xC3\xA9", "don\xE2\x80\x99t", "\xD0\xBC\xD0\xB8\xD1\x80"};
  EXPECT_EQ(Words("caf\xC3\xA9 \xE2\x80\x94 don\xE2\x80\x99t \xD0\xBC\xD0\xB8\xD1\x80", {},
                  TWordEncoding::UTF8),
            Expected);
  // A word of capitals in Cyrillic is skipped as one in Latin letters is.
  EXPECT_EQ(Words("\xD0\x9C\xD0\x98\xD0\xA0", {}, TWordEncoding::UTF8), TList{});
  // Broken sequences are no letters and never read past the text.
  EXPECT_EQ(Words("ab\xC3", {}, TWordEncoding::UTF8), TList{"ab"});
  EXPECT_EQ(Words("ab\xE2\x80zz", {}, TWordEncoding::UTF8), (TList{"ab", "zz"}));
}

} // namespace
} // namespace orvik
