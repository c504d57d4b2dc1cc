// orvscript's outputs on full disks and devices, outputs naming inputs, and inputs read whole.
#include "tests/runtime/posix_file_test_support.h"
#include "tools_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using orvik::testing::ReadFile;
using orvik::testing::WriteWholeFile;

const std::string Languages = ORVIK_SOURCE_DIR "/demo/languages/";
const std::string SmallScript = ORVIK_TEST_DATA "/scripts/small.orv";

// Text that packs to a few kilobytes, not to a few bytes.
std::string SampleText() {
  std::string Text;
  // The multipliers scatter the numbers so that neighbouring lines differ: I = 2 gives 15838 %
  // 1009 = 703 and 209458 % 99991 = 9476, hence "procedure TForm703.Click; { 9476 }". The largest
  // product, 2999 * 104729 = 314082271, fits a 32-bit int.
  for (int I = 0; I < 3000; ++I)
    Text += "procedure TForm" + std::to_string(I * 7919 % 1009) + ".Click; { " +
            std::to_string(I * 104729 % 99991) + " }\r\n";
  return Text;
}

// Each test starts with in.txt and small.orv in its folder. Run redirects both streams to files
// there and hands the line to RunShell, which returns their text and deletes them, so a later
// listing of the folder does not show them.
class SafeOutputs : public orvik::testing::TFolderTest {
protected:
  struct TRun {
    int Status;
    std::string Out;
    std::string Err;
  };

  void SetUp() override {
    TFolderTest::SetUp();
    WriteWholeFile(Path("in.txt"), SampleText());
    // A copy, because tests name small.orv as an output and a wrong write must not reach the
    // source tree.
    fs::copy_file(SmallScript, Path("small.orv"));
  }

  // Runs orvscript with Arguments (shell words), its files unable to grow past FileLimit.
  TRun Run(const std::string& Arguments, rlim_t FileLimit = RLIM_INFINITY) const {
    const std::string Command = std::string(ORVSCRIPT_PATH) + " " + Arguments;
    return RunShell(Command + " >" + Path("stdout") + " 2>" + Path("stderr"), FileLimit);
  }
  // Runs a shell command line that sends its output where it says itself.
  TRun RunShell(const std::string& Line, rlim_t FileLimit = RLIM_INFINITY) const {
    // execl replaces the process and returns only when /bin/sh cannot be started, so 127, the
    // shell's own status for a command not found, marks that case.
    const int Status = orvik::testing::RunWithFileSizeLimit(FileLimit, [&] {
      execl("/bin/sh", "sh", "-c", Line.c_str(), static_cast<char*>(nullptr));
      return 127;
    });
    TRun Result{Status, ReadFile(Path("stdout")), ReadFile(Path("stderr"))};
    fs::remove(Path("stdout"));
    fs::remove(Path("stderr"));
    return Result;
  }

