// TRecordingCanvas: pixels, glyph cells and the call record of the in-memory canvas.
#include "testing/recording_canvas.h"

#include "runtime/unicode_text.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace orvik {

// Paints into a pixel array while keeping a map of the glyphs drawn and a list of the calls
// received. The drawing methods record their call, then change the surface through helpers that
// record nothing, such as FillArea, PaintPixel and PlaceGlyph. Text never colours pixels: a glyph
// lives in FGlyphs under the {Y, X} of its top left corner, and painting over its middle removes
// it. Fonts, colours and the pen are state that later drawing uses, so they must be set first.
// Cell and RowText read pixels and glyphs back as a text grid.
TRecordingCanvas::TRecordingCanvas(const TRecordingCanvasOptions& Options) : FOptions(Options) {
  // The sizes are clamped before the pixels are allocated, so a negative size gives an empty
  // surface, and a cell is at least one pixel each way.
  FOptions.Width = std::max(FOptions.Width, 0);
  FOptions.Height = std::max(FOptions.Height, 0);
  FOptions.CellWidth = std::max(FOptions.CellWidth, 1);
  FOptions.LineHeight = std::max(FOptions.LineHeight, 1);
  FPixels.assign(static_cast<std::size_t>(FOptions.Width) * FOptions.Height, clWhite);
}

// Fonts, the selected font, the colours and the pen stay as they were.
void TRecordingCanvas::ClearSurface() {
  std::fill(FPixels.begin(), FPixels.end(), clWhite);
  FGlyphs.clear();
  FCalls.clear();
}

// The caller fills in the returned entry before anything else is recorded.
TCanvasCall& TRecordingCanvas::Record(TCanvasCallKind Kind) {
  TCanvasCall& Call = FCalls.emplace_back();
  Call.Kind = Kind;
  return Call;
}

TFontHandle TRecordingCanvas::CreateFont(const TLogFont& LogFont) {
  FFonts.push_back(LogFont);
  // A handle is the font's index plus one: the first font gets 1.
  auto Handle = static_cast<TFontHandle>(FFonts.size());
  Record(ccCreateFont).Font = Handle;
  return Handle;
}

void TRecordingCanvas::DeleteFont(TFontHandle Font) {
  Record(ccDeleteFont).Font = Font;
  if (!FontOf(Font)) return;
  // The slot is emptied, not removed, so the other handles keep their index and this one is not
  // given out again.
  FFonts[Font - 1].reset();
  if (FSelectedFont == Font) FSelectedFont = NoFont;
}

TFontHandle TRecordingCanvas::SelectFont(TFontHandle Font) {
  Record(ccSelectFont).Font = Font;
  // An unknown or deleted font leaves the selection alone. Otherwise the previous handle is
  // returned, so that a caller can put it back; NoFont is accepted and deselects.
  if (Font != NoFont && !FontOf(Font)) return NoFont;
  return std::exchange(FSelectedFont, Font);
}

std::optional<TLogFont> TRecordingCanvas::FontOf(TFontHandle Font) const {
  // A deleted font is still in range, but its empty slot gives none as well.
  if (Font == NoFont || Font > FFonts.size()) return std::nullopt;
  return FFonts[Font - 1];
}

int TRecordingCanvas::LiveFontCount() const {
  return static_cast<int>(std::count_if(FFonts.begin(), FFonts.end(),
                                        [](const auto& Font) { return Font.has_value(); }));
}

TFontStyles TRecordingCanvas::SelectedStyle() const {
  auto Font = FontOf(FSelectedFont);
  return Font ? Font->Styles() : 0;
}

// Counts bytes, not characters: a two-byte UTF-8 letter measures two cells.
int TRecordingCanvas::TextWidth(std::string_view Text) {
  return static_cast<int>(Text.size()) * FOptions.CellWidth;
}

TTextMetric TRecordingCanvas::TextMetrics() {
  // The ascent is three quarters of the line, rounded up: a height of 18 gives 18 - 4 = 14.
  return {.Height = FOptions.LineHeight,
          .Ascent = FOptions.LineHeight - FOptions.LineHeight / 4,
          .ExternalLeading = 0};
}

