// Painting a UTF-8 text: each character at its cells on the grid, wide characters on two,
// combining marks on their base's, ill-formed bytes as boxes of their own.
#include "paint_fixture.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// a, a CJK character, b, a tab, e with a combining acute, an ill-formed byte, x.
const std::string Line = "a\xE4\xB8\xAD"
                         "b\te\xCC\x81\xE9x";

TEST_F(PaintTest, Utf8CharactersTakeTheirCellsOnTheGrid) {
  Editor.SetCodePage(TTextEncoding::UTF8);
  Editor.SetText(Line + "\r\n\xE4\xB8\xAD\xE4\xB8\xAD" + "b");
  PaintPass();
  const std::string Row0 = Row(0, 12);
  EXPECT_EQ(Row0[0], 'a');
  EXPECT_EQ(Row0[1], '\xE4') << "a wide character's cell holds its first byte";
  EXPECT_EQ(Row0[2], ' ') << "and covers the next";
  EXPECT_EQ(Row0[3], 'b');
  EXPECT_EQ(Row0[8], 'e') << "the tab reaches the next stop in cells";
  EXPECT_EQ(Row0[9], '\xE9') << "the combining mark takes no cell, the stray byte one";
  EXPECT_EQ(Row0[10], 'x');
  EXPECT_EQ(Row(1, 5)[4], 'b');
  bool Found = false;
  for (const TCanvasCall& Call : Canvas.Calls()) {
    if (Call.Kind != ccTextOutUtf8 || Call.Text.find("\xE4\xB8\xAD") == std::string::npos) continue;
    const std::size_t At = Call.Text.find("\xE4\xB8\xAD");
    EXPECT_EQ(Call.Advances[At], 14);
    EXPECT_EQ(Call.Advances[At + 1], 0);
    Found = true;
  }
  EXPECT_TRUE(Found);
  struct TColumnCase {
    std::int32_t Offset;
    std::int32_t Column;
  };
  for (const TColumnCase Case : {TColumnCase{1, 1}, {4, 3}, {5, 4}, {6, 8}, {9, 9}, {10, 10}})
    EXPECT_EQ(Editor.ColumnOfOffset(Case.Offset), Case.Column) << "offset " << Case.Offset;
}

TEST_F(PaintTest, Windows1252TextStillPaintsAByteACell) {
  Editor.SetText(Line);
  PaintPass();
  EXPECT_EQ(Row(0, 4), "a\xE4\xB8\xAD");
  EXPECT_EQ(Canvas.CountCalls(ccTextOutUtf8), 0);
}

} // namespace
