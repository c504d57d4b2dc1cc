// TRegistrySettingsStore: keys opened below HKEY_CURRENT_USER, values as REG_SZ and REG_BINARY.
#include "platform/registry_settings_store.h"
#include "runtime/code_page.h"

#include <algorithm>
#include <utility>
#include <windows.h>

namespace orvik {

namespace {

// Reads and writes settings below HKEY_CURRENT_USER, converting names, paths and strings between
// Windows-1252 bytes and UTF-16. Each operation builds its path with PathOf and opens the key
// through a TKey of its own, so no handle is kept between calls. Reads report a failure as a
// missing value or an empty list; both writers go through Write, which creates a missing key and
// throws ESettingsError when the registry refuses.
std::wstring WideOf1252(const std::string& Text) {
  std::wstring Wide(Text.size(), L'\0');
  for (std::size_t I = 0; I < Text.size(); ++I)
    Wide[I] = static_cast<wchar_t>(Windows1252ToUnicode(static_cast<std::uint8_t>(Text[I])));
  return Wide;
}

// Converts one UTF-16 unit at a time, so a surrogate pair is looked up as two separate values and
// the result has as many characters as Wide has units.
std::string Windows1252Of(std::wstring_view Wide) {
  std::string Text(Wide.size(), '\0');
  for (std::size_t I = 0; I < Wide.size(); ++I)
    Text[I] = static_cast<char>(UnicodeToWindows1252(static_cast<char32_t>(Wide[I])));
  return Text;
}

// An open registry key, closed when it goes out of scope; none when it could not be opened.
class TKey {
public:
  // With Create a missing key is made, along with missing keys above it; without it a missing key
  // leaves the object false and the error code in Result.
  TKey(const std::string& Path, REGSAM Access, bool Create) {
    const std::wstring Name = WideOf1252(Path);
    FResult = Create ? RegCreateKeyExW(HKEY_CURRENT_USER, Name.c_str(), 0, nullptr, 0, Access,
                                       nullptr, &FKey, nullptr)
                     : RegOpenKeyExW(HKEY_CURRENT_USER, Name.c_str(), 0, Access, &FKey);
    if (FResult != ERROR_SUCCESS) FKey = nullptr;
  }
  ~TKey() {
    if (FKey) RegCloseKey(FKey);
  }
  // A copy would close the same handle a second time.
  TKey(const TKey&) = delete;
  TKey& operator=(const TKey&) = delete;