void TRecordingCanvas::SetTextColor(TColor Color) {
  // The record keeps the colour as passed, while drawing uses the one ColorToRGB gives.
  Record(ccSetTextColor).Color = Color;
  FTextColor = ColorToRGB(Color);
}

void TRecordingCanvas::SetBackColor(TColor Color) {
  Record(ccSetBackColor).Color = Color;
  FBackColor = ColorToRGB(Color);
}

// A rectangle wholly outside comes back with its edges crossed, so callers test IsEmpty before
// using it: 700 to 800 on a width of 640 becomes 700 to 640.
TRect TRecordingCanvas::Clipped(const TRect& Rect) const {
  return {std::max(Rect.Left, 0), std::max(Rect.Top, 0), std::min(Rect.Right, FOptions.Width),
          std::min(Rect.Bottom, FOptions.Height)};
}

void TRecordingCanvas::PaintPixel(int X, int Y, TColor RGBColor) {
  if (X < 0 || Y < 0 || X >= FOptions.Width || Y >= FOptions.Height) return;
  // Rows follow one another: at width 640, pixel (5, 2) is at 2 x 640 + 5 = 1285.
  FPixels[static_cast<std::size_t>(Y) * FOptions.Width + X] = RGBColor;
}

TColor TRecordingCanvas::Pixel(int X, int Y) const {
  if (X < 0 || Y < 0 || X >= FOptions.Width || Y >= FOptions.Height) return clBlack;
  return FPixels[static_cast<std::size_t>(Y) * FOptions.Width + X];
}

// A glyph counts as covered when the middle of its cell lies in Area, so painting over just its
// edge leaves it.
void TRecordingCanvas::EraseGlyphsCovering(const TRect& Area) {
  if (Area.IsEmpty()) return;
  int HalfCell = FOptions.CellWidth / 2;
  int HalfLine = FOptions.LineHeight / 2;
  // Keys sort by Y, then X, so the search starts at the first row whose middle can reach Area.
  // With lines of 16 and an Area from 32 to 48, it visits the rows from 24 to 39.
  auto It = FGlyphs.lower_bound({Area.Top - HalfLine, INT_MIN});
  while (It != FGlyphs.end() && It->first.first + HalfLine < Area.Bottom) {
    if (Area.Contains(It->first.second + HalfCell, It->first.first + HalfLine))
      It = FGlyphs.erase(It);
    else
      ++It;
  }
}

// Replaces a glyph at exactly the same position. One whose corner is off the surface is not kept,
// even if part of its cell would show.
void TRecordingCanvas::PlaceGlyph(int X, int Y, char Ch) {
  if (X < 0 || Y < 0 || X >= FOptions.Width || Y >= FOptions.Height) return;
  FGlyphs[{Y, X}] = TGlyph{Ch, FTextColor, SelectedStyle()};
}

void TRecordingCanvas::TextOut(int X, int Y, std::string_view Text, std::span<const int> Advances,
                               const TRect* Opaque) {
  TCanvasCall& Call = Record(ccTextOut);
  Call.X = X;
  Call.Y = Y;
  Call.Text = Text;
  Call.Opaque = Opaque != nullptr;
  // The background goes first, because FillArea erases the glyphs it covers and would take the new
  // ones too. Without Opaque, the old pixels stay.
  if (Opaque) {
    Call.Rect = *Opaque;
    FillArea(*Opaque, FBackColor);
  }
  int GlyphX = X;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    // A list shorter than the text repeats its last entry: {8, 10} moves "abc" by 8, 10 and 10.
    int Advance =
        Advances.empty() ? FOptions.CellWidth : Advances[std::min(I, Advances.size() - 1)];
    Call.Advances.push_back(Advance);
    // Control characters take their advance but leave no glyph. The cast keeps bytes from 0x80 up
    // from comparing as negative.
    if (static_cast<unsigned char>(Text[I]) >= 32) PlaceGlyph(GlyphX, Y, Text[I]);
    GlyphX += Advance;
  }
}

