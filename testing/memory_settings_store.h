// TMemorySettingsStore: a settings store held in maps, for tests.
#pragma once

#include "platform/settings_store.h"

#include <map>
#include <set>
#include <variant>

namespace orvik {

class TMemorySettingsStore : public TSettingsStore {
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

  // A key without values, as another program may leave one.
  void CreateKey(const std::string& Key) { FKeys.insert(Key); }
  // While set, every write raises ESettingsError, as a store without write access does.
  void SetReadOnly(bool Value) { FReadOnly = Value; }
  // The number of writes that succeeded.
  int WriteCount() const { return FWriteCount; }

private:
  using TValue = std::variant<std::string, std::vector<std::uint8_t>>;
  const TValue* Find(const std::string& Key, const std::string& Name) const;
  void Write(const std::string& Key, const std::string& Name, TValue Value);

  std::set<std::string> FKeys;
  std::map<std::string, std::map<std::string, TValue>> FValues;
  bool FReadOnly = false;
  int FWriteCount = 0;
};

// Installs a store as the user's settings for the lifetime of this object.
class TScopedUserSettings {
public:
  explicit TScopedUserSettings(TSettingsStore& Store) : FPrevious(SetUserSettings(&Store)) {}
  ~TScopedUserSettings() { SetUserSettings(FPrevious); }
  TScopedUserSettings(const TScopedUserSettings&) = delete;
  TScopedUserSettings& operator=(const TScopedUserSettings&) = delete;

private:
  TSettingsStore* FPrevious;
};

} // namespace orvik
