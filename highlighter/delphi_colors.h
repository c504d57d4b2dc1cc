// The editor highlight colours of the Delphi IDE: where they are kept and how one element reads.
#pragma once

#include "language/style_slot.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvik {

// One imported element: its value name and the Pascal language's style slot it fills.
struct TDelphiElement {
  std::string_view Name;
  std::uint8_t Slot;
};

// In import order; "Whitespace" comes after "Plain_text" and wins slot 0.
inline constexpr std::array<TDelphiElement, 8> DelphiElements{{
    {"Comment", 5},
    {"Identifier", 2},
    {"Number", 4},
    {"Plain_text", 0},
    {"Reserved_word", 7},
    {"String", 3},
    {"Symbol", 10},
    {"Whitespace", 0},
}};

// The settings key of the IDE of major version Version.
std::string DelphiHighlightKey(char Version);

// One element's value: text colour, background colour, the style letters b, i and u, then two
// flags that bring back the default text and background colours. A defined slot without a font.
TStyleSlot ParseDelphiElement(std::string_view Value);

} // namespace orvik