void TRecordingCanvas::TextOutUtf8(int X, int Y, std::string_view Text,
                                   std::span<const int> Advances, const TRect* Opaque) {
  TCanvasCall& Call = Record(ccTextOutUtf8);
  Call.X = X;
  Call.Y = Y;
  Call.Text = Text;
  Call.Opaque = Opaque != nullptr;
  if (Opaque) {
    Call.Rect = *Opaque;
    FillArea(*Opaque, FBackColor);
  }
  int GlyphX = X;
  std::size_t NextCharacter = 0;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    // Advances go by byte, and there is no cell width to fall back on as in TextOut, so the list
    // must not be empty unless Text is.
    const int Advance = Advances[std::min(I, Advances.size() - 1)];
    Call.Advances.push_back(Advance);
    // A character leaves one glyph holding its first byte; its other bytes still add their
    // advances.
    if (I == NextCharacter) {
      if (static_cast<unsigned char>(Text[I]) >= 32) PlaceGlyph(GlyphX, Y, Text[I]);
      NextCharacter = NextCharacterBoundary(Text, I);
    }
    GlyphX += Advance;
  }
}

void TRecordingCanvas::DrawText(const TRect& Bounds, std::string_view Text, TTextAlign Align) {
  TCanvasCall& Call = Record(ccDrawText);
  Call.Rect = Bounds;
  Call.Text = Text;
  Call.Align = Align;
  int TextPixels = TextWidth(Text);
  int GlyphX = Bounds.Left;
  if (Align == taRightJustify) GlyphX = Bounds.Right - TextPixels;
  // Bounds from 0 to 100 and three cells of 8 start at 38, or at 76 when right justified. Text
  // wider than Bounds starts left of it and loses characters at both ends.
  if (Align == taCenter) GlyphX = Bounds.Left + (Bounds.Width() - TextPixels) / 2;
  for (char Ch : Text) {
    // A character is placed only if its whole cell fits between the sides of Bounds.
    if (static_cast<unsigned char>(Ch) >= 32 && GlyphX >= Bounds.Left &&
        GlyphX + FOptions.CellWidth <= Bounds.Right)
      PlaceGlyph(GlyphX, Bounds.Top, Ch);
    GlyphX += FOptions.CellWidth;
  }
}

void TRecordingCanvas::FillRect(const TRect& Rect, TColor Color) {
  TCanvasCall& Call = Record(ccFillRect);
  Call.Rect = Rect;
  Call.Color = Color;
  FillArea(Rect, ColorToRGB(Color));
}

// Takes a colour already resolved by ColorToRGB and records nothing, so an opaque text call does
// not show up as a fill as well.
void TRecordingCanvas::FillArea(const TRect& Rect, TColor RGBColor) {
  TRect Area = Clipped(Rect);
  if (Area.IsEmpty()) return;
  for (int Y = Area.Top; Y < Area.Bottom; ++Y)
    std::fill_n(FPixels.begin() + static_cast<std::ptrdiff_t>(Y) * FOptions.Width + Area.Left,
                Area.Width(), RGBColor);
  EraseGlyphsCovering(Area);
}

void TRecordingCanvas::SetPen(TPenStyle Style, TColor Color) {
  TCanvasCall& Call = Record(ccSetPen);
  Call.Pen = Style;
  Call.Color = Color;
  FPenStyle = Style;
  FPenColor = ColorToRGB(Color);
}

void TRecordingCanvas::MoveTo(int X, int Y) {
  TCanvasCall& Call = Record(ccMoveTo);
  Call.X = X;
  Call.Y = Y;
  FPenPos = {X, Y};
}

