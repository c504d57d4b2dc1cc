// The line list of TOrvik: nodes, normalisation, insertion, deletion and position lookup.
#include "editor/orvik.h"
#include "editor/scan_checkpoint.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace orvik {

namespace {
constexpr std::int32_t PieceSize = 8192;

// Bytes held for the text of a node of Len characters: exact for ordinary lines, in steps
// of 4 KiB for lines grown long by typing, so that typing into them rarely copies.
std::size_t TextCapacity(std::int32_t Len) {
  auto Bytes = static_cast<std::size_t>(Len) + 1;
  return Bytes <= TBlockPool::MaxPooledSize ? Bytes : (Bytes + 4095) / 4096 * 4096;
}

std::uint32_t TabFlag(const char* Chars, std::int32_t Len) {
  return std::memchr(Chars, '\t', static_cast<std::size_t>(Len)) ? lfTabs : 0;
}
} // namespace

TLineNode* TOrvik::NewNode(const char* Chars, std::int32_t Len, std::uint32_t Flags,
                           bool MayHoldTabs) {
  auto* Node = new (FNodePool.Allocate(sizeof(TLineNode))) TLineNode;
  Node->Text = static_cast<char*>(FTextPool.Allocate(TextCapacity(Len)));
  std::memcpy(Node->Text, Chars, static_cast<std::size_t>(Len));
  Node->Text[Len] = '\0';
  Node->Len = static_cast<std::uint16_t>(Len);
  Node->Flags = Flags | (MayHoldTabs ? TabFlag(Chars, Len) : 0);
  CountLength(Len, 1);
  ++FLineCount;
  return Node;
}

void TOrvik::DropStyles(TLineNode& Node) {
  FTextPool.Release(Node.Styles, StylesBlockSize(Node.Len));
  Node.Styles = nullptr;
}

void TOrvik::FreeNode(TLineNode* Node) {
  DropStyles(*Node);
  FTextPool.Release(Node->Text, TextCapacity(Node->Len));
  if (Node->Flags & lfDecorated) FDecorations.erase(Node);
  CountLength(Node->Len, -1);
  --FLineCount;
  Node->~TLineNode();
  FNodePool.Release(Node, sizeof(TLineNode));
}

void TOrvik::Unlink(TLineNode* Node) {
  if (Node->Prev)
    Node->Prev->Next = Node->Next;
  else
    FFirstLine = Node->Next;
  if (Node->Next)
    Node->Next->Prev = Node->Prev;
  else
    FLastLine = Node->Prev;
  if (FTopNode == Node) FTopNode = nullptr;
  if (FFound.Node == Node) FFound.Node = nullptr;
  if (FRescanFrom == Node) FRescanFrom = nullptr;
}

void TOrvik::LinkBetween(TLineNode* Node, TLineNode* Prev, TLineNode* Next) {
  Node->Prev = Prev;
  Node->Next = Next;
  if (Prev)
    Prev->Next = Node;
  else
    FFirstLine = Node;
  if (Next)
    Next->Prev = Node;
  else
    FLastLine = Node;
}

void TOrvik::SetNodeLength(TLineNode& Node, std::int32_t NewLen) {
  if (TextCapacity(NewLen) != TextCapacity(Node.Len)) {
    auto* Text = static_cast<char*>(FTextPool.Allocate(TextCapacity(NewLen)));
    std::memcpy(Text, Node.Text, std::min<std::size_t>(Node.Len, static_cast<std::size_t>(NewLen)));
    FTextPool.Release(Node.Text, TextCapacity(Node.Len));
    Node.Text = Text;
  }
  CountLength(NewLen, 1);
  CountLength(Node.Len, -1);
  Node.Len = static_cast<std::uint16_t>(NewLen);
  Node.Text[NewLen] = '\0';
}

// FLengthCounts[n] counts the nodes of length n, so the longest is found without a walk.
void TOrvik::CountLength(std::int32_t Len, int Delta) {
  FLengthCounts[static_cast<std::size_t>(Len)] += Delta;
  if (Delta > 0) {
    FMaxLineLength = std::max(FMaxLineLength, Len);
  } else if (Len == FMaxLineLength) {
    while (FMaxLineLength > 0 && FLengthCounts[static_cast<std::size_t>(FMaxLineLength)] == 0)
      --FMaxLineLength;
  }
}

