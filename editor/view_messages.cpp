// TOrvik window messages of the view: size, focus, points and offsets, dialog codes,
// dropped files and the option word's effects.
#include "editor/orvik.h"
#include "language/custom_parser.h"

namespace orvik {

// Connects the view to its window and answers what the window reports. SetHost detaches from the
// former host while FHost still points to it, so that panning can stop there, and then registers
// with the new one. Handlers for size, focus and painting set flags such as crLayout or
// FFullRepaint that a later paint uses, and many test FHost first because the view can exist
// without a window.
void TOrvik::SetHost(TWindowHost* Host) {
  if (Host == FHost) return;
  if (FHost) {
    EndPanning();
    StopAutoScroll();
    FHost->OfferPrimarySelection({});
    FHost->RegisterDragDrop(nullptr);
  }
  FHost = Host;
  if (!FHost || HasState(csDesigning)) return;
  FHost->RegisterDragDrop(&FDropTarget);
  FHost->DragAcceptFiles(HasOption(orvProcessDroppedFiles));
}

void TOrvik::OfferSelection() {
  if (!FHost) return;
  // The text is not built here: the callback makes it from whatever is selected when it is called.
  if (FSelAnchor == FCaretPos)
    FHost->OfferPrimarySelection({});
  else
    FHost->OfferPrimarySelection([this] { return SelText(); });
}

void TOrvik::SizeChanged() {
  if (HasState(csLoading) || HasState(csDestroying) || !HandleAllocated()) return;
  // TextStart can exceed the width of a narrow window, hence the floor at 0. A width of 400 with
  // TextStart at 40 and cells 8 wide gives 45 columns.
  FVisibleCols = std::max(Width() - TextStart(), 0) / FCharWidth;
  FVisibleLines = Height() / FLineHeight;
  FollowWrapWidth();
  MarkLinesForRepaint(FLineList.First());
  FChangeFlags |= crLayout;
  FMetricsStale = true;
}

void TOrvik::FocusReceived() {
  if (FHost && FHost->Visible()) FFullRepaint = true;
  DoEnter();
}

void TOrvik::FocusLost() {
  EndPanning();
  EndPress();
  FCaretShape = {};
  FFullRepaint = true;
  DoExit();
}

void TOrvik::DoEnter() {
  if (OnEnter) OnEnter(this);
  Repaint();
}

void TOrvik::DoExit() {
  if (OnExit) OnExit(this);
  if (FHost && FHost->HasCapture()) FHost->ReleaseCapture();
  FCaretShape = {};
  Repaint();
}

std::int32_t TOrvik::CharFromPos(const TPoint& Point) {
  if (Point.X < TextStart() || Point.X > Width() || Point.Y > Height()) return -1;
  return OffsetFromPoint(Point);
}

void TOrvik::DropFiles(const TDroppedFiles& Files) {
  if (!HasOption(orvProcessDroppedFiles) || !OnFilesDropped) return;
  TStringList Names;
  Names.AddStrings(Files.FileNames);
  OnFilesDropped(this, Names, Files.Point);
}

void TOrvik::PaintWindow() {
  if (!FHost || !FHost->Visible() || HasState(csDestroying)) return;
  FFullRepaint = true;
  FChangeFlags |= crLayout;
  Paint();
}

bool TOrvik::EraseBackground() {
  if (!FHost || !FHost->Visible()) return false;
  MarkLinesForRepaint(FLineList.First());
  return true;
}

LRESULT TOrvik::DialogCode() const {
  return DLGC_WANTARROWS | DLGC_WANTCHARS | (FWantTab ? DLGC_WANTTAB : 0) |
         (FWantReturns ? DLGC_WANTALLKEYS : 0);
}

void TOrvik::OptionsApplied(std::uint32_t OldWord) {
  if (TCustomOrvikParser* Highlighter = ActiveHighlighter())
    Highlighter->EditableSettings().Options = FOptionWord;
  if (FHost && !HasState(csDesigning)) FHost->DragAcceptFiles(HasOption(orvProcessDroppedFiles));
  // XOR leaves the bits that differ: 0101 before and 0110 now give 0011, so an unchanged wrap
  // option causes no rewrapping.
  const std::uint32_t Switched = OldWord ^ FOptionWord;
  if (Switched & OptionBit(orvWordWrap)) {
    FLeftColumn = 0;
    RewrapAll();
    FLineList.ResetMaxLineLength();
  } else if (WordWrap() && (Switched & OptionBit(orvWrapOverride))) {
    // The override matters only while wrapping is on, and a switch of wrapping itself has already
    // rewrapped the text in the branch above.
    RewrapAll();
  }
}

} // namespace orvik
