// The QPainter canvas: runs on the advance grid, fills, pens, glyph bitmaps and off-screen cells.
#include "platform/glyphs.h"
#include "qt/qt_canvas.h"
#include "testing/recording_canvas.h"

#include <QImage>
#include <gtest/gtest.h>
#include <vector>

using namespace orvik;

namespace {
bool IsInk(QRgb Pixel, QRgb Back) {
  return Pixel != Back;
}

// Counts pixels that differ from Back in the columns [Left, Right) of rows [Top, Bottom).
int InkIn(const QImage& Image, int Left, int Right, int Top, int Bottom, QRgb Back) {
  int Count = 0;
  for (int Y = Top; Y < Bottom; ++Y)
    for (int X = Left; X < Right; ++X) Count += IsInk(Image.pixel(X, Y), Back);
  return Count;
}

// Image is declared before Canvas because Canvas takes its address on construction, and it is also
// destroyed after it. A test draws through Canvas, calls Painted() and reads the pixels from what
// that returns.
class QtCanvasTest : public ::testing::Test {
protected:
  // The system colours are the classic scheme's, whatever palette a window installed before.
  QtCanvasTest() : Image(200, 60, QImage::Format_RGB32) {
    SetSystemColors(TSystemColors{});
    Image.fill(Qt::white);
  }

  // Ends painting so that the image can be read.
  const QImage& Painted() {
    Canvas.SetDevice(nullptr);
    return Image;
  }

  QImage Image;
  TQtCanvas Canvas{&Image};
  const QRgb White = qRgb(255, 255, 255);
  const QRgb Silver = qRgb(192, 192, 192);
};
} // namespace

// The box is half open: from 10,5 to 90,22 it fills columns 10 to 89 and rows 5 to 21. The pixels
// just inside two corners must be silver and those just outside the edges white.
TEST_F(QtCanvasTest, RunFillsItsBoxAndPlacesEachGlyphOnItsCell) {
  TFontHandle Font = Canvas.CreateFont({.Height = -12, .FaceName = "DejaVu Sans Mono"});
  Canvas.SelectFont(Font);
  Canvas.SetTextColor(clRed);
  Canvas.SetBackColor(clBtnFace);
  const int Cell = 20;
  const std::vector<int> Advances(4, Cell);
  TRect Box{10, 5, 10 + 4 * Cell, 22};
  Canvas.TextOut(10, 5, "MMMM", Advances, &Box);
  const QImage& Result = Painted();

  EXPECT_EQ(Result.pixel(10, 5), Silver);
  EXPECT_EQ(Result.pixel(89, 21), Silver);
  EXPECT_EQ(Result.pixel(9, 5), White);
  EXPECT_EQ(Result.pixel(90, 5), White);
  EXPECT_EQ(Result.pixel(10, 22), White);
  int Width = Canvas.TextWidth("M");
  ASSERT_GT(Width, 4);
  // The bound leaves blank columns to check in each cell: at the widest allowed M of 15, columns
  // 17 to 19 of the 20 must stay free of ink.
  ASSERT_LT(Width, Cell - 4);
  bool SawRed = false;
  for (int I = 0; I < 4; ++I) {
    int Left = 10 + I * Cell;
    // A glyph may spill one column past its measured width through smoothed edges. The column
    // after that is left unchecked, and from there to the next cell no ink is allowed, so a glyph
    // that drifts off its cell fails here.
    EXPECT_GT(InkIn(Result, Left, Left + Width + 1, 5, 22, Silver), 10) << I;
    EXPECT_EQ(InkIn(Result, Left + Width + 2, Left + Cell, 5, 22, Silver), 0) << I;
    for (int Y = 5; Y < 22; ++Y)
      for (int X = Left; X < Left + Width; ++X) {
        QColor C = Result.pixelColor(X, Y);
        // Smoothing mixes the text colour with the background at the edges, so a pixel that is
        // nearly pure red is enough.
        SawRed |= C.red() > 200 && C.green() < 60 && C.blue() < 60;
      }
  }
  EXPECT_TRUE(SawRed);
}

// Without a box the run paints no background. The tab and the carriage return must leave no mark
// either, so the first hundred columns stay silver while the "x" shows that the same call does
// draw letters.
TEST_F(QtCanvasTest, TransparentRunAndControlCharactersLeaveTheBackground) {
  Canvas.FillRect({0, 0, 200, 60}, clBtnFace);
  const int Advances[] = {10};
  Canvas.TextOut(0, 0, "\t\r", Advances, nullptr);
  Canvas.TextOut(100, 20, "x", Advances, nullptr);
  const QImage& Result = Painted();
  EXPECT_EQ(InkIn(Result, 0, 100, 0, 60, Silver), 0);
  EXPECT_GT(InkIn(Result, 100, 110, 20, 40, Silver), 5);
}

