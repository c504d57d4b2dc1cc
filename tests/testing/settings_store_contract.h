// What every settings store does, as a typed test suite: each store's test program instantiates
// it with a host type that has Store() and Reopened() (a second store over the same data).
#pragma once

#include "platform/settings_store.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orvik {

// Checks a settings store by writing through Store() and reading back through Host.Reopened(), so
// a value counts only once a second store over the same data returns it. The tests cover values
// and their kinds, which keys exist and what they list, and names with awkward characters. gtest
// builds a new fixture, and so a new Host, for each test; the macro at the end registers the tests
// by name.
template <typename THost> class SettingsStoreContract : public ::testing::Test {
protected:
  TSettingsStore& Store() { return Host.Store(); }
  // The contract sets no order for ValueNames, so names are compared sorted.
  std::vector<std::string> SortedNames(const std::string& Key) {
    std::vector<std::string> Names = Host.Reopened().ValueNames(Key);
    std::sort(Names.begin(), Names.end());
    return Names;
  }

  THost Host;
};

TYPED_TEST_SUITE_P(SettingsStoreContract);

TYPED_TEST_P(SettingsStoreContract, ValuesComeBackAsTheyWereWrittenAndOfTheirKind) {
  const std::string Key = "Software\\Orvik Tests\\Contract\\Highlighters";
  // Quotes, =, brackets, # and the byte 0xE9, which is not valid UTF-8 before a space, must come
  // back unchanged.
  const std::string Text = "Kelvon4:3660784,34,0,1,0,,11,Courier New,10,; \"quoted\" \xE9 = [x] #";
  const std::vector<std::uint8_t> Bytes{8, 'K', 0, 255, 42, 0};
  this->Store().WriteString(Key, "Highlighting - Object Pascal", Text);
  this->Store().WriteString(Key, "Empty", "");
  this->Store().WriteBinary(Key, "Key Assignments - Object Pascal", Bytes);
  // An empty value is still a value: it reads back as an empty vector, while a missing name gives
  // nullopt.
  this->Store().WriteBinary(Key, "Nothing", {});

  TSettingsStore& Later = this->Host.Reopened();
  EXPECT_EQ(Later.ReadString(Key, "Highlighting - Object Pascal"), Text);
  EXPECT_EQ(Later.ReadString(Key, "Empty"), "");
  EXPECT_EQ(Later.ReadBinary(Key, "Key Assignments - Object Pascal"), Bytes);
  EXPECT_EQ(Later.ReadBinary(Key, "Nothing"), std::vector<std::uint8_t>{});
  EXPECT_EQ(Later.ReadBinary(Key, "Highlighting - Object Pascal"), std::nullopt);
  EXPECT_EQ(Later.ReadString(Key, "Key Assignments - Object Pascal"), std::nullopt);
  EXPECT_EQ(Later.ReadString(Key, "Missing"), std::nullopt);
  EXPECT_EQ(Later.ReadString(Key + "\\Below", "Empty"), std::nullopt);

  this->Store().WriteBinary(Key, "Empty", Bytes);
  EXPECT_EQ(this->Host.Reopened().ReadString(Key, "Empty"), std::nullopt)
      << "a value written again takes the new kind";
  EXPECT_EQ(this->Host.Reopened().ReadBinary(Key, "Empty"), Bytes);
}

TYPED_TEST_P(SettingsStoreContract, KeysExistOnceWrittenAndListOnlyTheirOwnValues) {
  const std::string Parent = "Software\\Orvik Tests\\Contract";
  const std::string Key = Parent + "\\Languages";
  // Needs a host whose data starts without this key; leftovers from an earlier run would fail
  // here.
  EXPECT_FALSE(this->Host.Reopened().KeyExists(Key));
  EXPECT_TRUE(this->Host.Reopened().ValueNames(Key).empty());
  this->Store().WriteString(Key, "b", "2");
  this->Store().WriteString(Key, "a", "1");
  this->Store().WriteString(Key + "\\Below", "c", "3");
  // Languages2 begins with the same letters as Languages, so a store that finds keys by bare
  // prefix would list d too.
  this->Store().WriteString(Parent + "\\Languages2", "d", "4");
  EXPECT_TRUE(this->Host.Reopened().KeyExists(Key));
  EXPECT_TRUE(this->Host.Reopened().KeyExists(Parent)) << "a key above a written one exists";
  EXPECT_FALSE(this->Host.Reopened().KeyExists(Key + "\\Other"));
  EXPECT_EQ(this->SortedNames(Key), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(this->SortedNames(Key + "\\Below"), std::vector<std::string>{"c"});
}

TYPED_TEST_P(SettingsStoreContract, NamesMayHoldSlashesBackslashesAndPercentSigns) {
  const std::string Key = "Software\\Orvik Tests\\Contract\\Names";
  // %2F is what / becomes in percent encoding: a store that encodes names must encode the % as
  // well, or this name would come back as /.
  const std::vector<std::string> Names{"Highlighting - C/C++", "Key Assignments - A\\B",
                                       "100% plain", "%2F"};
  for (const std::string& Name : Names) this->Store().WriteString(Key, Name, Name + "!");
  for (const std::string& Name : Names)
    EXPECT_EQ(this->Host.Reopened().ReadString(Key, Name), Name + "!") << Name;
  std::vector<std::string> Expected = Names;
  std::sort(Expected.begin(), Expected.end());
  EXPECT_EQ(this->SortedNames(Key), Expected);
}

// gtest compares this list with the tests defined above, so a new TYPED_TEST_P has to be named
// here too.
REGISTER_TYPED_TEST_SUITE_P(SettingsStoreContract, ValuesComeBackAsTheyWereWrittenAndOfTheirKind,
                            KeysExistOnceWrittenAndListOnlyTheirOwnValues,
                            NamesMayHoldSlashesBackslashesAndPercentSigns);

} // namespace orvik
