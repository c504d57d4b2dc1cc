// Qt keys to the virtual-key codes and shift state the editor's key map is written in.
#pragma once

#include "runtime/shift_state.h"

#include <Qt>
#include <cstdint>

namespace orvik {

// The virtual-key code of Key; 0 for keys that have none.
std::uint16_t VirtualKeyOf(int Key);
// The Qt key that VirtualKeyOf maps to VirtualKey; 0 for codes without one.
int QtKeyOf(std::uint16_t VirtualKey);
TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers);

} // namespace orvik
