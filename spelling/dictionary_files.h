// The dictionaries installed: an affix file and a word file per language, and the one a locale
// chooses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvik {

struct TDictionaryFiles {
  // The files' common name: "en_US", "de_DE".
  std::string Language;
  std::string AffixFile;
  std::string WordFile;
};

// The folders dictionaries are looked for in: those of DICPATH (separated by ':'), then the
// user's and the system's.
std::vector<std::string> DictionaryFolders();
// Every LANGUAGE.aff with a LANGUAGE.dic beside it in Folders, sorted by language; where two
// folders hold one language, the earlier folder's.
std::vector<TDictionaryFiles> FindDictionaries(const std::vector<std::string>& Folders);
// The dictionary of Locale ("de_DE.UTF-8", "de-DE" or "de"): its language and country, else
// its language, else en_US; null when none of these is there.
const TDictionaryFiles* ChooseDictionary(const std::vector<TDictionaryFiles>& Dictionaries,
                                         std::string_view Locale);

} // namespace orvik
