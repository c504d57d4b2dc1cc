// The string table: message texts of the control and the compiler by id (4096 to 4307).
#pragma once

#include "runtime/format.h"

#include <initializer_list>
#include <string>

namespace orvik {

constexpr int FirstStringId = 4096;
constexpr int LastStringId = 4307;

// The name of every id of the table (resources/string_table.inc), for example sUnexpectedEof.
enum TStringId : int {
#define ORVIK_STRING(Name, Id, Text) Name = Id,
#include "resources/string_table.inc"
#undef ORVIK_STRING
};

// The text of Id; an id outside the table gives an empty string.
const std::string& LoadStr(int Id);
// The text of Id formatted with Args (see Format).
std::string FmtLoadStr(int Id, std::initializer_list<FormatArg> Args);

} // namespace orvik
