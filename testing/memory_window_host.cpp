// TMemoryWindowHost: the drag loop over the planned steps.
#include "testing/memory_window_host.h"

#include <utility>

namespace orvik {

// Plays the planned steps of a drag against their drop targets and returns the resulting effect. A
// change of target sends DragLeave to the old one before DragEnter to the new one. The first step
// without MK_LBUTTON ends the drag with a drop, or with no effect when it has no target; an escape
// or the end of the steps leaves the current target.
TDropEffect TMemoryWindowHost::DoDragDrop(const TDataObject& Data, TDropEffect Allowed) {
  FDraggedText = Data.AnsiText();
  FDragAllowed = Allowed;
  // Taking the plan empties it, so each plan serves one drag.
  const std::vector<TDragStep> Steps = std::exchange(FPlannedDrag, {});
  TDropTarget* Over = nullptr;
  for (const TDragStep& Step : Steps) {
    if (Step.Escape) break;
    const bool Released = !(Step.KeyState & MK_LBUTTON);
    TDropEffect Effect = Allowed;
    if (Step.Target != Over) {
      if (Over) Over->DragLeave();
      Over = Step.Target;
      if (Over) Over->DragEnter(Data, Step.KeyState, Step.Point, Effect);
    } else if (Over && !Released) {
      Over->DragOver(Step.KeyState, Step.Point, Effect);
    }
    if (!Released) continue;
    if (!Over) return DROPEFFECT_NONE;
    // Reset because DragEnter may have changed Effect for this same step.
    Effect = Allowed;
    Over->Drop(Data, Step.KeyState, Step.Point, Effect);
    return Effect & Allowed;
  }
  if (Over) Over->DragLeave();
  return DROPEFFECT_NONE;
}

} // namespace orvik
