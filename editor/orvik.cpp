// TOrvik: construction, change notification, options and the view hooks of the editor.
#include "editor/orvik.h"

#include "editor/line_painter.h"
#include "editor/orvik_strings.h"
#include "editor/search_state.h"
#include "language/custom_parser.h"
#include "text/ed_stream.h"

namespace orvik {

// Sets the control up and tears it down, and brings the view up to date after changes to its
// options, tab stops or text. Setters note their reasons in FChangeFlags and call Changed, which
// re-highlights, raises OnChange and clears them. While painting is locked or redraw is off,
// Changed returns at once and the reasons add up until a later call gets through. FRedraw and
// FPaintLocked are separate switches, and either one holds back both notification and repainting.
TOrvik::TOrvik(TComponent* AOwner)
    : THighlighterClient(AOwner), FLines(std::make_unique<TOrvikStrings>(*this)),
      FScanStream(std::make_unique<TEdStream>(FLineList)),
      FSearch(std::make_unique<TSearchState>()), FUndoLog(std::make_unique<TUndoStack>()),
      FRichTextFormat(RegisterClipboardFormat(CF_RTF_NAME)) {
  FTabStops.fill(-1);
  TakeKeyMap(&DefaultKeyMap());
}

TOrvik::~TOrvik() {
  Destroying();
  SetHost(nullptr);
  ResetText();
}

void TOrvik::Loaded() {
  TComponent::Loaded();
  SetModified(false);
  for (TCustomOrvikParser* Highlighter : FParsers)
    if (Highlighter) Highlighter->RegisterEditor(this);
  Repaint();
  UpdateScrollBars();
}

bool TOrvik::NotificationsSuspended() const {
  return FPaintLocked || !FRedraw || HasState(csLoading) || HasState(csDestroying);
}

void TOrvik::Changed() {
  if (NotificationsSuspended()) return;
  Rehighlight();
  if (FChangeFlags & (crSelection | crText)) OfferSelection();
  if (OnChange && FChangeFlags != 0) OnChange(this);
  FChangeFlags = 0;
  FLineList.SetRescanFrom(nullptr);
}

void TOrvik::Repaint() {
  if (FHost && !FPaintLocked && FRedraw) FHost->Invalidate();
}

void TOrvik::SetRedraw(bool Value) {
  FRedraw = Value;
  if (!Value) return;
  FFullRepaint = true;
  FChangeFlags |= crLayout;
  Changed();
  Repaint();
  UpdateScrollBars();
}

void TOrvik::SetPaintLocked(bool Locked, bool Redraw) {
  FPaintLocked = Locked;
  // Unlocking without Redraw leaves the collected reasons for the next call of Changed.
  if (Locked || !Redraw) return;
  ScrollCaretIntoView();
  FChangeFlags |= crLayout;
  Changed();
  Repaint();
}

void TOrvik::SetOptionWord(std::uint32_t Word, bool Redraw) {
  const std::uint32_t OldWord = FOptionWord;
  // Stored first, so that OptionsApplied finds the new word in FOptionWord and the old one in its
  // argument.
  FOptionWord = Word;
  OptionsApplied(OldWord);
  if (!Redraw) return;
  ScrollCaretIntoView();
  FChangeFlags |= crOptions;
  Changed();
  FFullRepaint = true;
  Repaint();
}

void TOrvik::SetOptions(TOrvikOptions Value) {
  SetOptionWord(OptionWordOf(Value));
  UpdateScrollBars();
}

void TOrvik::TabStopsChanged() {
  FChangeFlags |= crLayout;
  // Tabs set how far a wrapped line with tabs reaches.
  if (WordWrap()) RewrapAll();
  // A line without tabs looks the same under new stops, so only those with lfTabs are flagged.
  for (TLineNode* Node = FLineList.First(); Node; Node = Node->Next)
    if (Node->Flags & lfTabs) Node->Flags |= lfPaint;
  UpdateGoalColumn();
  Changed();
  Repaint();
}

void TOrvik::SetSelText(const std::string& Value) {
  ReplaceSel(Value.c_str());
}

void TOrvik::Clear() {
  const bool WasRedraw = FRedraw;
  // With redraw off, selecting and deleting raise no OnChange of their own; SetRedraw(true) then
  // reports them once.
  if (WasRedraw) SetRedraw(false);
  SelectAll();
  ReplaceSel(nullptr);
  if (WasRedraw) SetRedraw(true);
  // Comes last, because the deletion by ReplaceSel is itself an undo step that would bring the
  // text back.
  ClearUndo();
}

void TOrvik::SetLines(const TStrings& Value) {
  FLines->Assign(Value);
}

} // namespace orvik
