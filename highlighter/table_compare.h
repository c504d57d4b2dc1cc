// Comparing the compiled tables of two highlighters.
#pragma once

namespace orvik {

class TOrvikParser;

// True when every table of A equals the same table of B: settings, font, context states,
// words, handlers, token tables, token value information, styles and keys.
bool SameTables(const TOrvikParser& A, const TOrvikParser& B);

} // namespace orvik
