// The control's text as other programs on this platform take it.
#pragma once

#include <QString>
#include <string_view>

namespace orvik {

// Text is 8-bit Windows-1252 with lines ending in CR LF; it goes out in Unicode with the
// platform's own line end.
QString PlatformText(std::string_view Text);

} // namespace orvik
