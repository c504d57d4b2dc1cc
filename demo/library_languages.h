// The library's languages in the window: the editor's sixth highlighter slot shows whichever
// one a page is in, each language's highlighter unpacked the first time a page uses it.
#pragma once

#include "highlighter/orvik_parser.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

namespace orvik::demo {

// A page's language is a highlighter slot of the form (1 to 5) or, from this number on, a
// language of the library (resources/stored_languages.h) in the order of its list.
constexpr std::int32_t LibrarySlot = 6;
constexpr std::int32_t FirstLibraryLanguage = 7;

// The language number of the library's language Name, or 0 when it has none of that name.
std::int32_t LibraryLanguageNumber(std::string_view Name);

class TLibraryHighlighters {
public:
  // The highlighter of library language Number, loaded on the first call, with the window's
  // registry key for its settings; null for a number the library has no language for.
  TOrvikParser* Get(std::int32_t Number);

private:
  std::map<std::int32_t, std::unique_ptr<TOrvikParser>> FLoaded;
};

} // namespace orvik::demo
