// TBufferedWriter: pieces of output gathered into large blocks before they reach a stream.
#pragma once

#include "runtime/streams.h"

#include <array>
#include <cstring>
#include <string_view>

namespace orvik {

class TBufferedWriter {
public:
  explicit TBufferedWriter(TStream& Stream) : FStream(Stream) {}
  TBufferedWriter(const TBufferedWriter&) = delete;
  TBufferedWriter& operator=(const TBufferedWriter&) = delete;

  void Put(std::string_view Chars) {
    if (Chars.size() > Capacity - FUsed) {
      Flush();
      if (Chars.size() > Capacity) {
        FStream.WriteBuffer(Chars.data(), static_cast<std::int64_t>(Chars.size()));
        return;
      }
    }
    std::memcpy(FBuffer.data() + FUsed, Chars.data(), Chars.size());
    FUsed += Chars.size();
  }
  void Put(char Ch) {
    if (FUsed == Capacity) Flush();
    FBuffer[FUsed++] = Ch;
  }
  // Room for Count characters, at most the capacity, written in place and then handed back
  // with Commit and the end of what was written.
  char* Reserve(std::size_t Count) {
    if (Count > Capacity - FUsed) Flush();
    return FBuffer.data() + FUsed;
  }
  void Commit(const char* End) { FUsed = static_cast<std::size_t>(End - FBuffer.data()); }
  static constexpr std::size_t Capacity = std::size_t{1} << 16;
  // The sink form of the text writers: takes everything and asks for more.
  bool operator()(const char* Chars, std::size_t Count) {
    Put(std::string_view(Chars, Count));
    return true;
  }
  // Passes what is gathered to the stream; the stream's errors pass on.
  void Flush() {
    if (FUsed == 0) return;
    const std::size_t Count = FUsed;
    FUsed = 0;
    FStream.WriteBuffer(FBuffer.data(), static_cast<std::int64_t>(Count));
  }

private:
  TStream& FStream;
  std::array<char, Capacity> FBuffer;
  std::size_t FUsed = 0;
};

} // namespace orvik
