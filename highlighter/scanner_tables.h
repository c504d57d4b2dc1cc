// The records of the compiled scanner tables, laid out as they are stored.
#pragma once

#include "language/byte_set.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvik {

// The start or the body of a handler or token: a character class or a routine call.
struct TScanPart {
  // The end test is tried before the first body step.
  std::uint8_t Optional = 0;
  TByteSet Chars;
  std::array<std::uint8_t, 3> Padding1{};
  std::uint8_t ByRoutine = 0;
  std::array<std::uint8_t, 3> Padding2{};
  // The routine is the custom parse event with Value as its parse id.
  std::uint8_t Custom = 0;
  std::array<std::uint8_t, 3> Padding3{};
  std::int32_t Value = 0;

  bool operator==(const TScanPart&) const = default;
};
static_assert(sizeof(TScanPart) == 48);
static_assert(offsetof(TScanPart, Chars) == 1);
static_assert(offsetof(TScanPart, ByRoutine) == 36);
static_assert(offsetof(TScanPart, Custom) == 40);
static_assert(offsetof(TScanPart, Value) == 44);

constexpr int MaxEndSequence = 4;

// How a handler or token ends: a routine call or a sequence of up to four character sets.
struct TEndPart {
  // The characters of the end sequence belong to the token.
  std::uint8_t Include = 0;
  std::uint8_t ByRoutine = 0;
  std::array<std::uint8_t, 2> Padding1{};
  std::uint8_t Custom = 0;
  std::array<std::uint8_t, 3> Padding2{};
  std::int32_t Value = 0;
  std::int32_t Count = 0;
  std::array<TByteSet, MaxEndSequence> Sets{};

  bool operator==(const TEndPart&) const = default;
};
static_assert(sizeof(TEndPart) == 144);
static_assert(offsetof(TEndPart, ByRoutine) == 1);
static_assert(offsetof(TEndPart, Custom) == 4);
static_assert(offsetof(TEndPart, Value) == 8);
static_assert(offsetof(TEndPart, Count) == 12);
static_assert(offsetof(TEndPart, Sets) == 16);

// The continuation of the words of one token value.
struct THandlerEntry {
  std::uint8_t Used = 0;
  std::array<std::uint8_t, 3> Padding{};
  TScanPart Body;
  TEndPart EndPart;

  bool operator==(const THandlerEntry&) const = default;
};
static_assert(sizeof(THandlerEntry) == 196);
static_assert(offsetof(THandlerEntry, Body) == 4);
static_assert(offsetof(THandlerEntry, EndPart) == 52);

// A token described by its first character.
struct TTokenEntry {
  std::uint8_t Used = 0;
  std::array<std::uint8_t, 3> Padding1{};
  TScanPart Start;
  // The states in which the entry is recognised.
  TByteSet States;
  TScanPart Body;
  TEndPart EndPart;
  std::uint8_t TokenValue = 0;
  std::array<std::uint8_t, 3> Padding2{};

  bool operator==(const TTokenEntry&) const = default;
};
static_assert(sizeof(TTokenEntry) == 280);
static_assert(offsetof(TTokenEntry, Start) == 4);
static_assert(offsetof(TTokenEntry, States) == 52);
static_assert(offsetof(TTokenEntry, Body) == 84);
static_assert(offsetof(TTokenEntry, EndPart) == 132);
static_assert(offsetof(TTokenEntry, TokenValue) == 276);

// Token entries indexed by the first character of the token.
using TTokenTable = std::array<TTokenEntry, 256>;
static_assert(sizeof(TTokenTable) == 71680);

// What a token value does to the scanner's states.
struct TTokenValueInfo {
  // A token of this value is accepted only while one of these states is active.
  TByteSet ValidStates{0};
  TByteSet AddStates;
  TByteSet RemoveStates;
  std::uint8_t Container = 0;
  // 1 when AddStates and RemoveStates are both empty.
  std::uint8_t NoChange = 1;

  bool operator==(const TTokenValueInfo&) const = default;
};
static_assert(sizeof(TTokenValueInfo) == 98);
static_assert(offsetof(TTokenValueInfo, AddStates) == 32);
static_assert(offsetof(TTokenValueInfo, RemoveStates) == 64);
static_assert(offsetof(TTokenValueInfo, Container) == 96);
static_assert(offsetof(TTokenValueInfo, NoChange) == 97);

} // namespace orvik
