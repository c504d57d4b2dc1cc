// Compiling a script file named on the command line.
#include "tools/orvscript/script_file.h"

#include "highlighter/orvik_parser.h"
#include "runtime/exceptions.h"
#include "runtime/string_table.h"
#include "runtime/sysutils.h"

namespace orvscript {

void CompileScriptFile(orvik::TOrvikParser& Parser, const std::string& FileName) {
  // The component passes over a missing file in silence; the tool reports it.
  if (!orvik::FileExists(FileName))
    throw orvik::EFOpenError(orvik::FmtLoadStr(orvik::sCannotOpenForReading, {FileName}));
  Parser.SetScript(FileName);
  Parser.CompileScript();
}

} // namespace orvscript