namespace {
// Wide enough for 2 x delta x step of any two int coordinates.
using TWide = __int128;

// Division in C++ rounds toward zero, which would shift lines at negative coordinates: -3 / 2
// gives -1, and the correction makes it -2.
std::int64_t FloorDiv(TWide Numerator, TWide Denominator) {
  TWide Quotient = Numerator / Denominator;
  if (Numerator % Denominator != 0 && (Numerator < 0) != (Denominator < 0)) --Quotient;
  return static_cast<std::int64_t>(Quotient);
}

// The steps of [0, Steps) at which Start + Delta x step / Steps may lie inside [0, Limit),
// widened by a step each side, so that a far-away line costs only its visible pixels.
std::pair<std::int64_t, std::int64_t> StepsInside(std::int64_t Start, std::int64_t Delta,
                                                  std::int64_t Steps, std::int64_t Limit) {
  // The coordinate never moves, so either the whole line is inside or none of it; this also keeps
  // zero out of the divisions below.
  if (Delta == 0)
    return Start >= 0 && Start < Limit ? std::pair{std::int64_t{0}, Steps}
                                       : std::pair{std::int64_t{0}, std::int64_t{0}};
  // These are the steps at which the coordinate passes -1 and Limit; a negative Delta swaps them,
  // hence the min and max. Start -100, Delta 200, Steps 200 and Limit 50 give 99 and 150, widened
  // to [98, 152).
  double Enter = static_cast<double>(-1 - Start) * static_cast<double>(Steps) / Delta;
  double Leave = static_cast<double>(Limit - Start) * static_cast<double>(Steps) / Delta;
  double First = std::floor(std::min(Enter, Leave)) - 1;
  double Last = std::ceil(std::max(Enter, Leave)) + 2;
  auto Clamp = [Steps](double Step) {
    // The clamp comes before the cast, as converting a double too large for the integer type is
    // undefined.
    return static_cast<std::int64_t>(std::clamp(Step, 0.0, static_cast<double>(Steps)));
  };
  return {Clamp(First), Clamp(Last)};
}
} // namespace

void TRecordingCanvas::LineTo(int X, int Y) {
  TCanvasCall& Call = Record(ccLineTo);
  Call.X = X;
  Call.Y = Y;
  // Widened first, since the difference of two ints may not fit in an int.
  std::int64_t DX = static_cast<std::int64_t>(X) - FPenPos.X;
  std::int64_t DY = static_cast<std::int64_t>(Y) - FPenPos.Y;
  // The longer axis moves one pixel a step, which leaves no gaps. A line to its own start has no
  // steps, so the loop with its division by Steps does not run.
  std::int64_t Steps = std::max(std::llabs(DX), std::llabs(DY));
  auto [FirstX, LastX] = StepsInside(FPenPos.X, DX, Steps, FOptions.Width);
  auto [FirstY, LastY] = StepsInside(FPenPos.Y, DY, Steps, FOptions.Height);
  // Pixel k of the line lies at the start plus the delta x k / Steps, rounded half up.
  for (std::int64_t Step = std::max(FirstX, FirstY); Step < std::min(LastX, LastY); ++Step) {
    // Steps are counted from the pen position, not from the first visible one, so clipping does
    // not shift the dots.
    if (FPenStyle == psDot && Step % 2 != 0) continue;
    std::int64_t PX = FPenPos.X + FloorDiv(TWide{2} * DX * Step + Steps, TWide{2} * Steps);
    std::int64_t PY = FPenPos.Y + FloorDiv(TWide{2} * DY * Step + Steps, TWide{2} * Steps);
    if (PX >= 0 && PY >= 0 && PX < FOptions.Width && PY < FOptions.Height)
      PaintPixel(static_cast<int>(PX), static_cast<int>(PY), FPenColor);
  }
  // The loop stops short of the end point, which is left unpainted; the next LineTo begins with
  // it.
  FPenPos = {X, Y};
}

void TRecordingCanvas::DrawBitmapPixels(int X, int Y, const TBitmap& Bitmap,
                                        std::optional<TColor> Transparent) {
  // Transparent must already be resolved, as it is compared with the bitmap's pixels directly.
  auto Shows = [&](int BX, int BY) { return !Transparent || Bitmap.Pixel(BX, BY) != *Transparent; };
  for (int BY = 0; BY < Bitmap.Height(); ++BY)
    for (int BX = 0; BX < Bitmap.Width(); ++BX)
      if (Shows(BX, BY)) PaintPixel(X + BX, Y + BY, Bitmap.Pixel(BX, BY));
  int HalfCell = FOptions.CellWidth / 2;
  int HalfLine = FOptions.LineHeight / 2;
  // A glyph goes when a shown pixel lands on the middle of its cell; under a transparent pixel it
  // stays.
  std::erase_if(FGlyphs, [&](const auto& Entry) {
    int BX = Entry.first.second + HalfCell - X;
    int BY = Entry.first.first + HalfLine - Y;
    return BX >= 0 && BY >= 0 && BX < Bitmap.Width() && BY < Bitmap.Height() && Shows(BX, BY);
  });
}

