// TLexBuffer: the growable byte buffer that holds a token's text or decoded value.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace orvik {

class TLexBuffer {
public:
  static constexpr std::int32_t Step = 256;

  TLexBuffer() : Data(std::make_unique<std::uint8_t[]>(Step)), Capacity(Step) {}

  void Append(std::uint8_t Byte) {
    if (Length >= Capacity - 1) Grow();
    Data[static_cast<std::size_t>(Length++)] = Byte;
  }
  void Clear() { Length = 0; }
  // Drops Count bytes from the end; the caller checks 0 <= Count <= Length.
  void Shrink(std::int32_t Count) { Length -= Count; }
  std::int32_t Size() const { return Length; }
  std::string_view View() const {
    return {reinterpret_cast<const char*>(Data.get()), static_cast<std::size_t>(Length)};
  }

private:
  // Grows in whole steps, at least doubling, so that a long comment stays linear to read.
  void Grow();

  std::unique_ptr<std::uint8_t[]> Data;
  std::int32_t Capacity;
  std::int32_t Length = 0;
};

} // namespace orvik
