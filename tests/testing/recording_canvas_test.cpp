// The recording canvas: glyph cells, runs on the advance grid, fills, pens, bitmaps, off-screen
// copies.
#include "testing/recording_canvas.h"

#include <gtest/gtest.h>
#include <vector>

using namespace orvik;

namespace {
// A surface of 140 by 68 pixels, which at cells of 7 by 17 makes 20 columns and 4 rows. The tests
// read results in three ways: as glyph cells, as pixels and as the list of recorded calls.
class RecordingCanvasTest : public ::testing::Test {
protected:
  TRecordingCanvas Canvas{{.Width = 140, .Height = 68}};
  // Longer than the runs drawn here, so a canvas has to take only as many advances as there are
  // characters.
  std::vector<int> Advances = std::vector<int>(32, 7);

  // Draws an opaque run at a cell position. Run(2, 1, "begin") fills the box 14, 17 to 49, 34,
  // since five characters of 7 pixels follow two empty columns.
  void Run(int Col, int Row, std::string_view Text) {
    TRect Box{Col * 7, Row * 17, (Col + static_cast<int>(Text.size())) * 7, (Row + 1) * 17};
    Canvas.TextOut(Box.Left, Box.Top, Text, Advances, &Box);
  }
};
} // namespace

TEST_F(RecordingCanvasTest, OpaqueRunFillsItsBoxAndPutsOneGlyphPerCell) {
  TFontHandle Bold = Canvas.CreateFont({.Height = -13, .Weight = FW_BOLD, .FaceName = "Courier"});
  Canvas.SelectFont(Bold);
  Canvas.SetTextColor(clRed);
  Canvas.SetBackColor(clBtnFace);
  Run(2, 1, "begin");

  EXPECT_EQ(Canvas.RowText(1, 0, 9), "  begin  ");
  TCanvasCell Cell = Canvas.Cell(3, 1);
  // The background was set as clBtnFace, but a cell holds the resolved colour, clSilver.
  EXPECT_EQ(Cell, (TCanvasCell{'e', clRed, clSilver, fsBold}));
  EXPECT_EQ(Canvas.Cell(7, 1).Ch, 0);
  EXPECT_EQ(Canvas.Cell(7, 1).BackColor, clWhite);
  // The first and last pixels inside the box are silver; the next ones to the right and above are
  // still white.
  EXPECT_EQ(Canvas.Pixel(2 * 7, 17), clSilver);
  EXPECT_EQ(Canvas.Pixel(7 * 7 - 1, 2 * 17 - 1), clSilver);
  EXPECT_EQ(Canvas.Pixel(7 * 7, 17), clWhite);
  EXPECT_EQ(Canvas.Pixel(2 * 7, 17 - 1), clWhite);

  ASSERT_EQ(Canvas.CountCalls(ccTextOut), 1);
  const TCanvasCall& Call = Canvas.Calls().back();
  EXPECT_EQ(Call.Text, "begin");
  EXPECT_TRUE(Call.Opaque);
  EXPECT_EQ(Call.Rect, (TRect{14, 17, 49, 34}));
  // Five advances are recorded for five characters, although 32 were passed.
  EXPECT_EQ(Call.Advances, std::vector<int>(5, 7));
}

TEST_F(RecordingCanvasTest, GlyphsFollowTheAdvancesAndTheLastOneRepeats) {
  // Moves the cell grid to where the text starts, so that x 3 is the left edge of column 0.
  Canvas.SetCellOrigin({3, 0});
  const int Uneven[] = {7, 14};
  Canvas.TextOut(3, 0, "abcd", Uneven, nullptr);
  // The advances 7, 14, 14, 14 put the characters 0, 7, 21 and 35 pixels from the start, which are
  // columns 0, 1, 3 and 5.
  EXPECT_EQ(Canvas.RowText(0, 0, 8), "ab c d  ");
  EXPECT_EQ(Canvas.Calls().back().Advances, (std::vector<int>{7, 14, 14, 14}));
  EXPECT_FALSE(Canvas.Calls().back().Opaque);

  // Without advances each character takes the canvas's own cell width.
  Canvas.TextOut(3, 17, "xy", {}, nullptr);
  EXPECT_EQ(Canvas.RowText(1, 0, 3), "xy ");
}

