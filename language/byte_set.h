// TByteSet: a set of the values 0..255 held in 32 bytes, as stored in the compiled tables.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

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

  // One machine word and one shift: the scanner asks this for every character it steps over.
  constexpr bool Contains(std::uint8_t Value) const {
    return (Word(Value >> 6) >> (Value & 63)) & 1;
  }
  constexpr void Include(std::uint8_t Value) {
    Bits[Value >> 3] = static_cast<std::uint8_t>(Bits[Value >> 3] | (1u << (Value & 7)));
  }
  constexpr void Exclude(std::uint8_t Value) {
    Bits[Value >> 3] = static_cast<std::uint8_t>(Bits[Value >> 3] & ~(1u << (Value & 7)));
  }
  // Four 64-bit words without early exits: a handful of operations and no reduction.
  constexpr bool Empty() const { return (Word(0) | Word(1) | Word(2) | Word(3)) == 0; }
  constexpr bool Intersects(const TByteSet& Other) const {
    return ((Word(0) & Other.Word(0)) | (Word(1) & Other.Word(1)) | (Word(2) & Other.Word(2)) |
            (Word(3) & Other.Word(3))) != 0;
  }
  constexpr int Count() const {
    return std::popcount(Word(0)) + std::popcount(Word(1)) + std::popcount(Word(2)) +
           std::popcount(Word(3));
  }
  // The only member; -1 when the set is empty or holds more than one value. No population
  // count: without the processor's instruction that is a call per word.
  constexpr int OnlyMember() const {
    int Member = -1;
    for (int I = 0; I < 4; ++I) {
      const std::uint64_t W = Word(I);
      if (W == 0) continue;
      if (Member >= 0 || (W & (W - 1)) != 0) return -1;
      Member = I * 64 + std::countr_zero(W);
    }
    return Member;
  }
  // The lowest member; 256 when the set is empty.
  constexpr int Lowest() const {
    for (int I = 0; I < 4; ++I)
      if (const std::uint64_t W = Word(I)) return I * 64 + std::countr_zero(W);
    return 256;
  }

  // The lowest member of both sets without building their intersection; 256 when none.
  constexpr int LowestCommon(const TByteSet& Other) const {
    for (int I = 0; I < 4; ++I)
      if (const std::uint64_t W = Word(I) & Other.Word(I)) return I * 64 + std::countr_zero(W);
    return 256;
  }

  template <class TOperation>
  constexpr TByteSet& Combine(const TByteSet& Other, TOperation Operation) {
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
      for (int I = 0; I < 4; ++I) {
        const std::uint64_t Result = Operation(Word(I), Other.Word(I));
        std::memcpy(Bits.data() + I * 8, &Result, sizeof(Result));
      }
      return *this;
    }
    for (std::size_t I = 0; I < Bits.size(); ++I)
      Bits[I] = static_cast<std::uint8_t>(Operation(Bits[I], Other.Bits[I]));
    return *this;
  }

  // Word by word: the scanner builds the sets of a token's run characters this way.
  constexpr TByteSet& operator|=(const TByteSet& Other) {
    return Combine(Other, [](std::uint64_t A, std::uint64_t B) { return A | B; });
  }
  constexpr TByteSet& operator&=(const TByteSet& Other) {
    return Combine(Other, [](std::uint64_t A, std::uint64_t B) { return A & B; });
  }
  constexpr TByteSet& operator-=(const TByteSet& Other) {
    return Combine(Other, [](std::uint64_t A, std::uint64_t B) { return A & ~B; });
  }
  friend constexpr TByteSet operator|(TByteSet A, const TByteSet& B) { return A |= B; }
  friend constexpr TByteSet operator&(TByteSet A, const TByteSet& B) { return A &= B; }
  friend constexpr TByteSet operator-(TByteSet A, const TByteSet& B) { return A -= B; }
  // Four words at once: checkpoints and dispatches compare state sets often.
  constexpr bool operator==(const TByteSet& Other) const {
    return ((Word(0) ^ Other.Word(0)) | (Word(1) ^ Other.Word(1)) | (Word(2) ^ Other.Word(2)) |
            (Word(3) ^ Other.Word(3))) == 0;
  }

  // Word I holds the values I*64 .. I*64+63, value n at bit n mod 64.
  constexpr std::uint64_t Word(int I) const {
    std::uint64_t Result = 0;
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
      std::memcpy(&Result, Bits.data() + I * 8, sizeof(Result));
      return Result;
    }
    for (int Byte = 7; Byte >= 0; --Byte) Result = Result << 8 | Bits[I * 8 + Byte];
    return Result;
  }
};

static_assert(sizeof(TByteSet) == 32);

// A set tested against others again and again: the values 0..63, where a script's states lie,
// as one word; the whole set only when it holds a higher value.
struct TByteSetTest {
  std::uint64_t Low = 0;
  bool High = false;
  TByteSet Set;

  constexpr TByteSetTest() = default;
  constexpr explicit TByteSetTest(const TByteSet& ASet)
      : Low(ASet.Word(0)), High((ASet.Word(1) | ASet.Word(2) | ASet.Word(3)) != 0), Set(ASet) {}
  // OtherLow is Other.Word(0), read once for many tests.
  constexpr bool Meets(std::uint64_t OtherLow, const TByteSet& Other) const {
    return (Low & OtherLow) != 0 || (High && Set.Intersects(Other));
  }
};

} // namespace orvik
