// TOrvik's paint handler: when a pass runs, which lines it marks, the caret, the mark zigzag.
#include "editor/line_painter.h"

namespace orvik {

// Runs the control's paint pass: metrics and style fonts are brought up to date, lines are
// flagged, the line painter draws the rows, then the caret and scroll bars follow. FMetricsStale
// and FFullRepaint hold work over until a screen pass clears them. A new canvas raises both and
// drops the style fonts, so the next pass rebuilds them.
void TOrvik::SetCanvas(TCanvas* Canvas) {
  if (Canvas == FCanvas) return;
  FreeStyleFonts();
  FCanvas = Canvas;
  FMetricsStale = true;
  FFullRepaint = true;
}

void TOrvik::Paint() {
  // A pass refused here leaves the pending flags set, so the next one allowed through catches up.
  if (!FCanvas || !HandleAllocated() || !FHost->Visible() || FPaintLocked || !FRedraw ||
      FPrinting || HasState(csLoading) || HasState(csReading) || HasState(csWriting) ||
      HasState(csDestroying))
    return;
  PaintLines(*FCanvas, false);
  PlaceCaret();
  UpdateScrollBars();
}

void TOrvik::PaintLines(TCanvas& DC, bool Printing) {
  // Print has already computed metrics and fonts for the printer, so the screen's pending flags
  // are left alone.
  if (Printing) {
    PrintPages(DC);
    return;
  }
  if (FMetricsStale || FCharAdvances.empty()) {
    FMetricsStale = false;
    FFullRepaint = true;
    RecalcMetrics();
  }
  if (!FStyleFontsMade && FCanvas) CreateStyleFonts(&FStyleSlots);
  if (FFullRepaint) {
    MarkVisibleForPaint();
    FFullRepaint = false;
  }
  CheckVisibleSpelling();
  if (!FLinePainter) FLinePainter = std::make_unique<TLinePainter>(*this);
  FLinePainter->PaintRows(DC);
}

void TOrvik::MarkLinesForRepaint(TLineNode* FromLine) {
  if (HasState(csDestroying)) return;
  for (TLineNode* Node = FromLine; Node; Node = Node->Next) Node->Flags |= lfRestyled;
}

void TOrvik::MarkVisibleForPaint() {
  if (!FLineList.Top().Node && FLineList.First()) RebuildTopNode();
  TLineNode* Node = FLineList.Top().Node;
  for (std::int32_t I = 0; Node && I < FVisibleLines + 3; Node = Node->Next) {
    Node->Flags |= lfPaint;
    if (Node->EndsRow()) ++I;
  }
}

void TOrvik::InvalidateView() {
  FMetricsStale = true;
  FFullRepaint = true;
  Repaint();
}

void TOrvik::PlaceCaret() {
  // Cleared first, so that each early return below leaves no caret shown.
  FCaretShape = {};
  // A drag over the control shows where it would drop, focused or not; panning shows none.
  const bool AtDrop = FMouse.Dragging && FMouse.DropPos >= 0;
  if (!FHost || FMouse.Panning || !(FHost->Focused() || AtDrop)) return;
  const TPoint P = PointFromOffset(AtDrop ? FMouse.DropPos : FCaretPos);
  if (P.Y < 0 || P.Y > Height() || P.X < TextStart() || P.X > Width()) return;
  const std::int32_t CaretWidth =
      HasOption(orvBlockOverwriteCursor) && !FInsertMode ? FCharWidth : 2;
  FCaretShape = {true, {P.X, P.Y, P.X + CaretWidth, P.Y + FLineHeight}};
}

void TOrvik::DrawDefaultMark(TCanvas& DC, const TRect& R) {
  DrawWavyLine(DC, R, clRed);
}

void TOrvik::DrawWavyLine(TCanvas& DC, const TRect& R, TColor Colour) {
  DC.SetPen(psSolid, Colour);
  DC.MoveTo(R.Left, R.Bottom);
  bool Up = true;
  // With Left 0, Right 10 and Bottom 20 the line runs from (0,20) to (3,18), (6,20) and (9,18); a
  // width of 3 or less draws no segment.
  for (int X = R.Left + 3; X < R.Right; X += 3, Up = !Up)
    DC.LineTo(X, Up ? R.Bottom - 2 : R.Bottom);
}

void TOrvik::DrawTransparent(TCanvas& DC, std::int32_t X, std::int32_t Y, const TBitmap& Bitmap,
                             TColor Colour) {
  DC.DrawBitmapTransparent(X, Y, Bitmap, Colour);
}

} // namespace orvik
