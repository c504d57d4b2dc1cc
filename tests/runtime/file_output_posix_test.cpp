// TOutputFile on POSIX systems: permissions kept, links, devices, pipes, full disks.
#include "runtime/exceptions.h"
#include "runtime/file_output.h"
#include "tests/runtime/posix_file_test_support.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

using namespace orvik;

namespace {

namespace fs = std::filesystem;
using orvik::testing::ReadWholeFile;
using orvik::testing::WriteWholeFile;

// Hands the bytes to the stream without committing, so a test can look at the target between the
// two steps.
void Put(TOutputFile& File, const std::string& Bytes) {
  File.Stream().WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
}

fs::perms PermissionsOf(const fs::path& Name) {
  return fs::status(Name).permissions();
}

using OutputFile = orvik::testing::TFolderTest;
using TNames = std::vector<std::string>;

TEST_F(OutputFile, TheTargetChangesOnlyAtCommitAndKeepsItsPermissions) {
  const fs::path Old = Dir / "old.txt";
  WriteWholeFile(Old, "old text");
  fs::permissions(Old, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  {
    TOutputFile File(Old.string());
    Put(File, "new text");
    // The new text has been written to the output by now, yet the target must still show the old
    // one.
    EXPECT_EQ(ReadWholeFile(Old), "old text");
    File.Commit();
  }
  EXPECT_EQ(ReadWholeFile(Old), "new text");
  EXPECT_EQ(PermissionsOf(Old),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const fs::path Fresh = Dir / "fresh.txt";
  {
    TOutputFile File(Fresh.string());
    Put(File, "fresh");
    EXPECT_FALSE(fs::exists(Fresh));
    File.Commit();
  }
  EXPECT_EQ(ReadWholeFile(Fresh), "fresh");
  // The mask can be read only by setting it, so it is set to 0 for a moment and put back at once.
  const mode_t Mask = umask(0);
  umask(Mask);
  // A new file gets the usual rights less the mask: with a mask of 022, 0666 becomes 0644.
  EXPECT_EQ(static_cast<mode_t>(PermissionsOf(Fresh)), 0666 & ~Mask);
  // The listing also proves that no temporary file is left in the folder.
  EXPECT_EQ(Names(), (TNames{"fresh.txt", "old.txt"}));
}

// One link names an existing file and the other a file that does not exist yet. Replacing the name
// that was given would turn the link into a plain file; the output has to land on the file behind
// it, which is made if need be.
TEST_F(OutputFile, ALinkKeepsPointingAtTheFileItNames) {
  WriteWholeFile(Dir / "real.txt", "old");
  fs::create_symlink("real.txt", Dir / "link.txt");
  fs::create_symlink("made.txt", Dir / "dangling.txt");
  for (const char* Link : {"link.txt", "dangling.txt"}) {
    TOutputFile File((Dir / Link).string());
    Put(File, std::string("through ") + Link);
    File.Commit();
    EXPECT_TRUE(fs::is_symlink(Dir / Link)) << Link;
  }
  EXPECT_EQ(ReadWholeFile(Dir / "real.txt"), "through link.txt");
  EXPECT_EQ(ReadWholeFile(Dir / "made.txt"), "through dangling.txt");
  EXPECT_EQ(Names(), (TNames{"dangling.txt", "link.txt", "made.txt", "real.txt"}));
}

TEST_F(OutputFile, AFullDiskFailsTheOutputAndLeavesTheTarget) {
  constexpr rlim_t Room = 1000;
  const fs::path Target = Dir / "target.bin";
  const std::string Old(600, 'o');
  // A small output fails only when the buffer is flushed at the commit, a large one already
  // while it is written.
  for (std::size_t Size : {4000, 200000}) {
    // The target is written anew for each size, outside the limit, so the second round does not
    // depend on the first.
    WriteWholeFile(Target, Old);
    // The function returns 0 for the expected error with its exact message, 2 for another message
    // and 1 if the commit went through, so the number in a failure tells which case it was.
    const int Failed = orvik::testing::RunWithFileSizeLimit(Room, [&] {
      try {
        TOutputFile File(Target.string());
        Put(File, std::string(Size, 'n'));
        File.Commit();
      } catch (const EWriteError& E) {
        return E.Message() == "Cannot write file \"" + Target.string() + "\": File too large" ? 0
                                                                                              : 2;
      }
      return 1;
    });
    EXPECT_EQ(Failed, 0) << Size;
    EXPECT_EQ(ReadWholeFile(Target), Old) << Size;
    // The unfinished output must be gone as well, leaving the target alone in the folder.
    EXPECT_EQ(Names(), TNames{"target.bin"}) << Size;
  }
}

// Replacing the name, as is right for a plain file, would put an ordinary file where the device
// was. /dev/null takes anything, while /dev/full refuses each write for lack of space, so it gives
// a full disk without filling one.
TEST_F(OutputFile, DevicesAreWrittenInPlaceAndStayDevices) {
  if (access("/dev/full", W_OK) != 0 || access("/dev/null", W_OK) != 0)
    GTEST_SKIP() << "no writable /dev/null and /dev/full here";
  {
    TOutputFile File("/dev/null");
    Put(File, "gone");
    File.Commit();
  }
  try {
    TOutputFile File("/dev/full");
    Put(File, "no room");
    File.Commit();
    ADD_FAILURE() << "wrote to /dev/full";
  } catch (const EWriteError& E) {
    EXPECT_EQ(E.Message(), "Cannot write file \"/dev/full\": No space left on device");
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(OutputFile, APipeIsWrittenInPlace) {
  const fs::path Pipe = Dir / "pipe";
  ASSERT_EQ(mkfifo(Pipe.c_str(), 0600), 0);
  // A reader open before the output, so that opening the pipe for writing does not wait.
  const int Reader = open(Pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(Reader, 0);
  {
    TOutputFile File(Pipe.string());
    Put(File, "through the pipe");
    File.Commit();
  }
  // The buffer is zeroed and larger than the 16 bytes expected, so what arrives ends in a null and
  // can be made a string.
  char Received[64] = {};
  EXPECT_EQ(read(Reader, Received, sizeof(Received)), 16);
  EXPECT_EQ(std::string(Received), "through the pipe");
  close(Reader);
  // The name must still be a pipe, not a plain file put in its place.
  EXPECT_TRUE(fs::is_fifo(Pipe));
}

} // namespace
