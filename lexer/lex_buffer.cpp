// TLexBuffer: growing the token buffers.
#include "lexer/lex_buffer.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace orvik {

// Moves the token bytes to a larger block: 256 grows to 512, then 1024, capped at the 32-bit
// maximum. Views taken before the call point into the freed block.
void TLexBuffer::Grow() {
  const std::int64_t Wanted = std::int64_t{Capacity} + std::max(Step, Capacity / Step * Step);
  const auto NewCapacity = static_cast<std::int32_t>(
      std::min<std::int64_t>(Wanted, std::numeric_limits<std::int32_t>::max()));
  auto Bigger = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(NewCapacity));
  std::memcpy(Bigger.get(), Data.get(), static_cast<std::size_t>(Length));
  Data = std::move(Bigger);
  Capacity = NewCapacity;
}

} // namespace orvik
