// orvscript: the command-line tool over the script compiler, stored tables and compressor.
#include "platform/exceptions.h"
#include "tools/orvscript/command.h"

#include <algorithm>
#include <exception>
#include <iostream>

namespace orvscript {

namespace {
std::vector<Command>& Registry() {
  static std::vector<Command> List;
  return List;
}

void PrintUsage(std::ostream& Out) {
  Out << "usage: orvscript --version\n"
         "       orvscript --help\n";
  auto List = Commands();
  std::sort(List.begin(), List.end(),
            [](const Command& A, const Command& B) { return std::string(A.Name) < B.Name; });
  for (const Command& C : List) Out << "       orvscript " << C.Name << ' ' << C.Synopsis << '\n';
}
} // namespace

bool RegisterCommand(Command C) {
  Registry().push_back(C);
  return true;
}

const std::vector<Command>& Commands() {
  return Registry();
}

} // namespace orvscript

int main(int argc, char** argv) {
  using namespace orvscript;
  if (argc < 2) {
    PrintUsage(std::cerr);
    return ExitUsage;
  }
  std::string Name = argv[1];
  if (Name == "--version") {
    std::cout << "orvscript " << ORVIK_VERSION << '\n';
    return ExitOk;
  }
  if (Name == "--help" || Name == "-h") {
    PrintUsage(std::cout);
    return ExitOk;
  }
  const auto& List = Commands();
  auto It =
      std::find_if(List.begin(), List.end(), [&](const Command& C) { return Name == C.Name; });
  if (It == List.end()) {
    std::cerr << "orvscript: unknown command '" << Name << "'\n";
    PrintUsage(std::cerr);
    return ExitUsage;
  }
  try {
    return It->Run(CommandArgs(argv + 2, argv + argc));
  } catch (const UsageError& E) {
    std::cerr << "orvscript " << It->Name << ": " << E.Message << '\n';
    PrintUsage(std::cerr);
    return ExitUsage;
  } catch (const orvik::Exception& E) {
    std::cerr << E.Message() << '\n';
    return ExitError;
  } catch (const std::exception& E) {
    std::cerr << E.what() << '\n';
    return ExitError;
  }
}
