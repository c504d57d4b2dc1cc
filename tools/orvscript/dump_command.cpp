// orvscript dump SCRIPT: compiles a script and lists its tables.
#include "highlighter/orvik_parser.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/script_file.h"
#include "tools/orvscript/table_listing.h"

#include <iostream>

namespace orvscript {

namespace {
int Dump(const CommandArgs& Args) {
  if (Args.size() != 1) throw UsageError{"expects one SCRIPT"};
  orvik::TOrvikParser Parser(nullptr);
  CompileScriptFile(Parser, Args[0]);
  ListTables(Parser, std::cout);
  return ExitOk;
}

const bool Registered = RegisterCommand({"dump", "SCRIPT", Dump});
} // namespace

} // namespace orvscript
