// The user's settings store the program installed.
#include "platform/settings_store.h"

#include <utility>

namespace orvik {

namespace {
TSettingsStore* CurrentStore = nullptr;
} // namespace

TSettingsStore* UserSettings() {
  return CurrentStore;
}

TSettingsStore* SetUserSettings(TSettingsStore* Store) {
  return std::exchange(CurrentStore, Store);
}

} // namespace orvik
