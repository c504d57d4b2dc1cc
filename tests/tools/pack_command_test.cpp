// orvscript pack and unpack: round trips through files, usage errors and damaged containers.
#include "tools_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF and other bytes as they stand, so results compare byte for byte. A file
// that cannot be opened reads as an empty string, not as an error.
std::string ReadFile(const fs::path& Name) {
  std::ifstream In(Name, std::ios::binary);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

void WriteFile(const fs::path& Name, const std::string& Bytes) {
  std::ofstream(Name, std::ios::binary) << Bytes;
}

class PackCommand : public ::testing::Test {
protected:
  struct TRun {
    int Status;
    std::string Err;
  };

  void SetUp() override {
    Dir = fs::path(orvik::testing::TestTempPath("dir"));
    fs::create_directories(Dir);
  }
  void TearDown() override { fs::remove_all(Dir); }

  // Runs the tool through the shell, dropping standard output and keeping standard error in a file
  // that the next Run overwrites. Arguments are pasted in unquoted, so a path with a space would
  // split into two words.
  TRun Run(const std::string& Arguments) const {
    const std::string Err = (Dir / "stderr").string();
    const std::string Command =
        std::string(ORVSCRIPT_PATH) + " " + Arguments + " >/dev/null 2>" + Err;
    const int Raw = std::system(Command.c_str());
    // std::system returns a wait status, not the exit status: on Linux exit 2 comes back as 512,
    // and WEXITSTATUS turns it into 2. An end by a signal gives -1, which matches none of the
    // expected statuses.
    return {WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1, ReadFile(Err)};
  }
  std::string Path(const std::string& Name) const { return (Dir / Name).string(); }

  fs::path Dir;
};

std::string SampleText() {
  std::string Text;
  for (int I = 0; I < 3000; I++) Text += "procedure TForm" + std::to_string(I % 37) + ".Click;\r\n";
  return Text;
}

TEST_F(PackCommand, PacksWithEachMethodAndUnpacksTheSameBytes) {
  WriteFile(Path("in.pas"), SampleText());
  const struct {
    const char* Option;
    const char* Tag;
  } Cases[] = {{"", "WRZL"}, {"-m kh", "WRZL"}, {"-m lzh", "!HZL"}, {"-m auto", "!HZL"}};
  for (const auto& Case : Cases) {
    // in.pack is reused by each case, so a failed pack has to stop the test here; otherwise unpack
    // could read the container of the case before.
    ASSERT_EQ(Run(std::string("pack ") + Case.Option + " " + Path("in.pas") + " " + Path("in.pack"))
                  .Status,
              0)
        << Case.Option;
    EXPECT_EQ(ReadFile(Path("in.pack")).substr(0, 4), Case.Tag) << Case.Option;
    TRun R = Run("unpack " + Path("in.pack") + " " + Path("out.pas"));
    EXPECT_EQ(R.Status, 0) << R.Err;
    EXPECT_EQ(ReadFile(Path("out.pas")), SampleText()) << Case.Option;
  }
}

TEST_F(PackCommand, UsageErrorsExitWithStatus2) {
  // The input exists, so a status of 2 comes from the command line itself and not from a missing
  // file.
  WriteFile(Path("in.txt"), "x");
  for (const std::string& Arguments : std::vector<std::string>{
           "pack", "pack " + Path("in.txt"), "pack -m zip " + Path("in.txt") + " " + Path("o"),
           "pack -m", "pack -x " + Path("in.txt") + " " + Path("o"), "unpack " + Path("in.txt"),
           "unpack a b c"}) {
    TRun R = Run(Arguments);
    EXPECT_EQ(R.Status, 2) << Arguments;
    EXPECT_NE(R.Err.find("usage:"), std::string::npos) << Arguments;
  }
}

TEST_F(PackCommand, DamagedContainerExitsWith1AndLeavesNoOutput) {
  WriteFile(Path("in.pas"), SampleText());
  ASSERT_EQ(Run("pack -m lzh " + Path("in.pas") + " " + Path("good.pack")).Status, 0);
  std::string Packed = ReadFile(Path("good.pack"));
  // Half the bytes keep the tag at the front, so the damage shows up in decompression; junk.pack
  // has no tag and fails on its header.
  WriteFile(Path("cut.pack"), Packed.substr(0, Packed.size() / 2));
  WriteFile(Path("junk.pack"), "not a container");

  TRun R = Run("unpack " + Path("cut.pack") + " " + Path("out.pas"));
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Err, "orvscript unpack: " + Path("cut.pack") +
                       ": Compressor (LZH decompression) : Original and compressed sizes do not "
                       "match !\n");
  EXPECT_FALSE(fs::exists(Path("out.pas")));

  R = Run("unpack " + Path("junk.pack") + " " + Path("out.pas"));
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Err, "orvscript unpack: " + Path("junk.pack") +
                       " : Compressor decompression : this file has no valid header !\n");
  EXPECT_FALSE(fs::exists(Path("out.pas")));

  // A well-formed command whose input is missing is a failure of the run, status 1, not a usage
  // error.
  R = Run("pack " + Path("missing.pas") + " " + Path("out.pack"));
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Err, "orvscript pack: Compressor compression : Failed to obtain the size of : " +
                       Path("missing.pas") + "\n");
}

} // namespace
