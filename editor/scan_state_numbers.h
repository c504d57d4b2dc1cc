// TScanStateNumbers: small numbers for the scanner state sets that line checkpoints record.
#pragma once

#include "language/byte_set.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace orvik {

class TScanStateNumbers {
public:
  static constexpr std::int32_t NoNumber = -1;

  // The number of States, given a new one on first sight; NoNumber when every number is taken.
  // A plain integer: an optional built in two stores and read in one stalls the pass.
  std::int32_t NumberOf(const TByteSet& States) {
    // Lines in a row mostly start in the same states.
    if (FLast < FList.size() && FList[FLast] == States) return FLast;
    return Find(States);
  }
  const TByteSet& States(std::uint16_t Number) const { return FList[Number]; }
  // The number of a token that goes on over line ends (TTokenContinuation): its states' number
  // and the token, given a new one on first sight; NoNumber when every number is taken. These
  // numbers are apart from those of the states: a checkpoint inside a token holds one.
  std::int32_t NumberOfToken(std::uint16_t States, std::uint8_t Token);
  struct TTokenNumber {
    std::uint16_t States;
    std::uint8_t Token;
  };
  TTokenNumber Token(std::uint16_t Number) const { return FTokens[Number]; }
  // Forgets every number: the checkpoints that used them are gone.
  void Clear();

private:
  struct THash {
    std::size_t operator()(const TByteSet& Set) const;
  };

  std::int32_t Find(const TByteSet& States);

  std::vector<TByteSet> FList;
  std::unordered_map<TByteSet, std::uint16_t, THash> FNumbers;
  std::uint16_t FLast = 0;
  std::vector<TTokenNumber> FTokens;
  std::unordered_map<std::uint32_t, std::uint16_t> FTokenNumbers;
};

} // namespace orvik
