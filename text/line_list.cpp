// TLineList: nodes and their pools, splicing, deletion and position lookup.
#include "text/line_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace orvik {

namespace {
// Bytes held for a node of Len characters and their NUL: exact for ordinary lines, in steps
// of 4 KiB for lines grown long by typing, so that typing into them rarely copies.
std::size_t NodeCapacity(std::int32_t Len) {
  // Holds a text as a doubly linked list of nodes, each ending after a CR or, in an over-long
  // line, where the next segment begins. Splice and Delete copy the touched text into a buffer,
  // free the old nodes and link new ones in their place; a single typed character takes a shorter
  // way inside its node. Lookups walk from the nearest remembered place instead of from the start.
  // Nodes are freed and moved by edits, so whatever refers to one by address (the remembered
  // places, the rescan mark, the decoration keys) has to be cleared or redirected in the same
  // step.
  auto Bytes = sizeof(TLineNode) + static_cast<std::size_t>(Len) + 1;
  // 5000 bytes become 8192. The result depends on Len alone, so a node's capacity is not stored:
  // it is computed again whenever the block is released, and must then come out the same.
  return Bytes <= TBlockPool::MaxPooledSize ? Bytes : (Bytes + 4095) / 4096 * 4096;
}

std::uint32_t TabFlag(const char* Chars, std::int32_t Len) {
  return std::memchr(Chars, '\t', static_cast<std::size_t>(Len)) ? lfTabs : 0;
}
} // namespace

// One counter for each length from 0 to MaxNodeLength lets the longest length be found again after
// a node goes, without a walk over the nodes.
TLineList::TLineList() : FLengthCounts(MaxNodeLength + 1, 0) {}

TLineList::~TLineList() {
  Clear();
}

// Nodes keep their addresses, so the remembered places and decoration keys stay right. Pool and
// links must change hands together, because a node's block belongs to the pool that made it.
void TLineList::Swap(TLineList& Other) noexcept {
  FNodePool.Swap(Other.FNodePool);
  FStyles.Swap(Other.FStyles);
  FPaddedStyles.swap(Other.FPaddedStyles);
  std::swap(FFirst, Other.FFirst);
  std::swap(FLast, Other.FLast);
  std::swap(FCount, Other.FCount);
  std::swap(FSegments, Other.FSegments);
  std::swap(FTextLength, Other.FTextLength);
  std::swap(FMaxLineLength, Other.FMaxLineLength);
  std::swap(FStyledNodes, Other.FStyledNodes);
  FLengthCounts.swap(Other.FLengthCounts);
  FDecorations.swap(Other.FDecorations);
  std::swap(FRescanFrom, Other.FRescanFrom);
  std::swap(FTop, Other.FTop);
  std::swap(FFound, Other.FFound);
  std::swap(FLine, Other.FLine);
  FSpliceBuffer.swap(Other.FSpliceBuffer);
}

// Counts the node but neither links it nor adds to FTextLength, and leaves the characters before
// the NUL unset; all that is up to the caller.
TLineNode* TLineList::MakeNode(std::int32_t Len, std::uint32_t Flags) {
  auto* Node = new (FNodePool.Allocate(NodeCapacity(Len))) TLineNode;
  Node->Text[Len] = '\0';
  Node->Len = static_cast<std::uint16_t>(Len);
  Node->Flags = Flags;
  CountLength(Len, 1);
  ++FCount;
  if (Flags & lfSegment) ++FSegments;
  return Node;
}

void TLineList::SetSegment(TLineNode& Node, bool Segment) {
  if (Node.IsSegment() == Segment) return;
  FSegments += Segment ? 1 : -1;
  Node.Flags ^= lfSegment;
  FLine = {};
}

TLineNode* TLineList::NewNode(const char* Chars, std::int32_t Len, std::uint32_t Flags,
                              bool MayHoldTabs) {
  // The search for a TAB is skipped only when the caller already knows that there is none.
  TLineNode* Node = MakeNode(Len, Flags | (MayHoldTabs ? TabFlag(Chars, Len) : 0));
  std::memcpy(Node->Text, Chars, static_cast<std::size_t>(Len));
  return Node;
}

