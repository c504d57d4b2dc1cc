// TOrvik mouse input: presses, moves and releases of the buttons, the double click, the
// gutter, the guide lines and hyperlinks.
#include "editor/orvik.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace orvik {

namespace {
constexpr std::uint32_t DoubleClickMilliseconds = 500;
// How far, in pixels either way, the press after a double click may be from it to be the
// third click of one.
constexpr int TripleClickDistance = 4;
} // namespace

bool TOrvik::TakesMouse() const {
  return FEnabled && FTabStop;
}

void TOrvik::SetCursor(TCursor Cursor) {
  FMouse.Cursor = Cursor;
  if (FHost) FHost->SetCursor(Cursor);
}

void TOrvik::TimerFired(std::uintptr_t Id) {
  switch (Id) {
  case DoubleClickTimerId:
    FMouse.DoubleClickTimer = false;
    if (FHost) FHost->KillTimer(Id);
    break;
  case AutoScrollTimerId:
    AutoScrollTick();
    break;
  case PanTimerId:
    PanTick();
    break;
  case SpellingTimerId:
    SpellingTick();
    break;
  default:
    break;
  }
}

void TOrvik::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
  if (!TakesMouse() || !FHost || !FHost->Visible()) return;
  FHost->SetFocus();
  if (Button == mbMiddle) return FMouse.Panning ? EndPanning() : StartPanning(X, Y);
  if (FMouse.Panning) return EndPanning();
  if (Button != mbLeft || X < 0 || X > Width()) return;
  FMouse.Clicked = true;
  if (TextStart() > 0 && X < TextStart()) return GutterClick(Y);
  FMouse.OverGuide = GuideColumnUnder(X, Y) >= 0;
  if (FMouse.OverGuide) return StartGuideDrag(X);
  const std::int32_t Pos = OffsetFromPoint({X, Y});
  if (Shift & ssShift) return ShiftClick(Pos);
  if (FMouse.DoubleClickTimer && !(Shift & ssDouble) &&
      std::abs(X - FMouse.DoubleClickPoint.X) <= TripleClickDistance &&
      std::abs(Y - FMouse.DoubleClickPoint.Y) <= TripleClickDistance)
    return SelectLineByClick(Pos);
  const std::int32_t S = SelStart();
  const std::int32_t E = std::max(FSelAnchor, FCaretPos);
  if (S != E && Pos >= S && Pos <= E && !FMouse.DoubleClickTimer) {
    FMouse.DragArmed = true;
    return;
  }
  PlaceCaretByClick(Pos, X, Y);
}

void TOrvik::DoubleClick(TShiftState Shift, int X, int Y) {
  if (OnDblClick) OnDblClick(this);
  MouseDown(mbLeft, Shift | ssDouble, X, Y);
  if (!TakesMouse() || X < TextStart() || !HasOption(orvWordSelect)) return;
  FMouse.DoubleClickTimer = true;
  FMouse.DoubleClickPoint = {X, Y};
  if (FHost) FHost->SetTimer(DoubleClickTimerId, DoubleClickMilliseconds);
  // The press put the caret at the boundary nearer the pointer, which for the left half of a
  // word's first letter lies before the word; from just after the letter hit, the word before
  // the caret is the word under the pointer.
  const TCharUnder Hit = CharUnder(X, Y);
  if (Hit.Index >= 0) {
    const char C = Hit.Node->Text[Hit.Index];
    if (CharIsInWord(C) || CharStartsWord(C)) {
      const std::int32_t After = Hit.Start + Hit.Index + 1;
      SelectByMouse(After, After);
    }
  }
  SelectWord();
}

void TOrvik::SelectLineByClick(std::int32_t Pos) {
  // A third click ends the double click: a fourth is a click of its own.
  FMouse.DoubleClickTimer = false;
  if (FHost) FHost->KillTimer(DoubleClickTimerId);
  const TLinePos Hit = FindLine(Pos);
  if (!Hit.Node || Hit.Line == FLineList.Count()) return SelectByMouse(Pos, Pos);
  // The whole line with its line break, so that the caret stands at the next line's start; with
  // word wrap, the whole paragraph.
  const TParagraphLines Line = ParagraphLines(Hit.Line);
  SelectByMouse(Line.Start, Line.Start + Line.Length);
}

void TOrvik::MouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
  if (!TakesMouse() || !FHost || !FHost->Visible()) return;
  FMouse.LastMouse = {X, Y};
  if (FMouse.DragArmed && !FMouse.DragData) {
    // Cleared before the drag starts, so that the release does not take it for a plain click.
    FMouse.DragArmed = false;
    StartDrag();
    return;
  }
  if (FMouse.Panning) return PanMove(X, Y);
  if (FMouse.Selecting || FMouse.Dragging || FMouse.GuideDrag) {
    UpdateAutoScroll();
    FollowPointer(X, Y);
  }
  UpdateHover(X, Y);
}

