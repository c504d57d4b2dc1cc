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
  std::optional<std::uint16_t> NumberOf(const TByteSet& States);
  const TByteSet& States(std::uint16_t Number) const { return FList[Number]; }
  // Forgets every number: the checkpoints that used them are gone.
  void Clear();

private:
  struct THash {
    std::size_t operator()(const TByteSet& Set) const;
  };

  std::vector<TByteSet> FList;
  std::unordered_map<TByteSet, std::uint16_t, THash> FNumbers;
  // Lines in a row mostly start in the same states.
  std::uint16_t FLast = 0;
};

} // namespace orvik
