// TOrvik bookmarks: ten numbered line bookmarks in the gutter bits, with their columns.
#include "editor/orvik.h"
#include "runtime/string_table.h"

namespace orvik {

namespace {

void CheckIndex(int Index) {
  if (Index < 0 || Index >= TOrvik::BookmarkCount)
    throw TOrvikException(LoadStr(sBookmarkIndexRange));
}

std::uint16_t BookmarkBit(int Index) {
  return static_cast<std::uint16_t>(1u << Index);
}
} // namespace

std::uint16_t TOrvik::BookmarkColumn(int Index) const {
  CheckIndex(Index);
  return FBookmarkColumns[static_cast<std::size_t>(Index)];
}

// The first line that carries bookmark Index, with its 0-based line number; null if none.
TLineNode* TOrvik::BookmarkLine(int Index, std::int32_t* LineNo) {
  std::int32_t Line = 0;
  for (TLineNode* Node = FLineList.First(); Node; Node = Node->Next, ++Line) {
    if (Node->GutterIcons & BookmarkBit(Index)) {
      if (LineNo) *LineNo = Line;
      return Node;
    }
  }
  return nullptr;
}

void TOrvik::SetBookmark(int Index, std::int32_t Line, std::int32_t Column) {
  CheckIndex(Index);
  std::uint16_t& StoredColumn = FBookmarkColumns[static_cast<std::size_t>(Index)];
  TLineNode* OldCarrier = StoredColumn != 0 ? BookmarkLine(Index, nullptr) : nullptr;
  if (OldCarrier) {
    OldCarrier->GutterIcons &= static_cast<std::uint16_t>(~giBookmarkMask);
    OldCarrier->Flags |= lfPaint;
  }
  // On the empty last line after a final line break the bookmark goes to the last node.
  TLinePos Target;
  if (Line < 0) {
    Target = FindLine(FCaretPos);
    if (Column < 0) Column = FCaretPos - Target.Start + 1;
  } else if (Line >= 1 && Line <= FLineList.Count()) {
    Target = LineByIndex(Line - 1);
  }
  // A wrapped paragraph keeps its bookmarks on its first line, the column counted from there
  // so that going to the bookmark finds the same character.
  if (Target.Node && HasOption(orvWordWrap))
    while (Target.Node->Prev && (Target.Node->GutterIcons & giWrapContinuation)) {
      Target.Node = Target.Node->Prev;
      Target.Start -= Target.Node->Len;
      Column += Target.Node->Len;
    }
  TLineNode* Node = Target.Node;
  if (Node && Node != OldCarrier) {
    Node->GutterIcons =
        static_cast<std::uint16_t>((Node->GutterIcons & ~giBookmarkMask) | BookmarkBit(Index));
    Node->Flags |= lfPaint;
    StoredColumn = static_cast<std::uint16_t>(std::clamp<std::int32_t>(Column, 1, 0xFFFF));
    if (OnBookmarkSet) OnBookmarkSet(this, Index);
  } else {
    StoredColumn = 0;
  }
  Repaint();
}

void TOrvik::GotoBookmark(int Index) {
  CheckIndex(Index);
  const std::uint16_t Column = FBookmarkColumns[static_cast<std::size_t>(Index)];
  std::int32_t Line = 0;
  if (Column == 0 || !BookmarkLine(Index, &Line)) return;
  const TLinePos Hit = LineByIndex(Line);
  // At most the last character of the line, or of the wrapped paragraph it begins.
  std::int32_t Last = Hit.Node->VisibleLen();
  for (const TLineNode* Piece = Hit.Node;
       Piece->Next && !Piece->EndsWithCR() && (Piece->Next->GutterIcons & giWrapContinuation);
       Piece = Piece->Next)
    Last += Piece->Next->VisibleLen();
  const std::int32_t Pos = Hit.Start + std::min<std::int32_t>(Column - 1, Last);
  SetSelection(Pos, Pos);
}

} // namespace orvik
