// TCanvas: the drawing surface the editor paints and prints on.
#pragma once

#include "platform/graphics.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace orvik {

constexpr int FW_DONTCARE = 0;
constexpr int FW_BOLD = 700;

// A logical font. Height is the character height in pixels, given negative as
// -MulDiv(points, PixelsPerInch, 72); a positive value counts the same, 0 is a default size.
struct TLogFont {
  int Height = 0;
  int Weight = FW_DONTCARE;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  std::string FaceName;

  TFontStyles Styles() const {
    return static_cast<TFontStyles>((Weight >= FW_BOLD ? fsBold : 0) | (Italic ? fsItalic : 0) |
                                    (Underline ? fsUnderline : 0) | (StrikeOut ? fsStrikeOut : 0));
  }
  friend bool operator==(const TLogFont&, const TLogFont&) = default;
};

// A font made by one canvas and valid on that canvas until it is deleted.
// NoFont stands for the canvas's own default font.
using TFontHandle = std::uint32_t;
constexpr TFontHandle NoFont = 0;

struct TTextMetric {
  int Height = 0;
  int Ascent = 0;
  int ExternalLeading = 0;
};

enum TPenStyle : std::uint8_t { psSolid, psDot };

enum TTextAlign : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

// Coordinates are device pixels from the top left. Colours are resolved with ColorToRGB
// before they reach the device. Drawing outside the surface is clipped.
class TCanvas {
public:
  virtual ~TCanvas() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Vertical pixels per inch: the scale of font heights given in points.
  virtual int PixelsPerInch() const = 0;

  virtual TFontHandle CreateFont(const TLogFont& LogFont) = 0;
  // Deleting the selected font selects the default font; unknown handles are ignored.
  virtual void DeleteFont(TFontHandle Font) = 0;
  // Returns the font that was selected; an unknown handle changes nothing and returns NoFont.
  virtual TFontHandle SelectFont(TFontHandle Font) = 0;
  // Measures in the selected font.
  virtual int TextWidth(std::string_view Text) = 0;
  virtual TTextMetric TextMetrics() = 0;

  // Setting a colour only stores it: callers may set it freely.
  virtual void SetTextColor(TColor Color) = 0;
  virtual void SetBackColor(TColor Color) = 0;

  // Draws a run of 8-bit characters in the selected font and text colour with the top of
  // its cell at (X, Y). Glyph i starts at X plus the sum of the advances before it; a run
  // longer than its advances keeps stepping by the last one (by the font's own widths when
  // there are none). With Opaque, that rectangle is filled with the background colour first.
  // Characters below 32 draw no glyph.
  virtual void TextOut(int X, int Y, std::string_view Text, std::span<const int> Advances,
                       const TRect* Opaque) = 0;
  // The same for a run of UTF-8 text: each character (a grapheme cluster) is drawn at the X
  // of its first byte, and Advances has one entry per byte (a character's first byte carries
  // its cells, the others none). A byte that is not UTF-8 is drawn as a box with its value in
  // hexadecimal.
  virtual void TextOutUtf8(int X, int Y, std::string_view Text, std::span<const int> Advances,
                           const TRect* Opaque) = 0;
  // One line of text in the text colour over what is there, at the top of Bounds, aligned
  // within it and clipped to it.
  virtual void DrawText(const TRect& Bounds, std::string_view Text, TTextAlign Align) = 0;

  virtual void FillRect(const TRect& Rect, TColor Color) = 0;

  // A 1-pixel pen; a dotted pen sets every other pixel, starting with the first.
  virtual void SetPen(TPenStyle Style, TColor Color) = 0;
  virtual void MoveTo(int X, int Y) = 0;
  // Draws from the pen position up to, not including, (X, Y), which becomes the position.
  virtual void LineTo(int X, int Y) = 0;

  virtual void DrawBitmap(int X, int Y, const TBitmap& Bitmap) = 0;
  // Pixels of the colour Transparent leave the surface unchanged.
  virtual void DrawBitmapTransparent(int X, int Y, const TBitmap& Bitmap, TColor Transparent) = 0;

  // A white surface of its own of the same kind, for composing a piece before it is copied
  // here with CopyCanvas in one transfer. Fonts are not shared with it.
  virtual std::unique_ptr<TCanvas> CreateOffscreen(int Width, int Height) = 0;
  // Copies the whole of Source, made by CreateOffscreen of a canvas of this kind, to (X, Y);
  // a canvas of another kind raises EInvalidGraphicOperation.
  virtual void CopyCanvas(int X, int Y, const TCanvas& Source) = 0;
};

} // namespace orvik
