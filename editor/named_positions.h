// TCustomBookmarks: text offsets stored under names, moved and dropped by edits.
#pragma once

#include "runtime/strings.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

class TCustomBookmarks {
public:
  // Stores Offset under Name; a name already stored moves to Offset. Names compare
  // without regard to the case of A..Z.
  void Add(std::string_view Name, std::int32_t Offset);
  void Remove(std::string_view Name);
  std::optional<std::int32_t> Position(std::string_view Name) const;
  int Count() const { return static_cast<int>(FByOffset.size()); }
  void Clear();

  // Length characters were inserted at Pos: positions at or after it move.
  void Inserted(std::int32_t Pos, std::int32_t Length);
  // The text from Start up to End was deleted: positions inside go, later ones move back.
  void Deleted(std::int32_t Start, std::int32_t End);

private:
  struct TNamedPosition {
    std::string Name;
    std::int32_t Offset;
  };
  struct TTextLess {
    using is_transparent = void;
    bool operator()(std::string_view A, std::string_view B) const { return CompareText(A, B) < 0; }
  };
  std::vector<TNamedPosition>::iterator FirstAtOrAfter(std::int32_t Offset);
  void Unlist(std::string_view Name);

  // In order of offset, equal offsets in the order they were stored.
  std::vector<TNamedPosition> FByOffset;
  std::map<std::string, std::int32_t, TTextLess> FByName;
};

} // namespace orvik
