// TWindowShortcuts: the keys each window command gets once the key map has taken its own.
#include "demo/window_shortcuts.h"

#include "qt/key_mapping.h"

#include <QAction>
#include <QKeyEvent>
#include <algorithm>

namespace orvik::demo {

TShortCut FirstShortCut(const QKeySequence& Keys) {
  if (Keys.isEmpty()) return 0;
  // Only the first key of a sequence counts, since that is the one the key map would catch.
  const QKeyCombination First = Keys[0];
  return ShortCut(VirtualKeyOf(First.key()), ShiftStateOf(First.keyboardModifiers()));
}

TShortCut PressedShortCut(const QKeyEvent& Event) {
  return ShortCut(VirtualKeyOf(Event.key()), ShiftStateOf(Event.modifiers()));
}

int KeyMapCommand(const TKeyMap& Map, TShortCut Key) {
  // 0 stands for no key; without this test it would match an entry whose Key1 is 0.
  if (Key == 0) return -1;
  for (std::size_t Command = 0; Command < Map.size(); ++Command)
    if (Map[Command].Key1 == Key) return static_cast<int>(Command);
  return -1;
}

void TWindowShortcuts::Add(QAction* Action, QList<QKeySequence> Keys, int SameCommand) {
  FWanted.push_back({Action, std::move(Keys), SameCommand});
  // Makes the next Apply run even with an unchanged map, so the new action gets its keys.
  FAppliedOnce = false;
}

void TWindowShortcuts::Apply(const TKeyMap& Map) {
  if (FAppliedOnce && Map == FApplied) return;
  FApplied = Map;
  FAppliedOnce = true;
  QList<QKeySequence> Taken;
  for (const TWanted& Wanted : FWanted) {
    QList<QKeySequence> Keys;
    for (const QKeySequence& Key : Wanted.Keys) {
      const int Owner = KeyMapCommand(Map, FirstShortCut(Key));
      // A key bound to the action's own command is kept only if both sides are single keys; a
      // chord's first key must still reach the editor.
      const bool Free = Owner < 0 || (Owner == Wanted.SameCommand && Key.count() == 1 &&
                                      Map[static_cast<std::size_t>(Owner)].Key2 == 0);
      if (Free && !Taken.contains(Key) && !Keys.contains(Key)) Keys << Key;
    }
    // Actions added earlier win: what they hold is refused to the later ones.
    Taken << Keys;
    if (Wanted.Action->shortcuts() != Keys) Wanted.Action->setShortcuts(Keys);
  }
}

} // namespace orvik::demo