TLineDecoration TOrvik::LineDecoration(const TLineNode& Node) const {
  if (!(Node.Flags & lfDecorated)) return {};
  return FDecorations.at(&Node);
}

void TOrvik::SetLineDecoration(TLineNode& Node, const TLineDecoration& Value) {
  if (Value.IsDefault()) {
    if (Node.Flags & lfDecorated) FDecorations.erase(&Node);
    Node.Flags &= ~lfDecorated;
  } else {
    FDecorations[&Node] = Value;
    Node.Flags |= lfDecorated;
  }
}

void TOrvik::ForgetCachesFrom(std::int32_t Start) {
  if (FTopNode && FTopOffset >= Start) FTopNode = nullptr;
  if (FFound.Node && FFound.Start >= Start) FFound.Node = nullptr;
}

void TOrvik::InvalidateCaches() {
  FTopNode = nullptr;
  FFound.Node = nullptr;
}

void TOrvik::ResetText() {
  // The pools drop their blocks at once; only blocks from the general heap go one by one.
  for (TLineNode* Node = FFirstLine; Node; Node = Node->Next) {
    if (!TBlockPool::IsPooled(TextCapacity(Node->Len)))
      FTextPool.Release(Node->Text, TextCapacity(Node->Len));
    if (Node->Styles && !TBlockPool::IsPooled(StylesBlockSize(Node->Len)))
      FTextPool.Release(Node->Styles, StylesBlockSize(Node->Len));
  }
  FFirstLine = FLastLine = nullptr;
  std::fill(FLengthCounts.begin(), FLengthCounts.end(), 0);
  FNodePool.Reset();
  FTextPool.Reset();
  FDecorations.clear();
  FScanStateNumbers.Clear();
  FNamedPositions.Clear();
  InvalidateCaches();
  FRescanFrom = nullptr;
  FUnsettledFrom = NoUnsettledStyles;
  FMoreUnsettled = false;
  FTextLength = 0;
  FLineCount = 0;
  FTopLine = 0;
  FMaxLineLength = 0;
  FSelAnchor = FCaretPos = 0;
}

void TOrvik::ClearAllStyles() {
  // Released from the last line up, the blocks come back in text order for the next pass.
  for (TLineNode* Node = FLastLine; Node; Node = Node->Prev) {
    DropStyles(*Node);
    Node->Flags |= lfRestyled;
  }
  FScanStateNumbers.Clear();
  FRescanFrom = FFirstLine;
  FUnsettledFrom = NoUnsettledStyles;
  FMoreUnsettled = false;
}

std::int32_t TOrvik::NormalizeText(const char* Piece, std::int32_t Len) {
  if (FNormalized.size() < static_cast<std::size_t>(Len) + 1)
    FNormalized.resize(static_cast<std::size_t>(Len) + 1);
  char* Out = FNormalized.data();
  const char* In = Piece;
  const char* End = Piece + Len;
  if (FPairPending && In < End && *In == FPairPending) ++In;
  FPairPending = 0;
  while (In < End) {
    // Eight characters at a time while none of them is below 32.
    while (End - In >= 8) {
      std::uint64_t Word;
      std::memcpy(&Word, In, sizeof(Word));
      if ((Word - 0x2020202020202020ull) & ~Word & 0x8080808080808080ull) break;
      std::memcpy(Out, &Word, sizeof(Word));
      In += 8;
      Out += 8;
    }
    if (In == End) break;
    auto C = static_cast<unsigned char>(*In++);
    if (C >= 32 || C == '\t') {
      *Out++ = static_cast<char>(C);
    } else if (C == '\r' || C == '\n') {
      *Out++ = '\r';
      char Partner = C == '\r' ? '\n' : '\r';
      if (In == End)
        FPairPending = Partner;
      else if (*In == Partner)
        ++In;
    } else {
      *Out++ = '.';
    }
  }
  return static_cast<std::int32_t>(Out - FNormalized.data());
}

