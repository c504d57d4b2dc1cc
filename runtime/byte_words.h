// Eight characters of a text tested at once, as the bytes of one 64-bit word.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace orvik {

// The eight characters from At.
inline std::uint64_t WordAt(const void* At) {
  std::uint64_t Word;
  std::memcpy(&Word, At, sizeof(Word));
  return Word;
}

// Ch in each of the eight bytes.
constexpr std::uint64_t RepeatedByte(std::uint8_t Ch) {
  return Ch * 0x0101010101010101ull;
}

constexpr std::uint64_t HighBits = RepeatedByte(0x80);

// The top bit of every byte of Word below N (1 to 128) set. A borrow only runs upwards from
// such a byte, so the lowest byte flagged is below N; bytes flagged above it may not be.
constexpr std::uint64_t BytesBelow(std::uint64_t Word, std::uint8_t N) {
  return (Word - RepeatedByte(N)) & ~Word & HighBits;
}

// The same for the bytes of Word that are Ch.
constexpr std::uint64_t BytesEqual(std::uint64_t Word, std::uint8_t Ch) {
  return BytesBelow(Word ^ RepeatedByte(Ch), 1);
}

// Whether a byte of Word may be below N (1 to 128) or is 128 or above; never misses one.
constexpr bool MayHoldBelowOrHigh(std::uint64_t Word, std::uint8_t N) {
  return ((Word & HighBits) | BytesBelow(Word, N)) != 0;
}

// Where the lowest byte flagged lies among the eight characters the word was read from, when
// the machine stores the lowest byte first; the callers fall back to one character at a time
// elsewhere.
constexpr bool FlagsFindTheFirstCharacter = std::endian::native == std::endian::little;
constexpr int FirstFlaggedByte(std::uint64_t Flags) {
  return std::countr_zero(Flags) / 8;
}

} // namespace orvik
