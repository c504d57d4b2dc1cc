// File-name and file-system helpers.
#include "runtime/sysutils.h"

#include <filesystem>
#include <system_error>

namespace orvik {

namespace fs = std::filesystem;

// Asks the file system about files and cuts names into parts. The std::filesystem calls take an
// error code instead of throwing, and a failure comes back as false, -1 or the name unchanged. The
// Extract functions work on the string alone and take both slash and backslash as separators.
bool FileExists(const std::string& FileName) {
  std::error_code Error;
  const fs::file_status Status = fs::status(FileName, Error);
  return !Error && fs::exists(Status) && !fs::is_directory(Status);
}

// A name that does not exist gives false, just as a failure does.
bool DeleteFile(const std::string& FileName) {
  std::error_code Error;
  return fs::remove(FileName, Error);
}

std::string ExpandFileName(const std::string& FileName) {
  std::error_code Error;
  fs::path Absolute = fs::absolute(FileName, Error);
  if (Error) return FileName;
  return Absolute.lexically_normal().string();
}

std::string ExtractFileName(const std::string& FileName) {
  std::size_t Slash = FileName.find_last_of("/\\");
  return Slash == std::string::npos ? FileName : FileName.substr(Slash + 1);
}

std::string ExtractFilePath(const std::string& FileName) {
  std::size_t Slash = FileName.find_last_of("/\\");
  return Slash == std::string::npos ? std::string() : FileName.substr(0, Slash + 1);
}

// The directory is cut off first so that a dot in it does not count: a.b/c has no extension, while
// x.tar.gz gives .gz.
std::string ExtractFileExt(const std::string& FileName) {
  std::string Name = ExtractFileName(FileName);
  std::size_t Dot = Name.find_last_of('.');
  return Dot == std::string::npos ? std::string() : Name.substr(Dot);
}

std::int64_t FileSizeOf(const std::string& FileName) {
  std::error_code Error;
  auto Size = fs::file_size(FileName, Error);
  return Error ? -1 : static_cast<std::int64_t>(Size);
}

bool SameFile(const std::string& A, const std::string& B) {
  std::error_code Error;
  return fs::equivalent(A, B, Error);
}

} // namespace orvik
