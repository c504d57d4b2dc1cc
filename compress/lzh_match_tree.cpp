// The LZH coder's dictionary: a 4096-byte ring with a binary search tree over its strings.
#include "compress/lzh_match_tree.h"

#include <bit>
#include <cstring>

namespace orvik {

// Holds each ring position as a node in one of 256 search trees, chosen by the string's first
// byte. Insert walks down such a tree, notes the best match on the way and hangs the new node at
// the end; the caller reads that match before the next Insert. A string's bytes must be in the
// ring before Insert, and Remove must come before they are overwritten, since the order in the
// tree rests on them. Nil is also a real index, so links written through a missing child land in a
// spare entry.
TLzhMatchTree::TLzhMatchTree() {
  for (int I = LzhRingSize + 1; I <= LzhRingSize + 256; I++) FRight[I] = Nil;
  for (int I = 0; I < LzhRingSize; I++) FParent[I] = Nil;
}

int TLzhMatchTree::CommonPrefix(const std::uint8_t* Key, int Position, int& Order) const {
  const std::uint8_t* Other = FText.data() + Position;
  // Byte 0 is known to be equal, as both strings hang under the same root.
  int I = 1;
  while (I < LzhLookAhead) {
    std::uint64_t A, B;
    std::memcpy(&A, Key + I, 8);
    std::memcpy(&B, Other + I, 8);
    if (A != B) {
      std::uint64_t Diff = A ^ B;
      int At = I + (std::endian::native == std::endian::little ? std::countr_zero(Diff)
                                                               : std::countl_zero(Diff)) /
                       8;
      // The last word reaches past the string: from I = 57, a difference four bytes on gives 61,
      // which still counts as a full match.
      if (At >= LzhLookAhead) break;
      Order = Key[At] - Other[At];
      return At;
    }
    I += 8;
  }
  Order = 0;
  return LzhLookAhead;
}

void TLzhMatchTree::Insert(int Position) {
  const std::uint8_t* Key = FText.data() + Position;
  // Forces the first step to the right, because root entries exist only in FRight.
  int Order = 1;
  int Node = LzhRingSize + 1 + Key[0];
  FRight[Position] = FLeft[Position] = Nil;
  FMatchLength = 0;
  for (;;) {
    int& Child = Order >= 0 ? FRight[Node] : FLeft[Node];
    if (Child == Nil) {
      Child = Position;
      FParent[Position] = Node;
      return;
    }
    Node = Child;
    int Length = CommonPrefix(Key, Node, Order);
    if (Length > LzhThreshold) {
      // The mask handles the wrap: Position 5 and Node 4090 are 11 apart, stored as 10.
      int Distance = ((Position - Node) & (LzhRingSize - 1)) - 1;
      if (Length > FMatchLength) {
        FMatchPosition = Distance;
        FMatchLength = Length;
        if (Length >= LzhLookAhead) break;
      } else if (Length == FMatchLength && Distance < FMatchPosition) {
        FMatchPosition = Distance;
      }
    }
  }
  // Reached only on a full match. The newer string takes over the node because it stays in the
  // ring longer.
  ReplaceNode(Node, Position);
}

// Puts New in Old's place in the tree and takes Old out.
void TLzhMatchTree::ReplaceNode(int Old, int New) {
  FParent[New] = FParent[Old];
  FLeft[New] = FLeft[Old];
  FRight[New] = FRight[Old];
  FParent[FLeft[Old]] = New;
  FParent[FRight[Old]] = New;
  if (FRight[FParent[Old]] == Old)
    FRight[FParent[Old]] = New;
  else
    FLeft[FParent[Old]] = New;
  // Marks Old as absent, so its later Remove does nothing.
  FParent[Old] = Nil;
}

void TLzhMatchTree::Remove(int Position) {
  if (FParent[Position] == Nil) return;
  int Successor;
  if (FRight[Position] == Nil) {
    Successor = FLeft[Position];
  } else if (FLeft[Position] == Nil) {
    Successor = FRight[Position];
  } else {
    // With two children, the largest node of the left subtree moves up, which keeps the order. If
    // the left child has no right child, it is that node and keeps its own left subtree.
    Successor = FLeft[Position];
    if (FRight[Successor] != Nil) {
      do Successor = FRight[Successor];
      while (FRight[Successor] != Nil);
      // The successor's left subtree fills the place it leaves.
      FRight[FParent[Successor]] = FLeft[Successor];
      FParent[FLeft[Successor]] = FParent[Successor];
      FLeft[Successor] = FLeft[Position];
      FParent[FLeft[Position]] = Successor;
    }
    FRight[Successor] = FRight[Position];
    FParent[FRight[Position]] = Successor;
  }
  FParent[Successor] = FParent[Position];
  if (FRight[FParent[Position]] == Position)
    FRight[FParent[Position]] = Successor;
  else
    FLeft[FParent[Position]] = Successor;
  FParent[Position] = Nil;
}

} // namespace orvik
