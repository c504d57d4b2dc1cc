// UTF-8 and wide strings, and the system's error codes as errno values.
#include "runtime/win32_windows.h"

#include <cerrno>
#include <windows.h>

namespace orvik {

// The system is asked twice: without a buffer it only returns the number of wide characters
// needed, and the second call fills a string of that size. As the byte count is passed instead of
// -1, no terminating zero is counted or written.
std::wstring WideOfUtf8(std::string_view Text) {
  // The system call fails on a length of zero, so empty text is answered before it.
  if (Text.empty()) return {};
  const int Size = static_cast<int>(Text.size());
  std::wstring Wide(
      static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, Wide.data(), static_cast<int>(Wide.size()));
  return Wide;
}

// Works in the same two calls as WideOfUtf8. The last two arguments must be null for CP_UTF8,
// which takes no default character.
std::string Utf8OfWide(std::wstring_view Text) {
  if (Text.empty()) return {};
  const int Size = static_cast<int>(Text.size());
  std::string Utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size,
                                                                nullptr, 0, nullptr, nullptr)),
                   '\0');
  WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size, Utf8.data(), static_cast<int>(Utf8.size()),
                      nullptr, nullptr);
  return Utf8;
}

// Several system codes share one errno value, so the exact cause cannot be told from errno
// afterwards. A code not listed, zero included, sets EIO.
void SetErrnoFromWin32(unsigned long Win32Error) {
  switch (Win32Error) {
  case ERROR_FILE_NOT_FOUND:
  case ERROR_PATH_NOT_FOUND:
  case ERROR_INVALID_NAME:
  case ERROR_INVALID_DRIVE:
  case ERROR_BAD_NETPATH:
  case ERROR_BAD_PATHNAME:
    errno = ENOENT;
    break;
  case ERROR_ACCESS_DENIED:
  case ERROR_SHARING_VIOLATION:
  case ERROR_LOCK_VIOLATION:
  case ERROR_WRITE_PROTECT:
  case ERROR_UNABLE_TO_REMOVE_REPLACED:
    errno = EACCES;
    break;
  case ERROR_FILE_EXISTS:
  case ERROR_ALREADY_EXISTS:
    errno = EEXIST;
    break;
  case ERROR_DISK_FULL:
  case ERROR_HANDLE_DISK_FULL:
    errno = ENOSPC;
    break;
  case ERROR_DIRECTORY:
    errno = ENOTDIR;
    break;
  case ERROR_TOO_MANY_OPEN_FILES:
    errno = EMFILE;
    break;
  case ERROR_NOT_ENOUGH_MEMORY:
  case ERROR_OUTOFMEMORY:
    errno = ENOMEM;
    break;
  case ERROR_FILENAME_EXCED_RANGE:
    errno = ENAMETOOLONG;
    break;
  default:
    errno = EIO;
    break;
  }
}

} // namespace orvik
