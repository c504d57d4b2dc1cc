// TOStreamStream: a write-only TStream over a C++ output stream (standard output, a file).
#pragma once

#include "runtime/streams.h"

#include <ostream>

namespace orvscript {

class TOStreamStream : public orvik::TStream {
public:
  explicit TOStreamStream(std::ostream& Out) : FOut(Out) {}

  std::int64_t Read(void*, std::int64_t) override { return 0; }
  std::int64_t Write(const void* Buffer, std::int64_t Count) override {
    FOut.write(static_cast<const char*>(Buffer), static_cast<std::streamsize>(Count));
    if (!FOut) return 0;
    FWritten += Count;
    return Count;
  }
  // Only the position can be asked for: the stream moves forward only.
  std::int64_t Seek(std::int64_t, orvik::TSeekOrigin) override { return FWritten; }

private:
  std::ostream& FOut;
  std::int64_t FWritten = 0;
};

} // namespace orvscript
