// TShiftState: the modifier keys and mouse buttons held during a key or mouse event.
#pragma once

#include <cstdint>

namespace orvik {

enum TShiftStateFlag : std::uint8_t {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64,
};

// A set of TShiftStateFlag bits.
using TShiftState = std::uint8_t;

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

} // namespace orvik
