// Colour resolution, MulDiv rounding and bitmap bounds.
#include "platform/graphics.h"

#include <gtest/gtest.h>

using namespace orvik;

// Runs colour resolution and scaled integer division over tables of inputs and expected values,
// then checks how a bitmap treats coordinates and sizes out of range. The bitmap test builds on
// the first one, because bitmaps store colours already resolved to plain RGB.
TEST(Graphics, ColorToRGBResolvesSystemColoursAndMasksPlainOnes) {
  struct Case {
    TColor Color;
    TColor Expected;
  };
  // Plain colours lose their top byte, so 0x7F123456 becomes 0x123456, while system colours are
  // looked up. Values that match no known system colour, such as -1, turn black.
  for (const Case& C : std::initializer_list<Case>{
           {clRed, 0x0000FF},
           {0x7F123456, 0x123456},
           {clBtnFace, clSilver},
           {clHighlight, RGB(0, 0, 128)},
           {clHighlightText, clWhite},
           {clWindow, clWhite},
           {clWindowText, clBlack},
           {-1, clBlack},
           {clSystemColor | 0x63, clBlack},
       })
    EXPECT_EQ(ColorToRGB(C.Color), C.Expected) << std::hex << C.Color;
}

TEST(Graphics, MulDivRoundsHalfAwayFromZeroAndReportsFailure) {
  struct Case {
    int Number, Numerator, Denominator, Expected;
  };
  // 10 * 96 / 72 is 13.33 and gives 13, and -3 / 2 is -1.5 and gives -2. A zero denominator or a
  // result beyond int gives -1: 0x40000000 * 4 / 2 is 2^31, just one too large.
  for (const Case& C : std::initializer_list<Case>{
           {10, 96, 72, 13},
           {9, 96, 72, 12},
           {3, 1, 2, 2},
           {-3, 1, 2, -2},
           {3, -1, 2, -2},
           {-3, -1, -2, -2},
           {8, 600, 72, 67},
           {1, 1, 0, -1},
           {0x40000000, 4, 1, -1},
           {0x40000000, 4, 2, -1},
       })
    EXPECT_EQ(MulDiv(C.Number, C.Numerator, C.Denominator), C.Expected)
        << C.Number << " * " << C.Numerator << " / " << C.Denominator;
  // The product 2^31 does not fit an int but the quotient does, so the intermediate value must be
  // wider.
  EXPECT_EQ(MulDiv(0x40000000, 2, 2), 0x40000000);
}

TEST(Graphics, BitmapIgnoresPixelsOutsideAndStoresResolvedColours) {
  TBitmap B(3, 2, clBtnFace);
  EXPECT_EQ(B.Pixel(2, 1), clSilver);
  B.SetPixel(1, 0, clHighlight);
  EXPECT_EQ(B.Pixel(1, 0), RGB(0, 0, 128));
  B.SetPixel(3, 0, clRed);
  B.SetPixel(-1, 0, clRed);
  EXPECT_EQ(B.Pixel(3, 0), clBlack);
  EXPECT_EQ(B.Pixel(0, -1), clBlack);
  // Shows that the writes outside were dropped and did not spill into a neighbouring row.
  EXPECT_EQ(std::count(B.Pixels().begin(), B.Pixels().end(), clRed), 0);

  EXPECT_TRUE(TBitmap(0, 5).Empty());
  EXPECT_TRUE(TBitmap(-4, 5).Empty());
  EXPECT_EQ(TBitmap(-4, 5).Height(), 0);
}
