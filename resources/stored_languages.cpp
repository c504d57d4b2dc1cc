// Looking up the stored languages by name.
#include "resources/stored_languages.h"

#include <algorithm>

namespace orvik {

// Finds a stored language by binary search, which relies on the sorted table and compares names
// case-sensitively.
const TStoredLanguage* FindStoredLanguage(std::string_view Name) {
  const std::span<const TStoredLanguage> All = StoredLanguages();
  const auto Found = std::lower_bound(
      All.begin(), All.end(), Name,
      [](const TStoredLanguage& Language, std::string_view Key) { return Language.Name < Key; });
  // The search may stop at a later name, hence the equality test.
  return Found != All.end() && Found->Name == Name ? &*Found : nullptr;
}

} // namespace orvik
