// TOrvik automatic scrolling: while the mouse selects or drags a guide line beyond an edge of
// the window, or a drag hovers near one, a timer scrolls the view, faster the farther out the
// pointer is; the window keeps answering meanwhile.
#include "editor/orvik.h"

namespace orvik {

namespace {
constexpr std::uint32_t AutoScrollMilliseconds = 30;

// One cell per tick at the edge, one more for each further Cell pixels out, at most Most.
std::int32_t Speed(int Distance, std::int32_t Cell, std::int32_t Most) {
  return std::min(1 + Distance / std::max(Cell, 1), std::max(Most, 1));
}
} // namespace

TPoint TOrvik::AutoScrollStep(TPoint P) const {
  // A drag hovering over the window scrolls in a band inside its edges; the pointer of a
  // press is followed beyond them.
  const bool Hovering = FMouse.Dragging && !FMouse.Selecting;
  const std::int32_t Band = 2;
  TPoint Step;
  if (Hovering) {
    if (P.Y < Band * FLineHeight)
      Step.Y = -1;
    else if (P.Y > Height() - Band * FLineHeight)
      Step.Y = 1;
  } else if (P.Y < 0) {
    Step.Y = -Speed(-P.Y, FLineHeight, FVisibleLines);
  } else if (P.Y >= Height()) {
    Step.Y = Speed(P.Y - Height(), FLineHeight, FVisibleLines);
  }

  const int Left = TextStart();
  if (Hovering || FMouse.GuideDrag) {
    if (P.X < Left + Band * FCharWidth) Step.X = -1;
  } else if (P.X < Left) {
    Step.X = -Speed(Left - P.X, FCharWidth, FVisibleCols);
  }
  if (Step.X == 0) {
    if (Hovering || (FMouse.GuideDrag && FMouse.GuideIsMargin)) {
      if (P.X > Width() - Band * FCharWidth) Step.X = 1;
    } else if (P.X > Width()) {
      Step.X = Speed(P.X - Width(), FCharWidth, FVisibleCols);
    }
  }

  // Nothing where the view cannot go: above the first line, past the page that shows the
  // last line, left of the first column, right of the widest line.
  const TLineNode* Last = FLineList.Last();
  const std::int32_t LastLine = FLineList.Count() - (Last && Last->EndsWithCR() ? 0 : 1);
  const std::int32_t LastTop = std::max(LastLine - FVisibleLines + 1, 0);
  if ((Step.Y < 0 && FTopLine <= 0) || (Step.Y > 0 && FTopLine >= LastTop)) Step.Y = 0;
  if (Step.Y > 0) Step.Y = std::min(Step.Y, LastTop - FTopLine);
  const std::int32_t LastLeft = std::max(FLineList.MaxLineLength() - 1, 0);
  if ((Step.X < 0 && FLeftColumn <= 0) || (Step.X > 0 && FLeftColumn >= LastLeft)) Step.X = 0;
  return Step;
}

void TOrvik::UpdateAutoScroll() {
  if (AutoScrollStep(FMouse.LastMouse) == TPoint{}) return StopAutoScroll();
  if (FMouse.AutoScrollTimer || !FHost) return;
  FMouse.AutoScrollTimer = true;
  FHost->SetTimer(AutoScrollTimerId, AutoScrollMilliseconds);
  AutoScrollTick();
}

void TOrvik::StopAutoScroll() {
  if (!FMouse.AutoScrollTimer) return;
  FMouse.AutoScrollTimer = false;
  if (FHost) FHost->KillTimer(AutoScrollTimerId);
}

void TOrvik::AutoScrollTick() {
  const TPoint Step = FMouse.Selecting || FMouse.Dragging || FMouse.GuideDrag
                          ? AutoScrollStep(FMouse.LastMouse)
                          : TPoint{};
  if (Step == TPoint{}) return StopAutoScroll();
  ScrollTo(FLeftColumn + Step.X, FTopLine + Step.Y);
  if (FMouse.Dragging && FMouse.DropPos >= 0) FMouse.DropPos = OffsetFromPoint(FMouse.DropPoint);
  FollowPointer(FMouse.LastMouse.X, FMouse.LastMouse.Y);
}

} // namespace orvik
