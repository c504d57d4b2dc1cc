// TOrvik scrolling: the view position, the scroll messages, the caret kept in view and the
// scroll bars.
#include "editor/orvik.h"

namespace orvik {

namespace {
constexpr std::int32_t ColumnStep = 8;

// The steps of Step that take Excess below zero: none when it is below already.
std::int64_t StepsBelowZero(std::int64_t Excess, std::int64_t Step) {
  // An Excess of 0 still needs one step, hence the + 1. With Excess 17 and Step 8 the result is 3,
  // which leaves 17 - 24 = -7.
  return Excess >= 0 ? Excess / Step + 1 : 0;
}
} // namespace

void TOrvik::ScrollTo(std::int32_t Column, std::int32_t Line, bool Redraw) {
  // The last column and the last line may be scrolled up to the view's corner but not past it. The
  // inner max keeps the upper bound at 0 for an empty text.
  Column = std::clamp(Column, 0, std::max(FLineList.MaxLineLength() - 1, 0));
  Line = std::clamp(Line, 0, std::max(FLineList.Count() - 1, 0));
  const bool Moved = Line != FTopLine || Column != FLeftColumn;
  // The top node is also rebuilt for an unchanged line number when the line list has none yet.
  if (Line != FTopLine || !FLineList.Top().Node) {
    FTopLine = Line;
    RebuildTopNode();
  }
  FLeftColumn = Column;
  FChangeFlags |= crScroll;
  if (Moved) FFullRepaint = true;
  if (!Redraw) return;
  FMetricsStale = true;
  Changed();
  Repaint();
  UpdateScrollBars();
}

void TOrvik::Scroll(int Bar, int Code, std::int32_t Position) {
  const bool Vertical = Bar == SB_VERT;
  const std::int32_t Current = Vertical ? FTopLine : FLeftColumn;
  const std::int32_t Cell = Vertical ? FLineHeight : FCharWidth;
  const std::int32_t Page = (Vertical ? Height() : Width()) / Cell;
  // Targets may fall outside the text here, such as -1 for a line up at the top; ScrollTo clamps
  // them.
  std::int32_t Target = Current;
  switch (Code) {
  case SB_LINEUP:
    Target = Current - 1;
    break;
  case SB_LINEDOWN:
    Target = Current + 1;
    break;
  case SB_PAGEUP:
    Target = Current - Page;
    break;
  case SB_PAGEDOWN:
    Target = Current + Page;
    break;
  case SB_THUMBTRACK:
    Target = Position;
    break;
  case SB_TOP:
    Target = 0;
    break;
  case SB_BOTTOM:
    Target = Vertical ? FLineList.Count() - 1 : FLineList.MaxLineLength() - 1;
    break;
  default:
    return;
  }
  if (Vertical)
    ScrollTo(FLeftColumn, Target);
  else
    ScrollTo(Target, FTopLine);
}

void TOrvik::ScrollPageAlong(std::int32_t Lines) {
  if (Width() <= 0 || Height() <= 0 || FPaintLocked || !FRedraw) return;
  // The index of the last row. A final line break adds an empty row after the counted lines, so
  // 100 lines give 99 without the break and 100 with it.
  const std::int32_t LastLine = FLineList.Count() - (FLineList.Last()->EndsWithCR() ? 0 : 1);
  const std::int32_t LastPageTop = std::max(LastLine - FVisibleLines + 1, 0);
  // FTopLine is part of the upper bound so that a view already beyond the last full page is not
  // pulled back by a move downwards.
  const std::int32_t Top = std::clamp(FTopLine + Lines, 0, std::max(LastPageTop, FTopLine));
  if (Top == FTopLine) return;
  FTopLine = Top;
  RebuildTopNode();
  FChangeFlags |= crScroll;
  FFullRepaint = true;
}

void TOrvik::ScrollCaretIntoView() {
  ScrollPosIntoView(FCaretPos);
}

void TOrvik::ScrollPosIntoView(std::int32_t Pos) {
  if (Width() <= 0 || Height() <= 0 || FPaintLocked || !FRedraw) return;
  const std::int32_t OldTop = FTopLine;
  const std::int32_t OldLeft = FLeftColumn;
  const TLinePos Hit = FindLine(Pos);
  const std::int32_t LastTop = std::max(FLineList.Count() - 1, 0);
  // One line stays visible above the caret's line and one below it, where there is one.
  std::int32_t Top = FTopLine;
  if (Hit.Line <= Top) Top = std::max(Hit.Line - 1, 0);
  if (Hit.Line > Top && (Hit.Line - Top + 2) * FLineHeight >= Height()) {
    const std::int32_t Fitting = Hit.Line + 2 - (Height() - 1) / FLineHeight;
    // The max stops this step from scrolling back up; Hit.Line as a bound keeps the caret's own
    // line on screen when the window is too low for its neighbours.
    Top = std::min({std::max(Top, Fitting), Hit.Line, LastTop});
  }

  const std::int32_t Column =
      Hit.Node && Hit.Line < FLineList.Count() ? ColumnOfIndex(*Hit.Node, Pos - Hit.Start) : 0;
  // The left column moves in steps of ColumnStep until the caret's column shows.
  std::int64_t Left = FLeftColumn;
  const std::int64_t CharWidth = std::max(FCharWidth, 1);
  // ColumnStep cells are kept free at the right edge. With cells of 10, a width of 400, Left 0 and
  // Column 35, the excess is 350 - 320 = 30, so one step moves Left to 8.
  Left +=
      ColumnStep * StepsBelowZero((Column - Left) * CharWidth - (Width() - ColumnStep * CharWidth),
                                  ColumnStep * CharWidth);
  // The distance is rounded up to whole steps so that the column surely shows: Left 16 and Column
  // 13 give (3 + 7) / 8 = 1 step, and Left becomes 8.
  if (Left > 0 && Column < Left)
    Left = std::max<std::int64_t>(Left - (Left - Column + ColumnStep - 1) / ColumnStep * ColumnStep,
                                  0);
  if (FVisibleCols > 0)
    Left += ColumnStep * StepsBelowZero(Column - Left - FVisibleCols, ColumnStep);

  if (Top != OldTop) {
    FTopLine = Top;
    RebuildTopNode();
  }
  FLeftColumn = static_cast<std::int32_t>(Left);
  if (Top != OldTop || Left != OldLeft) {
    FChangeFlags |= crScroll;
    FFullRepaint = true;
  }
  UpdateScrollBars();
}

void TOrvik::UpdateScrollBars() {
  if (!FHost || FPaintLocked || !FRedraw || FPrinting) return;
  const bool Shown = FHost->Visible();
  FHost->SetScrollInfo(SB_HORZ,
                       {0, FLineList.MaxLineLength(), Shown ? FVisibleCols : 0, FLeftColumn});
  FHost->SetScrollInfo(SB_VERT, {0, FLineList.Count(), FVisibleLines, FTopLine});
}

} // namespace orvik
