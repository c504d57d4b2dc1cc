// TOrvik's look properties: gutter, margins, default and selection colours, the font, and
// the write-through of each to the active highlighter.
#include "editor/orvik.h"
#include "language/custom_parser.h"
#include "runtime/string_table.h"

namespace orvik {

namespace {
constexpr std::int32_t MinGutter = 34;
// Compared with a quotient that integer division rounds down, so the gutter may reach just under
// 21 percent: at a client width of 800, 167 gives 20 and passes, 168 gives 21 and is refused.
// Below a width of 162 even MinGutter exceeds the limit, which leaves 0 as the only value
// accepted.
constexpr std::int64_t MaxGutterPercent = 20;
} // namespace

// Runs Change at once on the active highlighter's own settings. With no highlighter active Change
// is not called, and the value stays in the control's field alone.
void TOrvik::WriteThrough(const std::function<void(TLanguageSettings&)>& Change) {
  if (TCustomOrvikParser* Highlighter = ActiveHighlighter())
    Change(Highlighter->EditableSettings());
}

void TOrvik::SetGutter(std::int32_t Value) {
  const std::int32_t ClientWidth = Width();
  // The width is the divisor in the percentage test below, so at zero width each value is refused,
  // 0 included.
  if (ClientWidth == 0) return;
  if (Value != 0 &&
      (Value < MinGutter || 100 * std::int64_t{Value} / ClientWidth > MaxGutterPercent))
    return;
  FGutter = Value;
  WriteThrough([Value](TLanguageSettings& S) { S.GutterWidth = Value; });
  FFullRepaint = true;
  Repaint();
}

// Accepts 0 up to and including one character width. Unlike the gutter and the right margin, the
// value is not written to the highlighter.
void TOrvik::SetMargin(std::int32_t Value) {
  if (Value > FCharWidth || Value < 0) return;
  FMargin = Value;
  FChangeFlags |= crLayout;
  FFullRepaint = true;
  Repaint();
}

void TOrvik::SetRightMargin(std::int32_t Value) {
  if (Value == FRightMargin) return;
  FRightMargin = Value;
  WriteThrough([Value](TLanguageSettings& S) { S.RightMargin = Value; });
  FFullRepaint = true;
  Repaint();
}

void TOrvik::RestyleAll() {
  MarkLinesForRepaint(FLineList.First());
  FChangeFlags |= crParser;
  Changed();
  Repaint();
}

void TOrvik::Setdef_TextColor(TColor Value) {
  if (Value == FDefaultTextColor) return;
  FDefaultTextColor = Value;
  // Slot 0 holds the default style and has to change together with the field.
  FStyleSlots[0].TextColor = static_cast<std::uint32_t>(Value);
  if (TCustomOrvikParser* Highlighter = ActiveHighlighter())
    Highlighter->EditableDefaultStyle().TextColor = static_cast<std::uint32_t>(Value);
  RestyleAll();
}

void TOrvik::Setdef_BackColor(TColor Value) {
  if (Value == FDefaultBackColor) return;
  FDefaultBackColor = Value;
  FStyleSlots[0].BackColor = static_cast<std::uint32_t>(Value);
  if (TCustomOrvikParser* Highlighter = ActiveHighlighter())
    Highlighter->EditableDefaultStyle().BackColor = static_cast<std::uint32_t>(Value);
  RestyleAll();
}

void TOrvik::Setdef_FontStyle(TFontStyles Value) {
  TStyleSlot& Default = FStyleSlots[0];
  if (Value == Default.FontStyle) return;
  // The handle in the slot is replaced below, so the old font is deleted while the slot still
  // names it.
  if (FFontCanvas && Default.Font != NoFont) FFontCanvas->DeleteFont(Default.Font);
  Default.FontStyle = Value;
  Default.Font = FStyleFontsMade ? CreateStyleFont(FFontName, FFontSize, Value, FPrinting) : NoFont;
  if (TCustomOrvikParser* Highlighter = ActiveHighlighter())
    Highlighter->EditableDefaultStyle().FontStyle = Value;
  RestyleAll();
}

// An active highlighter's colour takes precedence; the control's own field counts only without
// one.
TColor TOrvik::SelTextColor() const {
  const TCustomOrvikParser* Highlighter = ActiveHighlighter();
  return Highlighter ? static_cast<TColor>(Highlighter->Settings().SelTextColor) : FSelTextColor;
}

TColor TOrvik::SelTextBack() const {
  const TCustomOrvikParser* Highlighter = ActiveHighlighter();
  return Highlighter ? static_cast<TColor>(Highlighter->Settings().SelTextBack) : FSelTextBack;
}

void TOrvik::SetSelTextColor(TColor Value) {
  // Compares with the colour in effect, which may be the highlighter's and differ from
  // FSelTextColor.
  if (Value == SelTextColor()) return;
  FSelTextColor = Value;
  WriteThrough(
      [Value](TLanguageSettings& S) { S.SelTextColor = static_cast<std::uint32_t>(Value); });
  SetRedraw(true);
}

void TOrvik::SetSelTextBack(TColor Value) {
  if (Value == SelTextBack()) return;
  FSelTextBack = Value;
  WriteThrough(
      [Value](TLanguageSettings& S) { S.SelTextBack = static_cast<std::uint32_t>(Value); });
  SetRedraw(true);
}

void TOrvik::SetFont(const std::string& Name, std::int32_t Size) {
  if (Name == FFontName && Size == FFontSize) return;
  FFontName = Name;
  FFontSize = Size;
  FontChanged();
}

// A call that arrives while the steps below are still running returns at once, so they cannot
// nest.
void TOrvik::FontChanged() {
  if (FHandlingFontChange) return;
  FHandlingFontChange = true;
  struct TDone {
    bool& Flag;
    // Clears the flag on every way out, an exception included; left set, it would block all later
    // font changes.
    ~TDone() { Flag = false; }
  } Done{FHandlingFontChange};
  if (TCustomOrvikParser* Highlighter = ActiveHighlighter()) {
    Highlighter->SetFontName(FFontName);
    Highlighter->SetFontSize(FFontSize);
  }
  RecalcMetrics();
  FreeStyleFonts();
  CreateStyleFonts(nullptr);
  MarkLinesForRepaint(FLineList.First());
  // Comes after the highlighter has received the new font name and size above.
  ApplyHighlighter();
  ScrollCaretIntoView();
  Repaint();
  FChangeFlags |= crLayout;
  Changed();
}

void TOrvik::EditActiveHighlighter() {
  if (!ActiveHighlighter()) {
    if (OnMessageBox) OnMessageBox(LoadStr(sNoActiveParser));
    return;
  }
  // The options dialog edits the highlighter's tables; the control then takes them over.
  ActiveHighlighter()->EditProperties();
  ApplyHighlighter();
}

} // namespace orvik
