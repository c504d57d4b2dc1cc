// orvscript: the command-line tool over the script compiler, stored tables and compressor.
#include "runtime/exceptions.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/standard_output.h"

#include <algorithm>
#include <cstring>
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
  Out << "exit status: 0 success; 1 an error (a bad script, damaged data, a file that cannot\n"
         "             be read or written); 2 a usage error\n"
         "             find and replace: 0 a match, 1 none, 2 an error\n";
}

int Run(int argc, char** argv) {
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
  TStandardOutput Out;
  const int Status = Run(argc, argv);
  // Everything written to standard output must have arrived, or the run failed.
  if (const int Cause = Out.Finish()) {
    std::cerr << "orvscript: cannot write standard output: " << std::strerror(Cause) << '\n';
    return ExitError;
  }
  return Status;
}