// Cuts Chars into nodes linked between Prev and Next: each node takes the characters up to
// the next CR, at most LineCharLimit, and one more when text follows (the CR, or the next
// character of an over-long line). Returns the position of the last new node.
TLinePos TOrvik::BuildNodes(const char* Chars, std::int32_t Len, TLineNode* Prev, TLineNode* Next,
                            std::int32_t Start, std::int32_t FirstLine, std::uint16_t GutterIcons,
                            const TLineDecoration& Decoration, std::uint32_t FirstFlags) {
  TLinePos Last{Prev, FirstLine - 1, Start};
  // One search of the whole text spares one per line when it holds no TAB at all.
  const bool MayHoldTabs = TabFlag(Chars, Len) != 0;
  std::int32_t Made = 0;
  const std::int32_t RestyledNodes = FVisibleLines + 2;
  std::int32_t Done = 0;
  while (Done < Len) {
    std::int32_t Left = Len - Done;
    std::int32_t Scan = std::min(Left, LineCharLimit);
    const void* CR = std::memchr(Chars + Done, '\r', static_cast<std::size_t>(Scan));
    std::int32_t Take =
        CR ? static_cast<std::int32_t>(static_cast<const char*>(CR) - Chars) - Done + 1
           : (Left > Scan ? Scan + 1 : Scan);
    std::uint32_t Flags = Made == 0 ? FirstFlags : 0;
    if (Made < RestyledNodes) Flags |= lfRestyled;
    TLineNode* Node = NewNode(Chars + Done, Take, Flags, MayHoldTabs);
    LinkBetween(Node, Last.Node, Next);
    if (Made == 0) {
      Node->GutterIcons = GutterIcons;
      SetLineDecoration(*Node, Decoration);
      if (!FRescanFrom) FRescanFrom = Node;
    } else {
      SetLineDecoration(*Node, TLineDecoration{0, -1, Decoration.LineFore});
    }
    Last = {Node, Last.Line + 1, Done == 0 ? Start : Last.Start + Last.Node->Len};
    Done += Take;
    ++Made;
  }
  return Last;
}

void TOrvik::Splice(const char* Piece, std::int32_t Len) {
  if (Len <= 0) return;
  // Reported while the text is still whole, so that the handlers see a sound list.
  AnnotationsInserted(FCaretPos, Len);
  TLinePos Hit = Locate(FCaretPos);
  TLineNode* Node = Hit.Node;
  std::int32_t Index = Node ? std::clamp(FCaretPos - Hit.Start, 0, Node->Len + 0) : 0;
  FTextLength += Len;
  if (Len == 1 && Piece[0] != '\r' && Node && Index < Node->Len && Node->Len < MaxNodeLength) {
    DropStyles(*Node);
    std::int32_t OldLen = Node->Len;
    SetNodeLength(*Node, OldLen + 1);
    std::memmove(Node->Text + Index + 1, Node->Text + Index,
                 static_cast<std::size_t>(OldLen - Index));
    Node->Text[Index] = Piece[0];
    Node->Flags |= lfPaint | lfRestyled | (Piece[0] == '\t' ? lfTabs : 0);
    if (!FRescanFrom) FRescanFrom = Node;
    ForgetCachesFrom(Hit.Start + 1);
    return;
  }
  std::uint16_t GutterIcons = 0;
  TLineDecoration Decoration;
  TLineNode* Prev = nullptr;
  TLineNode* Next = nullptr;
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
    Decoration = LineDecoration(*Node);
    Prev = Node->Prev;
    Next = Node->Next;
    ForgetCachesFrom(Hit.Start);
    Unlink(Node);
    FreeNode(Node);
  } else {
    std::memcpy(Buffer, Piece, static_cast<std::size_t>(Len));
    Hit = {};
  }
  FFound = BuildNodes(Buffer, static_cast<std::int32_t>(Total), Prev, Next, Hit.Start, Hit.Line,
                      GutterIcons, Decoration, 0);
}

