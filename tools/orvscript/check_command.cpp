// orvscript check SCRIPT: compiles a script and names its language, or prints the error report.
#include "highlighter/orvik_parser.h"
#include "tools/orvscript/arguments.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/script_file.h"

#include <iostream>

namespace orvscript {

namespace {
int Check(const CommandArgs& Args) {
  const TArguments Given(Args, {});
  if (Given.Rest().size() != 1) throw UsageError{"expects one SCRIPT"};
  orvik::TOrvikParser Parser(nullptr);
  CompileScriptFile(Parser, Given.Rest().front());
  std::cout << "OK: " << Parser.Settings().Name.Get() << '\n';
  return ExitOk;
}

const bool Registered = RegisterCommand(
    {"check", "SCRIPT", Check,
     "Compiles SCRIPT (- standard input) and prints OK: and its language's name, or the\n"
     "compiler's error report.\n"});
} // namespace

} // namespace orvscript
