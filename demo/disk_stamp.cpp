// Disk stamps from the file system's own size and write time.
#include "demo/disk_stamp.h"

#include <QFile>
#include <filesystem>
#include <system_error>

namespace orvik::demo {

TDiskStamp DiskStampOf(const QString& FileName) {
  const std::filesystem::path Path(QFile::encodeName(FileName).toStdString());
  std::error_code Failure;
  const auto Size = std::filesystem::file_size(Path, Failure);
  if (Failure) return {};
  const auto Written = std::filesystem::last_write_time(Path, Failure);
  if (Failure) return {};
  return {true, static_cast<std::int64_t>(Size),
          static_cast<std::int64_t>(
              std::chrono::duration_cast<std::chrono::nanoseconds>(Written.time_since_epoch())
                  .count())};
}

TDiskState DiskStateOf(const TDiskStamp& Known, const TDiskStamp& Now) {
  // A file that was not there when the page began is not missing either.
  if (!Now.Exists) return Known.Exists ? TDiskState::Missing : TDiskState::Same;
  return Now == Known ? TDiskState::Same : TDiskState::Changed;
}

QString DiskStateMark(TDiskState State) {
  switch (State) {
  case TDiskState::Changed:
    return QStringLiteral(" (changed on disk)");
  case TDiskState::Missing:
    return QStringLiteral(" (deleted or moved)");
  case TDiskState::Same:
    break;
  }
  return {};
}

} // namespace orvik::demo
