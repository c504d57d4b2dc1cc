// The Hunspell checker on the small dictionaries of the tests.
#include "runtime/exceptions.h"
#include "spelling/hunspell/hunspell_checker.h"
#include "spelling/line_speller.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Each test builds a checker from an .aff and a .dic file that share a base name, then asks it
// about words given as raw bytes. One test calls the checker directly with UTF-8 words. Another
// puts TLineSpeller in front of it, so that words pass between the document's encoding and the
// dictionary's. The last expects construction itself to throw when the word file can't be opened.
TDictionaryFiles TestDictionary(const std::string& Language) {
  const std::string Folder = std::string(ORVIK_TEST_DATA) + "/spelling/";
  return {Language, Folder + Language + ".aff", Folder + Language + ".dic"};
}

TEST(HunspellChecker, ChecksSuggestsAndAccepts) {
  THunspellChecker Checker(TestDictionary("en_TEST"));
  EXPECT_EQ(Checker.Language(), "en_TEST");
  EXPECT_EQ(Checker.Encoding(), TWordEncoding::UTF8);
  for (const char* Word : {"the", "dogs", "numbers", "caf\xC3\xA9", "The"})
    EXPECT_TRUE(Checker.Check(Word)) << Word;
  // "Orvik" has to fail here, or the check after Accept would prove nothing.
  for (const char* Word : {"teh", "quikc", "Orvik", "cafe"})
    EXPECT_FALSE(Checker.Check(Word)) << Word;
  const std::vector<std::string> Suggestions = Checker.Suggest("quikc");
  // Stops the test here, since front() on an empty vector is undefined.
  ASSERT_FALSE(Suggestions.empty());
  EXPECT_EQ(Suggestions.front(), "quick");
  EXPECT_EQ(Checker.Suggest("teh").front(), "the");
  EXPECT_LE(Checker.Suggest("xx").size(), MaxSpellingSuggestions);
  Checker.Accept("Orvik");
  EXPECT_TRUE(Checker.Check("Orvik"));
}

TEST(HunspellChecker, ADictionaryInLatin1MeetsAWindows1252Document) {
  THunspellChecker Checker(TestDictionary("fr_TEST"));
  EXPECT_EQ(Checker.Encoding(), TWordEncoding::Latin1);
  TLineSpeller Speller;
  Speller.SetChecker(&Checker);
  EXPECT_FALSE(Speller.Misspelled("caf\xE9"));
  EXPECT_TRUE(Speller.Misspelled("cafe"));
  EXPECT_EQ(Speller.Suggestions("cafe").front(), "caf\xE9");
  // The same word list now gets é as the two bytes C3 A9 instead of the single E9.
  Speller.SetDocumentEncoding(TWordEncoding::UTF8);
  EXPECT_FALSE(Speller.Misspelled("th\xC3\xA9"));
}

TEST(HunspellChecker, MissingFilesAreReportedByName) {
  TDictionaryFiles Files = TestDictionary("en_TEST");
  // The affix path stays valid, so the error has to name the word file.
  Files.WordFile += ".missing";
  try {
    THunspellChecker Checker(Files);
    FAIL() << "no error";
  } catch (const EFOpenError& Error) {
    EXPECT_NE(std::string(Error.what()).find("en_TEST.dic.missing"), std::string::npos);
  }
}

} // namespace
} // namespace orvik
