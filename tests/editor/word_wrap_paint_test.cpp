// Word wrap on the screen: each piece on a row of its own, the wrap mark in the gutter of the
// rows that continue a line, the dotted guide line at the wrap column.
#include "paint_fixture.h"
#include "platform/glyphs.h"

#include <gtest/gtest.h>

namespace orvik::testing {
namespace {

class WordWrapPaintTest : public PaintTest {
protected:
  bool GutterShowsWrapMark(int Row) const {
    const TBitmap Glyph = LoadWrapGlyph();
    for (int Y = 0; Y < Glyph.Height(); ++Y)
      for (int X = 0; X < Glyph.Width(); ++X)
        if (Canvas.Pixel(1 + X, Row * 17 + Y) != Glyph.Pixel(X, Y)) return false;
    return true;
  }
  // The x of every dotted line drawn in the last pass.
  std::vector<int> DottedLines() const {
    std::vector<int> Xs;
    bool Dotted = false;
    for (const TCanvasCall& Call : Canvas.Calls()) {
      if (Call.Kind == ccSetPen) Dotted = Call.Pen == psDot;
      if (Call.Kind == ccLineTo && Dotted) Xs.push_back(Call.X);
    }
    return Xs;
  }
};

TEST_F(WordWrapPaintTest, PiecesOnRowsOfTheirOwnWithTheWrapMarkAndTheGuideLine) {
  Editor.SetText("one two three four five six seven\r\nend");
  Editor.SetWrapAtColumn(20);
  Editor.SetWordWrap(true);
  PaintPass();
  EXPECT_EQ(Row(0, 20), "one two three four  ");
  EXPECT_EQ(Row(1, 20), "five six seven      ");
  EXPECT_EQ(Row(2, 3), "end");
  EXPECT_FALSE(GutterShowsWrapMark(0));
  EXPECT_TRUE(GutterShowsWrapMark(1));
  EXPECT_FALSE(GutterShowsWrapMark(2));
  // The guide at the wrap column runs down every row of the view, the empty ones included.
  const std::vector<int> Guides = DottedLines();
  EXPECT_EQ(Guides.size(), 10u);
  for (int X : Guides) EXPECT_EQ(X, Editor.TextStart() + 20 * 7);

  Editor.SetOptions(Editor.Options() & ~((1u << orvShowWrapColumn) | (1u << orvShowWrapGlyph)));
  PaintPass();
  EXPECT_TRUE(DottedLines().empty());
  EXPECT_FALSE(GutterShowsWrapMark(1));
  // Wrapping at the window's width, there is no column to show.
  Editor.SetOptions(Editor.Options() | (1u << orvShowWrapColumn));
  Editor.SetWrapAtColumn(0);
  PaintPass();
  EXPECT_TRUE(DottedLines().empty());
  EXPECT_EQ(Row(0, 33), "one two three four five six seven");
}

TEST_F(WordWrapPaintTest, AResizedWindowShowsTheTextWrappedAtItsNewWidth) {
  Editor.SetText(std::string(30, 'a') + " " + std::string(30, 'b'));
  Editor.SetWordWrap(true);
  PaintPass();
  EXPECT_EQ(Row(0, 31), std::string(30, 'a') + " ");
  EXPECT_EQ(Row(1, 30), std::string(30, 'b'));
  // Thirty columns wrap at 26: the words no longer fit and are cut.
  Host.SetClientSize(Editor.TextStart() + 30 * 7, ClientHeight);
  Editor.Perform(WM_SIZE, 0, 0);
  PaintPass();
  EXPECT_EQ(Row(0, 26), std::string(26, 'a'));
  EXPECT_EQ(Row(1, 5), "aaaa ");
  EXPECT_EQ(Row(2, 26), std::string(26, 'b'));
  EXPECT_EQ(Row(3, 5), "bbbb ");
  Host.SetClientSize(ClientWidth, ClientHeight);
  Editor.Perform(WM_SIZE, 0, 0);
  PaintPass();
  EXPECT_EQ(Row(1, 31), std::string(30, 'b') + " ");
  EXPECT_EQ(Row(2, 5), "     ");
}

} // namespace
} // namespace orvik::testing
