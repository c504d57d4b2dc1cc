// The user's word list, read and written whole.
#include "runtime/exceptions.h"
#include "spelling/personal_words.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace orvik {
namespace {

// Gives each test a folder of its own in which a word list is loaded, added to and written. The
// tests look at the list in memory and at what is on disk, since an Add has to change both or
// neither.
class PersonalWords : public ::testing::Test {
protected:
  void SetUp() override {
    // The test's name keeps the folders apart, so one test's clean-up cannot remove another's
    // files.
    FFolder = std::filesystem::temp_directory_path() /
              ("orvik_words_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The folder is not created again here: the first test needs it to be absent, and the others
    // make it themselves.
    std::filesystem::remove_all(FFolder);
  }
  void TearDown() override { std::filesystem::remove_all(FFolder); }
  std::string Read(const std::filesystem::path& File) {
    // Binary mode turns off line-end translation on Windows, so the comparison sees the exact
    // bytes.
    std::ifstream In(File, std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    return Text.str();
  }
  std::filesystem::path FFolder;
};

TEST_F(PersonalWords, AddsWordsToANewFileAndReadsThemBack) {
  const std::filesystem::path File = FFolder / "Orvik" / "words";
  TPersonalWords Words(File.string());
  // Neither the file nor its folder exists yet, which must load as an empty list.
  Words.Load();
  EXPECT_TRUE(Words.Words().empty());
  Words.Add("Orvik");
  Words.Add("caf\xC3\xA9");
  // The repeat, the word with a line break and the empty word are left out without an error. One
  // word per line could not hold the last two.
  Words.Add("Orvik");
  Words.Add("two\nlines");
  Words.Add("");
  EXPECT_EQ(Read(File), "Orvik\ncaf\xC3\xA9\n");
  TPersonalWords Again(File.string());
  Again.Load();
  EXPECT_EQ(Again.Words(), (std::vector<std::string>{"Orvik", "caf\xC3\xA9"}));
}

TEST_F(PersonalWords, ReadsLinesOfAnyEndAndSkipsBlanks) {
  std::filesystem::create_directories(FFolder);
  const std::filesystem::path File = FFolder / "words";
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // reads it.
  std::ofstream(File, std::ios::binary) << "one\r\n\r\ntwo\n\nthree";
  TPersonalWords Words(File.string());
  Words.Load();
  EXPECT_EQ(Words.Words(), (std::vector<std::string>{"one", "two", "three"}));
}

TEST_F(PersonalWords, AFailedWriteKeepsListAndFile) {
  std::filesystem::create_directories(FFolder);
  // The file's name is taken by a folder: the write fails and the word stays out.
  const std::filesystem::path File = FFolder / "words";
  std::filesystem::create_directories(File);
  TPersonalWords Words(File.string());
  EXPECT_THROW(Words.Add("lost"), Exception);
  EXPECT_TRUE(Words.Words().empty());
  EXPECT_TRUE(std::filesystem::is_directory(File));
}

} // namespace
} // namespace orvik
