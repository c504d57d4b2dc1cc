// The adaptive Huffman tree of the LZH coder: 314 symbols whose codes follow their counts.
#include "compress/lzh_huffman_tree.h"

#include <algorithm>

namespace orvik {

// Keeps all nodes sorted by count, with the two children of a node side by side and the first at
// an even index, so one FSon entry names both and the lowest bit of a node's index is its code
// bit. CodeOf climbs from leaf to root and DecodeSymbol descends by the same bits. Encoder and
// decoder must call Update once after each symbol, or their trees drift apart.
TLzhHuffmanTree::TLzhHuffmanTree() {
  for (int I = 0; I < LzhSymbolCount; I++) {
    FFreq[I] = 1;
    FSon[I] = I + TableSize;
    FParent[I + TableSize] = I;
  }
  for (int Child = 0, Node = LzhSymbolCount; Node <= Root; Child += 2, Node++) {
    FFreq[Node] = FFreq[Child] + FFreq[Child + 1];
    FSon[Node] = Child;
    FParent[Child] = FParent[Child + 1] = Node;
  }
  FFreq[TableSize] = 0xFFFF; // sentinel above every count
  // Update stops climbing at 0. Node 0 is never a parent, since children stand below their parent.
  FParent[Root] = 0;
}

TLzhCode TLzhHuffmanTree::CodeOf(int Symbol) const {
  TLzhCode Code{0, 0};
  int Node = FParent[Symbol + TableSize];
  do {
    // The climb meets the last bit first, so each later bit goes one place higher.
    Code.Bits |= static_cast<std::uint32_t>(Node & 1) << Code.Length;
    Code.Length++;
    Node = FParent[Node];
  } while (Node != Root);
  return Code;
}

// Halves every count and rebuilds the tree from the leaves, moving whole entries.
void TLzhHuffmanTree::Rebuild() {
  int Leaves = 0;
  for (int I = 0; I < TableSize; I++) {
    if (FSon[I] >= TableSize) {
      // Rounding up keeps counts above zero: 1 stays 1, 5 becomes 3.
      FFreq[Leaves] = (FFreq[I] + 1) / 2;
      FSon[Leaves] = FSon[I];
      Leaves++;
    }
  }
  for (int Child = 0, Node = LzhSymbolCount; Node < TableSize; Child += 2, Node++) {
    unsigned F = FFreq[Child] + FFreq[Child + 1];
    FFreq[Node] = F;
    int Place = Node - 1;
    while (F < FFreq[Place]) Place--;
    Place++;
    // Counts and sons shift together to open a gap behind entries with an equal count; parent
    // links are renewed only after the last move.
    std::copy_backward(FFreq.begin() + Place, FFreq.begin() + Node, FFreq.begin() + Node + 1);
    FFreq[Place] = F;
    std::copy_backward(FSon.begin() + Place, FSon.begin() + Node, FSon.begin() + Node + 1);
    FSon[Place] = Child;
  }
  for (int I = 0; I < TableSize; I++) {
    int Son = FSon[I];
    FParent[Son] = I;
    if (Son < TableSize) FParent[Son + 1] = I;
  }
}

void TLzhHuffmanTree::Update(int Symbol) {
  // Halving at this limit keeps counts below the sentinel, which ends the search in Update.
  if (FFreq[Root] == MaxFrequency) Rebuild();
  int Node = FParent[Symbol + TableSize];
  do {
    unsigned Count = ++FFreq[Node];
    int Next = Node + 1;
    if (Count > FFreq[Next]) {
      while (Count > FFreq[++Next]) {
      }
      // Steps back to the last node with a smaller count. With counts 3, 3, 3, 5 the first becomes
      // 4 and trades places with the third, giving 3, 3, 4, 5.
      Next--;
      FFreq[Node] = FFreq[Next];
      FFreq[Next] = Count;

      int Son = FSon[Node];
      FParent[Son] = Next;
      // An inner son stands for a pair, so its neighbour needs the new parent too; a leaf has one
      // link.
      if (Son < TableSize) FParent[Son + 1] = Next;
      int OtherSon = FSon[Next];
      FSon[Next] = Son;
      FParent[OtherSon] = Node;
      if (OtherSon < TableSize) FParent[OtherSon + 1] = Node;
      FSon[Node] = OtherSon;
      Node = Next;
    }
    Node = FParent[Node];
  } while (Node != 0);
}

} // namespace orvik
