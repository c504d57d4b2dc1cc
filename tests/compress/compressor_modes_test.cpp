// Stream-mode and file-mode failures, the coding-phase error rules, and Advise.
#include "compressor_test_support.h"
#include "faulty_stream.h"
#include "runtime/sysutils.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Drives TCompressor directly, over streams in one fixture and over files in a temporary directory
// in the other, and checks the messages, results and settings it leaves. MessageOf runs a call and
// returns the message of the Exception it raises, or "" when it returns normally, so a missing
// failure shows up as a wrong message. An exception of another type passes through and fails the
// test. The stream tests provoke failures through the flags and byte budgets of TFaultyStream,
// which stay in force until a test resets them.
std::string MessageOf(const std::function<void()>& Call) {
  try {
    Call();
  } catch (const Exception& E) {
    return E.Message();
  }
  return "";
}

class CompressorStreamMode : public ::testing::Test {
protected:
  void SetUp() override {
    Load(In, GeneratedText(50000));
    C.StreamMode = true;
    C.InputStream = &In;
    C.OutputStream = &Out;
  }
  // Declared before C, so they are destroyed after the compressor that points to them.
  TFaultyStream In, Out;
  TCompressor C;
};

// The failures are set up one after another on the same objects, so each step must clear the
// previous one, or the earlier message would come back.
TEST_F(CompressorStreamMode, UnusableStreamsAreReportedBeforeAnythingIsWritten) {
  In.FailSize = true;
  EXPECT_EQ(MessageOf([&] { C.Compress(); }),
            "Compressor compression : Failed to obtain the size of the input stream !");
  In.FailSize = false;
  In.FailPosition = true;
  EXPECT_EQ(MessageOf([&] { C.Compress(); }),
            "Compressor (de)compression : Failed to initialize input stream !");
  EXPECT_EQ(MessageOf([&] { C.Decompress(); }),
            "Compressor (de)compression : Failed to initialize input stream !");
  In.FailPosition = false;
  Out.FailPosition = true;
  EXPECT_EQ(MessageOf([&] { C.Decompress(); }),
            "Compressor (de)compression : Failed to initialize output stream !");
  C.OutputStream = nullptr;
  EXPECT_EQ(MessageOf([&] { C.Compress(); }),
            "Compressor (de)compression : Failed to initialize output stream !");
  C.InputStream = nullptr;
  // Both streams are null now, yet the input size is what gets reported: Compress asks for it
  // before it looks at the output.
  EXPECT_EQ(MessageOf([&] { C.Compress(); }),
            "Compressor compression : Failed to obtain the size of the input stream !");
  EXPECT_EQ(Out.Size(), 0);
}

TEST_F(CompressorStreamMode, CompressPassesCodingErrorsOn) {
  for (std::uint8_t Method : {cmLZH, cmKH}) {
    C.Method = Method;
    Out.Clear();
    // Less than the 8-byte header, so the write falls short whichever method is used.
    Out.WriteBudget = 5;
    In.SetPosition(0);
    EXPECT_EQ(MessageOf([&] { C.Compress(); }), "Compressor : Error writing to output stream !");
    Out.Clear();
    // Clear empties the stream but does not renew the budget, which the failed attempt has used
    // up.
    Out.WriteBudget = 1 << 30;
    In.SetPosition(0);
    In.ReadBudget = 1000;
    EXPECT_EQ(MessageOf([&] { C.Compress(); }),
              std::string("Compressor : Error reading from input stream ! ") +
                  (Method == cmLZH ? "(LZH)" : "(Compressor/KH)"));
    // Without this the next method would run out of input while its write failure is being tested.
    In.ReadBudget = 1 << 30;
  }
}

// Method is not set here, because decoding takes it from the tag of the container.
TEST_F(CompressorStreamMode, DecompressPassesCodingErrorsOn) {
  for (std::uint8_t Method : {cmLZH, cmKH}) {
    TMemoryStream Packed;
    Load(Packed, Pack(GeneratedText(50000), Method));
    C.InputStream = &Packed;
    Out.Clear();
    Out.WriteBudget = 100;
    EXPECT_EQ(MessageOf([&] { C.Decompress(); }), "Compressor : Error writing to output stream !");
  }
}