std::int32_t TOrvik::InsertText(const char* Chars, std::int32_t Len, bool Continues) {
  if (!Chars) return 0;
  if (Len < 0) Len = static_cast<std::int32_t>(std::strlen(Chars));
  if (!Continues) FPairPending = 0;
  if (Len == 0) return 0;
  if (static_cast<std::int64_t>(FTextLength) + Len > TextLengthLimit())
    throw TOrvikException("Text too large to be edited (2 GiB or more)");
  if (Len == 1) {
    char C = Chars[0];
    char Pending = FPairPending;
    FPairPending = C == '\r' ? '\n' : (C == '\n' ? '\r' : 0);
    if (Pending && C == Pending) {
      FPairPending = 0;
      return 0;
    }
    if (C == '\n') C = '\r';
    // A lone control character is stored as the normaliser stores it, so that the undo log,
    // which inserts it again as part of a longer text, restores the same character.
    if (static_cast<unsigned char>(C) < 32 && C != '\t' && C != '\r') C = '.';
    Splice(&C, 1);
    FSelAnchor = FCaretPos = FCaretPos + 1;
    return 1;
  }
  std::int32_t Total = 0;
  while (Len > 0) {
    std::int32_t N = std::min(Len, PieceSize);
    if (N == PieceSize && Len > PieceSize && Chars[N - 1] == '\r') --N;
    std::int32_t Stored = NormalizeText(Chars, N);
    Splice(FNormalized.data(), Stored);
    FCaretPos += Stored;
    FSelAnchor = FCaretPos;
    Total += Stored;
    Chars += N;
    Len -= N;
  }
  return Total;
}

void TOrvik::DeleteSelection() {
  if (FSelAnchor == FCaretPos || !FFirstLine) return;
  std::int32_t S = std::clamp(std::min(FSelAnchor, FCaretPos), 0, FTextLength);
  std::int32_t E = std::clamp(std::max(FSelAnchor, FCaretPos), 0, FTextLength);
  FSelAnchor = FCaretPos = S;
  if (S == E) return;
  AnnotationsDeleted(S, E);
  if (S == 0 && E == FTextLength) {
    ResetText();
    return;
  }
  TLinePos Hit = Locate(S);
  TLineNode* Node = Hit.Node;
  std::int32_t Head = S - Hit.Start;
  std::uint16_t GutterIcons = Node->GutterIcons;
  TLineDecoration Decoration = LineDecoration(*Node);
  TLineNode* Prev = Node->Prev;
  ForgetCachesFrom(Hit.Start);
  FTextLength -= E - S;

  if (FSpliceBuffer.size() < static_cast<std::size_t>(Node->Len)) FSpliceBuffer.resize(Node->Len);
  std::memcpy(FSpliceBuffer.data(), Node->Text, static_cast<std::size_t>(Head));
  std::size_t Kept = static_cast<std::size_t>(Head);
  std::int32_t NodeStart = Hit.Start;
  TLineNode* Current = Node;
  while (Current && E >= NodeStart + Current->Len) {
    TLineNode* Following = Current->Next;
    NodeStart += Current->Len;
    Unlink(Current);
    FreeNode(Current);
    Current = Following;
  }
  TLineNode* Next = nullptr;
  if (Current) {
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
    if (Len <= MaxNodeLength) {
      TLineNode* Joined = NewNode(FSpliceBuffer.data(), Len, lfRestyled);
      LinkBetween(Joined, Prev, Next);
      Joined->GutterIcons = GutterIcons;
      SetLineDecoration(*Joined, Decoration);
      if (!FRescanFrom) FRescanFrom = Joined;
      FFound = {Joined, Hit.Line, Hit.Start};
    } else {
      BuildNodes(FSpliceBuffer.data(), Len, Prev, Next, Hit.Start, Hit.Line, GutterIcons,
                 Decoration, lfRestyled);
    }
  } else if (!FRescanFrom) {
    FRescanFrom = Prev;
  }
  if (!FFirstLine) ResetText();
}

