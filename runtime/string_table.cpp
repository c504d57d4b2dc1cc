// The string table: message texts by id.
#include "runtime/string_table.h"

#include <array>

namespace orvik {

namespace {

// Builds a constant table of ids and texts from the shared include, proves at compile time that it
// has no gaps, and finds a text by plain indexing.
struct Entry {
  int Id;
  const char* Text;
};

constexpr Entry Entries[] = {
#define ORVIK_STRING(Name, Id, Text) {Id, Text},
#include "resources/string_table.inc"
#undef ORVIK_STRING
};

static_assert(std::size(Entries) == LastStringId - FirstStringId + 1,
              "the string table holds every id from its first to its last once");

constexpr bool IdsInOrder() {
  for (std::size_t I = 0; I < std::size(Entries); ++I)
    if (Entries[I].Id != FirstStringId + static_cast<int>(I)) return false;
  return true;
}
static_assert(IdsInOrder(), "string table ids run from 4096 upwards without gaps");

const std::array<std::string, std::size(Entries)>& Texts() {
  // Built once, on the first call, and kept until the program exits, which lets LoadStr return
  // references.
  static const auto Table = [] {
    std::array<std::string, std::size(Entries)> T;
    for (std::size_t I = 0; I < std::size(Entries); ++I) T[I] = Entries[I].Text;
    return T;
  }();
  return Table;
}

} // namespace

const std::string& LoadStr(int Id) {
  static const std::string Empty;
  if (Id < FirstStringId || Id > LastStringId) return Empty;
  // The order check above makes the id an offset: 4098 gives entry 2.
  return Texts()[static_cast<std::size_t>(Id - FirstStringId)];
}

std::string FmtLoadStr(int Id, std::initializer_list<FormatArg> Args) {
  return Format(LoadStr(Id), Args);
}

} // namespace orvik
