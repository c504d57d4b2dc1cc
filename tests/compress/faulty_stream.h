// A memory stream that can be told to fail: its size, its position, or reads and writes
// beyond a byte budget.
#pragma once

#include "runtime/exceptions.h"
#include "runtime/streams.h"

#include <algorithm>
#include <limits>

namespace orvik::testing {

class TFaultyStream : public TMemoryStream {
public:
  bool FailSize = false;
  bool FailPosition = false;
  std::int64_t ReadBudget = std::numeric_limits<std::int64_t>::max();
  std::int64_t WriteBudget = std::numeric_limits<std::int64_t>::max();

  std::int64_t Read(void* Buffer, std::int64_t Count) override {
    std::int64_t Allowed = std::min(Count, ReadBudget);
    std::int64_t Done = TMemoryStream::Read(Buffer, Allowed);
    ReadBudget -= Done;
    return Done;
  }
  std::int64_t Write(const void* Buffer, std::int64_t Count) override {
    std::int64_t Allowed = std::min(Count, WriteBudget);
    std::int64_t Done = TMemoryStream::Write(Buffer, Allowed);
    WriteBudget -= Done;
    return Done;
  }
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override {
    if (FailPosition) throw EStreamError("no position");
    return TMemoryStream::Seek(Offset, Origin);
  }
  std::int64_t Size() override {
    if (FailSize) throw EStreamError("no size");
    return TMemoryStream::Size();
  }
};

} // namespace orvik::testing