// Returns room for Len characters that the caller fills in afterwards. The text is not there yet,
// so no TAB can be looked for here and lfTabs has to come in through Flags.
char* TLineList::AppendNode(std::int32_t Len, std::uint32_t Flags) {
  if (FLast && !FLast->EndsWithCR()) Flags |= lfSegment;
  TLineNode* Node = MakeNode(Len, Flags);
  LinkBetween(Node, FLast, nullptr);
  FTextLength += Len;
  if (!FRescanFrom) FRescanFrom = Node;
  return Node->Text;
}

void TLineList::ReserveNodes(std::int64_t Bytes) {
  // A node takes its line's characters and its fields: room for lines of 32 characters on
  // average, and the part the nodes never reach is never touched.
  if (Bytes > 0) FNodePool.Reserve(static_cast<std::size_t>(Bytes) * 2);
}

// Expects a node that is already unlinked, and leaves FTextLength to the caller. The capacity is
// worked out before the destructor runs, as it needs Len.
void TLineList::FreeNode(TLineNode* Node) {
  DropStyles(*Node);
  if (Node->Flags & lfDecorated) FDecorations.erase(Node);
  CountLength(Node->Len, -1);
  --FCount;
  if (Node->IsSegment()) --FSegments;
  const std::size_t Capacity = NodeCapacity(Node->Len);
  Node->~TLineNode();
  FNodePool.Release(Node, Capacity);
}

void TLineList::Unlink(TLineNode* Node) {
  if (Node->Prev)
    Node->Prev->Next = Node->Next;
  else
    FFirst = Node->Next;
  if (Node->Next)
    Node->Next->Prev = Node->Prev;
  else
    FLast = Node->Prev;
  // Only places standing on this very node are dropped here. Places further on, whose starts shift
  // with an edit, are the task of ForgetCachesFrom.
  if (FTop.Node == Node) FTop.Node = nullptr;
  if (FFound.Node == Node) FFound.Node = nullptr;
  if (FRescanFrom == Node) FRescanFrom = nullptr;
  FLine = {};
}

void TLineList::LinkBetween(TLineNode* Node, TLineNode* Prev, TLineNode* Next) {
  FLine = {};
  Node->Prev = Prev;
  Node->Next = Next;
  if (Prev)
    Prev->Next = Node;
  else
    FFirst = Node;
  if (Next)
    Next->Prev = Node;
  else
    FLast = Node;
}

// Returns the node's address after the change, which may be a new one, so callers must go on with
// the result. Up to MaxPooledSize the capacity is exact and a new length moves the node; above it,
// only crossing a 4 KiB step does.
TLineNode* TLineList::SetNodeLength(TLineNode* Node, std::int32_t NewLen) {
  if (NodeCapacity(NewLen) != NodeCapacity(Node->Len)) {
    auto* Moved = static_cast<TLineNode*>(FNodePool.Allocate(NodeCapacity(NewLen)));
    std::memcpy(static_cast<void*>(Moved), Node,
                sizeof(TLineNode) +
                    std::min<std::size_t>(Node->Len, static_cast<std::size_t>(NewLen)));
    // The copy brought the links along, but the neighbours, or the list's ends, still point to the
    // old block.
    if (Moved->Prev)
      Moved->Prev->Next = Moved;
    else
      FFirst = Moved;
    if (Moved->Next)
      Moved->Next->Prev = Moved;
    else
      FLast = Moved;
    for (TLinePos* Remembered : {&FTop, &FFound, &FLine.First})
      if (Remembered->Node == Node) Remembered->Node = Moved;
    if (FLine.Last == Node) FLine.Last = Moved;
    if (FRescanFrom == Node) FRescanFrom = Moved;
    if (Moved->Flags & lfDecorated) {
      // The map is keyed by address, so the entry has to follow the node to its new one.
      const auto Entry = FDecorations.extract(Node);
      FDecorations[Moved] = Entry.mapped();
    }
    FNodePool.Release(Node, NodeCapacity(Node->Len));
    Node = Moved;
  }
  // Counting the new length first spares a search: when the only longest node grows from 80 to 81,
  // the maximum is already 81 when 80 is taken away.
  CountLength(NewLen, 1);
  CountLength(Node->Len, -1);
  Node->Len = static_cast<std::uint16_t>(NewLen);
  Node->Text[NewLen] = '\0';
  return Node;
}

