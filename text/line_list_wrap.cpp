// TLineList: paragraphs laid out again as a word-wrap layout says, in place of their nodes.
#include "text/line_list.h"

#include <algorithm>
#include <cstring>

namespace orvik {

namespace {
// What a new piece takes over from the nodes it was cut from.
constexpr std::uint32_t InheritedFlags = lfRescan | lfAssumedStart;
} // namespace

TLineList::TRewrap TLineList::Rewrap(std::int32_t From, std::int32_t To, const TWrapLayout& Layout,
                                     std::int32_t RestyledNodes) {
  TRewrap Result;
  FLine = {};
  if (!FFirst) return Result;
  TLinePos At = Locate(std::clamp(From, 0, FTextLength));
  while (At.Node->Prev && !At.Node->Prev->EndsWithCR()) {
    if (!At.Node->IsSegment()) --At.Line;
    At.Node = At.Node->Prev;
    At.Start -= At.Node->Len;
  }
  ForgetCachesFrom(At.Start);
  TLineNode* Before = At.Node->Prev;
  const TLinePos First = At;
  Result.Start = At.Start;
  do {
    Result.LinesAdded += RewrapParagraph(At, Layout, RestyledNodes);
  } while (At.Node && At.Start <= To);
  Result.End = At.Start;
  if (Result.LinesAdded != 0)
    for (std::int32_t I = 0; At.Node && I < RestyledNodes; ++I, At.Node = At.Node->Next)
      At.Node->Flags |= lfRestyled;
  FFound = {Before ? Before->Next : FFirst, First.Line, First.Start};
  return Result;
}

std::int32_t TLineList::RewrapParagraph(TLinePos& At, const TWrapLayout& Layout,
                                        std::int32_t RestyledNodes) {
  FWrapNodes.clear();
  std::int32_t Len = 0;
  std::int32_t OldLines = 0;
  bool HasTabs = false;
  for (TLineNode* Node = At.Node;; Node = Node->Next) {
    FWrapNodes.push_back(Node);
    Len += Node->Len;
    if (!Node->IsSegment()) ++OldLines;
    HasTabs = HasTabs || (Node->Flags & lfTabs);
    if (Node->EndsWithCR() || !Node->Next) break;
  }
  const char* Text = At.Node->Text;
  if (FWrapNodes.size() > 1) {
    if (FSpliceBuffer.size() < static_cast<std::size_t>(Len))
      FSpliceBuffer.resize(static_cast<std::size_t>(Len));
    std::size_t Joined = 0;
    for (const TLineNode* Node : FWrapNodes) {
      std::memcpy(FSpliceBuffer.data() + Joined, Node->Text, Node->Len);
      Joined += Node->Len;
    }
    Text = FSpliceBuffer.data();
  }
  FWrapPieces.clear();
  const bool Wrapped = LayOutParagraph(Text, Len, HasTabs, Layout, FWrapPieces);

  // Nodes that already hold a piece at its place, from the front and from the back, stay.
  const std::size_t Old = FWrapNodes.size();
  const std::size_t New = FWrapPieces.size();
  std::size_t Head = 0;
  while (Head < Old && Head < New && FWrapNodes[Head]->Len == FWrapPieces[Head]) ++Head;
  std::size_t Tail = 0;
  while (Tail < Old - Head && Tail < New - Head &&
         FWrapNodes[Old - 1 - Tail]->Len == FWrapPieces[New - 1 - Tail])
    ++Tail;

  // The paragraph's gutter and line colours are its first node's. A bookmark only a later
  // node carries (a segment of an over-long line) is not lost.
  std::uint16_t Icons = FWrapNodes[0]->GutterIcons & ~giWrapContinuation;
  if (!(Icons & giBookmarkMask))
    for (const TLineNode* Node : FWrapNodes)
      if (Node->GutterIcons & giBookmarkMask) {
        Icons |= Node->GutterIcons & giBookmarkMask;
        break;
      }
  const TLineDecoration Decoration = this->Decoration(*FWrapNodes[0]);

  if (Head < Old || Head < New) {
    std::int32_t Start = 0;
    for (std::size_t I = 0; I < Head; ++I) Start += FWrapPieces[I];
    ReplaceNodes(Start, Head, Old - Tail, New - Tail, Text);
    // The nodes kept after the new ones now stand on other rows.
    if (New != Old)
      for (std::size_t I = 0; I < Tail && static_cast<std::int32_t>(I) < RestyledNodes; ++I)
        FWrapNodes[New - Tail + I]->Flags |= lfRestyled;
  }

  // FWrapNodes now holds the paragraph's nodes as laid out.
  for (std::size_t I = 0; I < New; ++I) {
    TLineNode& Node = *FWrapNodes[I];
    const std::uint16_t NodeIcons = I == 0 ? Icons : Wrapped ? giWrapContinuation : 0;
    const TLineDecoration NodeDecoration =
        I == 0 ? Decoration : TLineDecoration{0, -1, Decoration.LineFore};
    if (Node.GutterIcons != NodeIcons || !(this->Decoration(Node) == NodeDecoration))
      Node.Flags |= lfPaint;
    Node.GutterIcons = NodeIcons;
    SetDecoration(Node, NodeDecoration);
    SetSegment(Node, I > 0 && !Wrapped);
  }
  const std::int32_t NewLines = Wrapped ? static_cast<std::int32_t>(New) : 1;
  At.Start += Len;
  At.Line += NewLines;
  At.Node = FWrapNodes[New - 1]->Next;
  return NewLines - OldLines;
}

// Replaces the nodes FWrapNodes[OldFrom, OldTo) by the pieces FWrapPieces[PieceFrom, PieceTo)
// of the paragraph Text; the first of them starts at Start in it. A piece takes the style
// bytes of the nodes it is cut from when they all have some, and a checkpoint of theirs that
// lies inside it.
void TLineList::ReplaceNodes(std::int32_t Start, std::size_t PieceFrom, std::size_t OldTo,
                             std::size_t PieceTo, const char* Text) {
  const std::size_t OldFrom = PieceFrom;
  TLineNode* Prev = OldFrom > 0 ? FWrapNodes[OldFrom - 1] : FWrapNodes[0]->Prev;
  TLineNode* Next = OldTo < FWrapNodes.size() ? FWrapNodes[OldTo] : FWrapNodes.back()->Next;
  std::int32_t RescanAt = -1;
  FWrapMade.clear();

  std::size_t Source = OldFrom;
  std::int32_t SourceStart = Start;
  std::int32_t PieceStart = Start;
  for (std::size_t P = PieceFrom; P < PieceTo; ++P) {
    const std::int32_t PieceLen = FWrapPieces[P];
    const std::int32_t PieceEnd = PieceStart + PieceLen;
    while (SourceStart + FWrapNodes[Source]->Len <= PieceStart)
      SourceStart += FWrapNodes[Source++]->Len;
    std::uint32_t Flags = lfPaint | lfRestyled;
    bool Styled = true;
    std::size_t S = Source;
    for (std::int32_t At = SourceStart; At < PieceEnd; At += FWrapNodes[S++]->Len) {
      Flags |= FWrapNodes[S]->Flags & InheritedFlags;
      Styled = Styled && FWrapNodes[S]->Styles;
      if (FWrapNodes[S] == FRescanFrom) RescanAt = At;
    }
    TLineNode* Piece = NewNode(Text + PieceStart, PieceLen, Flags);
    if (Styled) CopyStyles(*Piece, PieceStart, Source, SourceStart);
    FWrapMade.push_back(Piece);
    PieceStart = PieceEnd;
  }
  for (std::size_t S = OldFrom; S < OldTo; ++S) {
    Unlink(FWrapNodes[S]);
    FreeNode(FWrapNodes[S]);
  }
  TLineNode* Last = Prev;
  for (TLineNode* Piece : FWrapMade) {
    LinkBetween(Piece, Last, Next);
    Last = Piece;
  }
  if (RescanAt >= 0) {
    std::int32_t At = Start;
    for (TLineNode* Piece : FWrapMade) {
      if (RescanAt < At + Piece->Len) {
        FRescanFrom = Piece;
        break;
      }
      At += Piece->Len;
    }
  }
  FWrapNodes.erase(FWrapNodes.begin() + static_cast<std::ptrdiff_t>(OldFrom),
                   FWrapNodes.begin() + static_cast<std::ptrdiff_t>(OldTo));
  FWrapNodes.insert(FWrapNodes.begin() + static_cast<std::ptrdiff_t>(OldFrom), FWrapMade.begin(),
                    FWrapMade.end());
}

// Piece starts at PieceStart in its paragraph; the nodes it is cut from begin with
// FWrapNodes[Source], which starts at SourceStart.
void TLineList::CopyStyles(TLineNode& Piece, std::int32_t PieceStart, std::size_t Source,
                           std::int32_t SourceStart) {
  if (FWrapStyles.size() < Piece.Len) FWrapStyles.resize(Piece.Len);
  const std::int32_t PieceEnd = PieceStart + Piece.Len;
  TScanCheckpoint Taken;
  for (std::int32_t At = SourceStart; At < PieceEnd; At += FWrapNodes[Source++]->Len) {
    const TLineNode& Node = *FWrapNodes[Source];
    const std::int32_t From = std::max(At, PieceStart);
    const std::int32_t To = std::min(At + Node.Len, PieceEnd);
    const std::uint8_t* Styles = StylesOf(Node, FWrapSourceStyles);
    std::memcpy(FWrapStyles.data() + (From - PieceStart), Styles + (From - At),
                static_cast<std::size_t>(To - From));
    const TScanCheckpoint Own = Checkpoint(Node);
    if (!Taken.Valid() && Own.Valid() && !Own.InsideToken() && At + Own.Offset >= From &&
        At + Own.Offset < To)
      Taken = {static_cast<std::uint16_t>(At + Own.Offset - PieceStart), Own.States};
  }
  WriteStyles(Piece, FWrapStyles.data(), Taken);
}

void TLineList::ResetMaxLineLength() {
  FMaxLineLength = std::min(FMaxLineLength, MaxNodeLength);
  while (FMaxLineLength > 0 && FLengthCounts[static_cast<std::size_t>(FMaxLineLength)] == 0)
    --FMaxLineLength;
}

} // namespace orvik
