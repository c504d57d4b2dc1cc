// TByteSet: a set of the values 0..255 held in 32 bytes, as stored in the compiled tables.
#pragma once

#include <array>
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
  // Without early exits, so that the loops compile to a few wide operations.
  constexpr bool Empty() const {
    std::uint8_t Any = 0;
    for (std::uint8_t Byte : Bits) Any |= Byte;
    return Any == 0;
  }
  constexpr bool Intersects(const TByteSet& Other) const {
    std::uint8_t Common = 0;
    for (std::size_t I = 0; I < Bits.size(); ++I) Common |= Bits[I] & Other.Bits[I];
    return Common != 0;
  }
  // The lowest member; 256 when the set is empty.
  constexpr int Lowest() const {
    for (int Value = 0; Value < 256; ++Value)
      if (Contains(static_cast<std::uint8_t>(Value))) return Value;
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
};

static_assert(sizeof(TByteSet) == 32);

} // namespace orvik
