// Reading files to their end, whatever size they reported when they were opened.
#pragma once

#include "runtime/streams.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace orvik {

// Replaces the content of Into by the whole of FileName, read until its end: a pipe or a
// /proc file that reports the size 0 is read fully. A file of Limit bytes or more raises
// EFileTooLarge with TooLarge, before anything is read when its reported size shows it.
// A file that cannot be opened raises EFOpenError, a failed read EReadError, each naming it.
void ReadFileToEnd(const std::string& FileName, TMemoryStream& Into,
                   std::int64_t Limit = std::numeric_limits<std::int64_t>::max(),
                   const std::string& TooLarge = "");

// FileName opened for reading as a stream whose Size is what reading it to its end delivers:
// a regular file that reports its size is read where it lies, anything else (a pipe, a
// /proc file) is read into memory first. Limit and the errors as for ReadFileToEnd.
std::unique_ptr<TStream> OpenFileToRead(const std::string& FileName, std::int64_t Limit,
                                        const std::string& TooLarge);

} // namespace orvik
