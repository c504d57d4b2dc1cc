// The window's shortcuts beside the editor's key map: a key the key map binds reaches the
// editor, and no two commands of the window share a key.
#pragma once

#include "language/key_map.h"

#include <QKeySequence>
#include <QList>
#include <vector>

class QAction;
class QKeyEvent;

namespace orvik::demo {

// The key map's form of the first key of Keys; 0 when it has none.
TShortCut FirstShortCut(const QKeySequence& Keys);
// The key map's form of the key Event pressed.
TShortCut PressedShortCut(const QKeyEvent& Event);
// The command the key map binds Key to as a chord's first key or a single key; -1 for none.
int KeyMapCommand(const TKeyMap& Map, TShortCut Key);

class TWindowShortcuts {
public:
  // Action wants Keys; SameCommand is the key map's command that does what Action does (-1:
  // none), whose key Action may show too.
  void Add(QAction* Action, QList<QKeySequence> Keys, int SameCommand = -1);
  // Gives each action the keys it wants that neither Map binds to another command nor an
  // action added before it holds; nothing happens while Map is the one applied last.
  void Apply(const TKeyMap& Map);

private:
  struct TWanted {
    QAction* Action;
    QList<QKeySequence> Keys;
    int SameCommand;
  };
  std::vector<TWanted> FWanted;
  TKeyMap FApplied{};
  bool FAppliedOnce = false;
};

} // namespace orvik::demo
