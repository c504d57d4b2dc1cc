// TRegistrySettingsStore: the user's settings in the Windows registry, for programs that use
// the core without Qt (the Qt host keeps its own store there). Built on Windows only.
#pragma once

#include "platform/settings_store.h"

namespace orvik {

// A key is the registry key of that path below Root under HKEY_CURRENT_USER (Root empty: the
// user's root itself). Strings are held as the system's Unicode text (REG_SZ) of their
// Windows-1252 characters, binary data as REG_BINARY; a value of another registry type reads as
// missing.
class TRegistrySettingsStore : public TSettingsStore {
public:
  explicit TRegistrySettingsStore(std::string Root = "");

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
  std::string PathOf(const std::string& Key) const;
  void Write(const std::string& Key, const std::string& Name, unsigned long Type, const void* Data,
             std::size_t Size);

  std::string FRoot;
};

} // namespace orvik
