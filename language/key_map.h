// The editor's commands, shortcut values and the key map that binds keys to commands.
#pragma once

#include "runtime/shift_state.h"
#include "runtime/short_string.h"
#include "runtime/string_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orvik {

// Command codes, the index of a command's entry in a key map.
enum TEditorCommand : std::uint8_t {
  caLEFT,
  caRIGHT,
  caLINEHOME,
  caLINEEND,
  caUP,
  caDOWN,
  caPAGEUP,
  caPAGEDOWN,
  caWORDLEFT,
  caWORDRIGHT,
  caDOCSTART,
  caDOCEND,
  caCUT,
  caCOPY,
  caPASTE,
  caDELETE,
  caBACKSPACE,
  caBLOCKIND,
  caBLOCKUND,
  caINSTOGGLE,
  caSETBOOKMARK0,
  caSETBOOKMARK9 = caSETBOOKMARK0 + 9,
  caGOTOBOOKMARK0,
  caGOTOBOOKMARK9 = caGOTOBOOKMARK0 + 9,
  caDELETELINE,
  caUNDO,
  caREDO,
};

constexpr int EditorCommandCount = caREDO + 1;
// The display names of the commands are the string-table texts from this id on, in order.
constexpr int FirstCommandNameId = sCommandCursorLeft;

// The identifier of Command as scripts write it ("caLEFT"); empty outside 0..42.
std::string_view CommandIdentifier(int Command);

// A shortcut: the virtual-key code in the low byte plus the modifier bits.
using TShortCut = std::uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

// The shortcut of Key with the modifiers of Shift; 0 (no key) when Key does not fit a byte.
constexpr TShortCut ShortCut(std::uint16_t Key, TShiftState Shift) {
  if (Key > 0xFF) return 0;
  TShortCut Result = Key;
  if (Shift & ssShift) Result |= scShift;
  if (Shift & ssCtrl) Result |= scCtrl;
  if (Shift & ssAlt) Result |= scAlt;
  return Result;
}

// One command's entry: its display name and its keys. Key2 is the second key of a chord,
// stored and matched without modifiers; 0 means a single key. Key1 0 leaves the command unbound.
struct TKeyMapEntry {
  static constexpr std::size_t MaxNameLength = 40;

  TShortString<MaxNameLength> Name;
  std::uint8_t Padding = 0;
  TShortCut Key1 = 0;
  TShortCut Key2 = 0;

  bool operator==(const TKeyMapEntry&) const = default;
};

// The key map's layout is part of the stored highlighter tables.
static_assert(sizeof(TKeyMapEntry) == 46);
static_assert(offsetof(TKeyMapEntry, Key1) == 42);
static_assert(offsetof(TKeyMapEntry, Key2) == 44);

using TKeyMap = std::array<TKeyMapEntry, EditorCommandCount>;
static_assert(sizeof(TKeyMap) == 1978);

// The default key map, built on first use and shared by every editor and highlighter.
const TKeyMap& DefaultKeyMap();

// Two commands bound to the same keys, First < Second.
struct TKeyConflict {
  int First;
  int Second;
};
// The first such pair in command order; an unbound command conflicts with nothing.
std::optional<TKeyConflict> FindKeyConflict(const TKeyMap& Keys);

} // namespace orvik
