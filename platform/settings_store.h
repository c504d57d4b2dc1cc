// TSettingsStore: the user's settings store, keys holding named string and binary values.
#pragma once

#include "runtime/exceptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

// A settings store that could not be written.
ORVIK_EXCEPTION_CLASS(ESettingsError, Exception);

// Keys are paths of names separated by backslashes, relative to the current user's root, for
// example "Software\Orvik\Highlighters". Each value of a key has a name and holds either a
// string of 8-bit characters or binary data. A key exists once a value was written into it or
// into a key below it.
class TSettingsStore {
public:
  virtual ~TSettingsStore() = default;

  virtual bool KeyExists(const std::string& Key) const = 0;
  // The names of Key's own values, in no particular order; none when it does not exist.
  virtual std::vector<std::string> ValueNames(const std::string& Key) const = 0;
  // Nothing when the value is missing or holds the other kind of data.
  virtual std::optional<std::string> ReadString(const std::string& Key,
                                                const std::string& Name) const = 0;
  virtual std::optional<std::vector<std::uint8_t>> ReadBinary(const std::string& Key,
                                                              const std::string& Name) const = 0;
  // Create Key when it is missing and replace a value of the same name; ESettingsError when
  // the store cannot be written.
  virtual void WriteString(const std::string& Key, const std::string& Name,
                           const std::string& Value) = 0;
  virtual void WriteBinary(const std::string& Key, const std::string& Name,
                           const std::vector<std::uint8_t>& Value) = 0;
};

// The store of the current user that highlighters save to and import from; none until the
// program installs one.
TSettingsStore* UserSettings();
// Installs Store (none: no store) and returns the one it replaces.
TSettingsStore* SetUserSettings(TSettingsStore* Store);

} // namespace orvik
