// TFastMemoryStream: a read-only stream over a caller's buffer.
#pragma once

#include "runtime/streams.h"

#include <string_view>

namespace orvik {

class TFastMemoryStream : public TCustomMemoryStream {
public:
  // Buffer stays the caller's and must outlive the stream; null reads as empty.
  explicit TFastMemoryStream(const char* Buffer);
  // Over the bytes of Text, NUL bytes included; Text must outlive the stream.
  explicit TFastMemoryStream(std::string_view Text);
  std::int64_t Write(const void* Buffer, std::int64_t Count) override;
};

} // namespace orvik
