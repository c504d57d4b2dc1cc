// The symbols every ORVScript may use without defining them.
#pragma once

#include <string>
#include <vector>

namespace orvik {

struct TPredefinedSymbol {
  std::string Name;
  // The replacement text; numbers as decimal text.
  std::string Text;
};

// In the order the script lexer defines them.
const std::vector<TPredefinedSymbol>& PredefinedSymbols();

} // namespace orvik
