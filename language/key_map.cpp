// The command identifiers and the default key map.
#include "language/key_map.h"

#include "runtime/messages.h"
#include "runtime/string_table.h"

namespace orvik {

namespace {

// Command numbers tie everything together here: a command's identifier, its display name in the
// string table and its default keys are all found by the same index. The default map is assembled
// once, on the first request, and then shared as a constant, while the conflict search works on
// whatever map it is given. A new command must therefore take the same position in the
// enumeration, in this list and among the string-table names.
constexpr std::array<std::string_view, EditorCommandCount> Identifiers = {
    "caLEFT",          "caRIGHT",         "caLINEHOME",      "caLINEEND",       "caUP",
    "caDOWN",          "caPAGEUP",        "caPAGEDOWN",      "caWORDLEFT",      "caWORDRIGHT",
    "caDOCSTART",      "caDOCEND",        "caCUT",           "caCOPY",          "caPASTE",
    "caDELETE",        "caBACKSPACE",     "caBLOCKIND",      "caBLOCKUND",      "caINSTOGGLE",
    "caSETBOOKMARK0",  "caSETBOOKMARK1",  "caSETBOOKMARK2",  "caSETBOOKMARK3",  "caSETBOOKMARK4",
    "caSETBOOKMARK5",  "caSETBOOKMARK6",  "caSETBOOKMARK7",  "caSETBOOKMARK8",  "caSETBOOKMARK9",
    "caGOTOBOOKMARK0", "caGOTOBOOKMARK1", "caGOTOBOOKMARK2", "caGOTOBOOKMARK3", "caGOTOBOOKMARK4",
    "caGOTOBOOKMARK5", "caGOTOBOOKMARK6", "caGOTOBOOKMARK7", "caGOTOBOOKMARK8", "caGOTOBOOKMARK9",
    "caDELETELINE",    "caUNDO",          "caREDO",
};

struct TDefaultKeys {
  TShortCut Key1;
  TShortCut Key2;
};

TKeyMap BuildDefaultKeyMap() {
  constexpr TShortCut CtrlK = ShortCut('K', ssCtrl);
  constexpr TShortCut CtrlQ = ShortCut('Q', ssCtrl);
  std::array<TDefaultKeys, EditorCommandCount> Keys{};
  Keys[caLEFT] = {VK_LEFT, 0};
  Keys[caRIGHT] = {VK_RIGHT, 0};
  Keys[caLINEHOME] = {VK_HOME, 0};
  Keys[caLINEEND] = {VK_END, 0};
  Keys[caUP] = {VK_UP, 0};
  Keys[caDOWN] = {VK_DOWN, 0};
  Keys[caPAGEUP] = {VK_PRIOR, 0};
  Keys[caPAGEDOWN] = {VK_NEXT, 0};
  Keys[caWORDLEFT] = {ShortCut(VK_LEFT, ssCtrl), 0};
  Keys[caWORDRIGHT] = {ShortCut(VK_RIGHT, ssCtrl), 0};
  Keys[caDOCSTART] = {ShortCut(VK_HOME, ssCtrl), 0};
  Keys[caDOCEND] = {ShortCut(VK_END, ssCtrl), 0};
  Keys[caCUT] = {ShortCut('X', ssCtrl), 0};
  Keys[caCOPY] = {ShortCut('C', ssCtrl), 0};
  Keys[caPASTE] = {ShortCut('V', ssCtrl), 0};
  Keys[caDELETE] = {VK_DELETE, 0};
  Keys[caBACKSPACE] = {VK_BACK, 0};
  Keys[caBLOCKIND] = {CtrlK, 'I'};
  Keys[caBLOCKUND] = {CtrlK, 'U'};
  Keys[caINSTOGGLE] = {VK_INSERT, 0};
  for (int Digit = 0; Digit <= 9; ++Digit) {
    // Relies on the bookmark codes being consecutive: digit 3 binds command 23 to Ctrl+K, 3 and
    // command 33 to Ctrl+Q, 3.
    const auto DigitKey = static_cast<TShortCut>('0' + Digit);
    Keys[caSETBOOKMARK0 + Digit] = {CtrlK, DigitKey};
    Keys[caGOTOBOOKMARK0 + Digit] = {CtrlQ, DigitKey};
  }
  Keys[caDELETELINE] = {ShortCut('Y', ssCtrl), 0};
  Keys[caUNDO] = {ShortCut('Z', ssCtrl), 0};
  // The shift bit makes this 0x605A against 0x405A for undo, so the two do not conflict.
  Keys[caREDO] = {ShortCut('Z', ssShift | ssCtrl), 0};

  TKeyMap Map{};
  for (int Command = 0; Command < EditorCommandCount; ++Command) {
    TKeyMapEntry& Entry = Map[static_cast<std::size_t>(Command)];
    Entry.Name.Set(LoadStr(FirstCommandNameId + Command));
    Entry.Key1 = Keys[static_cast<std::size_t>(Command)].Key1;
    Entry.Key2 = Keys[static_cast<std::size_t>(Command)].Key2;
  }
  return Map;
}

} // namespace

std::string_view CommandIdentifier(int Command) {
  if (Command < 0 || Command >= EditorCommandCount) return {};
  return Identifiers[static_cast<std::size_t>(Command)];
}

const TKeyMap& DefaultKeyMap() {
  // Built on the first call, because the names come from LoadStr; later calls return the same
  // object.
  static const TKeyMap Map = BuildDefaultKeyMap();
  return Map;
}

// Both keys must be equal, so a single key does not conflict with a chord that begins with it. If
// caCUT were also given Ctrl+C, the result would be {12, 13}.
std::optional<TKeyConflict> FindKeyConflict(const TKeyMap& Keys) {
  for (int I = 0; I + 1 < EditorCommandCount; ++I) {
    const TKeyMapEntry& A = Keys[static_cast<std::size_t>(I)];
    // Skipping an unbound A is enough: an unbound B has Key1 0 and cannot equal a nonzero A.Key1.
    if (A.Key1 == 0) continue;
    for (int J = I + 1; J < EditorCommandCount; ++J) {
      const TKeyMapEntry& B = Keys[static_cast<std::size_t>(J)];
      if (A.Key1 == B.Key1 && A.Key2 == B.Key2) return TKeyConflict{I, J};
    }
  }
  return std::nullopt;
}

} // namespace orvik
