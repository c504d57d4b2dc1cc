// File-name and file-system helpers of the runtime layer.
#pragma once

#include <cstdint>
#include <string>

namespace orvik {

// True for every file but a folder: regular files, pipes and devices.
bool FileExists(const std::string& FileName);
bool DeleteFile(const std::string& FileName);
// The absolute, normalised form of FileName.
std::string ExpandFileName(const std::string& FileName);
// The name without its directory.
std::string ExtractFileName(const std::string& FileName);
// The directory part, with its trailing separator.
std::string ExtractFilePath(const std::string& FileName);
std::string ExtractFileExt(const std::string& FileName);
// Size of the file in bytes, or -1 when it cannot be determined.
std::int64_t FileSizeOf(const std::string& FileName);
// True when both names exist and stand for one file (through links too).
bool SameFile(const std::string& A, const std::string& B);

} // namespace orvik
