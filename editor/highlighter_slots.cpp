// TOrvik's highlighter slots and the take-over of the active highlighter's tables.
#include "editor/orvik.h"
#include "language/custom_parser.h"
#include "runtime/exceptions.h"
#include "runtime/string_table.h"

namespace orvik {

namespace {

// Keeps the highlighters in slots numbered from 1 and copies the active one's styles, settings and
// keys into the editor. SetParser, SetActiveParser and HighlighterTablesChanged all end in
// SetParser, which decides whether ApplyHighlighter may run yet. Notification empties the slots of
// a component that is being removed. ApplyHighlighter works on copies, so a change in the
// highlighter shows only after it has run again.
bool ValidSlot(std::int32_t Slot) {
  return Slot >= 1 && Slot <= TOrvik::ParserSlotCount;
}
} // namespace

TCustomOrvikParser* TOrvik::Parser(std::int32_t Slot) const {
  return ValidSlot(Slot) ? FParsers[static_cast<std::size_t>(Slot - 1)] : nullptr;
}

TCustomOrvikParser* TOrvik::ActiveHighlighter() const {
  return Parser(FActiveParser);
}

void TOrvik::SetParser(std::int32_t Slot, TCustomOrvikParser* Value) {
  if (!ValidSlot(Slot)) throw TOrvikException(LoadStr(sParserIndexOutOfRange));
  FParsers[static_cast<std::size_t>(Slot - 1)] = Value;
  // While the form is being read a highlighter is only stored: no notification is requested and no
  // tables are taken over.
  if (Value && HasState(csReading)) return;
  if (Value) FreeNotification(Value);
  if (Slot == FActiveParser && !HasState(csLoading) && !HasState(csReading) &&
      !HasState(csDestroying))
    ApplyHighlighter();
}

void TOrvik::SetActiveParser(std::int32_t Value) {
  if (!ValidSlot(Value)) throw TOrvikException(LoadStr(sParserIndexOutOfRange));
  FActiveParser = Value;
  // Storing the slot's own value again reuses SetParser's rules for when the tables may be
  // applied.
  SetParser(Value, Parser(Value));
}

void TOrvik::HighlighterTablesChanged() {
  SetActiveParser(ActiveParser());
}

void TOrvik::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != TOperation::opRemove) return;
  // The loop does not stop at the first hit, because one highlighter may sit in several slots.
  for (std::int32_t Slot = 1; Slot <= ParserSlotCount; ++Slot) {
    if (Parser(Slot) != AComponent) continue;
    // Emptied before ApplyHighlighter, which would otherwise read the tables of the component
    // being removed.
    FParsers[static_cast<std::size_t>(Slot - 1)] = nullptr;
    if (Slot == FActiveParser && !HasState(csDestroying)) ApplyHighlighter();
  }
}

void TOrvik::ApplyHighlighter() {
  FreeStyleFonts();
  const bool WasRedraw = FRedraw;
  // Redrawing stays off while styles, wrapping and scan state disagree with each other; the
  // earlier setting returns before the options are set.
  FRedraw = false;
  std::uint32_t Options = FOptionWord;
  if (const TCustomOrvikParser* Highlighter = ActiveHighlighter()) {
    FStyleSlots = Highlighter->GetStyleSlots();
    FStyleMap = Highlighter->GetStyleMap();
    const TLanguageSettings& Settings = Highlighter->Settings();
    // Re-wrapped below, once for all the settings.
    FWrapAtColumn = static_cast<std::uint16_t>(std::clamp(Settings.WordWrapColumn, 0, 0xFFFF));
    SetIndentStep(static_cast<std::uint8_t>(Settings.IndentStep));
    FWrapChars = {};
    for (char C : Settings.WrapOverride.Get()) FWrapChars.Include(static_cast<std::uint8_t>(C));
    FGutter = Settings.GutterWidth;
    SetRightMargin(Settings.RightMargin);
    if (!FHandlingFontChange && !Highlighter->FontName().empty() && Highlighter->FontSize() > 0 &&
        (Highlighter->FontName() != FFontName || Highlighter->FontSize() != FFontSize)) {
      FFontName = Highlighter->FontName();
      FFontSize = Highlighter->FontSize();
      FMetricsStale = true;
    }
    std::copy(Settings.TabColumns.begin(), Settings.TabColumns.end(), FTabStops.begin());
    // Zero or less keeps the old value: TLinePainter::TabEnd divides by FTabDefault.
    if (Settings.TabDefault > 0) FTabDefault = Settings.TabDefault;
    TakeKeyMap(&Highlighter->KeyTable());
    Options = Settings.Options;
  } else {
    // Without a highlighter the text takes the desktop's window colours.
    FStyleSlots = DefaultStyleSlots();
    FStyleSlots[0].TextColor = static_cast<std::uint32_t>(clWindowText);
    FStyleSlots[0].BackColor = static_cast<std::uint32_t>(clWindow);
    FStyleMap.fill(0);
    TakeKeyMap(&DefaultKeyMap());
  }
  CreateStyleFonts(&FStyleSlots);
  MarkLinesForRepaint(FLineList.First());
  ClearAllStyles();
  if (WordWrap()) RewrapAll();
  Rescan(FLineList.First());
  FRedraw = WasRedraw;
  FChangeFlags |= crParser;
  SetOptionWord(Options, FRedraw);
  Changed();
  UpdateScrollBars();
}

} // namespace orvik
