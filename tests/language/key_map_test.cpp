// The command identifiers, shortcut values and the default key map.
#include "language/key_map.h"
#include "platform/messages.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(KeyMap, ShortCutAddsModifierBits) {
  EXPECT_EQ(ShortCut('C', ssCtrl), 16451);
  EXPECT_EQ(ShortCut('Z', ssShift | ssCtrl), 'Z' + 8192 + 16384);
  EXPECT_EQ(ShortCut(VK_F1, ssAlt), 112 + 32768);
  EXPECT_EQ(ShortCut(0x1FF, 0), 0);
}

TEST(KeyMap, CommandIdentifiers) {
  EXPECT_EQ(CommandIdentifier(caLEFT), "caLEFT");
  EXPECT_EQ(CommandIdentifier(caSETBOOKMARK0 + 5), "caSETBOOKMARK5");
  EXPECT_EQ(CommandIdentifier(caGOTOBOOKMARK9), "caGOTOBOOKMARK9");
  EXPECT_EQ(CommandIdentifier(caREDO), "caREDO");
  EXPECT_EQ(caREDO, 42);
  EXPECT_EQ(CommandIdentifier(43), "");
  EXPECT_EQ(CommandIdentifier(-1), "");
}

TEST(KeyMap, DefaultKeysAndNames) {
  struct Case {
    int Command;
    const char* Name;
    TShortCut Key1;
    TShortCut Key2;
  };
  const TShortCut CtrlK = ShortCut('K', ssCtrl);
  const Case Cases[] = {
      {caLEFT, "Cursor Left", VK_LEFT, 0},
      {caPAGEDOWN, "Down one page", VK_NEXT, 0},
      {caWORDLEFT, "Move to word before", ShortCut(VK_LEFT, ssCtrl), 0},
      {caPASTE, "Paste to clipboard", ShortCut('V', ssCtrl), 0},
      {caBACKSPACE, "Delete character before caret", VK_BACK, 0},
      {caBLOCKIND, "Indent selected block", CtrlK, 'I'},
      {caBLOCKUND, "Un-indent selected block", CtrlK, 'U'},
      {caSETBOOKMARK0 + 3, "Set Bookmark 3", CtrlK, '3'},
      {caGOTOBOOKMARK9, "Goto Bookmark 9", ShortCut('Q', ssCtrl), '9'},
      {caDELETELINE, "Delete current line", ShortCut('Y', ssCtrl), 0},
      {caREDO, "Redo", ShortCut('Z', ssShift | ssCtrl), 0},
  };
  const TKeyMap& Map = DefaultKeyMap();
  for (const Case& C : Cases) {
    const TKeyMapEntry& Entry = Map[static_cast<std::size_t>(C.Command)];
    EXPECT_EQ(Entry.Name.Get(), C.Name);
    EXPECT_EQ(Entry.Key1, C.Key1) << C.Name;
    EXPECT_EQ(Entry.Key2, C.Key2) << C.Name;
  }
}

TEST(KeyMap, DefaultKeysAreDistinct) {
  const TKeyMap& Map = DefaultKeyMap();
  for (std::size_t I = 0; I < Map.size(); ++I) {
    EXPECT_NE(Map[I].Key1, 0);
    for (std::size_t J = I + 1; J < Map.size(); ++J)
      EXPECT_FALSE(Map[I].Key1 == Map[J].Key1 && Map[I].Key2 == Map[J].Key2) << I << " " << J;
  }
}

} // namespace
} // namespace orvik
