// TArguments: a command's arguments read as its options and the rest, the same way for all.
#include "tools/orvscript/arguments.h"

#include <algorithm>

namespace orvscript {

// Sorts the arguments in one pass of the constructor into two lists, options with their values and
// the rest, each in the order given. The queries then only search the option list. Wrong usage
// throws UsageError from the constructor, so a TArguments that exists holds only options from the
// command's list.
TArguments::TArguments(const CommandArgs& Args, std::initializer_list<TOptionSpec> Options) {
  bool Ended = false;
  for (std::size_t I = 0; I < Args.size(); ++I) {
    const std::string& A = Args[I];
    if (Ended || A.size() < 2 || A[0] != '-') {
      FRest.push_back(A);
      continue;
    }
    if (A == "--") {
      Ended = true;
      continue;
    }
    // Only a "--" option is split: "--lang=html" has Equals 6, so the name is "--lang" and the
    // value starts at 7. Otherwise npos makes substr take the whole argument.
    const std::size_t Equals = A.starts_with("--") ? A.find('=') : std::string::npos;
    const std::string Name = A.substr(0, Equals);
    const auto Spec = std::find_if(Options.begin(), Options.end(),
                                   [&](const TOptionSpec& S) { return S.Name == Name; });
    if (Spec == Options.end()) throw UsageError{"unknown option '" + Name + "'"};
    if (!Spec->TakesValue) {
      if (Equals != std::string::npos) throw UsageError{Name + " takes no value"};
      FOptions.emplace_back(Name, "");
    } else if (Equals != std::string::npos) {
      FOptions.emplace_back(Name, A.substr(Equals + 1));
    } else {
      if (I + 1 == Args.size()) throw UsageError{Name + " expects a value"};
      // Takes the next argument whatever it looks like, even "--", and steps past it.
      FOptions.emplace_back(Name, Args[++I]);
    }
  }
}

bool TArguments::Has(std::string_view Name) const {
  return std::any_of(FOptions.begin(), FOptions.end(),
                     [&](const auto& Option) { return Option.first == Name; });
}

std::optional<std::string> TArguments::Value(std::string_view Name) const {
  // Searched from the back, so the last of a repeated option wins.
  for (auto It = FOptions.rbegin(); It != FOptions.rend(); ++It)
    if (It->first == Name) return It->second;
  return std::nullopt;
}

bool AsksForHelp(const CommandArgs& Args) {
  for (const std::string& A : Args) {
    if (A == "--") return false;
    if (A == "--help" || A == "-h") return true;
  }
  return false;
}

} // namespace orvscript
