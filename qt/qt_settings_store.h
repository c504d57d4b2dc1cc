// TQtSettingsStore: the user's settings through QSettings in the platform's native format.
#pragma once

#include "platform/settings_store.h"

#include <memory>

class QSettings;
class QVariant;

namespace orvik {

// On Windows a key is the registry key of that path under the current user's root. Elsewhere
// "Software\Organization\Application\Group..." is the group Group... of the organization's
// settings file for that application (a leading "Software" may be left out). Strings are
// stored as Windows-1252 text; value names keep "/" and "\" by escaping them (and "%") as %XX.
class TQtSettingsStore : public TSettingsStore {
public:
  bool KeyExists(const std::string& Key) const override;
  std::vector<std::string> ValueNames(const std::string& Key) const override;
  std::optional<std::string> ReadString(const std::string& Key,
                                        const std::string& Name) const override;
  std::optional<std::vector<std::uint8_t>> ReadBinary(const std::string& Key,
                                                      const std::string& Name) const override;
  void WriteString(const std::string& Key, const std::string& Name,
                   const std::string& Value) override;
  void WriteBinary(const std::string& Key, const std::string& Name,
                   const std::vector<std::uint8_t>& Value) override;

private:
  // The settings of Key, positioned in its group; none for an empty key.
  static std::unique_ptr<QSettings> Open(const std::string& Key);
  static void Write(const std::string& Key, const std::string& Name, const QVariant& Value);
};

} // namespace orvik
