// TStyleSlot: one of the 256 text styles, and the style map from token values to slots.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvik {

constexpr std::uint32_t DefaultBackColor = 0xFFFFFF;

struct TStyleSlot {
  // TFontStyles bits (platform/graphics.h).
  std::uint8_t FontStyle = 0;
  std::array<std::uint8_t, 3> Padding1{};
  std::uint32_t TextColor = 0;
  std::uint32_t BackColor = DefaultBackColor;
  std::uint8_t Hyperlink = 0;
  std::array<std::uint8_t, 3> Padding2{};
  // 1 when the slot was given by the script; slot 0 is always defined.
  std::uint32_t Defined = 0;
  // A font handle of the editor's copy of the slots; 0 in a highlighter's tables.
  std::uint32_t Font = 0;

  bool operator==(const TStyleSlot&) const = default;
};
static_assert(sizeof(TStyleSlot) == 24);
static_assert(offsetof(TStyleSlot, TextColor) == 4);
static_assert(offsetof(TStyleSlot, BackColor) == 8);
static_assert(offsetof(TStyleSlot, Hyperlink) == 12);
static_assert(offsetof(TStyleSlot, Defined) == 16);
static_assert(offsetof(TStyleSlot, Font) == 20);

using TStyleSlots = std::array<TStyleSlot, 256>;

// The slots of a highlighter that defines none: only slot 0, the default style.
inline TStyleSlots DefaultStyleSlots() {
  TStyleSlots Slots{};
  Slots[0].Defined = 1;
  return Slots;
}
// Entry v is the style slot of token value v.
using TStyleMap = std::array<std::uint8_t, 256>;

} // namespace orvik
