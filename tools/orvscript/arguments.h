// TArguments: a command's arguments read as its options and the rest, the same way for all.
#pragma once

#include "tools/orvscript/command.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvscript {

struct TOptionSpec {
  std::string_view Name; // "--lang", "-o"
  bool TakesValue = false;
};

// Options may come anywhere among the other arguments; one that takes a value has it in the
// next argument or after "=" ("--lang=html"); "--" ends the options; "-" is an argument
// (standard input or output). An option not in the list, or one without its value, is a
// usage error.
class TArguments {
public:
  TArguments(const CommandArgs& Args, std::initializer_list<TOptionSpec> Options);

  bool Has(std::string_view Name) const;
  // The value of the last Name given, if any.
  std::optional<std::string> Value(std::string_view Name) const;
  // The options as given, in order.
  const std::vector<std::pair<std::string, std::string>>& Options() const { return FOptions; }
  const std::vector<std::string>& Rest() const { return FRest; }

private:
  std::vector<std::pair<std::string, std::string>> FOptions;
  std::vector<std::string> FRest;
};

// Whether Args ask for help before their "--": "--help" or "-h".
bool AsksForHelp(const CommandArgs& Args);

} // namespace orvscript
