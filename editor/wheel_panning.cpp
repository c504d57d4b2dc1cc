// TOrvik wheel and panning: the wheel's turns as lines, and the middle button's panning mode,
// in which a timer scrolls the view towards the pointer, faster the farther it is from where
// the mode began.
#include "editor/orvik.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace orvik {

namespace {
constexpr std::uint32_t PanMilliseconds = 30;
constexpr int PanMarkHalf = 16;

// Of Visible cells, how many a tick pans for a pointer Distance pixels from the origin, out
// of Room pixels between the origin and the window's edge on that side.
std::int32_t PanSpeed(int Distance, int Room, std::int32_t Visible) {
  const double Cells =
      Visible / std::numbers::e *
      (std::exp(std::min(std::abs(Distance) / double(std::max(Room, 1)), 40.0)) - 1);
  const auto Whole = static_cast<std::int32_t>(
      std::min(Cells, double(std::numeric_limits<std::int32_t>::max() / 2)));
  return Distance < 0 ? -Whole : Whole;
}
} // namespace

namespace {
// The whole steps that a turn of Delta makes at PerNotch steps a notch, positive for a turn
// away from the user (or to the left); parts of a step wait in Remainder, and a turn the other
// way starts afresh.
std::int64_t WheelSteps(std::int32_t& Remainder, std::int32_t Delta, std::int32_t PerNotch) {
  if ((Delta < 0) != (Remainder < 0)) Remainder = 0;
  constexpr std::int32_t Notch = TOrvik::WheelNotch;
  const std::int64_t Turned =
      Remainder +
      std::int64_t{std::clamp(Delta, -Notch * 1000, Notch * 1000)} * std::min(PerNotch, 100000);
  const std::int64_t Steps = Turned / Notch;
  Remainder = static_cast<std::int32_t>(Turned - Steps * Notch);
  return Steps;
}
} // namespace

void TOrvik::MouseWheel(std::int32_t Delta, std::int32_t ScrollLines) {
  const std::int32_t PerNotch = ScrollLines == -1 ? FVisibleLines : ScrollLines;
  if (PerNotch <= 0 || Delta == 0) return;
  const std::int64_t Lines = WheelSteps(FMouse.WheelRemainder, Delta, PerNotch);
  // Turned away from the user, the wheel shows what comes before.
  if (Lines != 0) WheelScroll(static_cast<std::int32_t>(-Lines), false);
}

void TOrvik::HorizontalWheel(std::int32_t Delta, std::int32_t ScrollColumns) {
  if (ScrollColumns <= 0 || Delta == 0) return;
  const std::int64_t Columns = WheelSteps(FMouse.HorizontalWheelRemainder, Delta, ScrollColumns);
  if (Columns != 0)
    ScrollTo(static_cast<std::int32_t>(std::clamp<std::int64_t>(
                 FLeftColumn - Columns, 0, std::numeric_limits<std::int32_t>::max())),
             FTopLine);
}

void TOrvik::WheelScroll(std::int32_t Movement, bool WholePage) {
  const std::int64_t Lines = std::int64_t{Movement} * (WholePage ? FVisibleLines : 1);
  ScrollTo(FLeftColumn, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                            FTopLine + Lines, 0, std::numeric_limits<std::int32_t>::max())));
}

void TOrvik::StartPanning(int X, int Y) {
  if (HasState(csDesigning) || !FHost) return;
  FMouse.Selecting = false;
  StopAutoScroll();
  FMouse.Panning = true;
  FMouse.SavedCursor = FMouse.Cursor;
  FHost->SetCapture();
  FMouse.PanOrigin = {X - PanMarkHalf, Y - PanMarkHalf};
  FMouse.LastMouse = {X, Y};
  SetCursor(crPanStart);
  Repaint();
}

void TOrvik::EndPanning() {
  if (!FMouse.Panning) return;
  FMouse.Panning = false;
  if (std::exchange(FMouse.PanTimer, false) && FHost) FHost->KillTimer(PanTimerId);
  FFullRepaint = true;
  SetCursor(FMouse.SavedCursor);
  if (FHost) FHost->ReleaseCapture();
  Repaint();
}

void TOrvik::PanMove(int X, int Y) {
  const int Dx = X - (FMouse.PanOrigin.X + PanMarkHalf);
  const int Dy = Y - (FMouse.PanOrigin.Y + PanMarkHalf);
  const int Column = std::abs(Dx) <= FCharWidth ? 1 : Dx > 0 ? 2 : 0;
  const int Row = std::abs(Dy) <= FLineHeight ? 1 : Dy > 0 ? 2 : 0;
  // By column west, still, east and row north, still, south.
  static constexpr TCursor Cursors[3][3] = {
      {crPanNorthWest, crPanWest, crPanSouthWest},
      {crPanNorth, crPanStart, crPanSouth},
      {crPanNorthEast, crPanEast, crPanSouthEast},
  };
  SetCursor(Cursors[Column][Row]);
  const bool Moving = PanStep({X, Y}) != TPoint{};
  if (Moving == FMouse.PanTimer || !FHost) return;
  FMouse.PanTimer = Moving;
  if (Moving)
    FHost->SetTimer(PanTimerId, PanMilliseconds);
  else
    FHost->KillTimer(PanTimerId);
}

TPoint TOrvik::PanStep(TPoint P) const {
  const TPoint Origin{FMouse.PanOrigin.X + PanMarkHalf, FMouse.PanOrigin.Y + PanMarkHalf};
  const int Dx = P.X - Origin.X;
  const int Dy = P.Y - Origin.Y;
  TPoint Step;
  // The room is the way from the origin to the edge the pointer heads for.
  if (std::abs(Dx) > FCharWidth)
    Step.X = PanSpeed(Dx, Dx > 0 ? Width() - Origin.X : Origin.X, FVisibleCols);
  if (std::abs(Dy) > FLineHeight)
    Step.Y = PanSpeed(Dy, Dy > 0 ? Height() - Origin.Y : Origin.Y, FVisibleLines);
  return Step;
}

void TOrvik::PanTick() {
  if (!FMouse.Panning) return;
  const TPoint Step = PanStep(FMouse.LastMouse);
  if (Step == TPoint{}) return;
  ScrollTo(static_cast<std::int32_t>(std::clamp<std::int64_t>(
               std::int64_t{FLeftColumn} + Step.X, 0, std::numeric_limits<std::int32_t>::max())),
           static_cast<std::int32_t>(std::clamp<std::int64_t>(
               std::int64_t{FTopLine} + Step.Y, 0, std::numeric_limits<std::int32_t>::max())));
}

} // namespace orvik
