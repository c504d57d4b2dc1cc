// The text form of a tab stop table: 1-based columns separated by blanks or ";".
#pragma once

#include "highlighter/language_settings.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvik {

// The 0-based columns of Text, the unused entries -1. Raises TOrvikException with the
// editor's tab stop messages on bad input.
std::array<std::int32_t, TabColumnCount> ParseTabColumns(std::string_view Text);
// The text form of Columns up to the first unused entry: 1-based columns separated by single
// blanks, empty when there are none.
std::string TabColumnsText(const std::array<std::int32_t, TabColumnCount>& Columns);

} // namespace orvik
