// TRegistrySettingsStore: the store contract in a registry key of its own, and the form its
// strings take there.
#include "platform/registry_settings_store.h"
#include "tests/testing/settings_store_contract.h"

#include <process.h>
#include <windows.h>

using namespace orvik;

namespace {

// A key below HKEY_CURRENT_USER\Software that no other run uses, removed with the host.
struct TRegistryHost {
  // The process id keeps runs apart and the counter keeps hosts within one run apart, so the
  // second host of process 4711 gets "Software\Orvik Tests\Registry 4711 2". Registry is built
  // from Root, so Root has to stay declared before it.
  TRegistryHost()
      : Root("Software\\Orvik Tests\\Registry " + std::to_string(_getpid()) + " " +
             std::to_string(++Hosts)),
        Registry(Root) {}
  ~TRegistryHost() {
    // Widening character by character is enough because Root holds only ASCII.
    RegDeleteTreeW(HKEY_CURRENT_USER, std::wstring(Root.begin(), Root.end()).c_str());
  }
  TSettingsStore& Store() { return Registry; }
  // Gives a second store object over the same key, so that what it reads cannot come from anything
  // Registry holds in memory.
  TSettingsStore& Reopened() {
    Later = TRegistrySettingsStore(Root);
    return Later;
  }

  inline static int Hosts = 0;
  std::string Root;
  TRegistrySettingsStore Registry;
  TRegistrySettingsStore Later;
};

} // namespace

namespace orvik {
INSTANTIATE_TYPED_TEST_SUITE_P(Registry, SettingsStoreContract, TRegistryHost);
} // namespace orvik

namespace {

TEST(RegistrySettingsStore, StringsAreTheSystemsUnicodeTextAndOtherTypesReadAsMissing) {
  TRegistryHost Host;
  Host.Store().WriteString("Software\\Orvik", "Text", "caf\xe9 \x80 \x81");
  const std::wstring Key = std::wstring(Host.Root.begin(), Host.Root.end()) + L"\\Software\\Orvik";
  wchar_t Stored[16] = {};
  // The size is in bytes, not characters, and the call overwrites it with the size of the data.
  DWORD Size = sizeof(Stored);
  ASSERT_EQ(
      RegGetValueW(HKEY_CURRENT_USER, Key.c_str(), L"Text", RRF_RT_REG_SZ, nullptr, Stored, &Size),
      ERROR_SUCCESS);
  // The narrow string is taken as Windows-1252: byte 80 becomes the euro sign U+20AC, and byte 81,
  // which has no character there, passes through as U+0081.
  EXPECT_EQ(std::wstring(Stored), L"caf\u00e9 \u20ac \u0081");

  const DWORD Number = 7;
  ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, Key.c_str(), L"Number", REG_DWORD, &Number,
                            sizeof(Number)),
            ERROR_SUCCESS);
  EXPECT_EQ(Host.Store().ReadString("Software\\Orvik", "Number"), std::nullopt);
  EXPECT_EQ(Host.Store().ReadBinary("Software\\Orvik", "Number"), std::nullopt);
  // A store without a root of its own refuses to write a value under an empty key name.
  EXPECT_THROW(TRegistrySettingsStore().WriteString("", "Value", "1"), ESettingsError);
}

} // namespace
