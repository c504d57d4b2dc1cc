// The scanner's standard routines: small matchers over the editor text, chosen by index.
#pragma once

#include "language/byte_set.h"
#include "text/ed_stream.h"

#include <array>
#include <cstdint>

namespace orvik {

// A character class as one byte per character: one load per character tested.
class TCharTable {
public:
  constexpr explicit TCharTable(const TByteSet& Set) {
    for (int Ch = 0; Ch < 256; ++Ch) FHas[Ch] = Set.Contains(static_cast<std::uint8_t>(Ch));
  }
  constexpr bool Contains(std::uint8_t Ch) const { return FHas[Ch]; }

private:
  std::array<bool, 256> FHas{};
};

inline constexpr TByteSet IdentifierStartSet =
    TByteSet::Range('A', 'Z') | TByteSet::Range('a', 'z') | TByteSet{'_'};
inline constexpr TByteSet IdentifierCharSet = IdentifierStartSet | TByteSet::Range('0', '9');
inline constexpr TCharTable IdentifierChars(IdentifierCharSet);
// The routine that takes an identifier: a start character, then identifier characters.
constexpr std::int32_t IdentifierRoutine = 3;

constexpr std::int32_t ScanRoutineCount = 14;
// Script routine numbers 10..20 name the standard routines from this index on.
constexpr std::int32_t FirstStandardRoutineNumber = 10;
constexpr std::int32_t StandardRoutineOffset = 7;

inline bool IsStandardRoutineNumber(std::int32_t Value) {
  return Value >= FirstStandardRoutineNumber && Value - StandardRoutineOffset < ScanRoutineCount;
}

// Runs routine Index at the stream's character: it advances over what it accepts, adds the
// count to Length and tells whether it matched. An index without a routine matches nothing
// and leaves the stream alone.
bool RunScanRoutine(std::int32_t Index, TEdStream& Stream, std::int32_t& Length);

// Where RunScanRoutine stops on a line's text, and whether it matched.
struct TRoutineInLine {
  // The offset in the line; -1 when the routine looks past the line's last character or before
  // its first, where only the stream can go on.
  std::int32_t End = -1;
  bool Matches = false;
};
// RunScanRoutine from offset Offset of a line's text of Len characters.
TRoutineInLine RunScanRoutineInLine(std::int32_t Index, const char* Text, std::int32_t Len,
                                    std::int32_t Offset);

} // namespace orvik
