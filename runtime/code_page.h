// Windows-1252, the code page of the editor's 8-bit text, and Unicode.
#pragma once

#include <cstdint>
#include <optional>

namespace orvik {

// Every byte has a code point and maps back to itself; the five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control code points of the same value.
char16_t Windows1252ToUnicode(std::uint8_t Byte);
// The byte of CodePoint; none when the code page lacks the character.
std::optional<std::uint8_t> Windows1252Byte(char32_t CodePoint);
// A code point outside the code page becomes '?'.
std::uint8_t UnicodeToWindows1252(char32_t CodePoint);

} // namespace orvik
