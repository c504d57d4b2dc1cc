// TOrvik keyboard: key map lookup, two-key chords and the keys that only extend with Shift.
#include "editor/orvik.h"

namespace orvik {

namespace {
constexpr std::uint16_t TemplateKey = 'J';

// The commands whose first key also works with Shift held, extending the selection.
constexpr int ExtendingCommands[] = {caLEFT,     caRIGHT,  caLINEHOME, caLINEEND,  caUP,
                                     caDOWN,     caPAGEUP, caPAGEDOWN, caWORDLEFT, caWORDRIGHT,
                                     caDOCSTART, caDOCEND, caBACKSPACE};
} // namespace

void TOrvik::TakeKeyMap(const TKeyMap* Map) {
  FKeyMap = Map ? Map : &DefaultKeyMap();
  FModifierFreeKeys.reset();
  for (int Command : ExtendingCommands)
    if (const TShortCut Key = (*FKeyMap)[static_cast<std::size_t>(Command)].Key1)
      FModifierFreeKeys.set(Key & 0xFF);
  FChordPending = false;
}

void TOrvik::KeyDown(std::uint16_t& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
  if (Key == 0) return;
  if (Key == TemplateKey && (Shift & (ssCtrl | ssShift | ssAlt)) == ssCtrl && ExpandTemplate()) {
    FKeyConsumed = true;
    return;
  }
  if (!FEnabled) return;
  if (!FChordPending && Key == VK_TAB && (Shift & ssCtrl) && !FWantTab) {
    FKeyConsumed = false;
    KeyPress('\t');
    return;
  }
  const bool Extend = Shift & ssShift;
  // The second key of a chord counts without modifiers.
  TShiftState Held = FChordPending ? 0 : Shift;
  if (Key <= 0xFF && FModifierFreeKeys.test(Key)) Held &= static_cast<TShiftState>(~ssShift);
  const TShortCut Wanted = ShortCut(Key, Held);
  int Matched = -1;
  if (Wanted != 0) {
    for (int Code = 0; Code < EditorCommandCount; ++Code) {
      const TKeyMapEntry& Entry = (*FKeyMap)[static_cast<std::size_t>(Code)];
      if (Entry.Key1 == 0) continue;
      if (FChordPending ? Entry.Key1 == FChordKey && Entry.Key2 == Wanted : Entry.Key1 == Wanted) {
        Matched = Code;
        break;
      }
    }
  }
  // The character of a key that ran a command, or that a pending chord swallows, is dropped;
  // a key that produces none must not cost the next key its character.
  FKeyConsumed = Matched >= 0 || FChordPending;
  if (Matched < 0) return;
  const TKeyMapEntry& Entry = (*FKeyMap)[static_cast<std::size_t>(Matched)];
  if (!FChordPending && Entry.Key2 != 0) {
    FChordPending = true;
    FChordKey = Wanted;
    return;
  }
  FChordPending = false;
  ExecuteCommand(Matched, Extend);
}

} // namespace orvik
