// Dictionaries found in their folders and chosen by locale.
#include "spelling/dictionary_files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace orvik {

// The order is a ranking: FindDictionaries keeps the first dictionary it meets for a language, so
// DICPATH goes before the home folder and that before the system's. Whether a folder exists is not
// tested here.
std::vector<std::string> DictionaryFolders() {
  std::vector<std::string> Folders;
  if (const char* Path = std::getenv("DICPATH")) {
    const std::string_view List(Path);
    // Empty pieces are skipped: "/a::/b" gives "/a" from [0, 2), nothing at 3 and "/b" from [4,
    // 6); Start is then 7, past the size of 6, and the loop ends.
    for (std::size_t Start = 0; Start <= List.size();) {
      std::size_t End = List.find(':', Start);
      if (End == std::string_view::npos) End = List.size();
      if (End > Start) Folders.emplace_back(List.substr(Start, End - Start));
      Start = End + 1;
    }
  }
  if (const char* Home = std::getenv("HOME"); Home && *Home)
    Folders.push_back(std::string(Home) + "/.local/share/hunspell");
  Folders.emplace_back("/usr/share/hunspell");
  Folders.emplace_back("/usr/share/myspell/dicts");
  return Folders;
}

std::vector<TDictionaryFiles> FindDictionaries(const std::vector<std::string>& Folders) {
  std::vector<TDictionaryFiles> Found;
  for (const std::string& Folder : Folders) {
    std::error_code Error;
    // With Error passed, a folder that cannot be opened gives an empty iteration instead of an
    // exception, so missing folders are passed over.
    for (const auto& Entry : std::filesystem::directory_iterator(Folder, Error)) {
      const std::filesystem::path& Affix = Entry.path();
      if (Affix.extension() != ".aff") continue;
      std::filesystem::path Words = Affix;
      Words.replace_extension(".dic");
      std::error_code Missing;
      if (!std::filesystem::is_regular_file(Words, Missing)) continue;
      const std::string Language = Affix.stem().string();
      const bool Known = std::any_of(Found.begin(), Found.end(), [&](const TDictionaryFiles& D) {
        return D.Language == Language;
      });
      if (!Known) Found.push_back({Language, Affix.string(), Words.string()});
    }
  }
  std::sort(Found.begin(), Found.end(), [](const TDictionaryFiles& A, const TDictionaryFiles& B) {
    return A.Language < B.Language;
  });
  return Found;
}

// The result points into Dictionaries and holds only as long as that vector is neither changed nor
// destroyed.
const TDictionaryFiles* ChooseDictionary(const std::vector<TDictionaryFiles>& Dictionaries,
                                         std::string_view Locale) {
  // Cuts the character set and modifier off, then unifies the separator: "de-DE.UTF-8" becomes
  // "de_DE".
  std::string Name(Locale.substr(0, Locale.find_first_of(".@")));
  std::replace(Name.begin(), Name.end(), '-', '_');
  const auto Named = [&](std::string_view Language) -> const TDictionaryFiles* {
    for (const TDictionaryFiles& D : Dictionaries)
      if (D.Language == Language) return &D;
    return nullptr;
  };
  // "C" and "POSIX" name no language, so they go straight to en_US, as an empty locale does.
  if (!Name.empty() && Name != "C" && Name != "POSIX") {
    if (const TDictionaryFiles* Exact = Named(Name)) return Exact;
    const std::string Language = Name.substr(0, Name.find('_'));
    if (const TDictionaryFiles* Same = Named(Language)) return Same;
    // Another country's dictionary is better than another language's: for "de_AT" with only
    // "de_CH" and "de_DE" there, the first in the vector's order is taken. The underscore keeps a
    // longer language code from matching.
    for (const TDictionaryFiles& D : Dictionaries)
      if (D.Language.starts_with(Language + "_")) return &D;
  }
  return Named("en_US");
}

} // namespace orvik
