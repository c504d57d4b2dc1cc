// TCaretShape: where the editor wants its caret, and how large.
#pragma once

#include "platform/graphics.h"

namespace orvik {

// In client pixels; the host draws and blinks it while Visible.
struct TCaretShape {
  bool Visible = false;
  TRect Rect;
  friend bool operator==(const TCaretShape&, const TCaretShape&) = default;
};

} // namespace orvik
