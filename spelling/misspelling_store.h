// TMisspellingStore: the misspelled words of a text and the stretches still to be checked,
// both carried through the edits.
#pragma once

#include "spelling/word_scanner.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orvik {

// A stretch of text offsets [From, To).
struct TTextRange {
  std::int32_t From = 0;
  std::int32_t To = 0;

  bool operator==(const TTextRange&) const = default;
};

class TMisspellingStore {
public:
  // No marks; all of a text of TextLength characters is to be checked.
  void Reset(std::int32_t TextLength);
  // Length characters were inserted at Pos: the marks and stretches after it move, a mark
  // the insertion falls into goes, and the inserted characters are to be checked.
  void Inserted(std::int32_t Pos, std::int32_t Length);
  // The characters [Start, End) were deleted: marks in them go, the ones after move back, and
  // the place of the deletion is to be checked.
  void Deleted(std::int32_t Start, std::int32_t End);
  // [From, To) is to be checked again (an empty stretch: the line it lies in).
  void MarkDue(std::int32_t From, std::int32_t To);

  bool AnyDue() const { return !FDue.empty(); }
  // The first stretch to be checked that reaches into [From, To), cut to it.
  bool FirstDueIn(std::int32_t From, std::int32_t To, TTextRange& Due) const;
  // The first stretch to be checked that ends after From, else the first of all.
  bool NextDue(std::int32_t From, TTextRange& Due) const;
  // [From, To) was checked: its marks are now Found (text offsets, in order), and it is no
  // longer due.
  void Checked(std::int32_t From, std::int32_t To, std::span<const TWordSpan> Found);

  const std::vector<TWordSpan>& Marks() const { return FMarks; }
  // The marks that reach into [From, To).
  std::span<const TWordSpan> MarksIn(std::int32_t From, std::int32_t To) const;
  // The mark that holds Pos (its end included), or null.
  const TWordSpan* MarkAt(std::int32_t Pos) const;
  // The first mark that starts at or after Pos, or null.
  const TWordSpan* MarkFrom(std::int32_t Pos) const;

private:
  std::vector<TWordSpan> FMarks;
  // Disjoint and in order, none empty.
  std::vector<TTextRange> FDue;
};

} // namespace orvik
