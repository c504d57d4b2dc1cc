// The list of built-in languages that orvscript languages and highlight --lang list print.
#pragma once

#include <ostream>

namespace orvscript {

// One line per language: its name, the file names and extensions and the first lines that
// choose it.
void ListLanguages(std::ostream& Out);

} // namespace orvscript
