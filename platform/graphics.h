// Colours, points, rectangles, font styles and the in-core bitmap that every canvas draws.
#pragma once

#include "runtime/exceptions.h"

#include <cstdint>
#include <vector>

namespace orvik {

ORVIK_EXCEPTION_CLASS(EInvalidGraphicOperation, Exception);

// A colour as $00BBGGRR. Values with the high bit set name a system colour by the index in
// their low byte; ColorToRGB resolves them. -1 resolves to black.
using TColor = std::int32_t;

constexpr TColor clSystemColor = static_cast<TColor>(0x80000000u);

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;

constexpr TColor RGB(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue) {
  return static_cast<TColor>(Red | (Green << 8) | (Blue << 16));
}
constexpr std::uint8_t GetRValue(TColor Color) {
  return static_cast<std::uint8_t>(Color);
}
constexpr std::uint8_t GetGValue(TColor Color) {
  return static_cast<std::uint8_t>(Color >> 8);
}
constexpr std::uint8_t GetBValue(TColor Color) {
  return static_cast<std::uint8_t>(Color >> 16);
}

// The RGB values the system colours stand for: the classic desktop scheme until the window
// system installs the desktop's own.
struct TSystemColors {
  TColor Window = clWhite;
  TColor WindowText = clBlack;
  TColor Highlight = RGB(0, 0, 128);
  TColor HighlightText = clWhite;
  TColor BtnFace = clSilver;
};
const TSystemColors& SystemColors();
// Installs Colors (RGB values) for every editor of the process.
void SetSystemColors(const TSystemColors& Colors);

// The RGB value of Color: system colours take the installed scheme's values; unknown system
// colours are black.
TColor ColorToRGB(TColor Color);

// Number * Numerator / Denominator with a 64-bit intermediate, rounded half away from zero;
// -1 when Denominator is 0 or the result does not fit.
std::int32_t MulDiv(std::int32_t Number, std::int32_t Numerator, std::int32_t Denominator);

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Left and Top are inside the rectangle, Right and Bottom just outside it.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(int X, int Y) const { return X >= Left && X < Right && Y >= Top && Y < Bottom; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

using TFontStyles = std::uint8_t;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;

// A small RGB image in core memory, row by row from the top. Pixels hold resolved RGB values.
class TBitmap {
public:
  TBitmap() = default;
  // A size of zero or less in either direction gives an empty bitmap.
  TBitmap(int Width, int Height, TColor Fill = clWhite);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Empty() const { return FPixels.empty(); }
  // Outside the bitmap: black.
  TColor Pixel(int X, int Y) const;
  // Outside the bitmap: ignored.
  void SetPixel(int X, int Y, TColor Color);
  const std::vector<TColor>& Pixels() const { return FPixels; }
  friend bool operator==(const TBitmap&, const TBitmap&) = default;

private:
  int FWidth = 0;
  int FHeight = 0;
  std::vector<TColor> FPixels;
};

} // namespace orvik
