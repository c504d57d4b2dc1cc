// Windows-1252: how the editor's 8-bit characters map to Unicode on this host.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvik {

// Every byte has a code point and maps back to itself; the five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control code points of the same value.
char16_t Windows1252ToUnicode(std::uint8_t Byte);
// A code point outside the code page becomes '?'.
std::uint8_t UnicodeToWindows1252(char32_t CodePoint);

QString Windows1252ToQString(std::string_view Bytes);
// One byte per code point; a surrogate pair is one character outside the code page.
std::string QStringToWindows1252(const QString& Text);

} // namespace orvik