void TRecordingCanvas::DrawBitmap(int X, int Y, const TBitmap& Bitmap) {
  TCanvasCall& Call = Record(ccDrawBitmap);
  Call.X = X;
  Call.Y = Y;
  Call.Rect = {X, Y, X + Bitmap.Width(), Y + Bitmap.Height()};
  DrawBitmapPixels(X, Y, Bitmap, std::nullopt);
}

void TRecordingCanvas::DrawBitmapTransparent(int X, int Y, const TBitmap& Bitmap,
                                             TColor Transparent) {
  TCanvasCall& Call = Record(ccDrawBitmapTransparent);
  Call.X = X;
  Call.Y = Y;
  Call.Rect = {X, Y, X + Bitmap.Width(), Y + Bitmap.Height()};
  Call.Color = Transparent;
  DrawBitmapPixels(X, Y, Bitmap, ColorToRGB(Transparent));
}

std::unique_ptr<TCanvas> TRecordingCanvas::CreateOffscreen(int Width, int Height) {
  // The new canvas shares the cell sizes but not the fonts, glyphs or calls, so font handles from
  // here mean nothing there.
  TRecordingCanvasOptions Options = FOptions;
  Options.Width = Width;
  Options.Height = Height;
  return std::make_unique<TRecordingCanvas>(Options);
}

void TRecordingCanvas::CopyCanvas(int X, int Y, const TCanvas& Source) {
  const auto* Recorded = dynamic_cast<const TRecordingCanvas*>(&Source);
  if (!Recorded) throw EInvalidGraphicOperation("Cannot copy from a canvas of another kind");
  // Copying onto itself reads from a snapshot, or overlapping areas would pick up pixels already
  // written. The inner call sees a different object, so it goes no deeper and the copy is recorded
  // once.
  if (Recorded == this) {
    TRecordingCanvas Snapshot = *this;
    CopyCanvas(X, Y, Snapshot);
    return;
  }
  TCanvasCall& Call = Record(ccCopyCanvas);
  Call.X = X;
  Call.Y = Y;
  Call.Rect = {X, Y, X + Recorded->Width(), Y + Recorded->Height()};
  for (int SY = 0; SY < Recorded->Height(); ++SY)
    for (int SX = 0; SX < Recorded->Width(); ++SX)
      PaintPixel(X + SX, Y + SY, Recorded->Pixel(SX, SY));
  // Old glyphs must go before the source's are added, or the new ones would be erased with them.
  EraseGlyphsCovering(Clipped(Call.Rect));
  for (const auto& [Position, Glyph] : Recorded->FGlyphs) {
    int GX = X + Position.second, GY = Y + Position.first;
    if (GX >= 0 && GY >= 0 && GX < FOptions.Width && GY < FOptions.Height)
      FGlyphs[{GY, GX}] = Glyph;
  }
}

TCanvasCell TRecordingCanvas::Cell(int Col, int Row) const {
  int X = FCellOrigin.X + Col * FOptions.CellWidth;
  int Y = FCellOrigin.Y + Row * FOptions.LineHeight;
  TCanvasCell Result;
  // The background is sampled at the middle of the cell; a cell whose middle is off the surface
  // reads as black.
  Result.BackColor = Pixel(X + FOptions.CellWidth / 2, Y + FOptions.LineHeight / 2);
  // Only a glyph that starts exactly at the cell's corner is found; text drawn one pixel off the
  // grid reads as empty.
  auto It = FGlyphs.find({Y, X});
  if (It != FGlyphs.end()) {
    Result.Ch = It->second.Ch;
    Result.TextColor = It->second.TextColor;
    Result.Style = It->second.Style;
  }
  return Result;
}

std::string TRecordingCanvas::RowText(int Row, int FirstCol, int Count) const {
  std::string Result;
  for (int Col = FirstCol; Col < FirstCol + Count; ++Col) {
    char Ch = Cell(Col, Row).Ch;
    // A cell without a character becomes a space, so columns keep their place in the result.
    Result += Ch ? Ch : ' ';
  }
  return Result;
}

// Counts since the last ClearSurface; drawing on an offscreen canvas is recorded there, not here.
int TRecordingCanvas::CountCalls(TCanvasCallKind Kind) const {
  return static_cast<int>(std::count_if(
      FCalls.begin(), FCalls.end(), [Kind](const TCanvasCall& Call) { return Call.Kind == Kind; }));
}

} // namespace orvik
