// What the HTML and RTF writers share: the escape tables' writing, the look of each style code
// and the font-style marks.
#include "editor/export.h"

namespace orvik {

void TEscapeTable::Write(TBufferedWriter& Out, const char* Chars, std::int32_t Count) const {
  std::int32_t Start = 0;
  for (std::int32_t I = 0; I < Count; ++I) {
    const auto C = static_cast<std::uint8_t>(Chars[I]);
    if (Plain[C]) continue;
    if (I > Start) Out.Put(std::string_view(Chars + Start, static_cast<std::size_t>(I - Start)));
    Out.Put(Escape[C]);
    Start = I + 1;
  }
  if (Count > Start)
    Out.Put(std::string_view(Chars + Start, static_cast<std::size_t>(Count - Start)));
}

TCodeLooks CodeLooksOf(const TExportLook& Look) {
  TCodeLooks Codes;
  for (std::size_t Code = 0; Code < Codes.size(); ++Code) {
    const TStyleSlot& Slot = (*Look.Slots)[(*Look.Map)[Code]];
    Codes[Code] = {ColorToRGB(static_cast<TColor>(Slot.TextColor)),
                   ColorToRGB(static_cast<TColor>(Slot.BackColor)), Slot.FontStyle};
  }
  return Codes;
}

void PutStyleChanges(TBufferedWriter& Out, std::uint8_t& Current, std::uint8_t Next,
                     const std::array<TStyleMarks, 3>& Marks) {
  if (Next == Current) return;
  for (const TStyleMarks& Mark : Marks) {
    const bool Was = Current & Mark.Bit;
    const bool Is = Next & Mark.Bit;
    if (Is != Was) Out.Put(Is ? Mark.On : Mark.Off);
  }
  Current = Next;
}

} // namespace orvik
