// TOutputFile: a target replaced only by a complete copy, and names that are no output.
#include "runtime/exceptions.h"
#include "runtime/file_output.h"
#include "tests/runtime/file_test_support.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace orvik;

namespace {

namespace fs = std::filesystem;
using orvik::testing::ReadWholeFile;
using orvik::testing::WriteWholeFile;

// Checks that TOutputFile leaves its target alone until a commit and refuses a name it cannot
// create. Put sends raw bytes into the file's stream. Each test works in the fixture's own folder
// and ends by comparing Names(), so a temporary file left behind fails it as surely as wrong
// contents do.
void Put(TOutputFile& File, const std::string& Bytes) {
  File.Stream().WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
}

using OutputFile = orvik::testing::TFolderTest;
using TNames = std::vector<std::string>;

TEST_F(OutputFile, WithoutCommitTheTargetStaysByteForByte) {
  const fs::path Target = Dir / "kept.bin";
  // The length is passed because the text starts with a zero byte: read as a plain C string it
  // would be empty.
  const std::string Old("\0\1\2kept\r\n", 9);
  WriteWholeFile(Target, Old);
  try {
    TOutputFile File(Target.string());
    Put(File, std::string(100000, 'x'));
    throw EReadError("the input failed");
  } catch (const EReadError&) {
  }
  EXPECT_EQ(ReadWholeFile(Target), Old);
  { TOutputFile Missing((Dir / "never.bin").string()); }
  // Neither never.bin nor a temporary file may remain.
  EXPECT_EQ(Names(), TNames{"kept.bin"});
}

TEST_F(OutputFile, AFolderOrAMissingFolderIsNoOutput) {
  const struct {
    fs::path Name;
    const char* Cause;
  } Cases[] = {{Dir, "Is a directory"}, {Dir / "no" / "such.txt", "No such file or directory"}};
  for (const auto& Case : Cases) {
    try {
      TOutputFile File(Case.Name.string());
      ADD_FAILURE() << "opened " << Case.Name;
    } catch (const EFCreateError& E) {
      EXPECT_EQ(E.Message(), "Cannot create file \"" + Case.Name.string() + "\": " + Case.Cause);
    }
  }
  EXPECT_EQ(Names(), TNames{});
}

} // namespace
