// TPreProc #include: quoted and angle-bracket names, reading on after the file, errors, depth.
#include "lexer/lexer_errors.h"
#include "lexer/preproc_errors.h"
#include "lexer_test_support.h"
#include "runtime/sysutils.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace orvik;
using namespace orvik::lexer_test;

namespace {

// The closing slash is needed because an angle-bracket name is appended to the directory as it
// stands.
const std::string DataDir = std::string(ORVIK_TEST_DATA) + "/lexer/";

struct Include : ::testing::Test {
  // Each call has a new lexer and preprocessor, so definitions do not pass from one script to the
  // next. The directory is set before the first token is scanned.
  std::string Run(const std::string& Script) {
    TScript S(Script);
    S.PreProc().IncludeDir = DataDir;
    return S.Texts();
  }
};

// A directory of its own for generated include files, removed afterwards.
struct GeneratedFiles : ::testing::Test {
  // The process id and the test's name keep the directories of tests that run at the same time
  // apart.
  std::filesystem::path Dir = std::filesystem::temp_directory_path() /
                              ("orvik-include-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(Dir); }
  void TearDown() override { std::filesystem::remove_all(Dir); }
  void Write(const std::string& Name, const std::string& Text) {
    // Binary mode keeps the line ends as given. The temporary stream closes at the end of the
    // statement, so the text is written out before a lexer opens the file.
    std::ofstream(Dir / Name, std::ios::binary) << Text;
  }
  // Files l0.inc .. l(Count-1).inc, each including the next before its own word.
  void WriteNest(int Count) {
    // With a Count of 3, l0 includes l1 and l1 includes l2, which holds "bottom". Reading l0
    // yields "bottom v1 v0", since each word comes after its include line.
    for (int I = 0; I + 1 < Count; ++I)
      Write("l" + std::to_string(I) + ".inc",
            "#include <l" + std::to_string(I + 1) + ".inc>\r\nv" + std::to_string(I) + "\r\n");
    Write("l" + std::to_string(Count - 1) + ".inc", "bottom\r\n");
  }
  std::string Run(const std::string& Script) {
    TScript S(Script);
    S.PreProc().IncludeDir = Dir.string() + "/";
    return S.Texts();
  }
};

} // namespace

TEST_F(Include, QuotedNameIsReadAsWrittenAndReadingGoesOnAfterTheLine) {
  EXPECT_EQ(Run("a\r\n#include \"" + DataDir + "one.inc\" ignored\r\nb\r\n"), "a one two b");
}

TEST_F(Include, AngleBracketNameIsPrefixedWithTheIncludeDirectory) {
  EXPECT_EQ(Run("a\r\n# INCLUDE <one.inc>\r\nb"), "a one two b");
  EXPECT_EQ(Run("#include <no_line_end.inc>\r\nnext"), "last next");
}

TEST_F(Include, DefinitionsAndOpenBlocksOfAFileCarryOnAfterIt) {
  // The #endif in the script has no opening directive there. It would raise EBadElse if the block
  // opened in the file did not outlast the file.
  EXPECT_EQ(Run("#include <opens_block.inc>\r\nFROM_INC\r\n#endif\r\nafter"), "inside 42 after");
}

TEST_F(Include, EmptyNameIncludesNothing) {
  EXPECT_EQ(Run("#include \"\"\r\nx"), "x");
}

TEST_F(Include, AFileThatIncludesItselfIsARecursiveReference) {
  // This message carries the expanded file name, while the one for a file that cannot be opened
  // shows the name as it was put together.
  EXPECT_EQ(MessageOf<EInclRecursion>([&] { Run("#include <self.inc>"); }),
            "Recursive #include of reference \"" + ExpandFileName(DataDir + "self.inc") + "\"");
}

TEST_F(Include, MalformedDirectivesRaiseTheirErrors) {
  EXPECT_EQ(MessageOf<EInclFilename>([&] { Run("#include \r\nx"); }),
            "Filename missing in #INCLUDE directive");
  EXPECT_EQ(MessageOf<EInclSyntax>([&] { Run("#include \"one.inc\r\n"); }),
            "Missing \" at end of filename in #INCLUDE directive");
  // Here the name is cut off by the end of the input instead of a line end, and the error is the
  // same kind.
  EXPECT_EQ(MessageOf<EInclSyntax>([&] { Run("#include <one.inc"); }),
            "Missing '>' at end of filename in #INCLUDE directive");
  EXPECT_EQ(MessageOf<EInclSyntax>([&] { Run("#include one.inc\r\n"); }),
            "Bad filename specification in #INCLUDE directive");
  EXPECT_EQ(MessageOf<EInclFileOpen>([&] { Run("#include <missing.inc>\r\n"); }),
            "Cannot open file \"" + DataDir + "missing.inc\"\n\rin #INCLUDE directive");
  // Unlike the empty quoted name, an empty angle-bracket name becomes the bare directory after
  // prefixing, and opening that fails.
  EXPECT_EQ(MessageOf<EInclFileOpen>([&] { Run("#include <>\r\n"); }),
            "Cannot open file \"" + DataDir + "\"\n\rin #INCLUDE directive");
}

TEST_F(GeneratedFiles, IncludesNestSixtyFourLevelsDeep) {
  WriteNest(64);
  std::string Expected = "bottom";
  // The innermost file, l63, holds "bottom"; the words then follow from v62 outwards to v0.
  for (int I = 62; I >= 0; --I) Expected += " v" + std::to_string(I);
  EXPECT_EQ(Run("#include <l0.inc>\r\n"), Expected);
}

TEST_F(GeneratedFiles, NestingBeyondTheLimitIsReported) {
  WriteNest(300);
  // Files l0 to l255 fill the 256 levels, so the reference to l256 is the first one refused.
  EXPECT_EQ(MessageOf<EInclNesting>([&] { Run("#include <l0.inc>\r\n"); }),
            "More than 256 nested #include files and macro expansions at reference \"" +
                ExpandFileName(Dir.string() + "/l256.inc") + "\"");
}

TEST_F(GeneratedFiles, AnIncludedFileIsRefusedForAByte255OrForItsSize) {
  Write("mark.inc", "one\r\ntwo \xFF three\r\n");
  EXPECT_EQ(MessageOf<EEndMarkInInput>([&] { Run("#include <mark.inc>\r\nafter"); }),
            "File '" + Dir.string() +
                "/mark.inc', line 2: a byte 255 cannot stand in a script "
                "(write \\xFF in a string)");
  Write("huge.inc", "");
  std::error_code Error;
  // The size is 2^31 bytes, one more than a 32-bit position can reach. The form with an error code
  // lets a file system that refuses it skip the rest instead of failing the test.
  std::filesystem::resize_file(Dir / "huge.inc", std::uintmax_t{1} << 31, Error);
  if (Error) GTEST_SKIP() << "cannot make a sparse file here";
  EXPECT_EQ(MessageOf<EFileTooLarge>([&] { Run("#include <huge.inc>\r\n"); }),
            "File '" + Dir.string() +
                "/huge.inc' is too large to be read as a script (2 GiB or "
                "more)");
}
