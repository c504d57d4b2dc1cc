// TRecordingCanvas: an in-memory canvas that keeps what a user would see and every call made.
#pragma once

#include "platform/canvas.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvik {

struct TRecordingCanvasOptions {
  int Width = 640;
  int Height = 480;
  // Every font of this canvas is fixed-pitch with these cells, whatever its size and style.
  int CellWidth = 7;
  int LineHeight = 17;
  int PixelsPerInch = 96;
};

enum TCanvasCallKind : std::uint8_t {
  ccCreateFont,
  ccDeleteFont,
  ccSelectFont,
  ccSetTextColor,
  ccSetBackColor,
  ccTextOut,
  ccTextOutUtf8,
  ccDrawText,
  ccFillRect,
  ccSetPen,
  ccMoveTo,
  ccLineTo,
  ccDrawBitmap,
  ccDrawBitmapTransparent,
  ccCopyCanvas
};

// One primitive call with its arguments; fields a call does not have stay at their defaults.
// Colours are recorded as given, before resolution.
struct TCanvasCall {
  TCanvasCallKind Kind = ccCreateFont;
  int X = 0;
  int Y = 0;
  TRect Rect;
  bool Opaque = false;
  std::string Text;
  // The advance actually used for each character of a text output.
  std::vector<int> Advances;
  TColor Color = 0;
  TFontHandle Font = NoFont;
  TPenStyle Pen = psSolid;
  TTextAlign Align = taLeftJustify;
};

// What one character cell shows. Ch is 0 where no glyph was drawn; BackColor is the colour of
// the cell's centre pixel.
struct TCanvasCell {
  char Ch = 0;
  TColor TextColor = clBlack;
  TColor BackColor = clWhite;
  TFontStyles Style = 0;
  friend bool operator==(const TCanvasCell&, const TCanvasCell&) = default;
};

// Pixels are kept exactly for fills, lines, bitmaps and text backgrounds; glyphs are kept per
// cell at the position they were drawn. Anything painted over the centre of a glyph's cell,
// other than a line, removes the glyph.
class TRecordingCanvas : public TCanvas {
public:
  explicit TRecordingCanvas(const TRecordingCanvasOptions& Options = {});

  int Width() const override { return FOptions.Width; }
  int Height() const override { return FOptions.Height; }
  int PixelsPerInch() const override { return FOptions.PixelsPerInch; }

  TFontHandle CreateFont(const TLogFont& LogFont) override;
  void DeleteFont(TFontHandle Font) override;
  TFontHandle SelectFont(TFontHandle Font) override;
  int TextWidth(std::string_view Text) override;
  TTextMetric TextMetrics() override;

  void SetTextColor(TColor Color) override;
  void SetBackColor(TColor Color) override;
  void TextOut(int X, int Y, std::string_view Text, std::span<const int> Advances,
               const TRect* Opaque) override;
  // Records a call of its own; each character's cell gets the first byte of it.
  void TextOutUtf8(int X, int Y, std::string_view Text, std::span<const int> Advances,
                   const TRect* Opaque) override;
  void DrawText(const TRect& Bounds, std::string_view Text, TTextAlign Align) override;
  void FillRect(const TRect& Rect, TColor Color) override;
  void SetPen(TPenStyle Style, TColor Color) override;
  void MoveTo(int X, int Y) override;
  void LineTo(int X, int Y) override;
  void DrawBitmap(int X, int Y, const TBitmap& Bitmap) override;
  void DrawBitmapTransparent(int X, int Y, const TBitmap& Bitmap, TColor Transparent) override;
  std::unique_ptr<TCanvas> CreateOffscreen(int Width, int Height) override;
  void CopyCanvas(int X, int Y, const TCanvas& Source) override;

  // Outside the surface: black.
  TColor Pixel(int X, int Y) const;
  // The cell whose top left is CellOrigin + (Col x CellWidth, Row x LineHeight).
  TCanvasCell Cell(int Col, int Row) const;
  // Count cells of a row from FirstCol; cells without a glyph read as blanks.
  std::string RowText(int Row, int FirstCol, int Count) const;
  // Where column 0 of row 0 lies, for Cell and RowText; it only changes how cells are found.
  void SetCellOrigin(TPoint Origin) { FCellOrigin = Origin; }

  // A white surface with no glyphs and no calls, as a fresh page; fonts and colours stay.
  void ClearSurface();

  const std::vector<TCanvasCall>& Calls() const { return FCalls; }
  int CountCalls(TCanvasCallKind Kind) const;
  void ClearCalls() { FCalls.clear(); }
  // Fonts created and not yet deleted.
  int LiveFontCount() const;
  // The description of a live font; none for NoFont and unknown handles.
  std::optional<TLogFont> FontOf(TFontHandle Font) const;
  TFontHandle SelectedFont() const { return FSelectedFont; }

private:
  struct TGlyph {
    char Ch;
    TColor TextColor;
    TFontStyles Style;
  };
  // Glyphs by the (Y, X) of their cell's top left.
  using TGlyphMap = std::map<std::pair<int, int>, TGlyph>;

  TCanvasCall& Record(TCanvasCallKind Kind);
  void PlaceGlyph(int X, int Y, char Ch);
  void PaintPixel(int X, int Y, TColor RGBColor);
  void FillArea(const TRect& Rect, TColor RGBColor);
  void EraseGlyphsCovering(const TRect& Area);
  TRect Clipped(const TRect& Rect) const;
  TFontStyles SelectedStyle() const;
  void DrawBitmapPixels(int X, int Y, const TBitmap& Bitmap, std::optional<TColor> Transparent);

  TRecordingCanvasOptions FOptions;
  std::vector<TColor> FPixels;
  TGlyphMap FGlyphs;
  TPoint FCellOrigin;
  std::vector<std::optional<TLogFont>> FFonts;
  TFontHandle FSelectedFont = NoFont;
  TColor FTextColor = clBlack;
  TColor FBackColor = clWhite;
  TPenStyle FPenStyle = psSolid;
  TColor FPenColor = clBlack;
  TPoint FPenPos;
  std::vector<TCanvasCall> FCalls;
};

} // namespace orvik
