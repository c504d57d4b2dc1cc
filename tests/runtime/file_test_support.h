// Test helpers for files: a folder per test, whole files written and read.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace orvik::testing {

inline std::string ReadWholeFile(const std::filesystem::path& Name) {
  std::ifstream In(Name, std::ios::binary);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

inline void WriteWholeFile(const std::filesystem::path& Name, const std::string& Bytes) {
  std::ofstream(Name, std::ios::binary) << Bytes;
}

// A test with a folder of its own, named after the test and the process, removed afterwards.
class TFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    const auto* Test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dir = std::filesystem::temp_directory_path() / ("orvik_" + std::to_string(getpid()) + "_" +
                                                    Test->test_suite_name() + "_" + Test->name());
    std::filesystem::create_directories(Dir);
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }

  std::string Path(const std::string& Name) const { return (Dir / Name).string(); }
  // The names in the folder, so that a test sees a temporary file left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> Result;
    for (const auto& Entry : std::filesystem::directory_iterator(Dir))
      Result.push_back(Entry.path().filename().string());
    std::sort(Result.begin(), Result.end());
    return Result;
  }

  std::filesystem::path Dir;
};

} // namespace orvik::testing
