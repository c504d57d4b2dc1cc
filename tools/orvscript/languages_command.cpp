// orvscript languages: the built-in languages with the file names and first lines that choose
// them.
#include "tools/orvscript/languages_command.h"

#include "language/file_languages.h"
#include "tools/orvscript/arguments.h"
#include "tools/orvscript/command.h"

#include <algorithm>
#include <iostream>

namespace orvscript {

namespace {

using namespace orvik;

// Writes each entry of List, separated by Separator, as Prefix + entry.
void WriteEntries(std::ostream& Out, std::string_view List, char Separator, std::string_view Prefix,
                  std::string_view Between) {
  bool First = true;
  while (!List.empty()) {
    // The last entry has no separator after it: find gives npos, which min turns into the rest's
    // length.
    const std::size_t End = std::min(List.find(Separator), List.size());
    // Two separators in a row make an empty entry, which prints neither Prefix nor Between.
    if (End > 0) {
      Out << (First ? "" : Between) << Prefix << List.substr(0, End);
      First = false;
    }
    // remove_prefix must not go past the end. From "cpp h" the first round removes 4 characters,
    // and the second removes 1, not 2.
    List.remove_prefix(std::min(End + 1, List.size()));
  }
}

int Languages(const CommandArgs& Args) {
  if (!TArguments(Args, {}).Rest().empty()) throw UsageError{"expects no arguments"};
  ListLanguages(std::cout);
  return ExitOk;
}

const bool Registered = RegisterCommand(
    {"languages", "", Languages,
     "Lists the built-in languages, one a line: the name --lang takes, then the file names,\n"
     "extensions and first lines that choose it.\n"});

} // namespace

void ListLanguages(std::ostream& Out) {
  std::size_t Width = 0;
  for (const TFileLanguage& Language : FileLanguages())
    Width = std::max(Width, Language.Name.size());
  for (const TFileLanguage& Language : FileLanguages()) {
    // Pads the names to one column: with a longest name of 10, a name of 3 gets 9 spaces and the
    // longest gets 2.
    Out << Language.Name << std::string(Width + 2 - Language.Name.size(), ' ');
    WriteEntries(Out, Language.FileNames, ' ', "", " ");
    // WriteEntries separates only the entries of one list, so the gap between the two lists is
    // written here, and only when both have entries.
    if (!Language.FileNames.empty() && !Language.Extensions.empty()) Out << ' ';
    WriteEntries(Out, Language.Extensions, ' ', "*.", " ");
    if (!Language.FirstLines.empty()) {
      Out << "; first line ";
      WriteEntries(Out, Language.FirstLines, '|', "", " | ");
    }
    // Compared by address, so the mark appears only if the list holds the very object
    // PlainTextLanguage returns.
    if (&Language == &PlainTextLanguage()) Out << "; any other file";
    Out << '\n';
  }
}

} // namespace orvscript
