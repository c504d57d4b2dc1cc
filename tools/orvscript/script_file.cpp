// Compiling a script file named on the command line.
#include "tools/orvscript/script_file.h"

#include "highlighter/orvik_parser.h"
#include "lexer/script_file.h"
#include "tools/orvscript/input_text.h"

namespace orvscript {

void CompileScriptFile(orvik::TOrvikParser& Parser, const std::string& FileName) {
  if (IsStandardStream(FileName)) {
    const std::unique_ptr<orvik::TMemoryStream> Script = ReadStandardInput();
    orvik::CheckScriptText("standard input", *Script);
    Parser.CompileStream(*Script);
    return;
  }
  // The component passes over a missing file in silence; the tool reports it.
  RequireReadable(FileName);
  Parser.SetScript(FileName);
  Parser.CompileScript();
}

} // namespace orvscript
