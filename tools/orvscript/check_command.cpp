// orvscript check SCRIPT: compiles a script and names its language, or prints the error report.
#include "highlighter/orvik_parser.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/script_file.h"

#include <iostream>

namespace orvscript {

namespace {
int Check(const CommandArgs& Args) {
  if (Args.size() != 1) throw UsageError{"expects one SCRIPT"};
  orvik::TOrvikParser Parser(nullptr);
  CompileScriptFile(Parser, Args[0]);
  std::cout << "OK: " << Parser.Settings().Name.Get() << '\n';
  return ExitOk;
}

const bool Registered = RegisterCommand({"check", "SCRIPT", Check});
} // namespace

} // namespace orvscript
