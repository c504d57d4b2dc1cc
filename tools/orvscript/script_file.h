// Compiling a script file named on the command line through a highlighter's Script property.
#pragma once

#include <string>

namespace orvik {
class TOrvikParser;
}

namespace orvscript {

// Compiles FileName (- standard input) into Parser; a missing or unreadable file raises its
// error.
void CompileScriptFile(orvik::TOrvikParser& Parser, const std::string& FileName);

} // namespace orvscript