void TLineList::CountLength(std::int32_t Len, int Delta) {
  FLengthCounts[static_cast<std::size_t>(Len)] += Delta;
  if (Delta > 0) {
    FMaxLineLength = std::max(FMaxLineLength, Len);
  } else if (Len == FMaxLineLength) {
    // The last node of the greatest length is gone: step down to the next length in use, or to 0
    // when no node is left.
    while (FMaxLineLength > 0 && FLengthCounts[static_cast<std::size_t>(FMaxLineLength)] == 0)
      --FMaxLineLength;
  }
}

TLineDecoration TLineList::Decoration(const TLineNode& Node) const {
  if (!(Node.Flags & lfDecorated)) return {};
  return FDecorations.at(&Node);
}

void TLineList::SetDecoration(TLineNode& Node, const TLineDecoration& Value) {
  // A default decoration is not stored. The flag is set exactly when the map has an entry, which
  // lets Decoration use at() without a search for undecorated nodes.
  if (Value.IsDefault()) {
    if (Node.Flags & lfDecorated) FDecorations.erase(&Node);
    Node.Flags &= ~lfDecorated;
  } else {
    FDecorations[&Node] = Value;
    Node.Flags |= lfDecorated;
  }
}

// Places before Start stay valid, since neither their start nor their line number depends on the
// text behind them.
void TLineList::ForgetCachesFrom(std::int32_t Start) {
  if (FTop.Node && FTop.Start >= Start) FTop.Node = nullptr;
  if (FFound.Node && FFound.Start >= Start) FFound.Node = nullptr;
}

void TLineList::Clear() {
  // The pools drop their blocks at once; only nodes from the general heap go one by one.
  for (TLineNode* Node = FFirst; Node && FNodePool.HeapBlocks() > 0;) {
    TLineNode* Next = Node->Next;
    if (!TBlockPool::IsPooled(NodeCapacity(Node->Len)))
      FNodePool.Release(Node, NodeCapacity(Node->Len));
    Node = Next;
  }
  FFirst = FLast = nullptr;
  std::fill(FLengthCounts.begin(), FLengthCounts.end(), 0);
  // Reset does not free blocks from the general heap, so the walk above has to come first.
  FNodePool.Reset();
  FStyles.Clear();
  FDecorations.clear();
  FTop.Node = nullptr;
  FFound.Node = nullptr;
  FLine = {};
  FRescanFrom = nullptr;
  FTextLength = 0;
  FCount = 0;
  FSegments = 0;
  FMaxLineLength = 0;
  FStyledNodes = 0;
}

void TLineList::ClearAllStyles() {
  for (TLineNode* Node = FFirst; Node; Node = Node->Next) {
    // The handle must go along with the blocks that DropAll discards below, or it would refer to a
    // block that is no longer held.
    Node->Styles = 0;
    Node->Flags |= lfRestyled;
  }
  // No block is held any more: the store drops them all at once, keeping the memory for the
  // next pass.
  FStyles.DropAll();
  FStyledNodes = 0;
  FRescanFrom = FFirst;
}

void TLineList::WriteStyles(TLineNode& Node, const std::uint8_t* Styles,
                            const TScanCheckpoint& Checkpoint) {
  const auto Bytes = static_cast<std::size_t>(Node.Len);
  // Styles need only hold Len bytes; the copy gives WriteStylesAhead a buffer that reaches
  // StyleReadAhead bytes further.
  if (FPaddedStyles.size() < Bytes + StyleReadAhead) FPaddedStyles.resize(Bytes + StyleReadAhead);
  std::memcpy(FPaddedStyles.data(), Styles, Bytes);
  WriteStylesAhead(Node, FPaddedStyles.data(), Checkpoint);
}

