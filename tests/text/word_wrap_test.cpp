// PieceLength and LayOutParagraph: where a line is cut at a width, and when a paragraph stays
// whole.
#include "text/line_node.h"
#include "text/word_wrap.h"
#include "wrap_reference.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace orvik::testing {
namespace {

std::vector<std::string> Pieces(const std::string& Paragraph, const TWrapLayout& Layout) {
  std::vector<std::int32_t> Lengths;
  LayOutParagraph(Paragraph.data(), static_cast<std::int32_t>(Paragraph.size()),
                  Paragraph.find('\t') != std::string::npos, Layout, Lengths);
  std::vector<std::string> Result;
  std::size_t At = 0;
  for (std::int32_t Length : Lengths) {
    Result.push_back(Paragraph.substr(At, static_cast<std::size_t>(Length)));
    At += static_cast<std::size_t>(Length);
  }
  return Result;
}

TWrapLayout Wrapping(std::int32_t Width, std::int32_t TabDefault = 4) {
  TWrapLayout Layout;
  Layout.Wrap = true;
  Layout.Width = Width;
  Layout.Tabs.TabDefault = TabDefault;
  return Layout;
}

// The rule that cuts lines into rows, with tab stops every 4 columns.
TEST(WordWrap, PiecesEndAfterBlanksOrAtTheWidth) {
  struct Case {
    const char* Text;
    std::int32_t Offset;
    std::int32_t Width;
    std::int32_t Length;
  };
  const Case Cases[] = {
      {"aaaa bbbb", 0, 20, 9},       // the rest fits
      {"aaaa bbbb cccc", 0, 12, 10}, // after the blank that follows the last fitting word
      {"aaaa    bbbb", 0, 6, 8},     // a run of blanks crossing the width stays whole
      {"abcdefghij", 0, 4, 4},       // a word longer than the width is cut
      {"abcdefghij", 8, 4, 2},       // the last piece
      {"ab cd\r", 0, 5, 6},          // a final CR takes no column
      {"ab cd e\r", 0, 5, 3},        // the blanks after the word that fits
      {"abc  \r", 0, 4, 6},          // those blanks, the CR among them
      {"abcdef", 0, 0, 1},           // no width still makes progress
      {"a\tb\tccccc dd", 0, 12, 4},  // tabs: within 12 - 4 columns, after the last blank
      {"ab cd\tef", 0, 12, 6},       // tabs: after the tab that reaches the limit
      {"\t\t\t\tx", 0, 6, 2},        // tabs: the blank at the limit is taken along
      {"\tabcdefgh", 0, 3, 1},       // tabs: a width below the tab step
  };
  for (const Case& C : Cases) {
    const std::string Text = C.Text;
    const bool Tabs = Text.find('\t') != std::string::npos;
    EXPECT_EQ(PieceLength(Text.c_str(), static_cast<std::int32_t>(Text.size()), C.Offset, C.Width,
                          Tabs, TTabRule{4, {}}),
              C.Length)
        << C.Text << " at " << C.Offset << " width " << C.Width;
  }
}

TEST(WordWrap, CutsAfterBlanksAtTheWidth) {
  const std::string A20(20, 'a');
  struct Case {
    const char* Name;
    std::string Paragraph;
    std::int32_t Width;
    std::vector<std::string> Expected;
  };
  const Case Cases[] = {
      {"a line that fits", "short line\r", 20, {"short line\r"}},
      {"exactly the width, its break not counted", A20 + "\r", 20, {A20 + "\r"}},
      {"after the last blank that fits",
       "one two three four five six",
       20,
       {"one two three four ", "five six"}},
      {"a word longer than the width is cut",
       std::string(45, 'w'),
       20,
       {std::string(20, 'w'), std::string(20, 'w'), std::string(5, 'w')}},
      {"blanks across the width stay with their piece",
       std::string(18, 'a') + "       bbbb\r",
       20,
       {std::string(18, 'a') + "       ", "bbbb\r"}},
      {"blanks up to the break end the line",
       std::string(18, 'a') + "      \r",
       20,
       {std::string(18, 'a') + "      \r"}},
      {"a cut word leaves the break with its end", A20 + "a\r", 20, {A20, "a\r"}},
      {"a width below twenty wraps at twenty",
       "abcdefghij klmnopqrst uvw",
       5,
       {"abcdefghij ", "klmnopqrst uvw"}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(Pieces(C.Paragraph, Wrapping(C.Width)), C.Expected);
  }
}

TEST(WordWrap, LinesWithTabsStopATabDistanceShortOfTheWidth) {
  // Width 20, tab distance 4: a piece takes the characters that start before column 16.
  EXPECT_EQ(Pieces("\tone two three four five\r", Wrapping(20)),
            (std::vector<std::string>{"\tone two ", "three four five\r"}));
  // Explicit stops count from the start of each piece, where it is drawn.
  TWrapLayout Stops = Wrapping(20);
  Stops.Tabs.NextTabStop = [](std::int32_t Column) { return Column < 10 ? 10 : Column + 1; };
  EXPECT_EQ(Pieces("ab\tcd efgh ijkl\tmn opq rst", Stops),
            (std::vector<std::string>{"ab\tcd ", "efgh ijkl\tmn opq ", "rst"}));
  // A tab distance as wide as the width still moves on, a character at a time.
  const std::vector<std::string> Narrow = Pieces("\txxx yyy", Wrapping(20, 40));
  EXPECT_EQ(Narrow, (std::vector<std::string>{"\t", "x", "x", "x ", "y", "y", "y"}));
}

TEST(WordWrap, ParagraphsKeptWholeAreOneNodeOrSegments) {
  TWrapLayout Off;
  const std::string Long(3000, 'x');
  EXPECT_EQ(Pieces(Long + "\r", Off), (std::vector<std::string>{Long + "\r"}));
  // Beyond what one node holds, the text store's segments.
  const std::vector<std::string> Huge = Pieces(std::string(70000, 'x'), Off);
  ASSERT_EQ(Huge.size(), 35u);
  EXPECT_EQ(Huge.front().size(), 2049u);
  EXPECT_EQ(Huge.back().size(), 70000u - 34 * 2049);

  TWrapLayout Override = Wrapping(20);
  Override.UseOverride = true;
  Override.Override.set('>');
  const std::string Quote = "> " + std::string(100, 'q') + "\r";
  std::vector<std::int32_t> Lengths;
  EXPECT_FALSE(LayOutParagraph(Quote.data(), static_cast<std::int32_t>(Quote.size()), false,
                               Override, Lengths));
  EXPECT_EQ(Lengths, (std::vector<std::int32_t>{static_cast<std::int32_t>(Quote.size())}));
  EXPECT_EQ(Pieces("a " + Quote, Override).size(), 6u);
}

TEST(WordWrap, ARunOfBlanksLongerThanANodeIsCut) {
  const std::string Blanks = "word" + std::string(70000, ' ') + "end";
  const std::vector<std::string> Got = Pieces(Blanks, Wrapping(20));
  ASSERT_GE(Got.size(), 2u);
  for (const std::string& Piece : Got) EXPECT_LE(Piece.size(), std::size_t{MaxNodeLength});
}

// Random paragraphs of words, blanks, tabs and long runs, cut as the plain reference cuts them.
TEST(WordWrap, RandomParagraphsAreCutAsTheReferenceCutsThem) {
  std::mt19937 Random(7);
  const auto Pick = [&](int Count) {
    return std::uniform_int_distribution<int>(0, Count - 1)(Random);
  };
  const std::string Parts[] = {
      "a", "word", " ", "  ", "\t", "x-y", std::string(30, 'l'), std::string(25, ' '), "\xE9t\xE9"};
  for (int Round = 0; Round < 3000; ++Round) {
    std::string Paragraph;
    for (int N = Pick(30); N >= 0; --N) Paragraph += Parts[Pick(9)];
    if (Pick(2)) Paragraph += '\r';
    TReferenceLayout Plain;
    Plain.Width = static_cast<std::size_t>(Pick(3) == 0 ? Pick(40) : 20 + Pick(40));
    Plain.TabDefault = static_cast<std::size_t>(1 + Pick(Pick(4) == 0 ? 60 : 8));
    if (Pick(3) == 0) Plain.TabStops = {3, 9, static_cast<std::size_t>(10 + Pick(40))};
    TWrapLayout Layout = Wrapping(static_cast<std::int32_t>(Plain.Width),
                                  static_cast<std::int32_t>(Plain.TabDefault));
    Layout.Tabs.NextTabStop = [&Plain](std::int32_t Column) {
      return static_cast<std::int32_t>(
          reference_detail::NextTab(Plain, static_cast<std::size_t>(Column)));
    };
    std::vector<std::string> Expected;
    for (const TReferencePiece& Piece : ReferenceWrap(Paragraph, Plain))
      Expected.push_back(Piece.Text);
    ASSERT_EQ(Pieces(Paragraph, Layout), Expected)
        << "width " << Plain.Width << ", tab " << Plain.TabDefault << ": " << Paragraph;
  }
}

} // namespace
} // namespace orvik::testing
