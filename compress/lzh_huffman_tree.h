// The adaptive Huffman tree of the LZH coder: 314 symbols whose codes follow their counts.
#pragma once

#include <array>
#include <cstdint>

namespace orvik {

// Literals 0..255, then match lengths 3..60 as symbols 256..313.
inline constexpr int LzhSymbolCount = 314;

// One symbol's current code: Length bits, the first to send in the highest place.
// Codes can grow beyond 16 bits when the counts are very uneven.
struct TLzhCode {
  std::uint32_t Bits;
  int Length;
};

class TLzhHuffmanTree {
public:
  TLzhHuffmanTree();

  TLzhCode CodeOf(int Symbol) const;
  // Walks from the root, taking one bit per level from NextBit (0 or 1).
  template <typename BitSource> int DecodeSymbol(BitSource&& NextBit) const {
    int Node = FSon[Root];
    while (Node < TableSize) Node = FSon[Node + NextBit()];
    return Node - TableSize;
  }
  // Counts one more occurrence of Symbol and restores the order of the counts.
  void Update(int Symbol);

private:
  static constexpr int TableSize = LzhSymbolCount * 2 - 1;
  static constexpr int Root = TableSize - 1;
  static constexpr unsigned MaxFrequency = 0x8000;

  void Rebuild();

  // Nodes are kept in ascending order of frequency; a node's children are FSon[n] and
  // FSon[n] + 1, and a value of TableSize or more names the leaf of symbol value - TableSize.
  std::array<unsigned, TableSize + 1> FFreq{};
  // FParent[TableSize + s] is the node of symbol s's leaf.
  std::array<int, TableSize + LzhSymbolCount> FParent{};
  std::array<int, TableSize> FSon{};
};

} // namespace orvik
