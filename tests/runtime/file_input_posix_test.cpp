// Reading files to their end on POSIX systems: pipes and /proc files that report no size,
// limits, a folder.
#include "runtime/exceptions.h"
#include "runtime/file_input.h"
#include "tests/runtime/posix_file_test_support.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

using namespace orvik;

namespace {

namespace fs = std::filesystem;

// Takes the length from the stream and goes back to its start first, so the result does not depend
// on where the reading left the position.
std::string Content(TStream& Stream) {
  std::string Bytes(static_cast<std::size_t>(Stream.Size()), '\0');
  Stream.SetPosition(0);
  Stream.ReadBuffer(Bytes.data(), Stream.Size());
  return Bytes;
}

// The bytes repeat after 251 places, a prime, so a block of a power of two that is lost, doubled
// or moved does not line up again. Byte 36, for instance, is 252 % 251 = 1.
std::string Pattern(std::size_t Size) {
  std::string Bytes(Size, '\0');
  for (std::size_t I = 0; I < Size; ++I) Bytes[I] = static_cast<char>(I * 7 % 251);
  return Bytes;
}

class FileInput : public orvik::testing::TFolderTest {
protected:
  // A pipe in the folder that gives Bytes to the reader.
  std::string PipeOf(const std::string& Bytes) {
    // The count of pipes so far makes the name, so each call in a test gets a fresh pipe: pipe0,
    // then pipe1.
    const fs::path Pipe = Dir / ("pipe" + std::to_string(Pipes.size()));
    Pipes.push_back(std::make_unique<orvik::testing::TPipeFeeder>(Pipe.string(), Bytes));
    return Pipe.string();
  }
  void TearDown() override {
    // The feeders go first, while the folder that holds their pipes is still there.
    Pipes.clear();
    TFolderTest::TearDown();
  }

  std::vector<std::unique_ptr<orvik::testing::TPipeFeeder>> Pipes;
};

TEST_F(FileInput, PipesAndProcFilesAreReadToTheirEnd) {
  std::ifstream Proc("/proc/self/cmdline", std::ios::binary);
  std::stringstream Expected;
  Expected << Proc.rdbuf();
  ASSERT_FALSE(Expected.str().empty());
  // The file reports size 0 yet has content, so a reader that trusted the size would return
  // nothing.
  ASSERT_EQ(fs::file_size("/proc/self/cmdline"), 0u);
  TMemoryStream Read;
  ReadFileToEnd("/proc/self/cmdline", Read);
  EXPECT_EQ(Content(Read), Expected.str());
  EXPECT_EQ(Content(*OpenFileToRead("/proc/self/cmdline", 1 << 20, "too large")), Expected.str());

  const std::string Bytes = Pattern(200000);
  // Read still holds the earlier content. The comparison fails unless the new bytes replace it
  // rather than follow it.
  ReadFileToEnd(PipeOf(Bytes), Read);
  EXPECT_EQ(Content(Read), Bytes);
  EXPECT_EQ(Content(*OpenFileToRead(PipeOf(Bytes), 1 << 20, "too large")), Bytes);
}

// The limit itself is already too large: 2 GiB is refused with a limit of 2 GiB and accepted with
// one byte more.
TEST_F(FileInput, AFileOfTheLimitIsRefused) {
  const fs::path Huge = Dir / "huge.bin";
  std::ofstream(Huge).close();
  std::error_code Error;
  fs::resize_file(Huge, std::uintmax_t{1} << 31, Error);
  if (Error) GTEST_SKIP() << "cannot make a sparse file here";
  TMemoryStream Read;
  // A file that shows its size is refused before it is read: memory for 2 GiB is never asked.
  EXPECT_THROW(ReadFileToEnd(Huge.string(), Read, std::int64_t{1} << 31, "too large"),
               EFileTooLarge);
  EXPECT_THROW(OpenFileToRead(Huge.string(), std::int64_t{1} << 31, "too large"), EFileTooLarge);
  EXPECT_EQ(OpenFileToRead(Huge.string(), (std::int64_t{1} << 31) + 1, "too large")->Size(),
            std::int64_t{1} << 31);

  // A pipe shows no size beforehand, so the limit can be noticed only while reading: 999 bytes
  // pass under a limit of 1000, and 1000 do not.
  ReadFileToEnd(PipeOf(Pattern(999)), Read, 1000, "too large");
  EXPECT_EQ(Read.Size(), 999);
  try {
    ReadFileToEnd(PipeOf(Pattern(1000)), Read, 1000, "a pipe of 1000 bytes");
    ADD_FAILURE() << "read a pipe of 1000 bytes";
  } catch (const EFileTooLarge& E) {
    EXPECT_EQ(E.Message(), "a pipe of 1000 bytes");
  }
}

// POSIX lets a folder be opened for reading and fails at the read, hence EReadError here and not
// the error for a file that cannot be opened.
TEST_F(FileInput, AFolderOpensButCannotBeRead) {
  try {
    OpenFileToRead(Dir.string(), 1 << 20, "too large");
    ADD_FAILURE() << "read a folder";
  } catch (const EReadError& E) {
    EXPECT_EQ(E.Message(), "Cannot read file \"" + Dir.string() + "\": Is a directory");
  }
}

} // namespace
