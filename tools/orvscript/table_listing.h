// A readable listing of a highlighter's compiled tables, for `orvscript dump`.
#pragma once

#include <ostream>

namespace orvik {
class TOrvikParser;
}

namespace orvscript {

// Lists the settings, words, handlers, token tables, token value information, styles,
// style map, context states and the keys that differ from the default key map.
void ListTables(const orvik::TOrvikParser& Parser, std::ostream& Out);

} // namespace orvscript
