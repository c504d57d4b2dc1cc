// Qt keys to virtual-key codes: letters and digits by their upper-case character, the named
// keys by table.
#include "qt/key_mapping.h"

#include "runtime/messages.h"

#include <array>
#include <utility>

namespace orvik {

namespace {
// Translates keys between Qt and virtual-key codes in both directions, and modifiers into shift
// flags. Both directions try the ranges first and then search one table from the top, so its row
// order decides the way back: VK_TAB gives Key_Tab, not Key_Backtab, and VK_RETURN gives
// Key_Return, not Key_Enter. A key found nowhere gives 0.
constexpr std::array<std::pair<int, std::uint16_t>, 19> NamedKeys{{
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
}};
} // namespace

std::uint16_t VirtualKeyOf(int Key) {
  // Qt and the virtual-key codes both number these keys by their ASCII characters, so Key_A is 65
  // on either side.
  if ((Key >= Qt::Key_A && Key <= Qt::Key_Z) || (Key >= Qt::Key_0 && Key <= Qt::Key_9))
    return static_cast<std::uint16_t>(Key);
  // F5 is four past F1 and becomes VK_F1 + 4. Keys above F12 match nothing below and end at 0.
  if (Key >= Qt::Key_F1 && Key <= Qt::Key_F12)
    return static_cast<std::uint16_t>(VK_F1 + (Key - Qt::Key_F1));
  if (Key == Qt::Key_Alt) return VK_MENU;
  for (auto [QtKey, VirtualKey] : NamedKeys)
    if (QtKey == Key) return VirtualKey;
  return 0;
}

int QtKeyOf(std::uint16_t VirtualKey) {
  if ((VirtualKey >= 'A' && VirtualKey <= 'Z') || (VirtualKey >= '0' && VirtualKey <= '9'))
    return VirtualKey;
  if (VirtualKey >= VK_F1 && VirtualKey < VK_F1 + 12) return Qt::Key_F1 + (VirtualKey - VK_F1);
  if (VirtualKey == VK_MENU) return Qt::Key_Alt;
  for (auto [QtKey, Code] : NamedKeys)
    if (Code == VirtualKey) return QtKey;
  return 0;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers) {
  TShiftState Shift = 0;
  if (Modifiers & Qt::ShiftModifier) Shift |= ssShift;
  if (Modifiers & Qt::ControlModifier) Shift |= ssCtrl;
  if (Modifiers & Qt::AltModifier) Shift |= ssAlt;
  return Shift;
}

} // namespace orvik
