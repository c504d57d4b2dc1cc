// The text form of a tab stop table: 1-based columns separated by blanks or ";".
#pragma once

#include "language/language_settings.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvik {

// Tab columns, 0-based in ascending order; the unused entries are -1.
using TTabColumns = std::array<std::int32_t, TabColumnCount>;

// The 0-based columns of Text. Raises TOrvikException with the tab stop messages on bad input;
// a column beyond 2^30 is taken as 2^30.
TTabColumns ParseTabColumns(std::string_view Text);
// The 1-based columns separated by single blanks; empty without columns.
std::string FormatTabColumns(const TTabColumns& Columns);

} // namespace orvik