// The result is null for a node without styles; otherwise it points into Scratch and holds only
// until that changes. Scratch never shrinks here, so only the first Len bytes belong to the node.
const std::uint8_t* TLineList::StylesOf(const TLineNode& Node,
                                        std::vector<std::uint8_t>& Scratch) const {
  if (!Node.Styles) return nullptr;
  if (Scratch.size() < Node.Len) Scratch.resize(Node.Len);
  ReadStyles(Node, Scratch.data());
  return Scratch.data();
}

// Cuts Chars into nodes linked between Prev and Next: each node takes the characters up to
// the next CR, at most LineCharLimit, and one more when text follows (the CR, or the next
// character of an over-long line). Returns the position of the last new node.
TLinePos TLineList::BuildNodes(const char* Chars, std::int32_t Len, TLineNode* Prev,
                               TLineNode* Next, std::int32_t Start, std::int32_t FirstLine,
                               std::uint16_t GutterIcons, const TLineDecoration& Decoration,
                               std::uint32_t FirstFlags, std::int32_t RestyledNodes) {
  // Stands one line before the first new node, so that the step at the end of the loop gives that
  // node FirstLine.
  TLinePos Last{Prev, FirstLine - 1, Start};
  // One search of the whole text spares one per line when it holds no TAB at all.
  const bool MayHoldTabs = TabFlag(Chars, Len) != 0;
  std::int32_t Made = 0;
  std::int32_t Done = 0;
  while (Done < Len) {
    std::int32_t Left = Len - Done;
    std::int32_t Scan = std::min(Left, LineCharLimit);
    const void* CR = std::memchr(Chars + Done, '\r', static_cast<std::size_t>(Scan));
    // With a limit of 4, "abcdef" is cut into "abcde" and "f". In "abcd\r" the CR lies just past
    // the searched part, and the extra character takes it into the same node instead of leaving it
    // alone in the next.
    std::int32_t Take =
        CR ? static_cast<std::int32_t>(static_cast<const char*>(CR) - Chars) - Done + 1
           : (Left > Scan ? Scan + 1 : Scan);
    // The first node continues whatever stood before it, as FirstFlags tells; a later one is a
    // segment unless the node before it ended its line.
    std::uint32_t Flags = Made == 0 ? FirstFlags : Last.Node->EndsWithCR() ? 0 : lfSegment;
    if (Made < RestyledNodes) Flags |= lfRestyled;
    TLineNode* Node = NewNode(Chars + Done, Take, Flags, MayHoldTabs);
    LinkBetween(Node, Last.Node, Next);
    if (Made == 0) {
      Node->GutterIcons = GutterIcons;
      SetDecoration(*Node, Decoration);
      if (!FRescanFrom) FRescanFrom = Node;
    } else {
      SetDecoration(*Node, TLineDecoration{0, -1, Decoration.LineFore});
    }
    // The right side still reads the old Last, so the start is the previous node's start plus its
    // length. A segment keeps the line number of the node before it.
    Last = {Node, Made == 0 || !Node->IsSegment() ? Last.Line + 1 : Last.Line,
            Done == 0 ? Start : Last.Start + Last.Node->Len};
    Done += Take;
    ++Made;
  }
  return Last;
}

