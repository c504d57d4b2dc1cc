// TRtfExport: the editor text as an RTF document with a colour table of its styles.
#include "editor/export.h"

#include <algorithm>
#include <charconv>

namespace orvik {

namespace {
// The loop starts at 1, so a zero character is dropped. Control characters and those from 128 on
// become hex escapes: 233 is 0xE9, and Digits[14] and Digits[9] give \'e9.
TEscapeTable MakeRtfEscapes() {
  static constexpr char Digits[] = "0123456789abcdef";
  TEscapeTable T;
  for (int C = 1; C < 256; ++C) {
    const auto Ch = static_cast<std::uint8_t>(C);
    if (C >= 32 && C < 128)
      T.Keep(Ch);
    else
      T.Set(Ch, std::string("\\'") + Digits[C >> 4] + Digits[C & 15]);
  }
  const std::pair<std::uint8_t, const char*> Words[] = {
      {'\t', "\\tab "}, {'\f', "\\page "}, {'\r', "\\line "}, {'\'', "\\'27"},
      {'\\', "\\\\"},   {'{', "\\{"},      {'}', "\\}"}};
  // These replace codes the loop has set, so they must follow it. The apostrophe, the backslash
  // and the two braces take all four places FindPlainWords has.
  for (const auto& [C, Word] : Words) T.Set(C, Word);
  T.FindPlainWords();
  return T;
}

const TEscapeTable& RtfEscapes() {
  static const TEscapeTable Table = MakeRtfEscapes();
  return Table;
}

constexpr std::array<TStyleMarks, 3> StyleWords = {
    {{fsBold, "\\b1 ", "\\b0 "}, {fsItalic, "\\i1 ", "\\i0 "}, {fsUnderline, "\\ul1 ", "\\ul0 "}}};

// A font face in the font table: backslashes and braces would end or change the table.
void PutFontFace(TBufferedWriter& Out, std::string_view Face) {
  for (char C : Face) {
    if (C == '\\' || C == '{' || C == '}') Out.Put('\\');
    Out.Put(C);
  }
}

TColor SlotText(const TStyleSlot& Slot) {
  return ColorToRGB(static_cast<TColor>(Slot.TextColor));
}
TColor SlotBack(const TStyleSlot& Slot) {
  return ColorToRGB(static_cast<TColor>(Slot.BackColor));
}
} // namespace

// Here the background is part of the keys, since Look writes it. FText and FBack start as the
// entries 0 and 1 that Begin selects, so text in the default look needs no control words at first.
TRtfExport::TRtfExport(const TExportLook& Look, TBufferedWriter& Out)
    : FLook(Look), FOut(Out), FCodes(CodeLooksOf(Look)), FKeys(LookKeysOf(FCodes, true)) {
  BuildColorTable();
  FText = FColors[0];
  FBack = FColors[1];
}

void TRtfExport::AddColor(TColor RGBColor) {
  // A colour already listed or beyond MaxColors is left out; Look falls back to a default entry
  // for one it cannot find.
  if (FColors.size() < MaxColors && IndexOf(RGBColor, -1) < 0) FColors.push_back(RGBColor);
}

void TRtfExport::BuildColorTable() {
  // Both defaults are entered even when they are equal, because Begin and Look count on text at 0
  // and background at 1.
  FColors = {ColorToRGB(FLook.DefaultText), ColorToRGB(FLook.DefaultBack)};
  for (const TStyleSlot& Slot : *FLook.Slots) {
    if (!Slot.Defined) continue;
    AddColor(SlotText(Slot));
    AddColor(SlotBack(Slot));
  }
}

// The first entry of the colour, or Missing when the table has none.
std::int32_t TRtfExport::IndexOf(TColor RGBColor, std::int32_t Missing) const {
  const auto It = std::find(FColors.begin(), FColors.end(), RGBColor);
  return It != FColors.end() ? static_cast<std::int32_t>(It - FColors.begin()) : Missing;
}

void TRtfExport::PutNumber(std::int32_t Value) {
  char Digits[16];
  // No terminating zero is written, so the length comes from Result.ptr. A 32-bit value needs at
  // most 11 characters.
  const auto Result = std::to_chars(Digits, Digits + sizeof Digits, Value);
  FOut.Put(std::string_view(Digits, static_cast<std::size_t>(Result.ptr - Digits)));
}

void TRtfExport::PutControl(std::string_view Word, std::int32_t Value) {
  FOut.Put(Word);
  PutNumber(Value);
}

void TRtfExport::Begin() {
  FOut.Put("{\\rtf1 \\deff1{\\fonttbl {\\f1 \\fnil ");
  PutFontFace(FOut, FLook.FontFace);
  FOut.Put(";}}\r\n{\\colortbl");
  for (TColor Color : FColors) {
    const auto V = static_cast<std::uint32_t>(Color);
    PutControl("\\red", static_cast<std::int32_t>(V & 0xFF));
    PutControl("\\green", static_cast<std::int32_t>((V >> 8) & 0xFF));
    PutControl("\\blue", static_cast<std::int32_t>((V >> 16) & 0xFF));
    FOut.Put(';');
  }
  FOut.Put("}\r\n");
  // RTF counts font sizes in half points, so size 10 is written as \fs20. The group opened here
  // and the document's own stay open until End.
  PutControl("{\\f1\\fs", FLook.FontSize * 2);
  FOut.Put("\\cf0\\cb1 ");
}

void TRtfExport::Part(const TExportPart& Part) {
  WritePart(Part, FKeys, RtfEscapes(), FOut, [this](std::uint8_t Code) { Look(Code); });
}

void TRtfExport::Look(std::uint8_t Code) {
  const TCodeLook& Wanted = FCodes[Code];
  if (Wanted.FontStyle != FFontStyle)
    PutStyleChanges(FOut, FFontStyle, Wanted.FontStyle, StyleWords);
  const TColor Text = Wanted.Text;
  if (Text != FText) {
    // A colour missing from the table shows as the default text. FText still takes the wanted
    // colour, so the control word is not repeated for the next run of it.
    PutControl("\\cf", IndexOf(Text, 0));
    // The space ends the control word; without it, a digit at the start of the text would be read
    // as part of the number.
    FOut.Put(' ');
    FText = Text;
  }
  const TColor Back = Wanted.Back;
  if (Back != FBack) {
    PutControl("\\cb", IndexOf(Back, 1));
    FOut.Put(' ');
    FBack = Back;
  }
}

// Writes nothing: only the remembered look changes, and the next Look writes what differs from it.
void TRtfExport::Resume(std::uint8_t Code) {
  FText = FCodes[Code].Text;
  FBack = FCodes[Code].Back;
  FFontStyle = FCodes[Code].FontStyle;
}

void TRtfExport::End() {
  FOut.Put("}}");
}

} // namespace orvik
