// orvscript dump SCRIPT or TABLES: compiles a script or loads stored tables and lists them.
#include "highlighter/orvik_parser.h"
#include "tools/orvscript/arguments.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/table_listing.h"
#include "tools/orvscript/tables_file.h"

#include <iostream>

namespace orvscript {

namespace {
int Dump(const CommandArgs& Args) {
  const TArguments Given(Args, {});
  if (Given.Rest().size() != 1) throw UsageError{"expects one SCRIPT or TABLES"};
  orvik::TOrvikParser Parser(nullptr);
  LoadScriptOrTablesFile(Parser, Given.Rest().front());
  ListTables(Parser, std::cout);
  return ExitOk;
}

const bool Registered =
    RegisterCommand({"dump", "SCRIPT|TABLES", Dump,
                     "Lists the compiled tables of SCRIPT or stored TABLES (- standard input).\n"});
} // namespace

} // namespace orvscript
