// The bootstrap of orvscript compiles the stored languages, so it carries none of its own.
#include "resources/stored_languages.h"

std::span<const orvik::TStoredLanguage> orvik::StoredLanguages() {
  return {};
}