TEST_F(RecordingCanvasTest, ControlCharactersFillTheirCellButDrawNoGlyph) {
  Canvas.SetBackColor(clGray);
  Run(0, 0, "a\tb\r");
  EXPECT_EQ(Canvas.Cell(1, 0).Ch, 0);
  EXPECT_EQ(Canvas.Cell(1, 0).BackColor, clGray);
  EXPECT_EQ(Canvas.Cell(2, 0).Ch, 'b');
  // The carriage return leaves a cell with no glyph but with the run's gray background, so control
  // characters still take up their advance.
  EXPECT_EQ(Canvas.Cell(3, 0), (TCanvasCell{0, clBlack, clGray, 0}));
}

TEST_F(RecordingCanvasTest, FillsRemoveTheGlyphsTheyCoverAndLinesDoNot) {
  Run(0, 0, "abcdef");
  Canvas.FillRect({7, 0, 21, 17}, clSilver);
  // The fill from 7 to 21 covers columns 1 and 2 completely and removes their glyphs.
  EXPECT_EQ(Canvas.RowText(0, 0, 6), "a  def");
  EXPECT_EQ(Canvas.Cell(1, 0).BackColor, clSilver);

  // A fill that misses the centre of a cell leaves its glyph.
  Canvas.FillRect({28, 0, 31, 17}, clRed);
  // Column 4 starts at 28 and has its centre at 31. The right edge of the fill is exclusive, so it
  // ends one pixel short.
  EXPECT_EQ(Canvas.Cell(4, 0).Ch, 'e');

  Canvas.SetPen(psSolid, clRed);
  // This line runs through the middle of column 3, yet the glyph stays: lines change pixels and
  // not cells.
  Canvas.MoveTo(24, 0);
  Canvas.LineTo(24, 17);
  EXPECT_EQ(Canvas.Cell(3, 0).Ch, 'd');
  EXPECT_EQ(Canvas.Pixel(24, 8), clRed);
}

TEST_F(RecordingCanvasTest, LinesStopBeforeTheirEndPoint) {
  Canvas.SetPen(psSolid, clWindowText);
  Canvas.MoveTo(10, 5);
  Canvas.LineTo(10, 9);
  for (int Y = 5; Y < 9; ++Y) EXPECT_EQ(Canvas.Pixel(10, Y), clBlack) << Y;
  EXPECT_EQ(Canvas.Pixel(10, 9), clWhite);

  // The zigzag of a mark: up two and across three, then down again.
  Canvas.MoveTo(20, 30);
  Canvas.LineTo(23, 28);
  // Each line leaves out its end point, but the next one starts there, so the corner at 23, 28 is
  // set and only the last point, 26, 30, stays white.
  Canvas.LineTo(26, 30);
  EXPECT_EQ(Canvas.Pixel(20, 30), clBlack);
  EXPECT_EQ(Canvas.Pixel(23, 28), clBlack);
  EXPECT_EQ(Canvas.Pixel(26, 30), clWhite);
  EXPECT_EQ(Canvas.CountCalls(ccLineTo), 3);
}

TEST_F(RecordingCanvasTest, DottedPenSetsEveryOtherPixel) {
  Canvas.SetPen(psDot, clSilver);
  Canvas.MoveTo(50, 0);
  Canvas.LineTo(50, 8);
  std::string Pattern;
  for (int Y = 0; Y < 9; ++Y) Pattern += Canvas.Pixel(50, Y) == clSilver ? '#' : '.';
  // The same pattern is expected of TQtCanvas, so tests on either canvas see the same dotted line.
  EXPECT_EQ(Pattern, "#.#.#.#..");
}

TEST_F(RecordingCanvasTest, FarAwayLineDrawsOnlyWhatIsVisible) {
  Canvas.SetPen(psSolid, clRed);
  // The line is 4,000,000,000 pixels long, more than a 32-bit int can hold, so neither its length
  // nor a walk over each point is practical; the visible part has to be worked out.
  Canvas.MoveTo(-2000000000, 10);
  Canvas.LineTo(2000000000, 10);
  EXPECT_EQ(Canvas.Pixel(0, 10), clRed);
  EXPECT_EQ(Canvas.Pixel(139, 10), clRed);
  EXPECT_EQ(Canvas.Pixel(70, 11), clWhite);
  Canvas.MoveTo(-2000000000, -2000000000);
  Canvas.LineTo(2000000000, 2000000000);
  // The diagonal has equal coordinates throughout, so clipping must not shift it off the point 30,
  // 30.
  EXPECT_EQ(Canvas.Pixel(30, 30), clRed);
}

