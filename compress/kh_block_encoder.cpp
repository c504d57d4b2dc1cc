// Encoding one block of the fast method: one hash probe per position, runs as single items.
#include "compress/kh_block.h"
#include "runtime/byte_words.h"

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

// The three bytes at At as b0 | b1 << 8 | b2 << 16; reads one byte more.
std::uint32_t Load24(const std::uint8_t* At) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint32_t Word;
    std::memcpy(&Word, At, 4);
    return Word & 0xFFFFFF;
  } else {
    return At[0] | (std::uint32_t{At[1]} << 8) | (std::uint32_t{At[2]} << 16);
  }
}

// ((((b0 * 16) xor b1) * 16) xor b2) * 40543, shifted right by 4, reduced to 12 bits.
unsigned HashOf(std::uint32_t Key) {
  std::uint32_t Mixed = ((Key & 0xFF) << 8) ^ ((Key >> 4) & 0xFF0) ^ (Key >> 16);
  return ((Mixed * 40543u) >> 4) & 0xFFF;
}

std::uint64_t Load64(const std::uint8_t* At) {
  std::uint64_t Word;
  std::memcpy(&Word, At, 8);
  return Word;
}

// How many bytes at the start of two words are equal, given their exclusive or (all of
// them when it is 0).
template <typename TWord> std::size_t EqualBytes(TWord Diff) {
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
      std::uint64_t Diff = Load64(Earlier + Length) ^ Load64(At + Length);
      if (Diff != 0) return Length + EqualBytes(Diff);
    }
  }
  while (Length < Limit && Earlier[Length] == At[Length]) Length++;
  return Length;
}

// A run of 16 or more starts with 8 equal bytes: one comparison rules most positions out.
bool StartsRun(const std::uint8_t* At) {
  std::uint64_t Head = Load64(At);
  return Head == RepeatedByte(static_cast<std::uint8_t>(Head));
}

void PutRun(std::uint8_t* At, std::size_t Run, std::uint8_t Byte) {
  std::size_t Extra = Run - ShortestRun;
  At[0] = 0;
  At[1] = static_cast<std::uint8_t>(Extra >> 8);
  At[2] = static_cast<std::uint8_t>(Extra);
  At[3] = Byte;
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
    if (Left >= ShortestCopy) {
      const std::uint32_t Key = Load24(In + P);
      if (Left >= ShortestRun && StartsRun(In + P)) {
        std::size_t Run = RunLength(In + P, std::min(Left, LongestRun));
        if (Run >= ShortestRun) {
          PutRun(Out + O, Run, In[P]);
          O += 4;
          P += Run;
          Control |= 1;
          continue;
        }
      }
      std::uint16_t& Slot = Hash[HashOf(Key)];
      // An empty slot holds more than any position, so its distance is out of range too.
      std::size_t Distance = P - Slot;
      Slot = static_cast<std::uint16_t>(P);
      // Deciding on reach and the first three bytes with one jump keeps incompressible
      // data fast: out of reach, the mask makes the position compare with itself and the
      // low bit of the mask's complement turns the comparison into a miss, without a jump.
      const std::size_t Reach = std::size_t{0} - static_cast<std::size_t>(Distance - 1 < MaxOffset);
      const std::uint8_t* Earlier = In + P - (Distance & Reach);
      if (((Load24(Earlier) ^ Key) | static_cast<std::uint32_t>(~Reach & 1)) == 0) {
        std::size_t Length = MatchLength(Earlier, In + P, std::min(Left, LongestCopy));
        std::size_t Word = (Distance << 4) | (Length - ShortestCopy);
        Out[O] = static_cast<std::uint8_t>(Word >> 8);
        Out[O + 1] = static_cast<std::uint8_t>(Word);
        O += 2;
        P += Length;
        Control |= 1;
        continue;
      }
    }
    Out[O++] = In[P];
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
