// What the Win32 parts of the program share: UTF-8 text as the system's wide strings and back,
// and the system's error codes as errno values.
#pragma once

#include <string>
#include <string_view>

namespace orvik {

std::wstring WideOfUtf8(std::string_view Text);
std::string Utf8OfWide(std::wstring_view Text);
// Sets errno to the cause Win32Error (a GetLastError code) stands for.
void SetErrnoFromWin32(unsigned long Win32Error);

} // namespace orvik
