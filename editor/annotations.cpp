// TOrvik's marks and named positions: adding marks, and carrying them, the misspelled words
// and the first unsure style position through the edits.
#include "editor/orvik.h"

namespace orvik {

TMark* TOrvik::AddMark(std::int32_t Start, std::int32_t Length, std::int32_t Tag) {
  if (!FMarks) {
    FMarks = std::make_unique<TMarkList>();
    FMarks->OnChange = [this](TMark* Mark) {
      if (OnMarkChange) OnMarkChange(this, Mark);
    };
    FMarks->OnFree = [this](TMark* Mark) {
      if (OnMarkFree) OnMarkFree(this, Mark);
    };
  }
  // A range reaching outside the text is cut to it.
  const std::int64_t From = std::clamp<std::int64_t>(
      std::min<std::int64_t>(Start, std::int64_t{Start} + Length), 0, FLineList.TextLength());
  const std::int64_t To = std::clamp<std::int64_t>(
      std::max<std::int64_t>(Start, std::int64_t{Start} + Length), 0, FLineList.TextLength());
  TMark* Mark =
      FMarks->Add(static_cast<std::int32_t>(From), static_cast<std::int32_t>(To - From), Tag);
  FFullRepaint = true;
  Repaint();
  return Mark;
}

void TOrvik::AnnotationsInserted(std::int32_t Pos, std::int32_t Length) {
  FNamedPositions.Inserted(Pos, Length);
  if (FMarks) FMarks->Inserted(Pos, Length);
  if (FSpeller.Checker()) {
    FMisspellings.Inserted(Pos, Length);
    ScheduleSpelling();
  }
  if (FUnsettledFrom != NoUnsettledStyles && FUnsettledFrom > Pos) FUnsettledFrom += Length;
}

void TOrvik::AnnotationsDeleted(std::int32_t Start, std::int32_t End) {
  FNamedPositions.Deleted(Start, End);
  if (FMarks) FMarks->Deleted(Start, End);
  if (FSpeller.Checker()) {
    FMisspellings.Deleted(Start, End);
    ScheduleSpelling();
  }
  if (FUnsettledFrom != NoUnsettledStyles && FUnsettledFrom > Start)
    FUnsettledFrom = FUnsettledFrom >= End ? FUnsettledFrom - (End - Start) : Start;
}

} // namespace orvik
