// TScanStateNumbers: small numbers for the scanner state sets that line checkpoints record.
#pragma once

#include "highlighter/byte_set.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace orvik {

class TScanStateNumbers {
public:
  // The number of States, given a new one on first sight; none when every number is taken.
  std::optional<std::uint16_t> NumberOf(const TByteSet& States) {
    // Lines in a row mostly start in the same states.
    if (FLast < FList.size() && FList[FLast] == States) return FLast;
    return Find(States);
  }
  const TByteSet& States(std::uint16_t Number) const { return FList[Number]; }
  // Forgets every number: the checkpoints that used them are gone.
  void Clear();

private:
  struct THash {
    std::size_t operator()(const TByteSet& Set) const;
  };

  std::optional<std::uint16_t> Find(const TByteSet& States);

  std::vector<TByteSet> FList;
  std::unordered_map<TByteSet, std::uint16_t, THash> FNumbers;
  std::uint16_t FLast = 0;
};

} // namespace orvik
