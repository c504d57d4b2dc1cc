// Colour resolution, MulDiv and the in-core bitmap.
#include "platform/graphics.h"

#include <cstdlib>
#include <limits>

namespace orvik {

namespace {
// Turns colours into plain RGB values through one process-wide scheme, scales integers with
// rounding, and stores bitmap pixels already resolved. Because bitmaps call ColorToRGB when they
// are filled or written, a later SetSystemColors leaves their stored pixels as they were.
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;

TSystemColors& InstalledColors() {
  static TSystemColors Colors;
  return Colors;
}
} // namespace

TColor ColorToRGB(TColor Color) {
  // A system colour has the high bit set and so is negative; a plain one only loses its top byte.
  // clBtnFace has the low byte 15 and takes System.BtnFace.
  if (Color >= 0) return Color & 0xFFFFFF;
  const TSystemColors& System = InstalledColors();
  switch (Color & 0xFF) {
  case COLOR_WINDOW:
    return System.Window;
  case COLOR_WINDOWTEXT:
    return System.WindowText;
  case COLOR_HIGHLIGHT:
    return System.Highlight;
  case COLOR_HIGHLIGHTTEXT:
    return System.HighlightText;
  case COLOR_BTNFACE:
    return System.BtnFace;
  default:
    return clBlack;
  }
}

const TSystemColors& SystemColors() {
  return InstalledColors();
}

void SetSystemColors(const TSystemColors& Colors) {
  // Masking keeps system colours out of the scheme, whose entries ColorToRGB returns without
  // resolving them again.
  const auto Plain = [](TColor Color) { return Color & 0xFFFFFF; };
  InstalledColors() = {Plain(Colors.Window), Plain(Colors.WindowText), Plain(Colors.Highlight),
                       Plain(Colors.HighlightText), Plain(Colors.BtnFace)};
}

std::int32_t MulDiv(std::int32_t Number, std::int32_t Numerator, std::int32_t Denominator) {
  if (Denominator == 0) return -1;
  std::int64_t Product = static_cast<std::int64_t>(Number) * Numerator;
  // Half the divisor, added to the magnitude before the truncating division, rounds halves away
  // from zero: MulDiv(-3, 1, 2) computes (3 + 1) / 2 = 2 and returns -2.
  std::int64_t Half = std::llabs(Denominator) / 2;
  bool Negative = (Product < 0) != (Denominator < 0);
  std::int64_t Magnitude = (std::llabs(Product) + Half) / std::llabs(Denominator);
  std::int64_t Result = Negative ? -Magnitude : Magnitude;
  if (Result > std::numeric_limits<std::int32_t>::max() ||
      Result < std::numeric_limits<std::int32_t>::min())
    return -1;
  return static_cast<std::int32_t>(Result);
}

TBitmap::TBitmap(int Width, int Height, TColor Fill) {
  // Both sizes stay 0, so Pixel and SetPixel treat every position as outside.
  if (Width <= 0 || Height <= 0) return;
  FWidth = Width;
  FHeight = Height;
  FPixels.assign(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height),
                 ColorToRGB(Fill));
}

TColor TBitmap::Pixel(int X, int Y) const {
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return clBlack;
  return FPixels[static_cast<std::size_t>(Y) * FWidth + X];
}

void TBitmap::SetPixel(int X, int Y, TColor Color) {
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return;
  FPixels[static_cast<std::size_t>(Y) * FWidth + X] = ColorToRGB(Color);
}

} // namespace orvik