void TLineList::Splice(std::int32_t Pos, const char* Piece, std::int32_t Len,
                       std::int32_t RestyledNodes) {
  if (Len <= 0) return;
  // Must come before FTextLength grows, because Locate derives the last node's start from it.
  TLinePos Hit = Locate(Pos);
  TLineNode* Node = Hit.Node;
  std::int32_t Index = Node ? std::clamp(Pos - Hit.Start, 0, Node->Len + 0) : 0;
  FTextLength += Len;
  // Typing within a line: no break is added and the node has room, so it need not be cut again. A
  // character at the node's end goes the long way, as it may belong behind a CR.
  if (Len == 1 && Piece[0] != '\r' && Node && Index < Node->Len && Node->Len < MaxNodeLength) {
    DropStyles(*Node);
    std::int32_t OldLen = Node->Len;
    Node = SetNodeLength(Node, OldLen + 1);
    // SetNodeLength has already placed the NUL one further on. Inserting X at 1 in "abc" moves
    // "bc" to 2, giving "aXbc".
    std::memmove(Node->Text + Index + 1, Node->Text + Index,
                 static_cast<std::size_t>(OldLen - Index));
    Node->Text[Index] = Piece[0];
    Node->Flags |= lfPaint | lfRestyled | (Piece[0] == '\t' ? lfTabs : 0);
    if (!FRescanFrom) FRescanFrom = Node;
    // The node's own start has not changed, so a place remembered for it is kept and only later
    // ones go.
    ForgetCachesFrom(Hit.Start + 1);
    // The remembered line is adjusted instead of forgotten: text put in before it shifts its
    // start, text put into it lengthens it. Comparing node starts is enough, since a node never
    // spans two lines.
    if (FLine.First.Node && Hit.Start < FLine.First.Start) {
      ++FLine.First.Start;
    } else if (FLine.First.Node && Hit.Start < FLine.First.Start + FLine.Len) {
      ++FLine.Len;
      FLine.Tabs = FLine.Tabs || Piece[0] == '\t';
    }
    return;
  }
  std::uint16_t GutterIcons = 0;
  TLineDecoration Decoration;
  TLineNode* Prev = nullptr;
  TLineNode* Next = nullptr;
  std::uint32_t FirstFlags = 0;
  std::size_t Total = static_cast<std::size_t>(Len);
  if (Node) Total += Node->Len;
  if (FSpliceBuffer.size() < Total) FSpliceBuffer.resize(Total);
  char* Buffer = FSpliceBuffer.data();
  if (Node) {
    std::memcpy(Buffer, Node->Text, static_cast<std::size_t>(Index));
    std::memcpy(Buffer + Index, Piece, static_cast<std::size_t>(Len));
    std::memcpy(Buffer + Index + Len, Node->Text + Index,
                static_cast<std::size_t>(Node->Len - Index));
    GutterIcons = Node->GutterIcons;
    // The qualifier reaches the method, which the local variable of the same name hides.
    // Everything needed from the node is copied before FreeNode.
    Decoration = this->Decoration(*Node);
    FirstFlags = Node->Flags & lfSegment;
    Prev = Node->Prev;
    Next = Node->Next;
    ForgetCachesFrom(Hit.Start);
    Unlink(Node);
    FreeNode(Node);
  } else {
    std::memcpy(Buffer, Piece, static_cast<std::size_t>(Len));
    Hit = {};
  }
  // Remembering the last new node makes the lookup short for an insertion that follows on from
  // this one.
  FFound = BuildNodes(Buffer, static_cast<std::int32_t>(Total), Prev, Next, Hit.Start, Hit.Line,
                      GutterIcons, Decoration, FirstFlags, RestyledNodes);
}

