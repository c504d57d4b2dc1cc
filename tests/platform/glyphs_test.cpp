// The glyph resources and the pixel-art decoder they are stored in.
#include "platform/glyphs.h"
#include "platform/pixel_art.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace orvik;

namespace {
// Loads the built-in glyphs and cursors and checks their size, background and colours, and decodes
// small pixel-art tables to test the decoder itself. The drawings are not compared pixel by pixel:
// counts of a colour, found by scanning all pixels for an exact match, and a few probe points
// stand for the shape. Sets of images are also compared pairwise, so that no picture appears
// twice.
int CountOf(const TBitmap& Bitmap, TColor Color) {
  return static_cast<int>(std::count(Bitmap.Pixels().begin(), Bitmap.Pixels().end(), Color));
}
} // namespace

TEST(Glyphs, GutterStripHasFourteenDistinctTransparentGlyphs) {
  std::vector<TBitmap> Glyphs = LoadGutterGlyphs();
  // Stops the test on a wrong count, since the checks after the loop index glyphs 10 to 13
  // directly.
  ASSERT_EQ(Glyphs.size(), static_cast<std::size_t>(GutterGlyphCount));
  for (std::size_t I = 0; I < Glyphs.size(); ++I) {
    const TBitmap& Glyph = Glyphs[I];
    EXPECT_EQ(Glyph.Width(), GutterGlyphWidth) << I;
    EXPECT_EQ(Glyph.Height(), GutterGlyphHeight) << I;
    EXPECT_EQ(Glyph.Pixel(0, 0), GlyphTransparentColor) << I;
    int Transparent = CountOf(Glyph, GlyphTransparentColor);
    EXPECT_GT(Transparent, 20) << I;
    // Of the 240 pixels fewer than 180 may be transparent, so more than 60 must be drawn; a blank
    // glyph fails here.
    EXPECT_LT(Transparent, 15 * 16 - 60) << I;
    for (std::size_t J = 0; J < I; ++J) EXPECT_NE(Glyph, Glyphs[J]) << I << " " << J;
  }
  // These colour counts tie pictures to their positions: swapping glyphs 10 and 11, for example,
  // would break the first two.
  EXPECT_GT(CountOf(Glyphs[10], clRed), 30);
  EXPECT_EQ(CountOf(Glyphs[11], clRed), 0);
  EXPECT_GT(CountOf(Glyphs[12], clBlack), 40);
  EXPECT_GT(CountOf(Glyphs[13], clRed), 10);
}

TEST(Glyphs, WrapGlyphIsABlackTriangleOnTheButtonFace) {
  TBitmap Wrap = LoadWrapGlyph();
  EXPECT_EQ(Wrap.Width(), 15);
  EXPECT_EQ(Wrap.Height(), 16);
  EXPECT_EQ(CountOf(Wrap, clMaroon), 0);
  // Both counts together make up all 240 pixels, which leaves no room for a third colour.
  EXPECT_EQ(CountOf(Wrap, ColorToRGB(clBtnFace)) + CountOf(Wrap, clBlack), 15 * 16);
  EXPECT_GT(CountOf(Wrap, clBlack), 20);
}

TEST(Glyphs, PanOriginMarkIsDrawnWithTheButtonFaceTransparent) {
  TBitmap Mark = LoadPanOriginGlyph();
  EXPECT_EQ(Mark.Width(), 32);
  EXPECT_EQ(Mark.Height(), 32);
  TColor Face = ColorToRGB(clBtnFace);
  EXPECT_EQ(Mark.Pixel(0, 0), Face);
  EXPECT_EQ(Mark.Pixel(31, 31), Face);
  EXPECT_NE(Mark.Pixel(15, 15), Face);
  EXPECT_GT(CountOf(Mark, clWhite), 200);
}

TEST(PixelArt, DecodesRowsThroughThePalette) {
  const char* const Rows[] = {"ab.", "..b"};
  // Each character of a row is looked up here: its place in the row is X and the row's index is Y.
  // The 'b' in "ab." thus lands at (1, 0) and the one in "..b" at (2, 1).
  const TArtColor Palette[] = {{'.', clMaroon}, {'a', clRed}, {'b', RGB(1, 2, 3)}};
  TBitmap Bitmap = BitmapFromArt(Rows, Palette);
  ASSERT_EQ(Bitmap.Width(), 3);
  ASSERT_EQ(Bitmap.Height(), 2);
  EXPECT_EQ(Bitmap.Pixel(0, 0), clRed);
  EXPECT_EQ(Bitmap.Pixel(1, 0), RGB(1, 2, 3));
  EXPECT_EQ(Bitmap.Pixel(2, 1), RGB(1, 2, 3));
  EXPECT_EQ(Bitmap.Pixel(0, 1), clMaroon);
  // No rows at all is not an error but gives an empty bitmap.
  EXPECT_TRUE(BitmapFromArt({}, Palette).Empty());
}

TEST(PixelArt, RaggedRowsAndUnknownKeysAreRejected) {
  const TArtColor Palette[] = {{'.', clMaroon}};
  // Rows of three and two characters: the width must be the same in every row.
  const char* const Ragged[] = {"...", ".."};
  EXPECT_THROW(BitmapFromArt(Ragged, Palette), EConvertError);
  const char* const Unknown[] = {"..x"};
  try {
    BitmapFromArt(Unknown, Palette);
    FAIL();
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), "Pixel art row 0 uses the unknown colour key 'x'");
  }
}

TEST(Glyphs, PanCursorsAreNineDistinctShapesRingedAtTheirHotSpot) {
  std::vector<TBitmap> Cursors = LoadPanCursors();
  ASSERT_EQ(Cursors.size(), static_cast<std::size_t>(PanCursorCount));
  for (std::size_t I = 0; I < Cursors.size(); ++I) {
    const TBitmap& Cursor = Cursors[I];
    EXPECT_EQ(Cursor.Width(), PanCursorSize) << I;
    EXPECT_EQ(Cursor.Height(), PanCursorSize) << I;
    EXPECT_EQ(Cursor.Pixel(0, 0), GlyphTransparentColor) << I;
    EXPECT_EQ(Cursor.Pixel(PanCursorHotSpot.X, PanCursorHotSpot.Y), clWhite) << I;
    // The hot spot itself is white and the pixel two to its right is black, which probes the ring
    // around it.
    EXPECT_EQ(Cursor.Pixel(PanCursorHotSpot.X + 2, PanCursorHotSpot.Y), clBlack) << I;
    for (std::size_t J = 0; J < I; ++J) EXPECT_NE(Cursor, Cursors[J]) << I << " " << J;
  }
}

TEST(Glyphs, EachMovingPanCursorPointsWhereTheViewMoves) {
  std::vector<TBitmap> Cursors = LoadPanCursors();
  // Black pixels of the arrowhead, by direction: north first, then clockwise.
  const TPoint Heads[] = {{16, 4}, {22, 9}, {27, 16}, {22, 22}, {16, 27}, {9, 22}, {4, 16}, {9, 9}};
  for (int I = 0; I < 8; ++I)
    for (int J = 0; J < 8; ++J)
      EXPECT_EQ(Cursors[1 + I].Pixel(Heads[J].X, Heads[J].Y) == clBlack, I == J) << I << " " << J;
}
