// What the HTML and RTF writers share: the escape tables' writing, the look of each style code
// and the font-style marks.
#include "editor/export.h"
#include "runtime/byte_words.h"

#include <algorithm>

namespace orvik {

void TEscapeTable::FindPlainWords() {
  std::size_t Count = 0;
  PlainWords = true;
  for (int C = 32; C < 128; ++C) {
    if (Lengths[C] == 1 && static_cast<std::uint8_t>(Codes[C]) == C) continue;
    if (Count == Specials.size()) {
      PlainWords = false;
      return;
    }
    Specials[Count++] = static_cast<std::uint8_t>(C);
  }
  // The places left repeat one, or hold a character below 32, which is flagged anyway.
  for (std::size_t I = Count; I < Specials.size(); ++I) Specials[I] = Count > 0 ? Specials[0] : 0;
}

// Eight plain characters are copied at once, any other character through Put.
void TEscapeTable::Write(TBufferedWriter& Out, const char* Chars, std::int32_t Count) const {
  while (Count > 0) {
    const std::int32_t Take = std::min(Count, Piece);
    char* At = Out.Reserve(Room(Take));
    std::int32_t I = 0;
    while (I < Take) {
      if (PlainWords && Take - I >= 8) {
        const std::uint64_t Word = WordAt(Chars + I);
        // Below 32 or from 128 on, or one of the specials.
        bool Flagged = MayHoldBelowOrHigh(Word, 32);
        for (const std::uint8_t Special : Specials) Flagged |= BytesEqual(Word, Special) != 0;
        if (!Flagged) {
          std::memcpy(At, &Word, sizeof(Word));
          At += 8;
          I += 8;
          continue;
        }
      }
      for (const std::int32_t Stop = std::min(Take, I + 8); I < Stop; ++I)
        At = Put(At, static_cast<std::uint8_t>(Chars[I]));
    }
    Out.Commit(At);
    Chars += Take;
    Count -= Take;
  }
}

// The keys of codes that look alike to a writer, the text colour, the font style and with Back
// the background: the first code that looks so.
TLookKeys LookKeysOf(const TCodeLooks& Codes, bool Back) {
  TLookKeys Keys;
  for (std::size_t Code = 0; Code < Codes.size(); ++Code) {
    const TCodeLook& Look = Codes[Code];
    std::size_t First = 0;
    while (Codes[First].Text != Look.Text || Codes[First].FontStyle != Look.FontStyle ||
           (Back && Codes[First].Back != Look.Back))
      ++First;
    Keys[Code] = static_cast<std::uint8_t>(First);
  }
  return Keys;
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
