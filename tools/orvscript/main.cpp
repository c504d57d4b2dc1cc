// orvscript: the command-line tool over the script compiler, stored tables and compressor.
#include "runtime/exceptions.h"
#include "runtime/system_files.h"
#include "tools/orvscript/arguments.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/standard_output.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace orvscript {

namespace {
// Keeps the registry of subcommands, runs the one named by the first argument and turns its
// outcome into the exit status. The commands enter the registry while file-level constants are
// initialised, and Run looks them up by name afterwards. A UsageError becomes status 2, other
// caught exceptions become 1, and otherwise the command's own result stands. Last of all, main
// checks standard output, and a failure there overrides any of these.
std::vector<Command>& Registry() {
  // Constructed on the first call, so a command can register whichever file's constants are
  // initialised first. A namespace-level vector might not exist yet at that point.
  static std::vector<Command> List;
  return List;
}

void PrintUsage(std::ostream& Out) {
  Out << "usage: orvscript --version|-V\n"
         "       orvscript --help|-h\n"
         "       orvscript COMMAND --help|-h\n";
  auto List = Commands();
  std::sort(List.begin(), List.end(),
            [](const Command& A, const Command& B) { return std::string(A.Name) < B.Name; });
  for (const Command& C : List) Out << "       orvscript " << C.Name << ' ' << C.Synopsis << '\n';
  Out << "exit status: 0 success; 1 an error (a bad script, damaged data, a file that cannot\n"
         "             be read or written); 2 a usage error\n"
         "             find and replace: 0 a match, 1 none, 2 an error\n";
}

// A message as a terminal or a file shows it: the CRs that separate the lines of a compiler
// report, and any other line break, become the platform's line ends.
std::string TerminalLines(std::string Message) {
  std::string Lines;
  Lines.reserve(Message.size());
  for (std::size_t I = 0; I < Message.size(); ++I) {
    const char C = Message[I];
    if (C != '\r' && C != '\n') {
      Lines += C;
      continue;
    }
    // CR, LF, CR LF and LF CR each end one line.
    Lines += '\n';
    if (I + 1 < Message.size() && Message[I + 1] == (C == '\r' ? '\n' : '\r')) ++I;
  }
  while (!Lines.empty() && Lines.back() == '\n') Lines.pop_back();
  return Lines;
}

void PrintCommandUsage(std::ostream& Out, const Command& C) {
  Out << "usage: orvscript " << C.Name << (*C.Synopsis ? " " : "") << C.Synopsis << '\n' << C.Help;
}

const Command* FindCommand(const std::string& Name) {
  const auto& List = Commands();
  auto It =
      std::find_if(List.begin(), List.end(), [&](const Command& C) { return Name == C.Name; });
  return It == List.end() ? nullptr : &*It;
}

// Runs the command argv names; Chosen is left pointing at it.
int Run(int argc, char** argv, const Command*& Chosen) {
  if (argc < 2) {
    PrintUsage(std::cerr);
    return ExitUsage;
  }
  std::string Name = argv[1];
  if (Name == "--version" || Name == "-V") {
    std::cout << "orvscript " << ORVIK_VERSION << '\n';
    return ExitOk;
  }
  if (Name == "--help" || Name == "-h") {
    PrintUsage(std::cout);
    return ExitOk;
  }
  Chosen = FindCommand(Name);
  if (!Chosen) {
    std::cerr << "orvscript: unknown command '" << Name << "'\n";
    PrintUsage(std::cerr);
    return ExitUsage;
  }
  const CommandArgs Args(argv + 2, argv + argc);
  if (AsksForHelp(Args)) {
    PrintCommandUsage(std::cout, *Chosen);
    return ExitOk;
  }
  const std::string Prefix = "orvscript " + std::string(Chosen->Name) + ": ";
  try {
    return Chosen->Run(Args);
  } catch (const UsageError& E) {
    std::cerr << Prefix << E.Message << '\n';
    PrintCommandUsage(std::cerr, *Chosen);
    return ExitUsage;
  } catch (const orvik::Exception& E) {
    std::cerr << Prefix << TerminalLines(E.Message()) << '\n';
  } catch (const std::exception& E) {
    std::cerr << Prefix << TerminalLines(E.what()) << '\n';
  }
  return Chosen->ErrorStatus;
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
  orvik::UseBinaryStandardStreams();
  std::vector<std::string> Arguments = orvik::CommandLineArguments(argc, argv);
  std::vector<char*> Values;
  for (std::string& Argument : Arguments) Values.push_back(Argument.data());
  Values.push_back(nullptr);
  TStandardOutput Out;
  const Command* Chosen = nullptr;
  const int Status = Run(argc, Values.data(), Chosen);
  // Everything written to standard output must have arrived, or the run failed.
  if (const int Cause = Out.Finish()) {
    std::cerr << "orvscript: cannot write standard output: " << std::strerror(Cause) << '\n';
    return Chosen ? std::max(Chosen->ErrorStatus, Status) : ExitError;
  }
  return Status;
}