// Each test gets a directory named after itself, so tests of this fixture do not meet each other's
// files. StreamMode keeps its default, under which the compressor uses InputFile and OutputFile.
class CompressorFileMode : public ::testing::Test {
protected:
  void SetUp() override {
    Dir = std::filesystem::temp_directory_path() /
          ("orvik_compress_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(Dir);
    C.InputFile = Path("input.txt");
    C.OutputFile = Path("output.pack");
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }
  std::string Path(const std::string& Name) const { return (Dir / Name).string(); }
  void WriteFile(const std::string& Name, const TBytes& Bytes) const {
    // Binary mode matters because the generated text contains line ends that a text stream may
    // convert. The temporary stream closes at the end of the statement, so the file is complete
    // before the compressor opens it.
    std::ofstream(Path(Name), std::ios::binary)
        .write(reinterpret_cast<const char*>(Bytes.data()),
               static_cast<std::streamsize>(Bytes.size()));
  }
  TBytes ReadFile(const std::string& Name) const {
    std::ifstream File(Path(Name), std::ios::binary);
    // A missing file also reads as empty, so tests for absence use FileExists instead.
    return TBytes(std::istreambuf_iterator<char>(File), {});
  }
  std::filesystem::path Dir;
  TCompressor C;
};

TEST_F(CompressorFileMode, PacksAndUnpacksFilesWithBothMethods) {
  TBytes Input = GeneratedText(100000);
  WriteFile("input.txt", Input);
  for (std::uint8_t Method : {cmLZH, cmKH}) {
    C.Method = Method;
    // Set again in each pass, since the unpacking half points both names elsewhere.
    C.InputFile = Path("input.txt");
    C.OutputFile = Path("output.pack");
    std::int32_t Packed = C.Compress();
    EXPECT_EQ(Packed, FileSizeOf(C.OutputFile));
    // File mode must give the same bytes as stream mode, which Pack uses.
    EXPECT_EQ(ReadFile("output.pack"), Pack(Input, Method));
    C.InputFile = Path("output.pack");
    C.OutputFile = Path("output.txt");
    EXPECT_EQ(C.Decompress(), 100000);
    EXPECT_EQ(ReadFile("output.txt"), Input);
  }
}

TEST_F(CompressorFileMode, ContainerFileFollowedByOtherBytesDecodes) {
  TBytes Input = GeneratedText(30000);
  for (std::uint8_t Method : {cmLZH, cmKH}) {
    TBytes Packed = Pack(Input, Method);
    // Neither method may read these as code or count them in the result.
    Packed.insert(Packed.end(), {'t', 'a', 'i', 'l', 0, 0xFF});
    WriteFile("output.pack", Packed);
    C.InputFile = Path("output.pack");
    C.OutputFile = Path("output.txt");
    EXPECT_EQ(C.Decompress(), 30000) << int(Method);
    EXPECT_EQ(ReadFile("output.txt"), Input) << int(Method);
  }
}

TEST_F(CompressorFileMode, MissingOrUnwritableFilesAreNamed) {
  C.InputFile = Path("missing.txt");
  EXPECT_EQ(MessageOf([&] { C.Compress(); }),
            "Compressor compression : Failed to obtain the size of : " + C.InputFile);
  // Compress stops at the size of the missing file, while Decompress gets as far as opening it,
  // hence the two messages.
  EXPECT_EQ(MessageOf([&] { C.Decompress(); }),
            "Compressor (de)compression : Failed to open input file : " + C.InputFile);
  // The input must exist now, or its own failure would be reported before the output is tried.
  WriteFile("input.txt", GeneratedText(10));
  C.InputFile = Path("input.txt");
  C.OutputFile = Path("no/such/dir/output.pack");
  EXPECT_EQ(MessageOf([&] { C.Compress(); }),
            "Compressor (de)compression : Failed to open output file : " + C.OutputFile);
}

TEST_F(CompressorFileMode, DamagedContainerLeavesNoOutputFile) {
  TBytes Packed = Pack(GeneratedText(100000), cmKH);
  // Eight bytes make a complete header, so the tag is what gets rejected; fewer would give a read
  // error.
  WriteFile("bad_tag.pack", {'n', 'o', 'p', 'e', 0, 0, 0, 0});
  // The header is intact here, so decoding starts and fails later, and the output file must still
  // be gone afterwards.
  WriteFile("cut.pack", TBytes(Packed.begin(), Packed.begin() + 2000));
  C.OutputFile = Path("output.txt");
  C.InputFile = Path("bad_tag.pack");
  EXPECT_EQ(MessageOf([&] { C.Decompress(); }),
            C.InputFile + " : Compressor decompression : this file has no valid header !");
  EXPECT_FALSE(FileExists(C.OutputFile));
  C.InputFile = Path("cut.pack");
  EXPECT_EQ(MessageOf([&] { C.Decompress(); }),
            "Compressor : Error reading from input file : " + C.InputFile);
  EXPECT_FALSE(FileExists(C.OutputFile));
}

TEST_F(CompressorFileMode, FileIsNotPackedOntoItself) {
  TBytes Input = GeneratedText(1000);
  WriteFile("input.txt", Input);
  C.OutputFile = C.InputFile;
  EXPECT_EQ(MessageOf([&] { C.Compress(); }),
            "Compressor (de)compression : Failed to open output file : " + C.OutputFile);
  // The refusal has to come before the output is opened for writing, which would empty the input.
  EXPECT_EQ(ReadFile("input.txt"), Input);
}

// Random bytes everywhere except, optionally, text where Advise takes its two samples of a
// 300000-byte input: at 98304 and at 196608.
TBytes AdviseInput(bool TextAtSamples) {
  TBytes Bytes = TextAtSamples ? RandomBytes(300000) : GeneratedText(300000);
  TBytes Fill = TextAtSamples ? GeneratedText(32768) : RandomBytes(32768);
  // 98304 and 196608 are 3 and 6 times 32768. The second sample ends at 229376, inside the input.
  for (std::size_t At : {98304u, 196608u}) std::copy(Fill.begin(), Fill.end(), Bytes.begin() + At);
  return Bytes;
}

TEST_F(CompressorStreamMode, AdviseLooksOnlyAtItsTwoSamplesAndRestoresThePosition) {
  C.Method = cmAdvise;
  Load(In, AdviseInput(true));
  // A position other than zero tells restoring apart from merely rewinding.
  In.SetPosition(1234);
  EXPECT_TRUE(C.Advise());
  EXPECT_EQ(In.Position(), 1234);
  EXPECT_EQ(C.Method, cmAdvise);
  Load(In, AdviseInput(false));
  EXPECT_FALSE(C.Advise());
  EXPECT_EQ(C.Method, cmAdvise);
  Load(In, GeneratedText(300000));
  // With 0 percent even plain text is turned down, so this setting alone decides the answer.
  C.AdvisePercent = 0;
  EXPECT_FALSE(C.Advise());
}

TEST_F(CompressorStreamMode, AdviseOnSmallInputChoosesLzhForGood) {
  C.Method = cmAdvise;
  Load(In, GeneratedText(98304));
  EXPECT_TRUE(C.Advise());
  // One byte below 3 x 32768 the answer turns to false, and Method changes from cmAdvise to cmLZH
  // and stays so after the call.
  Load(In, GeneratedText(98303));
  EXPECT_FALSE(C.Advise());
  EXPECT_EQ(C.Method, cmLZH);
}

TEST_F(CompressorStreamMode, AdviseFailuresHaveTheirOwnMessages) {
  Load(In, GeneratedText(200000));
  In.ReadBudget = 100;
  EXPECT_EQ(MessageOf([&] { C.Advise(); }), "Compressor advise : input stream read error !");
  // The read budget is still spent or nearly so, but the size is asked for first and its message
  // wins.
  In.FailSize = true;
  EXPECT_EQ(MessageOf([&] { C.Advise(); }),
            "Compressor advise : can not get size of inputstream !");
  C.InputStream = nullptr;
  EXPECT_EQ(MessageOf([&] { C.Advise(); }),
            "Compressor edvise : can not initialize the input stream!");
  // The null InputStream no longer matters, as file mode goes by InputFile.
  C.StreamMode = false;
  C.InputFile = "/nonexistent/orvik/input";
  EXPECT_EQ(MessageOf([&] { C.Advise(); }),
            "Compressor advise : can not get the size of : /nonexistent/orvik/input");
}

} // namespace
