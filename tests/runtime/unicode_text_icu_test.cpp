// Characters of UTF-8 text with ICU's properties: grapheme clusters, cells, word characters
// and case folding; the clusters are checked against ICU's own break iterator.
#include "runtime/unicode_properties.h"
#include "runtime/unicode_text.h"
#include "runtime/utf8.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <unicode/ubrk.h>
#include <unicode/utext.h>
#include <vector>

using namespace orvik;

namespace {

// Checks how UTF-8 text is cut into user-visible characters, first against a table of known
// clusters and then against ICU's break iterator on random text. ForwardBoundaries walks a text
// with NextCharacterBoundary, and its offsets are the reference for the backward step and the
// query at any byte. Ill-formed bytes are characters of their own, so the random test gives ICU
// only the well-formed runs and adds those bytes to the expected result itself. Word characters
// and case folding are checked separately.
std::vector<std::size_t> ForwardBoundaries(std::string_view Text) {
  std::vector<std::size_t> Boundaries{0};
  // This ends only because each step moves forward; a boundary equal to Pos would loop forever.
  for (std::size_t Pos = 0; Pos < Text.size();)
    Boundaries.push_back(Pos = NextCharacterBoundary(Text, Pos));
  return Boundaries;
}

// Boundaries are byte offsets including 0 and the text's size, so Cells has one entry fewer. "e",
// a two-byte accent and "x" give 0, 3, 4 and two cell counts.
struct TClusterCase {
  const char* Name;
  std::string Text;
  std::vector<std::size_t> Boundaries;
  std::vector<int> Cells;
};

// Five regional indicators of four bytes each pair up from the left: 0 to 8, 8 to 16, and the
// fifth alone from 16 to 20, still two cells wide.
const TClusterCase ClusterCases[] = {
    {"e and a combining acute", "e\xCC\x81x", {0, 3, 4}, {1, 1}},
    {"a combining mark after ASCII at the end", "ab\xCC\x81", {0, 1, 4}, {1, 1}},
    {"CR LF is one character", "a\r\nb", {0, 1, 3, 4}, {1, 1, 1}},
    {"wide CJK and full-width", "\xE4\xB8\xAD\xEF\xBC\xA1", {0, 3, 6}, {2, 2}},
    {"emoji, and a heart made emoji by its selector",
     "\xF0\x9F\x98\x80\xE2\x9D\xA4\xEF\xB8\x8F",
     {0, 4, 10},
     {2, 2}},
    {"a family joined by ZWJ", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", {0, 11}, {2}},
    {"a ZWJ after a letter joins no emoji", "a\xE2\x80\x8D\xF0\x9F\x98\x80", {0, 4, 8}, {1, 2}},
    {"flags pair their regional indicators",
     "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA\xF0\x9F\x87\xAB",
     {0, 8, 16, 20},
     {2, 2, 2}},
    {"Hangul jamo make one syllable", "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8", {0, 9}, {2}},
    {"ill-formed bytes stand alone, even before a mark",
     "\xE9\xCC\x81"
     "a\xE4\xB8",
     {0, 1, 3, 4, 5, 6},
     {1, 1, 1, 1, 1}},
    {"a lone combining mark takes a cell", "\xCC\x81", {0, 2}, {1}},
    {"Devanagari with a spacing mark", "\xE0\xA4\x95\xE0\xA4\xBF", {0, 6}, {1}},
};

TEST(GraphemeClusters, BoundariesAndCells) {
  for (const TClusterCase& Case : ClusterCases) {
    SCOPED_TRACE(Case.Name);
    const std::string_view Text = Case.Text;
    const auto Boundaries = ForwardBoundaries(Text);
    EXPECT_EQ(Boundaries, Case.Boundaries);
    std::vector<int> Cells;
    for (std::size_t K = 0; K + 1 < Boundaries.size(); ++K)
      Cells.push_back(CharacterCells(Text, Boundaries[K], Boundaries[K + 1]));
    EXPECT_EQ(Cells, Case.Cells);
    // Stepping back from each boundary has to land on the one before, so moving left retraces
    // moving right.
    for (std::size_t K = 1; K < Boundaries.size(); ++K)
      EXPECT_EQ(PreviousCharacterBoundary(Text, Boundaries[K]), Boundaries[K - 1]);
    std::size_t Start = 0;
    for (std::size_t Pos = 0; Pos <= Text.size(); ++Pos) {
      const bool Boundary =
          std::find(Boundaries.begin(), Boundaries.end(), Pos) != Boundaries.end();
      // Start remains at the last boundary passed. In "e" with its accent, offsets 1 and 2 lie
      // inside the character, so CharacterStartAt must answer 0 for both.
      if (Boundary) Start = Pos;
      EXPECT_EQ(IsCharacterBoundary(Text, Pos), Boundary) << "at " << Pos;
      EXPECT_EQ(CharacterStartAt(Text, Pos), Start) << "at " << Pos;
    }
  }
}

TEST(UnicodeProperties, WordCharactersAndFolding) {
  EXPECT_TRUE(HasUnicodeProperties());
  for (const char32_t Word : {U'g', U'ß', U'名', U'٣', U'_', U'\u0301', U'Ω'})
    EXPECT_TRUE(IsUnicodeWordChar(Word)) << std::hex << static_cast<unsigned>(Word);
  for (const char32_t Other : {U'-', U' ', U'→', U'。', U'\U0001F600'})
    EXPECT_FALSE(IsUnicodeWordChar(Other)) << std::hex << static_cast<unsigned>(Other);
  // Folding maps one code point to one code point, so U'ß' stays itself rather than becoming "ss".
  // Both the capital and the final sigma go to U'σ', and the Kelvin sign U+212A goes to a plain k.
  const std::pair<char32_t, char32_t> Folds[] = {
      {U'A', U'a'}, {U'Σ', U'σ'},      {U'ς', U'σ'},
      {U'Ä', U'ä'}, {U'\u212A', U'k'}, {U'Ж', U'ж'},
      {U'ß', U'ß'}, {U'中', U'中'},    {U'\U00010400', U'\U00010428'}};
  for (const auto& [From, To] : Folds)
    EXPECT_EQ(static_cast<unsigned>(SimpleCaseFold(From)), static_cast<unsigned>(To))
        << std::hex << static_cast<unsigned>(From);
}

// ICU's character break iterator over a text with no ill-formed bytes.
std::vector<std::size_t> IcuBoundaries(std::string_view Text) {
  // ICU calls do nothing once Status holds a failure, so a single check after the three calls
  // covers them.
  UErrorCode Status = U_ZERO_ERROR;
  std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> Breaks(
      ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &Status), ubrk_close);
  UText Source = UTEXT_INITIALIZER;
  utext_openUTF8(&Source, Text.data(), static_cast<int64_t>(Text.size()), &Status);
  ubrk_setUText(Breaks.get(), &Source, &Status);
  EXPECT_TRUE(U_SUCCESS(Status));
  std::vector<std::size_t> Boundaries;
  // Offsets are bytes because the UText was opened over UTF-8. An empty text still yields 0, which
  // the random test relies on for empty runs.
  for (int32_t At = ubrk_first(Breaks.get()); At != UBRK_DONE; At = ubrk_next(Breaks.get()))
    Boundaries.push_back(static_cast<std::size_t>(At));
  utext_close(&Source);
  return Boundaries;
}

// Random text of the code points the rules treat apart, with bytes between them that never
// belong to a sequence.
TEST(GraphemeClusters, RandomTextAsIcuBreaksIt) {
  const char32_t Alphabet[] = {U'a',      U' ',          U'\r',         U'\n',         U'\t',
                               U'é',      U'\u0301',     U'\u0308',     U'\u200D',     U'\u200B',
                               U'中',     U'\U0001F600', U'\U0001F469', U'\U0001F3FB', U'\u2764',
                               U'\uFE0F', U'\U0001F1EB', U'\U0001F1F7', U'\u1100',     U'\u1161',
                               U'\u11A8', U'\uAC00',     U'\uAC01',     U'\u0915',     U'\u093F',
                               U'\u094D', U'\u0600',     U'\u0E33'};
  // The fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 Random(34);
  for (int Round = 0; Round < 3000; ++Round) {
    // Runs holds the well-formed stretches; each invalid byte closes one and opens the next,
    // possibly empty, so there is one run more than invalid bytes.
    std::vector<std::string> Runs(1);
    std::string Text;
    const int Length = 1 + static_cast<int>(Random() % 12);
    for (int K = 0; K < Length; ++K) {
      if (Random() % 10 == 0) {
        // C0, F5 and FF cannot occur in UTF-8, and 80 only continues a sequence; it follows
        // complete ones here, so it stands alone too.
        const char Invalid = static_cast<char>("\x80\xC0\xFF\xF5"[Random() % 4]);
        Text += Invalid;
        Runs.emplace_back();
        continue;
      }
      std::string Bytes;
      AppendUtf8(Bytes, Alphabet[Random() % std::size(Alphabet)]);
      Text += Bytes;
      Runs.back() += Bytes;
    }
    std::vector<std::size_t> Expected;
    std::size_t Offset = 0;
    for (std::size_t R = 0; R < Runs.size(); ++R) {
      // A run's first boundary repeats the end of the byte before it and is skipped. For "a", FF,
      // "é" the first run gives 0 and 1, the invalid byte ends at 2, and the second run gives 2
      // again and then 4, making 0, 1, 2, 4.
      for (const std::size_t At : IcuBoundaries(Runs[R]))
        if (Expected.empty() || Expected.back() != Offset + At) Expected.push_back(Offset + At);
      Offset += Runs[R].size();
      // Steps over the invalid byte between two runs and records its end as a boundary.
      if (R + 1 < Runs.size()) Expected.push_back(++Offset);
    }
    if (Expected.empty()) Expected.push_back(0);
    SCOPED_TRACE(testing::PrintToString(Text));
    // ASSERT stops at the first bad text instead of reporting up to 3000 rounds; the trace prints
    // that text.
    ASSERT_EQ(ForwardBoundaries(Text), Expected);
    for (std::size_t K = 1; K < Expected.size(); ++K)
      ASSERT_EQ(PreviousCharacterBoundary(Text, Expected[K]), Expected[K - 1]);
    for (std::size_t Pos = 0; Pos <= Text.size(); ++Pos)
      ASSERT_EQ(IsCharacterBoundary(Text, Pos),
                std::find(Expected.begin(), Expected.end(), Pos) != Expected.end())
          << "at " << Pos;
  }
}

} // namespace