TEST_F(RecordingCanvasTest, TransparentBitmapLeavesItsTransparentPixelsAlone) {
  Canvas.FillRect({0, 0, 140, 68}, clBtnFace);
  TBitmap Glyph(3, 2, clMaroon);
  Glyph.SetPixel(1, 0, clBlack);
  Glyph.SetPixel(2, 1, clRed);
  // Only two pixels of the 3 by 2 bitmap differ from maroon. Drawn at 10, 20 they land on 11, 20
  // and 12, 21, and the silver stays under the other four.
  Canvas.DrawBitmapTransparent(10, 20, Glyph, clMaroon);
  EXPECT_EQ(Canvas.Pixel(10, 20), clSilver);
  EXPECT_EQ(Canvas.Pixel(11, 20), clBlack);
  EXPECT_EQ(Canvas.Pixel(12, 21), clRed);
  EXPECT_EQ(Canvas.Pixel(12, 20), clSilver);

  Canvas.DrawBitmap(10, 20, Glyph);
  EXPECT_EQ(Canvas.Pixel(10, 20), clMaroon);
  // The recorded box comes from the bitmap's size: 10 + 3 across and 20 + 2 down.
  EXPECT_EQ(Canvas.Calls().back().Rect, (TRect{10, 20, 13, 22}));
}

TEST_F(RecordingCanvasTest, OffscreenCellIsCopiedInOneTransfer) {
  std::unique_ptr<TCanvas> Cell = Canvas.CreateOffscreen(34, 17);
  ASSERT_EQ(Cell->Width(), 34);
  ASSERT_EQ(Cell->Height(), 17);
  EXPECT_EQ(static_cast<TRecordingCanvas&>(*Cell).Pixel(0, 0), clWhite);
  Cell->FillRect({0, 0, 34, 17}, clBtnFace);
  Cell->FillRect({32, 0, 34, 17}, clGray);
  Cell->SetPen(psSolid, clWhite);
  Cell->MoveTo(32, 0);
  // The white line lies over the first of the two gray columns, so the later checks find white at
  // 32 and gray at 33.
  Cell->LineTo(32, 17);
  Run(0, 1, "abcdefgh");
  // Drops the run's calls so that the copy can be counted alone.
  Canvas.ClearCalls();

  Canvas.CopyCanvas(0, 17, *Cell);
  // What was drawn on the off-screen cell is not in this list; the target sees a single copy.
  ASSERT_EQ(Canvas.Calls().size(), 1u);
  EXPECT_EQ(Canvas.Calls()[0].Kind, ccCopyCanvas);
  EXPECT_EQ(Canvas.Pixel(0, 17), clSilver);
  EXPECT_EQ(Canvas.Pixel(32, 25), clWhite);
  EXPECT_EQ(Canvas.Pixel(33, 33), clGray);
  EXPECT_EQ(Canvas.Pixel(34, 25), clWhite);
  // The copy covers x 0 to 33. The centre of column 4 is at 31, so its glyph goes with the first
  // four, while "f" starts at 35 and stays.
  EXPECT_EQ(Canvas.RowText(1, 0, 8), "     fgh");
}

TEST_F(RecordingCanvasTest, FontsAreCreatedOnceSelectedByHandleAndDeleted) {
  EXPECT_EQ(Canvas.TextWidth("WW"), 14);
  // Height and external leading together give the row height of 17 that the cell grid uses.
  EXPECT_EQ(Canvas.TextMetrics().Height + Canvas.TextMetrics().ExternalLeading, 17);
  TFontHandle Italic = Canvas.CreateFont({.Height = -13, .Italic = true, .FaceName = "Courier"});
  TFontHandle Plain = Canvas.CreateFont({.Height = -13, .FaceName = "Courier"});
  EXPECT_NE(Italic, Plain);
  EXPECT_EQ(Canvas.LiveFontCount(), 2);
  EXPECT_EQ(Canvas.FontOf(Italic)->Styles(), fsItalic);

  EXPECT_EQ(Canvas.SelectFont(Italic), NoFont);
  EXPECT_EQ(Canvas.SelectFont(Plain), Italic);
  // An unknown handle returns NoFont and leaves Plain selected, so a NoFont result alone does not
  // mean that nothing is selected.
  EXPECT_EQ(Canvas.SelectFont(99), NoFont);
  EXPECT_EQ(Canvas.SelectedFont(), Plain);

  Canvas.DeleteFont(Plain);
  EXPECT_EQ(Canvas.SelectedFont(), NoFont);
  EXPECT_EQ(Canvas.SelectFont(Plain), NoFont);
  // Deleting a font twice or deleting NoFont has no effect; Italic is still counted as live.
  Canvas.DeleteFont(Plain);
  Canvas.DeleteFont(NoFont);
  EXPECT_EQ(Canvas.LiveFontCount(), 1);
  EXPECT_EQ(Canvas.CountCalls(ccCreateFont), 2);
}