void TOrvik::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && std::exchange(FMouse.Clicked, false) && X >= 0 && Y >= 0 && X < Width() &&
      Y < Height() && OnClick)
    OnClick(this);
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
  if (!TakesMouse() || Button != mbLeft) return;
  // Still armed means that no move came in between: the press was a plain click in the selection,
  // which now shrinks to a caret.
  if (std::exchange(FMouse.DragArmed, false)) {
    const std::int32_t Pos = OffsetFromPoint({X, Y});
    SelectByMouse(Pos, Pos);
  }
  FMouse.Selecting = false;
  FMouse.Dragging = false;
  StopAutoScroll();
  if (FMouse.GuideDrag) EndGuideDrag();
}

// Cancels where MouseUp would complete: a dragged guide vanishes without SetRightMargin or
// SetWrapAtColumn being called.
void TOrvik::EndPress() {
  FMouse.Selecting = false;
  FMouse.DragArmed = false;
  StopAutoScroll();
  if (!std::exchange(FMouse.GuideDrag, false)) return;
  FMouse.GuideX = -1;
  Repaint();
}

void TOrvik::SelectByMouse(std::int32_t Anchor, std::int32_t Caret) {
  ChangeSelection(CharacterStart(Anchor), CharacterStart(Caret), true, false);
}

// With 5 to 9 selected, a click at 12 gives anchor 5 and caret 12, one at 7 gives 5 and 7, and one
// at 2 gives 9 and 2.
void TOrvik::ShiftClick(std::int32_t Pos) {
  const std::int32_t S = SelStart();
  const std::int32_t E = std::max(FSelAnchor, FCaretPos);
  // The end clicked moves and keeps the caret, so that a drag goes on moving it.
  if (Pos >= S)
    SelectByMouse(S, Pos);
  else
    SelectByMouse(E, Pos);
  FMouse.Selecting = true;
}

void TOrvik::PlaceCaretByClick(std::int32_t Pos, int X, int Y) {
  const TCharUnder Hit = CharUnder(X, Y);
  SelectByMouse(Pos, Pos);
  if (FAnyHyperlink && IsHotspot(Hit) && OnHyperlinkClick)
    OnHyperlinkClick(this, HotspotRun(Hit), FLineList.StyleAt(*Hit.Node, Hit.Index));
  FMouse.Selecting = true;
}

void TOrvik::FollowPointer(int X, int Y) {
  if (FMouse.Dragging) return Repaint();
  if (FMouse.GuideDrag) return MoveGuide(X);
  if (!FMouse.Selecting) return;
  // Beyond an edge the selection ends at the edge; the automatic scrolling brings the rest.
  const int Bottom = std::max(Height() - 1, 0);
  SelectByMouse(FSelAnchor, OffsetFromPoint({X, std::clamp(Y, 0, Bottom)}));
}

void TOrvik::GutterClick(int Y) {
  if (!OnGutterClick || !FLineList.First()) return;
  TLinePos Hit = LineByIndex(FTopLine);
  for (int Row = FLineHeight; Row <= Y && FLineList.LineEnd(*Hit.Node).Next; Row += FLineHeight) {
    Hit.Node = FLineList.LineEnd(*Hit.Node).Next;
    ++Hit.Line;
  }
  // With word wrap, a continuation piece stands for the paragraph it continues.
  const std::int32_t Line = HasOption(orvWordWrap) ? ParagraphLines(Hit.Line).First : Hit.Line;
  OnGutterClick(this, Line + 1);
}

TOrvik::TCharUnder TOrvik::CharUnder(int X, int Y) {
  TCharUnder Hit;
  // A negative Y must be turned away here, since -5 / 17 is 0 and would hit the top row.
  if (Y < 0 || X < TextStart() || !FLineList.First()) return Hit;
  const std::int32_t Line = FTopLine + Y / FLineHeight;
  if (Line >= FLineList.Count()) return Hit;
  const TLinePos Pos = LineByIndex(Line);
  Hit.Node = Pos.Node;
  Hit.Line = Pos.Line;
  Hit.Start = Pos.Start;
  const std::int32_t Column = FLeftColumn + (X - TextStart()) / FCharWidth;
  std::int32_t Reached = 0;
  for (std::int32_t I = 0; I < Hit.Node->VisibleLen(); ++I) {
    // A tab fills the columns from Reached up to Next: one at index 0 that runs to column 4 is hit
    // by columns 0 to 3.
    const std::int32_t Next = Hit.Node->Text[I] == '\t' && (Hit.Node->Flags & lfTabs)
                                  ? NextTabStop(Reached)
                                  : Reached + 1;
    if (Column < Next) {
      Hit.Index = I;
      break;
    }
    Reached = Next;
  }
  return Hit;
}

