// Writing one token value over its run of style bytes, as the re-highlighting pass does for
// every token.
#pragma once

#include "runtime/byte_words.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orvik {

// Most tokens are short: two overlapping stores instead of a call.
inline void FillStyleRun(std::uint8_t* Out, std::uint8_t Value, std::int32_t Run) {
  const std::uint64_t Pattern = RepeatedByte(Value);
  if (Run > 16) {
    std::memset(Out, Value, static_cast<std::size_t>(Run));
  } else if (Run >= 8) {
    std::memcpy(Out, &Pattern, 8);
    std::memcpy(Out + Run - 8, &Pattern, 8);
  } else if (Run >= 4) {
    std::memcpy(Out, &Pattern, 4);
    std::memcpy(Out + Run - 4, &Pattern, 4);
  } else if (Run >= 2) {
    std::memcpy(Out, &Pattern, 2);
    std::memcpy(Out + Run - 2, &Pattern, 2);
  } else if (Run == 1) {
    *Out = Value;
  }
}

// FillStyleRun for a run followed by others in the same line, Room bytes from Out to the line's
// end: with sixteen bytes of room a short run fills them all, and the runs after it write over
// the rest.
inline void FillStyleRunAhead(std::uint8_t* Out, std::uint8_t Value, std::int32_t Run,
                              std::ptrdiff_t Room) {
  if (Run <= 16 && Room >= 16) {
    const std::uint64_t Pattern = RepeatedByte(Value);
    std::memcpy(Out, &Pattern, 8);
    std::memcpy(Out + 8, &Pattern, 8);
  } else {
    FillStyleRun(Out, Value, Run);
  }
}

} // namespace orvik
