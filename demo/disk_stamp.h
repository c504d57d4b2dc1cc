// TDiskStamp: what a file on disk looked like when a page read or wrote it, to tell when
// another program changed, deleted or moved it since.
#pragma once

#include <QString>
#include <cstdint>

namespace orvik::demo {

struct TDiskStamp {
  bool Exists = false;
  std::int64_t Size = 0;
  // The time of the last write, in nanoseconds of the file system's clock.
  std::int64_t Written = 0;
  friend bool operator==(const TDiskStamp&, const TDiskStamp&) = default;
};

TDiskStamp DiskStampOf(const QString& FileName);

// How a page's file stands against the stamp it was read or saved with.
enum class TDiskState : std::uint8_t { Same, Changed, Missing };

TDiskState DiskStateOf(const TDiskStamp& Known, const TDiskStamp& Now);

// What a tab adds to its name for its file's state: nothing while the file is as it was read.
QString DiskStateMark(TDiskState State);

} // namespace orvik::demo