TEST_F(RecordingCanvasTest, DrawTextAlignsWithinItsBoundsAndClips) {
  TRect Header{14, 0, 126, 17};
  Canvas.DrawText(Header, "Title", taLeftJustify);
  Canvas.DrawText(Header, "12:00", taRightJustify);
  // The bounds span columns 2 to 17. The title starts at column 2, and the five characters of the
  // time end at column 17.
  EXPECT_EQ(Canvas.RowText(0, 0, 20), "  Title      12:00  ");
  // The text is 35 pixels wide in a box of 49, which leaves 7, one cell, on either side.
  Canvas.DrawText({0, 17, 49, 34}, "- 1 -", taCenter);
  EXPECT_EQ(Canvas.RowText(1, 0, 7), " - 1 - ");
  // Three cells fit into 21 pixels, so the text is cut after "too".
  Canvas.DrawText({0, 34, 21, 51}, "toolong", taLeftJustify);
  EXPECT_EQ(Canvas.RowText(2, 0, 5), "too  ");
  // Drawn over what is there: no fill.
  EXPECT_EQ(Canvas.CountCalls(ccFillRect), 0);
}

TEST(RecordingCanvas, RecordsColoursAsGivenAndDrawsThemResolved) {
  TRecordingCanvas Canvas;
  Canvas.SetBackColor(clHighlight);
  Canvas.SetTextColor(clHighlightText);
  TRect Box{0, 0, 7, 17};
  Canvas.TextOut(0, 0, "x", {}, &Box);
  // The call keeps the system colour as it was passed, while the cell below holds the RGB value it
  // stands for.
  EXPECT_EQ(Canvas.Calls()[0].Color, clHighlight);
  EXPECT_EQ(Canvas.Cell(0, 0), (TCanvasCell{'x', clWhite, RGB(0, 0, 128), 0}));
  EXPECT_EQ(Canvas.CountCalls(ccSetBackColor), 1);
}

TEST(RecordingCanvas, DrawingOutsideTheSurfaceIsClipped) {
  TRecordingCanvas Canvas({.Width = 10, .Height = 10});
  Canvas.FillRect({-5, -5, 50, 3}, clRed);
  EXPECT_EQ(Canvas.Pixel(9, 2), clRed);
  EXPECT_EQ(Canvas.Pixel(9, 3), clWhite);
  // Only the 2 by 2 corner of the bitmap lies on the surface of 10 by 10.
  Canvas.DrawBitmap(8, 8, TBitmap(5, 5, clGray));
  EXPECT_EQ(Canvas.Pixel(9, 9), clGray);
  Canvas.TextOut(-3, -100, "abc", {}, nullptr);
  // The source covers x -20 to 9 from row 5 down, so its white replaces the gray at 9, 9.
  Canvas.CopyCanvas(-20, 5, TRecordingCanvas({.Width = 30, .Height = 30}));
  EXPECT_EQ(Canvas.Pixel(9, 9), clWhite);
  // Reading outside the surface is allowed and gives clBlack.
  EXPECT_EQ(Canvas.Pixel(-1, 0), clBlack);

  // A negative width counts as zero. With no surface and a cell width of zero, the fill, the text
  // and the cell lookup still have to return normally.
  TRecordingCanvas Empty({.Width = -1, .Height = 5, .CellWidth = 0});
  EXPECT_EQ(Empty.Width(), 0);
  Empty.FillRect({0, 0, 5, 5}, clRed);
  Empty.TextOut(0, 0, "a", {}, nullptr);
  EXPECT_EQ(Empty.Cell(0, 0).Ch, 0);
}

TEST(RecordingCanvas, CopyOntoItselfShiftsWhatWasThere) {
  TRecordingCanvas Canvas({.Width = 28, .Height = 17});
  Canvas.TextOut(0, 0, "ab", {}, nullptr);
  // One pixel marks the corner without reaching the centre of the cell, so the "a" stays.
  Canvas.FillRect({0, 0, 1, 1}, clRed);
  // Source and target are the same canvas, so the copy has to use the contents from before it
  // began. The surface is four cells wide: "ab" and the red pixel move two cells to the right, and
  // the part beyond x 27 is clipped.
  Canvas.CopyCanvas(14, 0, Canvas);
  EXPECT_EQ(Canvas.RowText(0, 0, 4), "abab");
  EXPECT_EQ(Canvas.Pixel(14, 0), clRed);
  EXPECT_EQ(Canvas.CountCalls(ccCopyCanvas), 1);
}
