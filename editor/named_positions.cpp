// TCustomBookmarks: the offset-ordered records and the name index kept in step.
#include "editor/named_positions.h"

#include <algorithm>

namespace orvik {

// Keeps named text offsets in two containers that must hold the same entries: a vector sorted by
// offset, for shifting whatever lies behind an edit, and a map for finding an offset by name.
// FirstAtOrAfter gives the edits and Unlist their starting point in the vector; a change to one
// container has to be repeated in the other.
std::vector<TCustomBookmarks::TNamedPosition>::iterator
TCustomBookmarks::FirstAtOrAfter(std::int32_t Offset) {
  return std::lower_bound(FByOffset.begin(), FByOffset.end(), Offset,
                          [](const TNamedPosition& P, std::int32_t O) { return P.Offset < O; });
}

void TCustomBookmarks::Unlist(std::string_view Name) {
  auto Found = FByName.find(Name);
  if (Found == FByName.end()) return;
  auto It = FirstAtOrAfter(Found->second);
  while (It != FByOffset.end() && !SameText(It->Name, Name)) ++It;
  if (It != FByOffset.end()) FByOffset.erase(It);
  FByName.erase(Found);
}

void TCustomBookmarks::Add(std::string_view Name, std::int32_t Offset) {
  Unlist(Name);
  auto After =
      std::upper_bound(FByOffset.begin(), FByOffset.end(), Offset,
                       [](std::int32_t O, const TNamedPosition& P) { return O < P.Offset; });
  FByOffset.insert(After, {std::string(Name), Offset});
  FByName.emplace(std::string(Name), Offset);
}

void TCustomBookmarks::Remove(std::string_view Name) {
  Unlist(Name);
}

std::optional<std::int32_t> TCustomBookmarks::Position(std::string_view Name) const {
  auto Found = FByName.find(Name);
  if (Found == FByName.end()) return std::nullopt;
  return Found->second;
}

void TCustomBookmarks::Clear() {
  FByOffset.clear();
  FByName.clear();
}

void TCustomBookmarks::Inserted(std::int32_t Pos, std::int32_t Length) {
  for (auto It = FirstAtOrAfter(Pos); It != FByOffset.end(); ++It) {
    It->Offset += Length;
    FByName.find(It->Name)->second = It->Offset;
  }
}

// Deleting 5 to 8 drops positions 5, 6 and 7 and moves 8 to 5. The map entries go first, since
// their names are read from the records erased next.
void TCustomBookmarks::Deleted(std::int32_t Start, std::int32_t End) {
  auto From = FirstAtOrAfter(Start);
  auto To = FirstAtOrAfter(End);
  for (auto It = From; It != To; ++It) FByName.erase(It->Name);
  auto Later = FByOffset.erase(From, To);
  for (auto It = Later; It != FByOffset.end(); ++It) {
    It->Offset -= End - Start;
    FByName.find(It->Name)->second = It->Offset;
  }
}

} // namespace orvik
