// The key map's shortcuts, command identifiers and default entries, as keys and scripts use them.
#include "language/key_map.h"
#include "runtime/messages.h"
#include "runtime/string_table.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace orvik {
namespace {

// Every combination of modifiers gives a shortcut of its own that still names its key; a key
// beyond one byte has no shortcut and so can never be bound.
TEST(KeyMap, ShortCutsKeepTheKeyAndTellEveryModifierCombinationApart) {
  for (const std::uint16_t Key : {std::uint16_t{'C'}, VK_F1, VK_LEFT, std::uint16_t{0xFF}}) {
    std::set<TShortCut> Seen;
    for (TShiftState Shift = 0; Shift < 8; ++Shift) {
      const TShiftState Modifiers =
          (Shift & 1 ? ssShift : 0) | (Shift & 2 ? ssCtrl : 0) | (Shift & 4 ? ssAlt : 0);
      const TShortCut Cut = ShortCut(Key, Modifiers);
      EXPECT_EQ(Cut & 0xFF, Key);
      EXPECT_TRUE(Seen.insert(Cut).second) << Key << " " << int(Modifiers);
    }
  }
  EXPECT_EQ(ShortCut(0x1FF, 0), 0);
  EXPECT_EQ(ShortCut(0x100, ssCtrl), 0);
}

// Scripts name the commands by these identifiers: one per command, none outside.
TEST(KeyMap, EveryCommandHasItsOwnIdentifier) {
  std::set<std::string_view> Seen;
  for (int Command = 0; Command < EditorCommandCount; ++Command) {
    const std::string_view Name = CommandIdentifier(Command);
    EXPECT_EQ(Name.substr(0, 2), "ca") << Command;
    EXPECT_TRUE(Seen.insert(Name).second) << Name;
  }
  EXPECT_EQ(CommandIdentifier(caSETBOOKMARK0 + 5), "caSETBOOKMARK5");
  EXPECT_EQ(CommandIdentifier(EditorCommandCount), "");
  EXPECT_EQ(CommandIdentifier(-1), "");
}

// The options dialog lists the commands by these names; what each key does is tested where the
// keys are pressed (tests/editor/keyboard_test.cpp).
TEST(KeyMap, DefaultEntriesTakeTheirNamesFromTheStringTableInCommandOrder) {
  const TKeyMap& Map = DefaultKeyMap();
  std::set<std::string> Names;
  for (int Command = 0; Command < EditorCommandCount; ++Command) {
    const std::string Name = Map[static_cast<std::size_t>(Command)].Name.Get();
    EXPECT_EQ(Name, LoadStr(FirstCommandNameId + Command)) << CommandIdentifier(Command);
    EXPECT_TRUE(Names.insert(Name).second) << Name;
  }
  EXPECT_EQ(Map[caLEFT].Name.Get(), "Cursor Left");
}

TEST(KeyMap, DefaultKeysAreBoundAndDistinct) {
  const TKeyMap& Map = DefaultKeyMap();
  for (std::size_t I = 0; I < Map.size(); ++I) {
    EXPECT_NE(Map[I].Key1, 0);
    for (std::size_t J = I + 1; J < Map.size(); ++J)
      EXPECT_FALSE(Map[I].Key1 == Map[J].Key1 && Map[I].Key2 == Map[J].Key2) << I << " " << J;
  }
}

} // namespace
} // namespace orvik
