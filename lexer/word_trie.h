// TWordTrie: one table of registered words (keywords or radix prefixes) as a character trie.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>

namespace orvik {

// One character position of a registered word.
struct TWordNode {
  std::uint8_t Ch = ' '; // folded to lower case
  bool Terminal = false;
  TWordNode* Child = nullptr;
  TWordNode* Sibling = nullptr;
  std::uint8_t Code = 0; // 0: no word ends here
  // 0: accept anywhere; 1: only before a character that cannot continue a word; else never.
  std::uint8_t WholeWord = 0;
  // Bits 0..14: contexts in which the word is recognised; bit 15: switched off.
  std::uint16_t Mask = 0;
};

class TWordTrie {
public:
  // Walks Text from the first level, appending the nodes that are missing, and returns the
  // node of its last character. Text must not be empty.
  TWordNode& Insert(std::string_view Text);
  // The first-level node of a folded character, or none.
  const TWordNode* First(std::uint8_t FoldedCh) const { return Index[FoldedCh]; }
  std::int32_t NodeCount() const { return static_cast<std::int32_t>(Nodes.size()); }

private:
  TWordNode& NewNode() { return Nodes.emplace_back(); }

  // The nodes live here; Child and Sibling only refer to them.
  std::deque<TWordNode> Nodes;
  // The first level of the table is the sibling list that starts at the root.
  TWordNode* Root = nullptr;
  std::array<TWordNode*, 256> Index{};
};

// Folds only A..Z to a..z.
inline std::uint8_t FoldChar(std::uint8_t Ch) {
  return (Ch >= 'A' && Ch <= 'Z') ? static_cast<std::uint8_t>(Ch + ('a' - 'A')) : Ch;
}

} // namespace orvik
