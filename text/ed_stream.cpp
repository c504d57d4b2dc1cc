// TEdStream: reading a line list's text across node boundaries.
#include "text/ed_stream.h"

#include "runtime/exceptions.h"
#include "runtime/string_table.h"

#include <algorithm>
#include <cstring>

namespace orvik {

// Walks the characters of a line list whose text is split over linked nodes. A new stream stands
// on no node until SetStart or a move places it; from then on node, offset and position advance
// together, so crossing into the next node looks like any other step. The text length is read from
// the list on construction and in SetStart, so a move within the placed stream does not notice a
// change in length.
TEdStream::TEdStream(const TLineList& Lines) : FLines(&Lines) {
  RefreshSize();
}

void TEdStream::RefreshSize() {
  FSize = FLines->TextLength();
}

void TEdStream::SetStart(const TLineNode* Node, std::int32_t OffsetInNode, std::int32_t NodeStart) {
  FNode = Node;
  FOffset = OffsetInNode;
  FPosition = OffsetInNode + NodeStart;
  RefreshSize();
}

void TEdStream::NextNode() {
  if (!FNode) return;
  if (FNode->Next) {
    FNode = FNode->Next;
    FOffset = 0;
    ++FPosition;
  } else if (FOffset < FNode->Len) {
    // On the last node the offset stops at Len, the end of the text, and further calls change
    // nothing.
    FOffset = FNode->Len;
    ++FPosition;
  }
}

void TEdStream::Prior() {
  if (!FNode) return;
  if (FOffset > 0) {
    --FOffset;
    --FPosition;
  } else if (FNode->Prev) {
    FNode = FNode->Prev;
    FOffset = FNode->Len - 1;
    --FPosition;
  }
}

void TEdStream::MoveToNode(std::int32_t Pos) {
  if (!FNode) {
    if (!FLines->First()) {
      FPosition = Pos;
      return;
    }
    SetStart(FLines->First(), 0, 0);
  }
  std::int32_t Start = FPosition - FOffset;
  while (Pos - Start >= FNode->Len && FNode->Next) {
    Start += FNode->Len;
    FNode = FNode->Next;
  }
  while (Pos < Start && FNode->Prev) {
    FNode = FNode->Prev;
    Start -= FNode->Len;
  }
  // A position past the text leaves the offset at the last node's Len, where CurrentChar gives
  // EndOfText. Adding 0 promotes Len to int, so that clamp sees one type.
  FOffset = std::clamp(Pos - Start, 0, FNode->Len + 0);
  FPosition = Pos;
}

std::int64_t TEdStream::Read(void* Buffer, std::int64_t Count) {
  auto* Out = static_cast<char*>(Buffer);
  std::int64_t Copied = 0;
  Count = std::min<std::int64_t>(Count, FSize - FPosition);
  while (FNode && Copied < Count) {
    if (FOffset >= FNode->Len) {
      if (!FNode->Next) break;
      FNode = FNode->Next;
      FOffset = 0;
      continue;
    }
    std::int64_t N = std::min<std::int64_t>(Count - Copied, FNode->Len - FOffset);
    std::memcpy(Out + Copied, FNode->Text + FOffset, static_cast<std::size_t>(N));
    Copied += N;
    FOffset += static_cast<std::int32_t>(N);
    FPosition += static_cast<std::int32_t>(N);
    // Moving on at once leaves CurrentChar on the next character instead of at a node's end, where
    // it would give EndOfText.
    if (FOffset >= FNode->Len && FNode->Next) {
      FNode = FNode->Next;
      FOffset = 0;
    }
  }
  return Copied;
}

std::int64_t TEdStream::Write(const void*, std::int64_t) {
  throw EStreamError(LoadStr(sReadOnlyStream));
}

std::int64_t TEdStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
  switch (Origin) {
  case soFromBeginning:
    MoveTo(static_cast<std::int32_t>(Offset));
    break;
  case soFromCurrent:
    if (Offset != 0) MoveTo(static_cast<std::int32_t>(FPosition + Offset));
    break;
  case soFromEnd:
    MoveTo(static_cast<std::int32_t>(FSize - Offset));
    break;
  }
  return FPosition;
}

} // namespace orvik