TLinePos TOrvik::WalkTo(TLinePos From, std::int32_t Pos) const {
  while (Pos - From.Start >= From.Node->Len && From.Node->Next) {
    From.Start += From.Node->Len;
    From.Node = From.Node->Next;
    ++From.Line;
  }
  while (Pos < From.Start && From.Node->Prev) {
    From.Node = From.Node->Prev;
    From.Start -= From.Node->Len;
    --From.Line;
  }
  return From;
}

void TOrvik::RebuildTopNode() {
  FTopLine = std::clamp(FTopLine, 0, std::max(FLineCount - 1, 0));
  TLinePos Top = LineByIndex(FTopLine);
  FTopNode = Top.Node;
  FTopOffset = Top.Start;
}

// The node holding Pos, with that node's own line index. The walk starts from the nearest
// of the first node, the top-line cache and the last position found.
TLinePos TOrvik::Locate(std::int32_t Pos) {
  if (!FFirstLine) return {};
  if (!FFound.Node && !FTopNode) RebuildTopNode();
  TLinePos From{FFirstLine, 0, 0};
  auto Distance = [Pos](const TLinePos& P) {
    return std::abs(static_cast<std::int64_t>(Pos) - P.Start);
  };
  if (FTopNode && Distance({FTopNode, FTopLine, FTopOffset}) < Distance(From))
    From = {FTopNode, FTopLine, FTopOffset};
  if (FFound.Node && Distance(FFound) < Distance(From)) From = FFound;
  const TLinePos Last{FLastLine, FLineCount - 1, FTextLength - FLastLine->Len};
  if (Distance(Last) < Distance(From)) From = Last;
  FFound = WalkTo(From, Pos);
  return FFound;
}

TLinePos TOrvik::FindLine(std::int32_t Pos) {
  TLinePos Hit = Locate(Pos);
  if (Hit.Node && !Hit.Node->Next && Pos - Hit.Start >= Hit.Node->Len && Hit.Node->EndsWithCR())
    Hit.Line = FLineCount;
  return Hit;
}

TLinePos TOrvik::LineByIndex(std::int32_t Index) {
  if (!FFirstLine) return {};
  Index = std::clamp(Index, 0, FLineCount - 1);
  TLinePos Hit{FFirstLine, 0, 0};
  if (FFound.Node && std::abs(FFound.Line - Index) < Index) Hit = FFound;
  if (FLineCount - 1 - Index < std::abs(Hit.Line - Index))
    Hit = {FLastLine, FLineCount - 1, FTextLength - FLastLine->Len};
  while (Hit.Line < Index) {
    Hit.Start += Hit.Node->Len;
    Hit.Node = Hit.Node->Next;
    ++Hit.Line;
  }
  while (Hit.Line > Index) {
    Hit.Node = Hit.Node->Prev;
    Hit.Start -= Hit.Node->Len;
    --Hit.Line;
  }
  return Hit;
}

std::int32_t TOrvik::LineIndexOffset(std::int32_t Line) {
  if (Line == -1) {
    TLinePos Hit = FindLine(FCaretPos);
    return Hit.Line == FLineCount ? FTextLength : Hit.Start;
  }
  if (Line >= 0 && Line < FLineCount) return LineByIndex(Line).Start;
  if (Line == FLineCount && FLineCount > 0 && LineByIndex(Line).Node->EndsWithCR())
    return FTextLength;
  return -1;
}

std::int32_t TOrvik::CountLineBreaks(std::int32_t From, std::int32_t To) {
  if (From >= To || !FFirstLine) return 0;
  TLinePos Hit = Locate(From);
  std::int32_t Count = 0;
  for (TLineNode* Node = Hit.Node; Node && Hit.Start < To; Node = Node->Next) {
    std::int32_t CR = Hit.Start + Node->Len - 1;
    if (Node->EndsWithCR() && CR >= From && CR < To) ++Count;
    Hit.Start += Node->Len;
  }
  return Count;
}

std::int32_t TOrvik::TextLengthLimit() const {
  return std::numeric_limits<std::int32_t>::max();
}

} // namespace orvik
