// TMemorySettingsStore: keys and their values in ordered maps.
#include "testing/memory_settings_store.h"

namespace orvik {

// Keeps the names of existing keys in FKeys and their values, each a string or bytes, in FValues.
// Write fills both, while CreateKey adds a name without values. Keys and names are compared
// exactly, case included, and a read of the wrong type returns nothing.
bool TMemorySettingsStore::KeyExists(const std::string& Key) const {
  if (FKeys.contains(Key)) return true;
  const std::string Parent = Key + '\\';
  // In the sorted set, keys below Parent start at this position. With only "A\B" stored,
  // KeyExists("A") looks for "A\" and finds "A\B"; a stored "AB" would not match, because the
  // backslash is part of the prefix.
  const auto Below = FKeys.lower_bound(Parent);
  return Below != FKeys.end() && Below->starts_with(Parent);
}

std::vector<std::string> TMemorySettingsStore::ValueNames(const std::string& Key) const {
  std::vector<std::string> Names;
  if (const auto Values = FValues.find(Key); Values != FValues.end())
    for (const auto& [Name, Value] : Values->second) Names.push_back(Name);
  return Names;
}

const TMemorySettingsStore::TValue* TMemorySettingsStore::Find(const std::string& Key,
                                                               const std::string& Name) const {
  const auto Values = FValues.find(Key);
  if (Values == FValues.end()) return nullptr;
  const auto Value = Values->second.find(Name);
  // The pointer leads into FValues, so the readers copy the value out.
  return Value == Values->second.end() ? nullptr : &Value->second;
}

std::optional<std::string> TMemorySettingsStore::ReadString(const std::string& Key,
                                                            const std::string& Name) const {
  const TValue* Value = Find(Key, Name);
  // std::get would throw on the other alternative, so the type is tested first.
  if (!Value || !std::holds_alternative<std::string>(*Value)) return std::nullopt;
  return std::get<std::string>(*Value);
}

std::optional<std::vector<std::uint8_t>>
TMemorySettingsStore::ReadBinary(const std::string& Key, const std::string& Name) const {
  const TValue* Value = Find(Key, Name);
  if (!Value || !std::holds_alternative<std::vector<std::uint8_t>>(*Value)) return std::nullopt;
  return std::get<std::vector<std::uint8_t>>(*Value);
}

void TMemorySettingsStore::Write(const std::string& Key, const std::string& Name, TValue Value) {
  // Checked before the maps are touched, so a refused write creates no key and is not counted.
  if (FReadOnly) throw ESettingsError("Cannot write the settings key " + Key);
  FKeys.insert(Key);
  // Creates the key's map on the first write and replaces an earlier value of that name, whatever
  // its type.
  FValues[Key][Name] = std::move(Value);
  ++FWriteCount;
}

void TMemorySettingsStore::WriteString(const std::string& Key, const std::string& Name,
                                       const std::string& Value) {
  Write(Key, Name, Value);
}

void TMemorySettingsStore::WriteBinary(const std::string& Key, const std::string& Name,
                                       const std::vector<std::uint8_t>& Value) {
  Write(Key, Name, Value);
}

} // namespace orvik
