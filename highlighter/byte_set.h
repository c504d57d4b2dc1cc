// TByteSet: a set of the values 0..255 held in 32 bytes, as stored in the compiled tables.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

namespace orvik {

// Value n is bit (n mod 8) of byte (n div 8).
struct TByteSet {
  std::array<std::uint8_t, 32> Bits{};

  constexpr TByteSet() = default;
  constexpr TByteSet(std::initializer_list<std::uint8_t> Values) {
    for (std::uint8_t Value : Values) Include(Value);
  }
  static constexpr TByteSet All() {
    TByteSet Result;
    Result.Bits.fill(0xFF);
    return Result;
  }
  static constexpr TByteSet Range(std::uint8_t First, std::uint8_t Last) {
    TByteSet Result;
    for (int Value = First; Value <= Last; ++Value)
      Result.Include(static_cast<std::uint8_t>(Value));
    return Result;
  }

  constexpr bool Contains(std::uint8_t Value) const {
    return (Bits[Value >> 3] >> (Value & 7)) & 1;
  }
  constexpr void Include(std::uint8_t Value) {
    Bits[Value >> 3] = static_cast<std::uint8_t>(Bits[Value >> 3] | (1u << (Value & 7)));
  }
  constexpr void Exclude(std::uint8_t Value) {
    Bits[Value >> 3] = static_cast<std::uint8_t>(Bits[Value >> 3] & ~(1u << (Value & 7)));
  }
  // Four 64-bit words without early exits: a handful of operations and no reduction.
  constexpr bool Empty() const {
    const auto W = Words();
    return (W[0] | W[1] | W[2] | W[3]) == 0;
  }
  constexpr bool Intersects(const TByteSet& Other) const {
    const auto A = Words();
    const auto B = Other.Words();
    return ((A[0] & B[0]) | (A[1] & B[1]) | (A[2] & B[2]) | (A[3] & B[3])) != 0;
  }
  // The lowest member; 256 when the set is empty.
  constexpr int Lowest() const {
    const auto W = Words();
    for (int I = 0; I < 4; ++I)
      if (W[I]) return I * 64 + std::countr_zero(W[I]);
    return 256;
  }

  constexpr TByteSet& operator|=(const TByteSet& Other) {
    for (std::size_t I = 0; I < Bits.size(); ++I) Bits[I] |= Other.Bits[I];
    return *this;
  }
  constexpr TByteSet& operator&=(const TByteSet& Other) {
    for (std::size_t I = 0; I < Bits.size(); ++I) Bits[I] &= Other.Bits[I];
    return *this;
  }
  constexpr TByteSet& operator-=(const TByteSet& Other) {
    for (std::size_t I = 0; I < Bits.size(); ++I)
      Bits[I] = static_cast<std::uint8_t>(Bits[I] & ~Other.Bits[I]);
    return *this;
  }
  friend constexpr TByteSet operator|(TByteSet A, const TByteSet& B) { return A |= B; }
  friend constexpr TByteSet operator&(TByteSet A, const TByteSet& B) { return A &= B; }
  friend constexpr TByteSet operator-(TByteSet A, const TByteSet& B) { return A -= B; }
  constexpr bool operator==(const TByteSet&) const = default;

private:
  // Word I holds the values I*64 .. I*64+63, value n at bit n mod 64.
  constexpr std::array<std::uint64_t, 4> Words() const {
    if constexpr (std::endian::native == std::endian::little)
      return std::bit_cast<std::array<std::uint64_t, 4>>(Bits);
    std::array<std::uint64_t, 4> Result{};
    for (std::size_t Byte = 0; Byte < Bits.size(); ++Byte)
      Result[Byte / 8] |= std::uint64_t{Bits[Byte]} << (Byte % 8 * 8);
    return Result;
  }
};

static_assert(sizeof(TByteSet) == 32);

} // namespace orvik
