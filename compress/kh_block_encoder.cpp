// Encoding one block of the fast method: one hash probe per position, runs as single items.
#include "compress/kh_block.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace orvik {

namespace {

constexpr std::uint16_t EmptySlot = 0xFFFF;
constexpr std::size_t MaxOffset = 4095;
constexpr std::size_t LongestCopy = 18;
constexpr std::size_t ShortestCopy = 3;
constexpr std::size_t ShortestRun = 16;
constexpr std::size_t LongestRun = 4095;
constexpr int ItemsPerGroup = 16;

unsigned HashOf(const std::uint8_t* At) {
  std::uint32_t Mixed = ((((std::uint32_t{At[0]} << 4) ^ At[1]) << 4) ^ At[2]) * 40543u;
  return (Mixed >> 4) & 0xFFF;
}

std::uint64_t Load64(const std::uint8_t* At) {
  std::uint64_t Word;
  std::memcpy(&Word, At, 8);
  return Word;
}

// Index of the first differing byte of two words that differ.
std::size_t FirstDifference(std::uint64_t A, std::uint64_t B) {
  std::uint64_t Diff = A ^ B;
  if constexpr (std::endian::native == std::endian::little)
    return static_cast<std::size_t>(std::countr_zero(Diff)) / 8;
  else
    return static_cast<std::size_t>(std::countl_zero(Diff)) / 8;
}

// Length of the common prefix of the bytes at Earlier and At, up to Limit.
std::size_t MatchLength(const std::uint8_t* Earlier, const std::uint8_t* At, std::size_t Limit) {
  std::size_t Length = 0;
  if (Limit == LongestCopy) {
    for (; Length < 16; Length += 8) {
      std::uint64_t A = Load64(Earlier + Length), B = Load64(At + Length);
      if (A != B) return Length + FirstDifference(A, B);
    }
  }
  while (Length < Limit && Earlier[Length] == At[Length]) Length++;
  return Length;
}

std::size_t RunLength(const std::uint8_t* At, std::size_t Limit) {
  std::size_t Length = 1;
  while (Length < Limit && At[Length] == At[0]) Length++;
  return Length;
}

} // namespace

std::size_t KHEncodeBlock(const std::uint8_t* In, std::size_t Count, std::uint8_t* Out,
                          TKHHashTable& Hash) {
  Hash.fill(EmptySlot);
  Out[0] = KHCompressedBlock;
  std::size_t ControlAt = 1;
  std::size_t O = 3;
  std::size_t P = 0;
  unsigned Control = 0;
  int Items = 0;
  while (P < Count && O <= Count) {
    if (Items == ItemsPerGroup) {
      Out[ControlAt] = static_cast<std::uint8_t>(Control >> 8);
      Out[ControlAt + 1] = static_cast<std::uint8_t>(Control);
      ControlAt = O;
      O += 2;
      Items = 0;
    }
    Items++;
    Control <<= 1;
    const std::size_t Left = Count - P;
    const std::uint8_t Byte = In[P];
    std::size_t Run = RunLength(In + P, std::min(Left, LongestRun));
    if (Run >= ShortestRun) {
      std::size_t Extra = Run - ShortestRun;
      Out[O] = 0;
      Out[O + 1] = static_cast<std::uint8_t>(Extra >> 8);
      Out[O + 2] = static_cast<std::uint8_t>(Extra);
      Out[O + 3] = Byte;
      O += 4;
      P += Run;
      Control |= 1;
      continue;
    }
    if (Left >= ShortestCopy) {
      std::uint16_t& Slot = Hash[HashOf(In + P)];
      std::size_t Earlier = Slot;
      Slot = static_cast<std::uint16_t>(P);
      if (Earlier != EmptySlot && P - Earlier <= MaxOffset) {
        std::size_t Length = MatchLength(In + Earlier, In + P, std::min(Left, LongestCopy));
        if (Length >= ShortestCopy) {
          std::size_t Word = ((P - Earlier) << 4) | (Length - ShortestCopy);
          Out[O] = static_cast<std::uint8_t>(Word >> 8);
          Out[O + 1] = static_cast<std::uint8_t>(Word);
          O += 2;
          P += Length;
          Control |= 1;
          continue;
        }
      }
    }
    Out[O++] = Byte;
    P++;
  }
  Control <<= ItemsPerGroup - Items;
  Out[ControlAt] = static_cast<std::uint8_t>(Control >> 8);
  Out[ControlAt + 1] = static_cast<std::uint8_t>(Control);
  if (O <= Count) return O;
  Out[0] = KHStoredBlock;
  std::memcpy(Out + 1, In, Count);
  return Count + 1;
}

} // namespace orvik
