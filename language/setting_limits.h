// The ranges of a language's settings: the editor, the options dialog and the reading of saved
// settings take the same values.
#pragma once

#include <cstdint>

namespace orvik {

// The word-wrap column is kept in 16 bits.
constexpr std::int32_t MaxWrapColumn = 65535;
constexpr std::int32_t MinIndentStep = 1;
constexpr std::int32_t MaxIndentStep = 19;
constexpr std::int32_t MinTabDefault = 1;
constexpr std::int32_t MaxTabDefault = 32767;
constexpr std::int32_t MinFontSize = 1;
constexpr std::int32_t MaxFontSize = 1638;
// Gutter and right margin, in pixels.
constexpr std::int32_t MaxSettingPixels = 32767;

} // namespace orvik