  // A device that takes no bytes: a node of its own when the test may make one, so that a
  // faulty tool cannot remove the system's; else /dev/full; empty when neither is writable.
  std::string FullDevice() const {
    const std::string Own = Path("full");
    if (mknod(Own.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0 && access(Own.c_str(), W_OK) == 0)
      return Own;
    fs::remove(Own);
    return access("/dev/full", W_OK) == 0 ? "/dev/full" : "";
  }

  // Every command that writes a file OUT, with the inputs it needs in the folder.
  std::vector<std::string> OutputCommands() {
    // unpack needs a real container, packed here without a size limit. EXPECT is used because a
    // failing ASSERT returns no value, and this function returns a vector.
    EXPECT_EQ(Run("pack " + Path("in.txt") + " " + Path("good.pack")).Status, 0);
    return {"compile " + Languages + "pascal.orv -o OUT",
            "form Languages -o OUT Pascal=" + Languages + "pascal.orv",
            "highlight --lang pascal -o OUT " + Path("in.txt"),
            "pack " + Path("in.txt") + " OUT",
            "pack -m lzh " + Path("in.txt") + " OUT",
            "unpack " + Path("good.pack") + " OUT"};
  }
};

// Command is a copy, so the caller's text keeps its OUT for failure messages. The first OUT is
// replaced: "pack a OUT" with "b" gives "pack a b". The word must be present, or replace throws
// std::out_of_range, and must not occur earlier, as in a path.
std::string WithOutput(std::string Command, const std::string& Output) {
  return Command.replace(Command.find("OUT"), 3, Output);
}

TEST_F(SafeOutputs, OnAFullDiskEveryOutputFailsAndTheTargetStaysByteForByte) {
  // The length is given because the text holds a zero byte, where a plain C string would end: 19
  // letters and spaces, CR LF, zero and 255 make 23.
  const std::string Old("the previous output\r\n\0\xFF", 23);
  for (const std::string& Command : OutputCommands()) {
    WriteWholeFile(Path("out"), Old);
    const std::vector<std::string> Before = Names();
    // The size limit plays the full disk, so each output has to exceed 1024 bytes for its write to
    // fail. The limit covers the redirected standard error as well, which leaves room for a short
    // message.
    const TRun R = Run(WithOutput(Command, Path("out")), 1024);
    EXPECT_EQ(R.Status, 1) << Command;
    EXPECT_NE(R.Err.find(Path("out")), std::string::npos) << Command << ": " << R.Err;
    EXPECT_EQ(ReadFile(Path("out")), Old) << Command;
    EXPECT_EQ(Names(), Before) << Command;
    fs::remove(Path("out"));
  }
}

TEST_F(SafeOutputs, ADeviceThatTakesNoBytesFailsTheRunAndStaysADevice) {
  const std::string Full = FullDevice();
  if (Full.empty()) GTEST_SKIP() << "no device that takes no bytes can be written here";
  for (const std::string& Command : OutputCommands()) {
    const TRun R = Run(WithOutput(Command, Full));
    EXPECT_EQ(R.Status, 1) << Command;
    EXPECT_NE(R.Err.find(Full), std::string::npos) << Command << ": " << R.Err;
    // A tool that wrote a new file and renamed it over the target would leave a regular file here.
    EXPECT_TRUE(fs::is_character_file(Full)) << Command;
  }
  for (const std::string& Command :
       {std::string("--help"), std::string("--version"), "check " + SmallScript,
        "dump " + SmallScript, "highlight --lang text " + Path("in.txt")}) {
    // The shell opens the device before the tool starts, so the tool gets an open descriptor and
    // the failure comes at the write.
    const TRun R = RunShell(std::string(ORVSCRIPT_PATH) + " " + Command + " >" + Full + " 2>" +
                            Path("stderr"));
    EXPECT_EQ(R.Status, 1) << Command;
    EXPECT_EQ(R.Err, "orvscript: cannot write standard output: No space left on device\n")
        << Command;
    EXPECT_TRUE(fs::is_character_file(Full)) << Command;
  }
}

TEST_F(SafeOutputs, AnOutputThatIsOneOfTheInputsIsRefused) {
  // Both links lead to the same file under other names, so comparing path strings would miss them.
  // The symbolic link's target is relative to the link's own folder.
  fs::create_hard_link(Path("small.orv"), Path("hard.orv"));
  fs::create_symlink("small.orv", Path("soft.orv"));
  const std::string Script = ReadFile(Path("small.orv"));
  const std::string Text = ReadFile(Path("in.txt"));
  for (const char* Output : {"small.orv", "hard.orv", "soft.orv"}) {
    const std::string Out = Path(Output);
    // small.orv takes different places in these commands, such as the second entry of form, so
    // comparing the output with the first input alone would not do.
    for (const std::string& Command :
         {"compile " + Path("small.orv") + " -o " + Out,
          "highlight --script " + Path("small.orv") + " -o " + Out + " " + Path("in.txt"),
          "form Languages -o " + Out + " Text=" + Languages + "text.orv Small=" + Path("small.orv"),
          "pack " + Path("small.orv") + " " + Out}) {
      const TRun R = Run(Command);
      EXPECT_EQ(R.Status, 2) << Command << " is a usage error";
      EXPECT_NE(R.Err.find(": the output '" + Out + "' is the input '"), std::string::npos)
          << Command << ": " << R.Err;
      EXPECT_EQ(ReadFile(Path("small.orv")), Script) << Command;
    }
  }
  const TRun R = Run("highlight --lang text -o " + Path("in.txt") + " " + Path("in.txt"));
  EXPECT_EQ(R.Status, 2);
  EXPECT_EQ(ReadFile(Path("in.txt")), Text);
}

TEST_F(SafeOutputs, AFailedUnpackLeavesAnExistingOutputByteForByte) {
  const std::string Archive = ReadFile(Path("small.orv")) + std::string("\0\x01\xFF", 3);
  WriteWholeFile(Path("archive.bin"), Archive);
  const TRun R = Run("unpack " + Path("in.txt") + " " + Path("archive.bin"));
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Err, "orvscript unpack: " + Path("in.txt") +
                       " : Compressor decompression : this file has no valid header !\n");
  EXPECT_EQ(ReadFile(Path("archive.bin")), Archive);
  EXPECT_EQ(ReadFile(Path("in.txt")), SampleText());
}

