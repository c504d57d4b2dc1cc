// TMemorySettingsStore: the store contract, its keys without values, read-only mode, and the
// scoped installation as the user's store.
#include "testing/memory_settings_store.h"
#include "tests/testing/settings_store_contract.h"

using namespace orvik;

namespace {

struct TMemoryHost {
  TSettingsStore& Store() { return Memory; }
  // There is no file to open again, so the same store stands in for a reopened one and the
  // contract's reopening checks hold for it directly.
  TSettingsStore& Reopened() { return Memory; }
  TMemorySettingsStore Memory;
};

} // namespace

namespace orvik {
// Runs the same contract as the QSettings store, so the two stay interchangeable for their
// callers. The instantiation has to be in the namespace of the suite.
INSTANTIATE_TYPED_TEST_SUITE_P(Memory, SettingsStoreContract, TMemoryHost);
} // namespace orvik

namespace {

TEST(MemorySettingsStore, KeyWithoutValuesExistsAndEmptyKeyNamesDoNotMatchSiblings) {
  TMemorySettingsStore Store;
  Store.CreateKey("Software\\Borland\\Delphi\\3.0\\Highlight");
  EXPECT_TRUE(Store.KeyExists("Software\\Borland\\Delphi\\3.0\\Highlight"));
  // The parent exists because a key lies below it, though it was not created by itself.
  EXPECT_TRUE(Store.KeyExists("Software\\Borland\\Delphi\\3.0"));
  // "3" is the beginning of "3.0" as text but not a whole part of the path. Key names have to be
  // compared up to a backslash or the end.
  EXPECT_FALSE(Store.KeyExists("Software\\Borland\\Delphi\\3"));
  EXPECT_FALSE(Store.KeyExists("Software\\Borland\\Delphi\\2.0\\Highlight"));
}

TEST(MemorySettingsStore, ReadOnlyStoreRefusesEveryWrite) {
  TMemorySettingsStore Store;
  Store.SetReadOnly(true);
  EXPECT_THROW(Store.WriteString("K", "N", "v"), ESettingsError);
  EXPECT_THROW(Store.WriteBinary("K", "N", {1}), ESettingsError);
  // The refusal has to come before anything is stored: no key appears and the write is not
  // counted.
  EXPECT_FALSE(Store.KeyExists("K"));
  EXPECT_EQ(Store.WriteCount(), 0);
}

TEST(MemorySettingsStore, ScopedInstallationRestoresThePreviousStore) {
  TMemorySettingsStore Outer;
  TMemorySettingsStore Inner;
  // Relies on no other test leaving a store installed.
  EXPECT_EQ(UserSettings(), nullptr);
  {
    TScopedUserSettings UseOuter(Outer);
    {
      // Each scope remembers the store it replaces and puts it back at its end, so scopes must end
      // in reverse order. The stores are declared outside and outlive the scopes that point to
      // them.
      TScopedUserSettings UseInner(Inner);
      EXPECT_EQ(UserSettings(), &Inner);
    }
    EXPECT_EQ(UserSettings(), &Outer);
  }
  EXPECT_EQ(UserSettings(), nullptr);
}

} // namespace
