// TMouseState: what a press of a mouse button started in the editor control, what the pointer
// is over, and the drag over the control.
#pragma once

#include "platform/drag_drop.h"
#include "platform/graphics.h"
#include "platform/window_host.h"

#include <cstdint>

namespace orvik {

struct TMouseState {
  // The left button went down in the text and the selection follows the pointer.
  bool Selecting = false;
  // The left button went down inside a non-empty selection: the next move starts a drag.
  bool DragArmed = false;
  // A drag started here runs, or a drag from anywhere is over the control; the caret shows
  // where it would drop.
  bool Dragging = false;
  // A left press that may end in a click.
  bool Clicked = false;

  // The right-margin or wrap-column guide line: under the pointer, or being dragged to the
  // column GuideColumn, drawn at GuideX (-1: not drawn).
  bool OverGuide = false;
  bool GuideDrag = false;
  bool GuideIsMargin = false;
  std::int32_t GuideColumn = 0;
  std::int32_t GuideX = -1;

  bool OverHotspot = false;
  // The last pointer position a move reported, in client pixels.
  TPoint LastMouse;
  // The 500 ms after a double click, in which a click inside the selection places the caret.
  bool DoubleClickTimer = false;
  // Where that double click was; a press there in the 500 ms selects the line.
  TPoint DoubleClickPoint;
  // The timer that scrolls while the pointer is beyond an edge.
  bool AutoScrollTimer = false;
  // The cursor last asked of the window.
  TCursor Cursor = crDefault;

  // Panning: the top left of the origin mark, centred on the point clicked, and the cursor
  // from before.
  bool Panning = false;
  bool PanTimer = false;
  TPoint PanOrigin;
  TCursor SavedCursor = crDefault;

  // Wheel rotation not yet scrolled, in the platform's units times lines (columns) per notch.
  std::int32_t WheelRemainder = 0;
  std::int32_t HorizontalWheelRemainder = 0;

  // Drag and drop: the control's own data while it drags, whether the drag over the control
  // carries text it takes, where it would drop (-1: nowhere) and the point the drag was last
  // seen at.
  const TDataObject* DragData = nullptr;
  bool DropAccept = false;
  std::int32_t DropPos = -1;
  TPoint DropPoint{-1, -1};
};

} // namespace orvik