// S must lie in a text that is not empty. With "ab\r", "cd\r" and "ef", deleting 1 to 4 keeps the
// head "a", frees the first node, takes the tail "d\r" from the second and links "ad\r" before
// "ef".
void TLineList::Delete(std::int32_t S, std::int32_t E, std::int32_t RestyledNodes) {
  TLinePos Hit = Locate(S);
  TLineNode* Node = Hit.Node;
  std::int32_t Head = S - Hit.Start;
  std::uint16_t GutterIcons = Node->GutterIcons;
  TLineDecoration Decoration = this->Decoration(*Node);
  const std::uint32_t FirstFlags = lfRestyled | (Node->Flags & lfSegment);
  TLineNode* Prev = Node->Prev;
  ForgetCachesFrom(Hit.Start);
  FTextLength -= E - S;
  // A deletion inside the remembered line that keeps its break leaves it the same line.
  const bool InLine =
      FLine.First.Node && S >= FLine.First.Start && E < FLine.First.Start + FLine.Len;
  // A copy is needed because Unlink and LinkBetween clear FLine. The neighbours outside the line
  // tell later whether the joined node is the line's first or last.
  TLineSpan Line = FLine;
  const TLineNode* BeforeLine = InLine ? Line.First.Node->Prev : nullptr;
  const TLineNode* AfterLine = InLine ? Line.Last->Next : nullptr;

  if (FSpliceBuffer.size() < static_cast<std::size_t>(Node->Len)) FSpliceBuffer.resize(Node->Len);
  std::memcpy(FSpliceBuffer.data(), Node->Text, static_cast<std::size_t>(Head));
  std::size_t Kept = static_cast<std::size_t>(Head);
  std::int32_t NodeStart = Hit.Start;
  TLineNode* Current = Node;
  bool EndedALine = false;
  // Frees the nodes that end at or before E, among them the first one, whose head is already
  // saved. If E lies inside the first node, the loop does not run and head and tail come from that
  // same node.
  while (Current && E >= NodeStart + Current->Len) {
    TLineNode* Following = Current->Next;
    NodeStart += Current->Len;
    EndedALine = Current->EndsWithCR();
    Unlink(Current);
    FreeNode(Current);
    Current = Following;
  }
  TLineNode* Next = nullptr;
  if (Current) {
    // Whole lines went: the line that stays keeps its own icons and colours.
    if (Head == 0 && E == NodeStart && EndedALine) {
      GutterIcons = Current->GutterIcons;
      Decoration = this->Decoration(*Current);
    }
    std::size_t Tail = static_cast<std::size_t>(NodeStart + Current->Len - E);
    if (FSpliceBuffer.size() < Kept + Tail) FSpliceBuffer.resize(Kept + Tail);
    std::memcpy(FSpliceBuffer.data() + Kept, Current->Text + (E - NodeStart), Tail);
    Kept += Tail;
    Next = Current->Next;
    Unlink(Current);
    FreeNode(Current);
  }
  if (Kept > 0) {
    auto Len = static_cast<std::int32_t>(Kept);
    // The head stops before its node's CR, so a CR can only be the last character and one node
    // will do, unless the joined text is too long for it.
    if (Len <= MaxNodeLength) {
      TLineNode* Joined = NewNode(FSpliceBuffer.data(), Len, FirstFlags);
      LinkBetween(Joined, Prev, Next);
      Joined->GutterIcons = GutterIcons;
      SetDecoration(*Joined, Decoration);
      if (!FRescanFrom) FRescanFrom = Joined;
      FFound = {Joined, Hit.Line, Hit.Start};
      // Comes after LinkBetween, which clears FLine. If the node before the joined one is still
      // the line's outer neighbour, the joined node is now the line's first; the same holds for
      // its last.
      if (InLine) {
        if (Prev == BeforeLine) Line.First.Node = Joined;
        if (Next == AfterLine) Line.Last = Joined;
        Line.Len -= E - S;
        FLine = Line;
      }
    } else {
      BuildNodes(FSpliceBuffer.data(), Len, Prev, Next, Hit.Start, Hit.Line, GutterIcons,
                 Decoration, FirstFlags, RestyledNodes);
    }
  } else if (!FRescanFrom) {
    FRescanFrom = Prev;
  }
}

// Line numbers change only at nodes that begin a line: forwards on entering one, backwards on
// leaving one. A position outside the text ends at the first or last node.
TLinePos TLineList::WalkTo(TLinePos From, std::int32_t Pos) const {
  while (Pos - From.Start >= From.Node->Len && From.Node->Next) {
    From.Start += From.Node->Len;
    From.Node = From.Node->Next;
    if (!From.Node->IsSegment()) ++From.Line;
  }
  while (Pos < From.Start && From.Node->Prev) {
    if (!From.Node->IsSegment()) --From.Line;
    From.Node = From.Node->Prev;
    From.Start -= From.Node->Len;
  }
  return From;
}

TLinePos TLineList::Locate(std::int32_t Pos) {
  if (!FFirst) return {};
  TLinePos From{FFirst, 0, 0};
  auto Distance = [Pos](const TLinePos& P) {
    // The difference is taken in 64 bits so that it cannot overflow.
    return std::abs(static_cast<std::int64_t>(Pos) - P.Start);
  };
  if (FTop.Node && Distance(FTop) < Distance(From)) From = FTop;
  if (FFound.Node && Distance(FFound) < Distance(From)) From = FFound;
  const TLinePos Last{FLast, Count() - 1, FTextLength - FLast->Len};
  if (Distance(Last) < Distance(From)) From = Last;
  FFound = WalkTo(From, Pos);
  return FFound;
}

