// TMarkList: adding marks in StartPos order and moving, cutting or freeing them with edits.
#include "editor/marks.h"

#include <algorithm>
#include <memory>

namespace orvik {

namespace {
// Both ranges exclude their end, so a mark 5..8 does not overlap 8..10. The second test catches a
// mark that begins inside the range.
bool Overlaps(const TMark& Mark, std::int32_t Start, std::int32_t End) {
  return (Start >= Mark.StartPos && Start < Mark.EndPos) ||
         (Mark.StartPos >= Start && Mark.StartPos < End);
}
} // namespace

// Frees the marks without calling OnFree.
TMarkList::~TMarkList() {
  while (TMark* Mark = FFirst) {
    FFirst = Mark->Next;
    delete Mark;
  }
}

TMark* TMarkList::Add(std::int32_t Start, std::int32_t Length, std::int32_t Tag) {
  auto Mark = std::make_unique<TMark>();
  // Start 10 with Length -3 gives the mark 7..10.
  Mark->StartPos = std::min(Start, Start + Length);
  Mark->EndPos = std::max(Start, Start + Length);
  Mark->Tag = Tag;
  TMark* Added = Mark.release();
  if (!FFirst) {
    FFirst = Added;
    return Added;
  }
  // Stops at the first overlapping mark, or at the last one if none overlaps. With marks at 0..2,
  // 10..12 and 20..22, a new 5..6 lands just before 20..22, so walks cannot rely on strict order.
  TMark* Near = FFirst;
  while (!Overlaps(*Near, Added->StartPos, Added->EndPos) && Near->Next) Near = Near->Next;
  if (Added->StartPos < Near->StartPos)
    LinkBefore(Added, Near);
  else
    LinkAfter(Added, Near);
  return Added;
}

void TMarkList::LinkBefore(TMark* Mark, TMark* Before) {
  Mark->Next = Before;
  Mark->Prev = Before->Prev;
  if (Before->Prev)
    Before->Prev->Next = Mark;
  else
    FFirst = Mark;
  Before->Prev = Mark;
}

void TMarkList::LinkAfter(TMark* Mark, TMark* After) {
  Mark->Prev = After;
  Mark->Next = After->Next;
  if (After->Next) After->Next->Prev = Mark;
  After->Next = Mark;
}

void TMarkList::Unlink(TMark* Mark) {
  if (Mark->Prev)
    Mark->Prev->Next = Mark->Next;
  else
    FFirst = Mark->Next;
  if (Mark->Next) Mark->Next->Prev = Mark->Prev;
  Mark->Prev = Mark->Next = nullptr;
}

// Text inserted at a mark's start pushes it along, while text at its end joins it: two characters
// at 5 turn 5..8 into 7..10, at 8 into 5..10. Only growth calls OnChange, not a plain move.
void TMarkList::Inserted(std::int32_t Pos, std::int32_t Length) {
  for (TMark* Mark = FFirst; Mark; Mark = Mark->Next) {
    if (Mark->StartPos >= Pos) {
      Mark->StartPos += Length;
      Mark->EndPos += Length;
    } else if (Mark->EndPos >= Pos) {
      Mark->EndPos += Length;
      if (OnChange) OnChange(Mark);
    }
  }
}

void TMarkList::Deleted(std::int32_t Start, std::int32_t End) {
  const std::int32_t Removed = End - Start;
  TMark* Mark = FFirst;
  while (Mark) {
    // Saved first, since Unlink clears the mark's links and the mark is then freed.
    TMark* Following = Mark->Next;
    if (Mark->EndPos <= Start) {
      // Wholly before the deleted text: unchanged.
    } else if (Mark->StartPos >= Start && Mark->EndPos <= End) {
      Unlink(Mark);
      // OnFree receives a mark that is already out of the list but still valid; it is deleted when
      // this scope ends.
      std::unique_ptr<TMark> Freed(Mark);
      if (OnFree) OnFree(Mark);
    } else if (Mark->StartPos >= End) {
      Mark->StartPos -= Removed;
      Mark->EndPos -= Removed;
    } else {
      // Partly deleted: the part outside the deleted text closes up.
      Mark->EndPos = Mark->EndPos > End ? Mark->EndPos - Removed : Start;
      // For a mark 5..10, deleting 3..7 leaves 3..6, and deleting 8..12 leaves 5..8.
      Mark->StartPos = std::min(Mark->StartPos, Start);
      if (OnChange) OnChange(Mark);
    }
    Mark = Following;
  }
}

} // namespace orvik