  explicit operator bool() const { return FKey != nullptr; }
  HKEY Get() const { return FKey; }
  LSTATUS Result() const { return FResult; }

private:
  HKEY FKey = nullptr;
  LSTATUS FResult = ERROR_SUCCESS;
};

// The bytes and type of the value Name of Key; none when either is missing.
std::optional<std::pair<DWORD, std::vector<std::uint8_t>>> ValueOf(const TKey& Key,
                                                                   const std::string& Name) {
  if (!Key) return std::nullopt;
  const std::wstring WideName = WideOf1252(Name);
  for (;;) {
    DWORD Type = 0;
    DWORD Size = 0;
    // Without a data buffer this call only reports the size to allocate.
    if (RegQueryValueExW(Key.Get(), WideName.c_str(), nullptr, &Type, nullptr, &Size) !=
        ERROR_SUCCESS)
      return std::nullopt;
    std::vector<std::uint8_t> Data(Size);
    const LSTATUS Result =
        RegQueryValueExW(Key.Get(), WideName.c_str(), nullptr, &Type, Data.data(), &Size);
    // The value grew between the two calls: ask again.
    if (Result == ERROR_MORE_DATA) continue;
    if (Result != ERROR_SUCCESS) return std::nullopt;
    // The second call sets Size to the bytes it delivered, fewer than allocated if the value
    // shrank in between.
    Data.resize(Size);
    return std::pair{Type, std::move(Data)};
  }
}

[[noreturn]] void CannotWrite(const std::string& Path, LSTATUS Result) {
  throw ESettingsError("Cannot write the settings key \"" + Path + "\" (error " +
                       std::to_string(Result) + ")");
}

} // namespace

TRegistrySettingsStore::TRegistrySettingsStore(std::string Root) : FRoot(std::move(Root)) {}

// Root "Software\Editor" and Key "Fonts" give "Software\Editor\Fonts"; when either is empty no
// backslash is added.
std::string TRegistrySettingsStore::PathOf(const std::string& Key) const {
  if (FRoot.empty()) return Key;
  return Key.empty() ? FRoot : FRoot + "\\" + Key;
}

bool TRegistrySettingsStore::KeyExists(const std::string& Key) const {
  // An empty path would open HKEY_CURRENT_USER itself and count as existing, so it is ruled out
  // first.
  return !PathOf(Key).empty() && static_cast<bool>(TKey(PathOf(Key), KEY_READ, false));
}

std::vector<std::string> TRegistrySettingsStore::ValueNames(const std::string& Key) const {
  std::vector<std::string> Names;
  const TKey Open(PathOf(Key), KEY_READ, false);
  DWORD Count = 0;
  DWORD Longest = 0;
  if (!Open || RegQueryInfoKeyW(Open.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                &Count, &Longest, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
    return Names;
  // Longest leaves out the terminating null, which RegEnumValueW also writes, hence one more
  // character.
  std::wstring Name(Longest + 1, L'\0');
  for (DWORD Index = 0; Index < Count; ++Index) {
    // RegEnumValueW replaces Length with the length of the name it read, so the full buffer size
    // must be set again for each value.
    DWORD Length = static_cast<DWORD>(Name.size());
    if (RegEnumValueW(Open.Get(), Index, Name.data(), &Length, nullptr, nullptr, nullptr,
                      nullptr) == ERROR_SUCCESS)
      Names.push_back(Windows1252Of(std::wstring_view(Name.data(), Length)));
  }
  return Names;
}

std::optional<std::string> TRegistrySettingsStore::ReadString(const std::string& Key,
                                                              const std::string& Name) const {
  // The temporary TKey lives to the end of this statement, so the key stays open while ValueOf
  // reads it.
  const auto Value = ValueOf(TKey(PathOf(Key), KEY_READ, false), Name);
  if (!Value || Value->first != REG_SZ) return std::nullopt;
  // The data comes as bytes: 6 bytes make three UTF-16 units, and an odd last byte is dropped.
  std::wstring Wide(Value->second.size() / sizeof(wchar_t), L'\0');
  std::copy_n(Value->second.data(), Wide.size() * sizeof(wchar_t),
              reinterpret_cast<std::uint8_t*>(Wide.data()));
  // The terminating null, when the value was stored with one.
  while (!Wide.empty() && Wide.back() == L'\0') Wide.pop_back();
  return Windows1252Of(Wide);
}

std::optional<std::vector<std::uint8_t>>
TRegistrySettingsStore::ReadBinary(const std::string& Key, const std::string& Name) const {
  auto Value = ValueOf(TKey(PathOf(Key), KEY_READ, false), Name);
  if (!Value || Value->first != REG_BINARY) return std::nullopt;
  return std::move(Value->second);
}

void TRegistrySettingsStore::Write(const std::string& Key, const std::string& Name,
                                   unsigned long Type, const void* Data, std::size_t Size) {
  const std::string Path = PathOf(Key);
  // An empty path would put the value directly in the user's root, so it is refused before any key
  // is opened.
  if (Path.empty()) CannotWrite(Path, ERROR_INVALID_PARAMETER);
  const TKey Open(Path, KEY_SET_VALUE, true);
  if (!Open) CannotWrite(Path, Open.Result());
  const LSTATUS Result = RegSetValueExW(Open.Get(), WideOf1252(Name).c_str(), 0, Type,
                                        static_cast<const BYTE*>(Data), static_cast<DWORD>(Size));
  if (Result != ERROR_SUCCESS) CannotWrite(Path, Result);
}

void TRegistrySettingsStore::WriteString(const std::string& Key, const std::string& Name,
                                         const std::string& Value) {
  const std::wstring Wide = WideOf1252(Value);
  // The size is in bytes and includes the terminating null: "abc" is stored as (3 + 1) * 2 = 8
  // bytes.
  Write(Key, Name, REG_SZ, Wide.c_str(), (Wide.size() + 1) * sizeof(wchar_t));
}

void TRegistrySettingsStore::WriteBinary(const std::string& Key, const std::string& Name,
                                         const std::vector<std::uint8_t>& Value) {
  Write(Key, Name, REG_BINARY, Value.data(), Value.size());
}

} // namespace orvik