TLinePos TLineList::FindLine(std::int32_t Pos) {
  TLinePos Hit = Locate(Pos);
  if (Hit.Node && !Hit.Node->Next && Pos - Hit.Start >= Hit.Node->Len && Hit.Node->EndsWithCR()) {
    Hit.Line = Count();
    return Hit;
  }
  return Hit.Node ? LineStart(Hit) : Hit;
}

TLinePos TLineList::LineStart(TLinePos At) {
  if (FLine.First.Node && At.Start >= FLine.First.Start && At.Start < FLine.First.Start + FLine.Len)
    return FLine.First;
  // Segments share the line number of their first node, so only node and start move back. The
  // list's first node must not be a segment, or the walk would run off the list.
  while (At.Node->IsSegment()) {
    At.Node = At.Node->Prev;
    At.Start -= At.Node->Len;
  }
  RememberLine(At);
  return At;
}

TLineSpan TLineList::WalkLine(TLinePos First) {
  TLineSpan Line{First, First.Node, First.Node->Len, (First.Node->Flags & lfTabs) != 0};
  // Next is followed untested, so EndsRow has to hold for the last node of the list.
  while (!Line.Last->EndsRow()) {
    Line.Last = Line.Last->Next;
    Line.Len += Line.Last->Len;
    Line.Tabs = Line.Tabs || (Line.Last->Flags & lfTabs);
  }
  return Line;
}

TLineSpan TLineList::Span(const TLineNode& First) const {
  if (FLine.First.Node == &First) return FLine;
  // Line number and start are given as 0 here, not looked up: only the nodes, the length and the
  // TAB flag of this span tell something about the line.
  return WalkLine({const_cast<TLineNode*>(&First), 0, 0});
}

TLinePos TLineList::LineByIndex(std::int32_t Index) {
  if (!FFirst) return {};
  const std::int32_t Lines = Count();
  Index = std::clamp(Index, 0, Lines - 1);
  if (FLine.First.Node && FLine.First.Line == Index) return FLine.First;
  TLinePos Hit{FFirst, 0, 0};
  if (FFound.Node && std::abs(FFound.Line - Index) < Index) Hit = FFound;
  if (FTop.Node && std::abs(FTop.Line - Index) < std::abs(Hit.Line - Index)) Hit = FTop;
  if (Lines - 1 - Index < std::abs(Hit.Line - Index))
    Hit = {FLast, Lines - 1, FTextLength - FLast->Len};
  while (Hit.Line < Index) {
    Hit.Start += Hit.Node->Len;
    Hit.Node = Hit.Node->Next;
    if (!Hit.Node->IsSegment()) ++Hit.Line;
  }
  // Going backwards ends on the last node of the wanted line, so LineStart has to walk on to its
  // first.
  while (Hit.Line > Index) {
    if (!Hit.Node->IsSegment()) --Hit.Line;
    Hit.Node = Hit.Node->Prev;
    Hit.Start -= Hit.Node->Len;
  }
  return LineStart(Hit);
}

std::int32_t TLineList::LineOffset(std::int32_t Line) {
  const std::int32_t Lines = Count();
  if (Line >= 0 && Line < Lines) return LineByIndex(Line).Start;
  // Agrees with FindLine: behind a final CR there is one more, empty line, which starts at the
  // text's end. Any other index outside the list gives -1.
  if (Line == Lines && Lines > 0 && FLast->EndsWithCR()) return FTextLength;
  return -1;
}

std::int32_t TLineList::CountLineBreaks(std::int32_t From, std::int32_t To) {
  if (From >= To || !FFirst) return 0;
  TLinePos Hit = Locate(From);
  std::int32_t Count = 0;
  // Counts breaks from From up to, but not including, To: the CR of "ab\r" at 0 stands at 2, so it
  // counts for To = 3 but not for To = 2. Hit is a copy, so moving it leaves FFound alone.
  for (TLineNode* Node = Hit.Node; Node && Hit.Start < To; Node = Node->Next) {
    std::int32_t CR = Hit.Start + Node->Len - 1;
    if (Node->EndsWithCR() && CR >= From && CR < To) ++Count;
    Hit.Start += Node->Len;
  }
  return Count;
}

} // namespace orvik
