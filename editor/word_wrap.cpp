// TOrvik word wrap: its properties, and the text laid out again when it, the text or the
// width it wraps at change.
#include "editor/orvik.h"
#include "language/custom_parser.h"

namespace orvik {

namespace {
// Sets the wrap options and keeps the line list laid out to match them. Option and width changes
// go through RewrapAll, which holds the view steady, while edits report to WrapInserted and
// WrapDeleted, which gather one pending range in current text positions. That range is laid out at
// once, or when the last EndWrapDeferral brings the deferral count to zero. RewrapText does the
// layout for both paths and notes the width used, which FollowWrapWidth later compares.
constexpr std::int32_t WindowWrapMargin = 4;
constexpr std::size_t StoredOverrideLength = 20;
} // namespace

void TOrvik::SetWordWrap(bool Value) {
  if (Value == WordWrap()) return;
  SetOptionWord(FOptionWord ^ OptionBit(orvWordWrap), true);
  UpdateScrollBars();
}

void TOrvik::SetWrapAtColumn(std::uint16_t Value) {
  const bool Differs = Value != FWrapAtColumn;
  FWrapAtColumn = Value;
  // Written through even when the value is unchanged or wrapping is off; only the new layout
  // depends on those.
  WriteThrough([Value](TLanguageSettings& S) { S.WordWrapColumn = Value; });
  if (!WordWrap() || !Differs) return;
  RewrapAll();
  ScrollCaretIntoView();
  FChangeFlags |= crOptions;
  FFullRepaint = true;
  Changed();
  Repaint();
}

std::string TOrvik::WrapOverride() const {
  std::string Chars;
  // Lists the set in ascending order without duplicates; characters below 32 are left out even if
  // the set holds them.
  for (int C = 32; C < 256; ++C)
    if (FWrapChars.Contains(static_cast<std::uint8_t>(C))) Chars += static_cast<char>(C);
  return Chars;
}

void TOrvik::SetWrapOverride(const std::string& Value) {
  TByteSet Chars;
  for (char C : Value) Chars.Include(static_cast<std::uint8_t>(C));
  // Compared as sets, so another order or a repeated character is no change.
  if (Chars == FWrapChars) return;
  FWrapChars = Chars;
  // The editor uses every character given, but the settings keep only the first 20.
  const std::string Stored = Value.substr(0, StoredOverrideLength);
  WriteThrough([&Stored](TLanguageSettings& S) { S.WrapOverride.Set(Stored); });
  if (!WordWrap()) return;
  RewrapAll();
  FChangeFlags |= crOptions;
  Changed();
  Repaint();
}

std::int32_t TOrvik::WrapWidth() const {
  // Column 0 means wrapping at the window: 80 visible columns give 76, and MinWrapWidth is the
  // floor for both cases.
  const std::int32_t Width = FWrapAtColumn != 0 ? FWrapAtColumn : FVisibleCols - WindowWrapMargin;
  return std::max(Width, MinWrapWidth);
}

TWrapLayout TOrvik::WrapLayout() const {
  TWrapLayout Layout;
  Layout.Wrap = WordWrap();
  Layout.Width = WrapWidth();
  Layout.UseOverride = HasOption(orvWrapOverride);
  for (int C = 0; C < 256; ++C)
    Layout.Override[static_cast<std::size_t>(C)] =
        FWrapChars.Contains(static_cast<std::uint8_t>(C));
  Layout.Tabs = TabRule();
  return Layout;
}

TTabRule TOrvik::TabRule() const {
  // The function holds this editor's address, so the rule must not outlive the editor.
  return {FTabDefault, [this](std::int32_t Column) { return NextTabStop(Column); }};
}

void TOrvik::Rewrap(std::optional<std::int32_t> FromLine, std::optional<std::int32_t> ToLine) {
  if (FLineList.First()) {
    const std::int32_t From = FromLine ? LineByIndex(*FromLine).Start : 0;
    // The range ends where ToLine begins.
    const std::int32_t To = ToLine ? LineByIndex(*ToLine).Start : FLineList.TextLength();
    RewrapText(From, To);
  }
  UpdateScrollBars();
}

bool TOrvik::CaretLineShown() {
  const std::int32_t Line = FindLine(FCaretPos).Line;
  return Line >= FTopLine && Line < FTopLine + std::max(FVisibleLines, 1);
}

// The row at the top keeps the text it began with, and a caret that was in view stays in view.
void TOrvik::RewrapAll() {
  if (!FLineList.First()) return Rewrap();
  const bool CaretShown = CaretLineShown();
  // Kept as a text position, since line numbers change with the layout.
  const std::int32_t TopText = LineByIndex(std::clamp(FTopLine, 0, FLineList.Count() - 1)).Start;
  Rewrap();
  const std::int32_t Top = std::min(FindLine(TopText).Line, FLineList.Count() - 1);
  if (Top != FTopLine) {
    FTopLine = Top;
    RebuildTopNode();
    FChangeFlags |= crScroll;
    FFullRepaint = true;
  }
  if (CaretShown && !CaretLineShown()) ScrollCaretIntoView();
  UpdateScrollBars();
}

void TOrvik::RewrapText(std::int32_t From, std::int32_t To) {
  if (!FLineList.First()) return;
  // The top row's start is needed below to tell whether rows changed above the view.
  if (!FLineList.Top().Node) RebuildTopNode();
  const std::int32_t TopStart = FLineList.Top().Start;
  const TLineList::TRewrap Done = FLineList.Rewrap(From, To, WrapLayout(), FVisibleLines + 1);
  FWrappedWidth = WrapWidth();
  // Rows above the view that were added or removed move every row of it.
  if (Done.LinesAdded != 0 && Done.Start < TopStart) FFullRepaint = true;
}

// An insertion of Length characters at Pos moves the noted range's ends at or after Pos.
void TOrvik::WrapInserted(std::int32_t Pos, std::int32_t Length) {
  if (!WordWrap() || Length <= 0) return;
  // The noted range shifts with the text and then widens to cover the insertion: 10 to 20 with 3
  // characters put in at 5 becomes 13 to 23, then 5 to 23.
  if (FPendingWrap) {
    auto& [From, To] = *FPendingWrap;
    if (From > Pos) From += Length;
    if (To >= Pos) To += Length;
    From = std::min(From, Pos);
    To = std::max(To, Pos + Length);
  } else {
    FPendingWrap = std::pair{Pos, Pos + Length};
  }
  if (FWrapDeferral == 0) RewrapPending();
}

void TOrvik::WrapDeleted(std::int32_t Start, std::int32_t End) {
  if (!WordWrap()) return;
  // Positions inside the deleted part fall to its start: with 10 to 20 noted, deleting 15 to 30
  // leaves 10 to 15. With nothing noted, the range is the empty one at the join.
  const auto Moved = [Start, End](std::int32_t Pos) {
    return Pos >= End ? Pos - (End - Start) : std::min(Pos, Start);
  };
  const auto [From, To] = FPendingWrap.value_or(std::pair{Start, Start});
  FPendingWrap = std::pair{std::min(Moved(From), Start), std::max(Moved(To), Start)};
  if (FWrapDeferral == 0) RewrapPending();
}

void TOrvik::EndWrapDeferral() {
  // Deferrals nest; each call must match one earlier increment, and only the outermost lays out
  // the text.
  if (--FWrapDeferral == 0) RewrapPending();
}

void TOrvik::RewrapPending() {
  if (!FPendingWrap) return;
  const auto [From, To] = *FPendingWrap;
  // Taken out before the layout, and dropped without one if wrapping has been turned off
  // meanwhile.
  FPendingWrap.reset();
  if (WordWrap()) RewrapText(From, To);
}

void TOrvik::FollowWrapWidth() {
  if (WordWrap() && FWrapAtColumn == 0 && WrapWidth() != FWrappedWidth) RewrapAll();
}

TOrvik::TParagraphLines TOrvik::ParagraphLines(std::int32_t Line) {
  if (!FLineList.First()) return {};
  TLinePos At = LineByIndex(Line);
  // Goes back to the paragraph's first row, the one after a row ending in CR. From a row starting
  // at 50, a previous row of 20 characters without CR moves the start to 30.
  while (At.Node->Prev && !At.Node->Prev->EndsWithCR()) {
    At.Node = At.Node->Prev;
    At.Start -= At.Node->Len;
    --At.Line;
  }
  TParagraphLines Result{At.Line, 0, At.Start, 0};
  for (const TLineNode* Node = At.Node; Node; Node = Node->Next) {
    ++Result.Count;
    Result.Length += Node->Len;
    if (Node->EndsWithCR()) break;
  }
  return Result;
}

bool TOrvik::IsContinuationLine(std::int32_t Line) {
  // The first line has nothing to continue, and an index out of range gives false instead of a
  // lookup.
  if (Line < 1 || Line >= FLineList.Count()) return false;
  return (LineByIndex(Line).Node->GutterIcons & giWrapContinuation) != 0;
}

} // namespace orvik
