// The scanner's standard routines: small matchers over the editor text, chosen by index.
#pragma once

#include "editor/ed_stream.h"

#include <cstdint>

namespace orvik {

constexpr std::int32_t ScanRoutineCount = 14;
// Script routine numbers 10..20 name the standard routines from this index on.
constexpr std::int32_t FirstStandardRoutineNumber = 10;
constexpr std::int32_t StandardRoutineOffset = 7;

// Runs routine Index at the stream's character: it advances over what it accepts, adds the
// count to Length and tells whether it matched. An index without a routine matches nothing
// and leaves the stream alone.
bool RunScanRoutine(std::int32_t Index, TEdStream& Stream, std::int32_t& Length);

} // namespace orvik
