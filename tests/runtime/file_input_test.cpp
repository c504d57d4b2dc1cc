// Reading files to their end: a file that cannot be opened is named with the cause.
#include "runtime/exceptions.h"
#include "runtime/file_input.h"
#include "tests/runtime/file_test_support.h"

#include <gtest/gtest.h>

using namespace orvik;

namespace {

using FileInputErrors = orvik::testing::TFolderTest;

TEST_F(FileInputErrors, AFileThatCannotBeOpenedIsNamed) {
  const std::string Missing = (Dir / "missing.txt").string();
  TMemoryStream Read;
  try {
    ReadFileToEnd(Missing, Read);
    ADD_FAILURE() << "read a missing file";
  } catch (const EFOpenError& E) {
    EXPECT_EQ(E.Message(), "Cannot open file \"" + Missing + "\": No such file or directory");
  }
  EXPECT_THROW(OpenFileToRead(Missing, 1 << 20, "too large"), EFOpenError);
}

} // namespace
