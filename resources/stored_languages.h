// The library of languages beyond the window's form: each one's stored tables, compiled at
// build time from demo/languages/ and built into the programs, unpacked only when used.
#pragma once

#include <span>
#include <string_view>

namespace orvik {

struct TStoredLanguage {
  // What the command line calls it: the script's file name without ".orv".
  std::string_view Name;
  // What the language calls itself (its script's name setting), for menus.
  std::string_view Title;
  // The "Parser" data of its highlighter, as orvscript compile writes it.
  std::string_view Tables;
};

// Sorted by name; empty in the bootstrap tool that compiles them.
std::span<const TStoredLanguage> StoredLanguages();

// The language called Name, or null.
const TStoredLanguage* FindStoredLanguage(std::string_view Name);

} // namespace orvik
