// TFastMemoryStream: a read-only stream over a caller's NUL-terminated buffer.
#pragma once

#include "platform/streams.h"

namespace orvik {

class TFastMemoryStream : public TCustomMemoryStream {
public:
  // Buffer stays the caller's and must outlive the stream; null reads as empty.
  explicit TFastMemoryStream(const char* Buffer);
  std::int64_t Write(const void* Buffer, std::int64_t Count) override;
};

} // namespace orvik
