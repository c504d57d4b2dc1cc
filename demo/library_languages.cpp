// The library's languages in the window.
#include "demo/library_languages.h"

#include "language/file_languages.h"
#include "resources/stored_languages.h"
#include "runtime/streams.h"

namespace orvik::demo {

// Numbers the library's languages by their position in StoredLanguages() and builds a highlighter
// when its number is first asked for: the entry at index 2 is number 9, and Get(9) subtracts 7 to
// find it again.
std::int32_t LibraryLanguageNumber(std::string_view Name) {
  const TStoredLanguage* Stored = FindStoredLanguage(Name);
  return Stored
             ? FirstLibraryLanguage + static_cast<std::int32_t>(Stored - StoredLanguages().data())
             : 0;
}

TOrvikParser* TLibraryHighlighters::Get(std::int32_t Number) {
  const std::span<const TStoredLanguage> All = StoredLanguages();
  const std::int32_t Index = Number - FirstLibraryLanguage;
  if (Index < 0 || Index >= static_cast<std::int32_t>(All.size())) return nullptr;
  // The map gets an empty entry here and Parser refers to it. It is filled only at the very end,
  // so a load that throws leaves it empty and the next call tries again.
  std::unique_ptr<TOrvikParser>& Parser = FLoaded[Number];
  if (!Parser) {
    const TStoredLanguage& Stored = All[static_cast<std::size_t>(Index)];
    auto Loaded = std::make_unique<TOrvikParser>(nullptr);
    const TFileLanguage* Row = FindFileLanguage(Stored.Name);
    const std::string Component = Row ? std::string(Row->Component) : std::string(Stored.Name);
    Loaded->SetName(Component);
    TMemoryStream Data;
    Data.WriteBuffer(Stored.Tables.data(), static_cast<std::int64_t>(Stored.Tables.size()));
    // Writing leaves the position at the end, where reading would find no data.
    Data.SetPosition(0);
    Loaded->LoadTables(Data);
    Loaded->SetRegistryKey("Software\\Orvik\\orvik\\Highlighters\\" + Component);
    Loaded->SetUseRegistry(true);
    Loaded->Loaded();
    Parser = std::move(Loaded);
  }
  return Parser.get();
}

} // namespace orvik::demo
