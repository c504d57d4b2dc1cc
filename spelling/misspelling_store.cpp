// The marks of misspelled words and the stretches to check, moved by the edits.
#include "spelling/misspelling_store.h"

#include <algorithm>

namespace orvik {

namespace {

std::int32_t EndOf(const TWordSpan& Mark) {
  return Mark.Start + Mark.Length;
}

// The first mark that ends after Pos.
std::vector<TWordSpan>::const_iterator FirstEndingAfter(const std::vector<TWordSpan>& Marks,
                                                        std::int32_t Pos) {
  // The binary search needs marks that are in order and do not overlap, so that their ends ascend
  // as their starts do.
  return std::partition_point(Marks.begin(), Marks.end(),
                              [Pos](const TWordSpan& Mark) { return EndOf(Mark) <= Pos; });
}

} // namespace

void TMisspellingStore::Reset(std::int32_t TextLength) {
  FMarks.clear();
  FDue.clear();
  // An empty text still gets the stretch [0, 1), since MarkDue never stores an empty one.
  MarkDue(0, TextLength);
}

void TMisspellingStore::Inserted(std::int32_t Pos, std::int32_t Length) {
  if (Length <= 0) return;
  // Only an insertion strictly inside a mark removes it. The mark [5, 8) goes for Pos 6, moves for
  // Pos 5 and stays in place for Pos 8.
  std::erase_if(FMarks,
                [Pos](const TWordSpan& Mark) { return Mark.Start < Pos && Pos < EndOf(Mark); });
  for (TWordSpan& Mark : FMarks)
    if (Mark.Start >= Pos) Mark.Start += Length;
  // A stretch around Pos grows: [2, 6) with 3 characters inserted at 4 becomes [2, 9). One that
  // ends at Pos takes in the new characters too.
  for (TTextRange& Due : FDue) {
    if (Due.From >= Pos) Due.From += Length;
    if (Due.To >= Pos) Due.To += Length;
  }
  MarkDue(Pos, Pos + Length);
}

void TMisspellingStore::Deleted(std::int32_t Start, std::int32_t End) {
  if (End <= Start) return;
  const std::int32_t Length = End - Start;
  // Marks that merely touch the deletion stay: [0, 3) survives the deletion of [3, 5).
  std::erase_if(FMarks, [Start, End](const TWordSpan& Mark) {
    return Mark.Start < End && Start < EndOf(Mark);
  });
  for (TWordSpan& Mark : FMarks)
    if (Mark.Start >= End) Mark.Start -= Length;
  // Offsets inside the deletion fall onto its start. Deleting [4, 8) takes 2 to 2, 6 to 4 and 10
  // to 6, so the stretch [5, 7) shrinks to [4, 4) and is dropped below.
  const auto Moved = [Start, End, Length](std::int32_t Pos) {
    return Pos >= End ? Pos - Length : std::min(Pos, Start);
  };
  for (TTextRange& Due : FDue) {
    Due.From = Moved(Due.From);
    Due.To = Moved(Due.To);
  }
  std::erase_if(FDue, [](const TTextRange& Due) { return Due.To <= Due.From; });
  // The deletion may have joined two words, so the place where the text closed up is due as
  // [Start, Start + 1).
  MarkDue(Start, Start);
}

void TMisspellingStore::MarkDue(std::int32_t From, std::int32_t To) {
  // At least one character is due, which keeps FDue free of empty stretches that the searches
  // would pass over.
  To = std::max(To, From + 1);
  // The stretches that touch [From, To) join it.
  auto First = std::partition_point(FDue.begin(), FDue.end(),
                                    [From](const TTextRange& Due) { return Due.To < From; });
  auto Last = First;
  // Touching counts as well as overlapping: with [2, 5) and [9, 12) due, adding [5, 9) leaves the
  // single stretch [2, 12).
  while (Last != FDue.end() && Last->From <= To) {
    From = std::min(From, Last->From);
    To = std::max(To, Last->To);
    ++Last;
  }
  First = FDue.erase(First, Last);
  FDue.insert(First, {From, To});
}

// Due is written only when the result is true.
bool TMisspellingStore::FirstDueIn(std::int32_t From, std::int32_t To, TTextRange& Due) const {
  const auto It = std::partition_point(FDue.begin(), FDue.end(),
                                       [From](const TTextRange& D) { return D.To <= From; });
  if (It == FDue.end() || It->From >= To) return false;
  Due = {std::max(It->From, From), std::min(It->To, To)};
  return true;
}

bool TMisspellingStore::NextDue(std::int32_t From, TTextRange& Due) const {
  if (FDue.empty()) return false;
  const auto It = std::partition_point(FDue.begin(), FDue.end(),
                                       [From](const TTextRange& D) { return D.To <= From; });
  // Past the last stretch the search wraps round to the first. The stretch is given uncut, so it
  // may begin before From.
  Due = It != FDue.end() ? *It : FDue.front();
  return true;
}

// Found goes in without sorting, so its marks must start inside [From, To) for FMarks to stay in
// order. The marks it replaces are those that start there; one that starts earlier and reaches in
// is kept.
void TMisspellingStore::Checked(std::int32_t From, std::int32_t To,
                                std::span<const TWordSpan> Found) {
  const auto First = std::partition_point(
      FMarks.begin(), FMarks.end(), [From](const TWordSpan& Mark) { return Mark.Start < From; });
  const auto Last = std::partition_point(First, FMarks.end(),
                                         [To](const TWordSpan& Mark) { return Mark.Start < To; });
  FMarks.insert(FMarks.erase(First, Last), Found.begin(), Found.end());
  // What is due in [From, To) no longer is; a stretch reaching over either end keeps that part.
  std::vector<TTextRange> Kept;
  for (const TTextRange& Due : FDue) {
    if (Due.To <= From || Due.From >= To) {
      Kept.push_back(Due);
      continue;
    }
    // Both ends can remain: checking [5, 10) of the stretch [0, 20) leaves [0, 5) and [10, 20).
    if (Due.From < From) Kept.push_back({Due.From, From});
    if (Due.To > To) Kept.push_back({To, Due.To});
  }
  FDue.swap(Kept);
}

// The span looks into FMarks, so the next change to the marks ends its use.
std::span<const TWordSpan> TMisspellingStore::MarksIn(std::int32_t From, std::int32_t To) const {
  const auto First = FirstEndingAfter(FMarks, From);
  const auto Last = std::partition_point(First, FMarks.end(),
                                         [To](const TWordSpan& Mark) { return Mark.Start < To; });
  return {First, Last};
}

const TWordSpan* TMisspellingStore::MarkAt(std::int32_t Pos) const {
  // Searching from Pos - 1 lets a mark's end count as inside: [3, 7) is found for 7 but not for 8.
  // Where two marks touch at Pos, the earlier one is returned.
  const auto It = FirstEndingAfter(FMarks, Pos - 1);
  if (It == FMarks.end() || It->Start > Pos) return nullptr;
  return &*It;
}

const TWordSpan* TMisspellingStore::MarkFrom(std::int32_t Pos) const {
  const auto It = std::partition_point(FMarks.begin(), FMarks.end(),
                                       [Pos](const TWordSpan& Mark) { return Mark.Start < Pos; });
  return It == FMarks.end() ? nullptr : &*It;
}

} // namespace orvik