TEST_F(QtCanvasTest, UnderlineAndStrikeOutStayWithinTheirRun) {
  TFontHandle Font = Canvas.CreateFont(
      {.Height = -12, .Underline = true, .StrikeOut = true, .FaceName = "DejaVu Sans Mono"});
  Canvas.SelectFont(Font);
  // One advance is given for three characters. The checks expect it to hold for each of them:
  // cells at 100, 108 and 116, with the run ending at 124.
  const int Advances[] = {8};
  Canvas.TextOut(100, 20, "a b", Advances, nullptr);
  const QImage& Result = Painted();
  EXPECT_EQ(InkIn(Result, 0, 100, 0, 60, White), 0);
  EXPECT_EQ(InkIn(Result, 125, 200, 0, 60, White), 0);
  // The blank between the letters is crossed by both lines.
  EXPECT_GE(InkIn(Result, 109, 115, 20, 40, White), 2 * 6);
}

TEST_F(QtCanvasTest, FontsMeasureOnTheDeviceAndAreSelectedByHandle) {
  TFontHandle Plain = Canvas.CreateFont({.Height = -13, .FaceName = "DejaVu Sans Mono"});
  TFontHandle Bold =
      Canvas.CreateFont({.Height = -13, .Weight = FW_BOLD, .FaceName = "DejaVu Sans Mono"});
  // SelectFont returns the handle selected before, which is NoFont on a fresh canvas.
  EXPECT_EQ(Canvas.SelectFont(Plain), NoFont);
  int PlainWidth = Canvas.TextWidth("WW");
  TTextMetric Metric = Canvas.TextMetrics();
  EXPECT_GE(Metric.Height, 13);
  EXPECT_LE(Metric.Height, 20);
  EXPECT_GE(Metric.ExternalLeading, 0);
  EXPECT_GT(Metric.Ascent, 0);
  EXPECT_EQ(Canvas.SelectFont(Bold), Plain);
  // In a fixed-pitch face bold letters advance as far as plain ones, so text keeps its columns
  // when the weight changes.
  EXPECT_EQ(Canvas.TextWidth("WW"), PlainWidth);
  EXPECT_EQ(Canvas.PixelsPerInch(), Image.logicalDpiY());

  // Bold is the selected font when it is deleted. The next call returns NoFont because the
  // deletion cleared the selection, and the one after returns it again because a deleted handle
  // does not become selected.
  Canvas.DeleteFont(Bold);
  EXPECT_EQ(Canvas.SelectFont(Bold), NoFont);
  EXPECT_EQ(Canvas.SelectFont(Plain), NoFont);

  // Fonts outlive the device the canvas paints on.
  QImage Larger(300, 80, QImage::Format_RGB32);
  Canvas.SetDevice(&Larger);
  EXPECT_EQ(Canvas.Width(), 300);
  // The return value shows that Plain stayed selected while the canvas moved to the other image.
  EXPECT_EQ(Canvas.SelectFont(Plain), Plain);
  EXPECT_EQ(Canvas.TextWidth("WW"), PlainWidth);
  Canvas.SetDevice(nullptr);
}

// A line leaves out its end point: from 10,5 to 10,9 it paints rows 5 to 8, and from 20,30 to
// 30,30 columns 20 to 29.
TEST_F(QtCanvasTest, LinesStopBeforeTheirEndAndDottedPenSkipsEveryOtherPixel) {
  Canvas.SetPen(psSolid, clBlack);
  Canvas.MoveTo(10, 5);
  Canvas.LineTo(10, 9);
  Canvas.SetPen(psDot, clSilver);
  Canvas.MoveTo(50, 0);
  Canvas.LineTo(50, 8);
  Canvas.SetPen(psSolid, clRed);
  Canvas.MoveTo(20, 30);
  Canvas.LineTo(30, 30);
  const QImage& Result = Painted();

  for (int Y = 5; Y < 9; ++Y) EXPECT_EQ(Result.pixel(10, Y), qRgb(0, 0, 0)) << Y;
  EXPECT_EQ(Result.pixel(10, 9), White);
  std::string Pattern;
  // Nine rows are read for a line of eight. Dots fall on rows 0, 2, 4 and 6; row 8 would be the
  // next one, so its blank shows that the dotted pen stops before its end too.
  for (int Y = 0; Y < 9; ++Y) Pattern += Result.pixel(50, Y) == Silver ? '#' : '.';
  EXPECT_EQ(Pattern, "#.#.#.#..");
  EXPECT_EQ(Result.pixel(20, 30), qRgb(255, 0, 0));
  EXPECT_EQ(Result.pixel(29, 30), qRgb(255, 0, 0));
  EXPECT_EQ(Result.pixel(30, 30), White);
  EXPECT_EQ(Result.pixel(25, 29), White);
  EXPECT_EQ(Result.pixel(25, 31), White);
}