TEST_F(SafeOutputs, AScriptOfTwoGigabytesIsRefusedBeforeItIsRead) {
  WriteWholeFile(Path("big.txt"), "");
  std::error_code Error;
  // 1 << 31 is 2147483648 bytes, exactly 2 GiB and the smallest size the message covers; uintmax_t
  // keeps the shift from overflowing an int. The error_code form reports failure without throwing,
  // so the test can skip.
  fs::resize_file(Path("big.txt"), std::uintmax_t{1} << 31, Error);
  if (Error) GTEST_SKIP() << "cannot make a sparse file here";
  WriteWholeFile(Path("inc.orv"), "#include \"" + Path("big.txt") + "\"\n");
  for (const std::string& Script : {Path("big.txt"), Path("inc.orv")}) {
    const TRun R = Run("check " + Script);
    EXPECT_EQ(R.Status, 1) << Script;
    EXPECT_EQ(R.Out, "") << Script;
    EXPECT_EQ(R.Err, "orvscript check: File '" + Path("big.txt") +
                         "' is too large to be read as a script (2 GiB or more)\n")
        << Script;
  }
}

TEST_F(SafeOutputs, PipesAndProcFilesAreReadToTheirEnd) {
  // A pipe has no size to ask for and cannot be rewound, so its reader has to go on to the end of
  // the data. The feeder lives until Run has returned.
  const auto ThroughPipe = [&](const std::string& File, const std::string& Command) {
    const orvik::testing::TPipeFeeder Pipe(Path("pipe"), ReadFile(Path(File)));
    return Run(Command + " " + Pipe.Path());
  };
  TRun R = ThroughPipe("small.orv", "check");
  EXPECT_EQ(R.Status, 0) << R.Err;
  EXPECT_EQ(R.Out, "OK: Small\n");
  const TRun Direct = Run("highlight --lang pascal " + Path("in.txt"));
  R = ThroughPipe("in.txt", "highlight --lang pascal");
  EXPECT_EQ(R.Status, 0) << R.Err;
  EXPECT_EQ(R.Out, Direct.Out);
  // Two empty outputs would also be equal, so the reference must hold text.
  ASSERT_FALSE(Direct.Out.empty());
  ASSERT_EQ(Run("compile " + Path("small.orv") + " -o " + Path("small.tables")).Status, 0);
  const TRun Listed = Run("dump " + Path("small.tables"));
  R = ThroughPipe("small.tables", "dump");
  EXPECT_EQ(R.Status, 0) << R.Err;
  EXPECT_EQ(R.Out, Listed.Out);
  ASSERT_FALSE(Listed.Out.empty());

  const std::string Proc = "/proc/self/mountinfo";
  // The file reports size 0 though it has content, which is the condition tested here; a reader
  // that went by the size would pack nothing.
  ASSERT_EQ(fs::file_size(Proc), 0u);
  ASSERT_EQ(Run("pack " + Proc + " " + Path("proc.pack")).Status, 0);
  ASSERT_EQ(Run("unpack " + Path("proc.pack") + " " + Path("proc.txt")).Status, 0);
  EXPECT_EQ(ReadFile(Path("proc.txt")), ReadFile(Proc));
  EXPECT_FALSE(ReadFile(Path("proc.txt")).empty());
}

TEST_F(SafeOutputs, AByte255InAScriptIsReportedWithItsLine) {
  // The byte stands in a comment on the third line, so it is refused there too and not just in a
  // string.
  WriteWholeFile(Path("mark.orv"), "%%language\r\nName = 'Marked'\r\n// \xFF\r\n%%words\r\n");
  for (const std::string& Command :
       {"check " + Path("mark.orv"), "compile " + Path("mark.orv") + " -o " + Path("out")}) {
    const TRun R = Run(Command);
    EXPECT_EQ(R.Status, 1) << Command;
    EXPECT_EQ(R.Err, "orvscript " + Command.substr(0, Command.find(' ')) + ": File '" +
                         Path("mark.orv") +
                         "', line 3: a byte 255 cannot stand in a script (write \\xFF in a "
                         "string)\n")
        << Command;
  }
  EXPECT_FALSE(fs::exists(Path("out")));
}

} // namespace
