// TOrvik's texts exchanged whole: what the text shown keeps goes with it.
#include "editor/orvik.h"
#include "text/ed_stream.h"

namespace orvik {

TTextLayout TOrvik::TextLayout() const {
  const TWrapLayout Wrap = WrapLayout();
  return {Wrap.Wrap, Wrap.Width, Wrap.UseOverride, Wrap.Override, FTabDefault, FTabStops};
}

void TOrvik::SwapText(TEditorText& Text) {
  const TTextLayout Layout = TextLayout();
  const bool LaidOutOtherwise = Text.FLayout != Layout && (Text.FLayout.Wrap || Layout.Wrap);
  Text.FLayout = Layout;
  FLineList.Swap(Text.FLines);
  std::swap(FScanStateNumbers, Text.FStateNumbers);
  std::swap(FUnsettledFrom, Text.FUnsettledFrom);
  std::swap(FMoreUnsettled, Text.FMoreUnsettled);
  std::swap(FBookmarkColumns, Text.FBookmarkColumns);
  std::swap(FMarks, Text.FMarks);
  std::swap(FNamedPositions, Text.FNamedPositions);
  std::swap(FMisspellings, Text.FMisspellings);
  std::swap(FMisspellingsGeneration, Text.FMisspellingsGeneration);
  std::swap(FTopLine, Text.FTopLine);
  std::swap(FLeftColumn, Text.FLeftColumn);
  // The pass's stream may stand on a node of the text that went.
  FScanStream = std::make_unique<TEdStream>(FLineList);
  FSelAnchor = FCaretPos = 0;
  FGoalColumn = 0;
  if (LaidOutOtherwise) RewrapAll();
  // Marks found with another checker, other rules or before words were taken are stale.
  if (FSpeller.Checker() && FMisspellingsGeneration != FSpeller.Generation()) MarkAllSpellingDue();
  ScheduleSpelling();
  FChangeFlags |= crText | crSelection | crLayout | crScroll;
  FFullRepaint = true;
  FMetricsStale = true;
  Changed();
  UpdateScrollBars();
  Repaint();
}

} // namespace orvik