// A colour reaches the image with its red in the low byte and its blue in the high one.
TEST_F(QtCanvasTest, FillsShowEachColourComponentByComponent) {
  // The cases mix plain RGB values with system colours such as clBtnFace and clHighlight, which
  // resolve through the scheme that the fixture installs.
  const struct {
    TColor Color;
    QRgb Pixel;
  } Cases[] = {
      {RGB(10, 20, 30), qRgb(10, 20, 30)}, {clMaroon, qRgb(128, 0, 0)},
      {RGB(0, 0, 128), qRgb(0, 0, 128)},   {clBtnFace, qRgb(192, 192, 192)},
      {clHighlight, qRgb(0, 0, 128)},
  };
  int X = 0;
  for (const auto& C : Cases) {
    // The boxes are 5 wide and start 10 apart, and each is read 2 pixels in, so a neighbour cannot
    // supply the colour being checked.
    Canvas.FillRect({X, 0, X + 5, 5}, C.Color);
    X += 10;
  }
  const QImage& Result = Painted();
  X = 0;
  for (const auto& C : Cases) {
    EXPECT_EQ(Result.pixel(X + 2, 2), C.Pixel) << std::hex << C.Color;
    X += 10;
  }
}

TEST_F(QtCanvasTest, GutterGlyphsDrawWithMaroonTransparent) {
  Canvas.FillRect({0, 0, 34, 17}, clBtnFace);
  std::vector<TBitmap> Glyphs = LoadGutterGlyphs();
  const TBitmap& Stop = Glyphs[10];
  Canvas.DrawBitmapTransparent(1, 0, Stop, GlyphTransparentColor);
  // Drawn without transparency, the same glyph keeps its maroon corner, which the last check reads
  // at 17,0.
  Canvas.DrawBitmap(17, 0, Stop);
  const QImage& Result = Painted();
  for (int Y = 0; Y < Stop.Height(); ++Y)
    for (int X = 0; X < Stop.Width(); ++X) {
      TColor Pixel = Stop.Pixel(X, Y);
      QRgb Expected = Pixel == GlyphTransparentColor
                          ? Silver
                          : qRgb(GetRValue(Pixel), GetGValue(Pixel), GetBValue(Pixel));
      ASSERT_EQ(Result.pixel(1 + X, Y), Expected) << X << "," << Y;
    }
  EXPECT_EQ(Result.pixel(17, 0), qRgb(128, 0, 0));
}

// The cell is built from a silver face, a gray strip in columns 32 and 33 and a glyph, then copied
// to row 17 of the window. Window pixel 33,33 is therefore the cell's 33,16, in the strip.
TEST_F(QtCanvasTest, OffscreenCellIsComposedAndCopiedInOneTransfer) {
  std::unique_ptr<TCanvas> Cell = Canvas.CreateOffscreen(34, 17);
  ASSERT_EQ(Cell->Width(), 34);
  ASSERT_EQ(Cell->Height(), 17);
  EXPECT_EQ(Cell->PixelsPerInch(), Canvas.PixelsPerInch());
  Cell->FillRect({0, 0, 32, 17}, clBtnFace);
  Cell->FillRect({32, 0, 34, 17}, clGray);
  Cell->DrawBitmapTransparent(1, 0, LoadGutterGlyphs()[3], GlyphTransparentColor);
  Canvas.CopyCanvas(0, 17, *Cell);
  // An off-screen canvas of no width must be accepted both when it is made and when it is copied.
  Canvas.CopyCanvas(0, 34, *Canvas.CreateOffscreen(0, 5));
  const QImage& Result = Painted();
  EXPECT_EQ(Result.pixel(0, 17), Silver);
  EXPECT_EQ(Result.pixel(33, 33), qRgb(128, 128, 128));
  EXPECT_EQ(Result.pixel(34, 17), White);
  EXPECT_EQ(Result.pixel(0, 16), White);
  // The cast relies on a Qt canvas making its off-screen cells as Qt canvases.
  const QImage* Composed = static_cast<TQtCanvas&>(*Cell).OffscreenImage();
  ASSERT_NE(Composed, nullptr);
  for (int Y = 0; Y < 17; ++Y)
    for (int X = 0; X < 34; ++X) ASSERT_EQ(Result.pixel(X, 17 + Y), Composed->pixel(X, Y));
}

// With no device the canvas falls back to 96 pixels per inch and can still measure text. The
// drawing calls have no result to check; the test passes if they return without failing.
TEST(QtCanvas, DetachedCanvasMeasuresAndDrawsNothing) {
  TQtCanvas Canvas;
  EXPECT_EQ(Canvas.PixelsPerInch(), 96);
  EXPECT_EQ(Canvas.Width(), 0);
  EXPECT_GT(Canvas.TextWidth("WW"), 0);
  Canvas.FillRect({0, 0, 10, 10}, clRed);
  Canvas.TextOut(0, 0, "abc", {}, nullptr);
  Canvas.MoveTo(0, 0);
  Canvas.LineTo(5, 5);
  Canvas.DrawBitmap(0, 0, LoadWrapGlyph());
}

// CopyCanvas takes any TCanvas by reference, so a canvas of another kind is found out at run time
// and answered with an exception.
TEST(QtCanvas, CopiesOnlyFromItsOwnKind) {
  TQtCanvas Canvas;
  TRecordingCanvas Foreign;
  EXPECT_THROW(Canvas.CopyCanvas(0, 0, Foreign), EInvalidGraphicOperation);
}