bool TOrvik::IsHotspot(const TCharUnder& Hit) const {
  if (!Hit.Node || Hit.Index < 0 || !Hit.Node->Styles) return false;
  return FStyleSlots[FStyleMap[FLineList.StyleAt(*Hit.Node, Hit.Index)]].Hyperlink != 0;
}

std::string TOrvik::HotspotRun(const TCharUnder& Hit) {
  // Each line's style bytes, read once.
  std::vector<std::uint8_t> Scratch;
  const std::uint8_t* Styles = FLineList.StylesOf(*Hit.Node, Scratch);
  const std::uint8_t Style = Styles[Hit.Index];
  // The run goes on across line ends while the neighbouring lines have styles; line breaks
  // inside it join its pieces and are not part of it.
  const TLineNode* First = Hit.Node;
  std::int32_t From = Hit.Index;
  for (;;) {
    while (From > 0 && Styles[From - 1] == Style) --From;
    // Going back needs the run to reach the start of this line and the previous line to end in a
    // character of the same style.
    if (From > 0 || !First->Prev || !First->Prev->Styles ||
        FLineList.StyleAt(*First->Prev, First->Prev->Len - 1) != Style)
      break;
    First = First->Prev;
    From = First->Len - 1;
    Styles = FLineList.StylesOf(*First, Scratch);
  }
  std::string Run;
  for (const TLineNode* Node = First; Node && Node->Styles; Node = Node->Next, From = 0) {
    Styles = FLineList.StylesOf(*Node, Scratch);
    std::int32_t To = From;
    while (To < Node->Len && Styles[To] == Style) ++To;
    for (std::int32_t I = From; I < To; ++I)
      if (Node->Text[I] != '\r') Run += Node->Text[I];
    if (To < Node->Len) break;
  }
  return Run;
}

std::int32_t TOrvik::GuideColumnUnder(int X, int Y) {
  if (X < TextStart()) return -1;
  const std::int32_t Column = ColumnFromX(X);
  std::int32_t Guide = -1;
  if (HasOption(orvShowRMargin) && Column == FRightMargin)
    Guide = FRightMargin;
  else if (HasOption(orvWordWrap) && HasOption(orvShowWrapColumn) && FWrapAtColumn != 0 &&
           Column == FWrapAtColumn)
    Guide = FWrapAtColumn;
  if (Guide < 0) return -1;
  // A guide is taken only where the line under the pointer ends before it.
  const TCharUnder Row = CharUnder(TextStart(), Y);
  // For a guide at 80, a line reaching column 80 or more covers it; below the last line nothing
  // does.
  if (Row.Node && ColumnOfIndex(*Row.Node, Row.Node->VisibleLen()) >= Guide) return -1;
  return Guide;
}

void TOrvik::UpdateHover(int X, int Y) {
  if (X < TextStart()) {
    FMouse.OverGuide = false;
    FMouse.OverHotspot = false;
    return SetCursor(crDefault);
  }
  FMouse.OverGuide = GuideColumnUnder(X, Y) >= 0;
  FMouse.OverHotspot = !FMouse.OverGuide && FAnyHyperlink && IsHotspot(CharUnder(X, Y));
  if (FMouse.OverHotspot) {
    SetCursor(FHyperCursor);
    if (OnHyperlinkHover) OnHyperlinkHover(this);
    return;
  }
  SetCursor(FMouse.OverGuide || FMouse.GuideDrag ? crHSplit : crIBeam);
}

void TOrvik::StartGuideDrag(int X) {
  FMouse.GuideDrag = true;
  FMouse.GuideColumn = std::max(ColumnFromX(X), 0);
  FMouse.GuideX = XFromColumn(FMouse.GuideColumn);
  // Decided once, at the start of the drag; where both guides share the column, the margin is the
  // one moved.
  FMouse.GuideIsMargin = HasOption(orvShowRMargin) && FMouse.GuideColumn == FRightMargin;
  Repaint();
}

void TOrvik::MoveGuide(int X) {
  FMouse.GuideColumn = std::max(ColumnFromX(X), 0);
  // Out of view the line is hidden, but GuideColumn keeps following the pointer and is what the
  // release applies.
  const bool Shown = FMouse.GuideColumn >= FLeftColumn &&
                     FMouse.GuideColumn < FLeftColumn + FVisibleCols && X >= TextStart();
  FMouse.GuideX = Shown ? XFromColumn(FMouse.GuideColumn) : -1;
  Repaint();
}

void TOrvik::EndGuideDrag() {
  FMouse.GuideDrag = false;
  FMouse.GuideX = -1;
  // The wrap column has 16 bits, hence the cap at 65535; a guide dropped at column 0 makes the
  // text wrap at the window's width.
  if (FMouse.GuideIsMargin)
    SetRightMargin(FMouse.GuideColumn);
  else
    SetWrapAtColumn(static_cast<std::uint16_t>(std::min(FMouse.GuideColumn, 0xFFFF)));
  Repaint();
}

} // namespace orvik
