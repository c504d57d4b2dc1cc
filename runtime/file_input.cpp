// Reading files to their end, whatever size they reported when they were opened.
#include "runtime/file_input.h"

#include "runtime/exceptions.h"
#include "runtime/system_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace orvik {

namespace {

// An open descriptor, closed when it goes out of scope unless released.
class TDescriptor {
public:
  explicit TDescriptor(const std::string& FileName) : FHandle(OpenToRead(FileName)) {
    if (FHandle < 0)
      throw EFOpenError("Cannot open file \"" + FileName + "\": " + std::strerror(errno));
  }
  ~TDescriptor() {
    if (FHandle >= 0) ::close(FHandle);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return FHandle; }
  int Release() { return std::exchange(FHandle, -1); }

private:
  int FHandle;
};

TFileStatus StatusOf(const TDescriptor& File, const std::string& FileName) {
  TFileStatus Status;
  if (!StatusOfDescriptor(File.Get(), Status))
    throw EFOpenError("Cannot open file \"" + FileName + "\": " + std::strerror(errno));
  return Status;
}

void RefuseLarge(std::int64_t Size, std::int64_t Limit, const std::string& TooLarge) {
  if (Size >= Limit) throw EFileTooLarge(TooLarge);
}

void ReadAll(const TDescriptor& File, const std::string& FileName, std::int64_t Reported,
             TMemoryStream& Into, std::int64_t Limit, const std::string& TooLarge) {
  constexpr std::int64_t Chunk = 65536;
  // The most one read asks for: within what every system's read call takes.
  constexpr std::int64_t MostRead = std::int64_t{1} << 30;
  // One byte more than reported, so that a file that reports its size is read in one go
  // and its end is seen at once.
  std::int64_t Capacity = std::max<std::int64_t>(Reported, 0) + 1;
  std::int64_t Filled = 0;
  Into.SetSize(std::min(Capacity, Limit));
  for (;;) {
    if (Filled == Into.Size()) {
      RefuseLarge(Filled, Limit, TooLarge);
      Into.SetSize(std::min(std::max(Filled * 2, Filled + Chunk), Limit));
    }
    const ssize_t Got = ::read(File.Get(), Into.Memory() + Filled,
                               static_cast<unsigned>(std::min(Into.Size() - Filled, MostRead)));
    if (Got == 0) break;
    if (Got < 0) {
      if (errno == EINTR) continue;
      throw EReadError("Cannot read file \"" + FileName + "\": " + std::strerror(errno));
    }
    Filled += Got;
  }
  Into.SetSize(Filled);
}

} // namespace

void ReadFileToEnd(const std::string& FileName, TMemoryStream& Into, std::int64_t Limit,
                   const std::string& TooLarge) {
  TDescriptor File(FileName);
  const TFileStatus Status = StatusOf(File, FileName);
  const std::int64_t Reported = Status.Regular ? Status.Size : 0;
  RefuseLarge(Reported, Limit, TooLarge);
  ReadAll(File, FileName, Reported, Into, Limit, TooLarge);
}

std::unique_ptr<TStream> OpenFileToRead(const std::string& FileName, std::int64_t Limit,
                                        const std::string& TooLarge) {
  TDescriptor File(FileName);
  const TFileStatus Status = StatusOf(File, FileName);
  if (Status.Regular && Status.Size > 0) {
    RefuseLarge(Status.Size, Limit, TooLarge);
    return std::make_unique<TFileStream>(File.Release(), FileName, fmOpenRead);
  }
  auto Memory = std::make_unique<TMemoryStream>();
  ReadAll(File, FileName, 0, *Memory, Limit, TooLarge);
  Memory->SetPosition(0);
  return Memory;
}

} // namespace orvik
