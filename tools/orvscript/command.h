// The subcommand registry of orvscript: each command file registers itself once.
#pragma once

#include <string>
#include <vector>

namespace orvscript {

// Exit statuses of the tool.
constexpr int ExitOk = 0;
constexpr int ExitError = 1;
constexpr int ExitUsage = 2;

// Thrown by a command for a usage error: reported with the usage text, exit status 2.
struct UsageError {
  std::string Message;
};

using CommandArgs = std::vector<std::string>;
using CommandFunction = int (*)(const CommandArgs& Args);

struct Command {
  const char* Name;
  const char* Synopsis; // the arguments, as shown in the usage text
  CommandFunction Run;
  const char* Help = ""; // what COMMAND --help adds to the usage line: the options, one a line
  int ErrorStatus = ExitError; // the status of a failed run
};

// Registers a command; used through a file-level `const bool` in each command's file.
bool RegisterCommand(Command C);
const std::vector<Command>& Commands();

} // namespace orvscript
