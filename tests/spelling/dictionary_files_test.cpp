// Dictionaries found in folders and the one a locale chooses.
#include "spelling/dictionary_files.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace orvik {
namespace {

// Lays out a user and a system folder, lists the dictionaries in them and lets a series of locales
// choose from that list. The files hold just "x", so their names decide the outcome.
TEST(DictionaryFiles, FindsPairsAndChoosesByLocale) {
  const std::filesystem::path Root =
      std::filesystem::temp_directory_path() /
      ("orvik_dictionaries_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // Files left by a run that stopped early would change what is found.
  std::filesystem::remove_all(Root);
  std::filesystem::create_directories(Root / "user");
  std::filesystem::create_directories(Root / "system");
  for (const char* Name :
       {"user/de_AT.aff", "user/de_AT.dic", "system/de_AT.aff", "system/de_AT.dic",
        "system/en_US.aff", "system/en_US.dic", "system/fr_FR.aff", "system/pt_BR.dic"})
    std::ofstream(Root / Name) << "x";
  // The missing folder must not cause a failure. de_AT is in both other folders, and the copy from
  // the one listed first is kept.
  const std::vector<TDictionaryFiles> Found = FindDictionaries(
      {(Root / "missing").string(), (Root / "user").string(), (Root / "system").string()});
  ASSERT_EQ(Found.size(), 2u) << "an affix file without its word file is no dictionary";
  EXPECT_EQ(Found[0].Language, "de_AT");
  EXPECT_EQ(Found[0].AffixFile, (Root / "user" / "de_AT.aff").string());
  EXPECT_EQ(Found[1].Language, "en_US");

  // An exact match comes first, then another region of the same language, then en_US.
  const struct {
    const char* Locale;
    const char* Expected;
  } Cases[] = {{"de_AT.UTF-8", "de_AT"}, {"de-DE", "de_AT"}, {"de", "de_AT"},
               {"fr_FR.UTF-8", "en_US"}, {"C", "en_US"},     {"", "en_US"},
               {"en_US@euro", "en_US"}};
  for (const auto& Case : Cases) {
    const TDictionaryFiles* Chosen = ChooseDictionary(Found, Case.Locale);
    ASSERT_NE(Chosen, nullptr) << Case.Locale;
    EXPECT_EQ(Chosen->Language, Case.Expected) << Case.Locale;
  }
  // With en_US not in the list there is nothing to fall back on.
  EXPECT_EQ(ChooseDictionary({Found[0]}, "fr_FR"), nullptr);
  std::filesystem::remove_all(Root);
}

} // namespace
} // namespace orvik
