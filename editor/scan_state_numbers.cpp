// Numbering of scanner state sets for line checkpoints.
#include "editor/scan_state_numbers.h"

#include "text/scan_checkpoint.h"

namespace orvik {

std::size_t TScanStateNumbers::THash::operator()(const TByteSet& Set) const {
  std::uint64_t Hash = 0xCBF29CE484222325ull;
  for (std::uint8_t Byte : Set.Bits) Hash = (Hash ^ Byte) * 0x100000001B3ull;
  return static_cast<std::size_t>(Hash);
}

// Reached when NumberOf's shortcut misses. FLast is updated here on both the known and the new
// path, because NumberOf compares the next line's states with the set it points at.
std::int32_t TScanStateNumbers::Find(const TByteSet& States) {
  if (const auto Found = FNumbers.find(States); Found != FNumbers.end()) {
    FLast = Found->second;
    return FLast;
  }
  // Numbers run from 0 to None - 1, so no set gets the value None. Sets already numbered are still
  // found once the list is full.
  if (FList.size() >= TScanCheckpoint::None) return NoNumber;
  FLast = static_cast<std::uint16_t>(FList.size());
  FList.push_back(States);
  FNumbers.emplace(States, FLast);
  return FLast;
}

std::int32_t TScanStateNumbers::NumberOfToken(std::uint16_t States, std::uint8_t Token) {
  // The token fills the low 8 bits, so two pairs cannot share a key: states 3 with token 5 gives
  // 0x305.
  const std::uint32_t Key = std::uint32_t{States} << 8 | Token;
  if (const auto Found = FTokenNumbers.find(Key); Found != FTokenNumbers.end())
    return Found->second;
  if (FTokens.size() >= TScanCheckpoint::Inside) return NoNumber;
  const auto Number = static_cast<std::uint16_t>(FTokens.size());
  FTokens.push_back({States, Token});
  FTokenNumbers.emplace(Key, Number);
  return Number;
}

void TScanStateNumbers::Clear() {
  FList.clear();
  FNumbers.clear();
  FLast = 0;
  FTokens.clear();
  FTokenNumbers.clear();
}

} // namespace orvik
