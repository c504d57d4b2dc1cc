// The control's text as other programs on this platform take it.
#pragma once

#include "runtime/text_file_format.h"

#include <QString>
#include <string_view>

namespace orvik {

// Text is in CodePage (8-bit Windows-1252, or UTF-8) with lines ending in CR LF; it goes out
// in Unicode with the platform's own line end.
QString PlatformText(std::string_view Text, TTextEncoding CodePage);

} // namespace orvik
