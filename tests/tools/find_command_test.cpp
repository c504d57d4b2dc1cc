// orvscript find and replace: the three outputs of find, Replace All in the input's own line
// ends, the exit statuses and the regular-expression error box.
#include "tools_test_support.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using orvik::testing::ReadFile;
using orvik::testing::RunOrvscript;
using orvik::testing::TestTempPath;

// A file of the test holding Bytes; its name, quoted for the shell.
std::string WriteInput(const std::string& Suffix, const std::string& Bytes) {
  // The stream is a temporary that is destroyed at the end of its statement, which flushes and
  // closes the file before a command reads it. The quotes are part of the returned string, so
  // callers that open the file themselves must strip them.
  const std::string Name = TestTempPath(Suffix);
  std::ofstream(Name, std::ios::binary) << Bytes;
  return "'" + Name + "'";
}

TEST(FindCommand, PrintsLinesOffsetsOrTheCount) {
  const std::string Input =
      WriteInput("unit.pas", "begin\r\n  x := 1; Begin\r\nend.\r\nbeginning\r\n");
  struct TCase {
    std::string Arguments;
    std::string Out;
  };
  const TCase Cases[] = {
      {"begin", "1:begin\n2:  x := 1; Begin\n4:beginning\n"},
      {"--match-case Begin", "2:  x := 1; Begin\n"},
      {"--whole-word --offsets begin", "0 5\n16 21\n"},
      {"--count BEGIN", "3\n"},
      // Each search starts one character after the previous match: "nn" in "beginning" twice.
      {"--offsets n", "4 5\n20 21\n23 24\n31 32\n32 33\n34 35\n"},
      {"--count --regex 'n+'", "6\n"},
      // "$" holds before the line end, which stays out of the match.
      {"--regex --offsets 'g.n$'", "2 5\n18 21\n"},
      // Line starts after empty lines and empty matches; no line after the final break.
      {"--count --regex '^'", "4\n"},
      {"--regex '^end'", "3:end.\n"},
      {"--regex 'in+g'", "4:beginning\n"},
  };
  for (const TCase& C : Cases) {
    const auto R = RunOrvscript("find " + C.Arguments + " " + Input);
    EXPECT_EQ(R.Status, 0) << C.Arguments << ": " << R.Err;
    EXPECT_EQ(R.Out, C.Out) << C.Arguments;
  }
}

TEST(FindCommand, CountsTextLinesAndReadsStandardInput) {
  // A line of 5000 characters is one line however the editor stores it.
  const std::string Long(5000, 'a');
  const std::string Input = WriteInput("long.txt", "x\n" + Long + "b\nb");
  auto R = RunOrvscript("find --count a " + Input);
  EXPECT_EQ(R.Out, "5000\n");
  R = RunOrvscript("find b " + Input);
  EXPECT_EQ(R.Out, "2:" + Long + "b\n3:b\n");
  R = RunOrvscript("find --regex --offsets '$' <" + Input);
  EXPECT_EQ(R.Status, 0) << R.Err;
  EXPECT_EQ(R.Out, "1 1\n5003 5003\n5005 5005\n") << "a \"$\" match stands before the line end";
  const std::string Lines = WriteInput("empty_lines.txt", "x\n\n\n\ny\n");
  EXPECT_EQ(RunOrvscript("find --count --regex '^$' " + Lines).Out, "3\n");
}

// A plain pattern's count comes from the input's bytes where loading cannot change a match: it
// equals the number of matches the editor's walk finds, over line ends of every form, control
// characters (which the editor shows as '.'), letter case and matches that run over the blocks
// the bytes are read in.
TEST(FindCommand, CountsWhatTheEditorWalksFinds) {
  // "ababab" from 1 to 5 characters before the ends of the first five blocks of 256 KiB.
  std::string Blocks;
  for (std::size_t Block = 1; Block <= 5; ++Block) {
    Blocks.resize((Block << 18) - Block, 'x');
    Blocks += "ababab";
  }
  struct TCase {
    std::string Bytes;
    std::string Arguments;
    std::string Count;
  };
  const TCase Cases[] = {
      {"aaaa\r\naa\raa\na\n\raa", "aa", "6\n"},
      {"aaaa\r\naa\raa\na\n\raa", "--no-overlap aa", "5\n"},
      {"BeGiN begin BEGIN\tbegin", "begin", "4\n"},
      {"BeGiN begin BEGIN\tbegin", "--match-case BEGIN", "1\n"},
      {"a\tb a\x01"
       "b a.b a\x1b"
       "b",
       "'a.b'", "3\n"},
      {"a\tb a\x01"
       "b a.b",
       "'a\tb'", "1\n"},
      {Blocks, "abab", "10\n"},
      {Blocks, "--no-overlap abab", "5\n"},
      {Blocks, "xab", "5\n"},
  };
  for (const TCase& C : Cases) {
    const std::string Input = WriteInput("count.txt", C.Bytes);
    const auto Counted = RunOrvscript("find --count " + C.Arguments + " " + Input);
    EXPECT_EQ(Counted.Out, C.Count) << C.Arguments << ": " << Counted.Err;
    EXPECT_EQ(Counted.Status, 0) << C.Arguments;
    const auto Walked = RunOrvscript("find --offsets " + C.Arguments + " " + Input);
    EXPECT_EQ(std::to_string(std::count(Walked.Out.begin(), Walked.Out.end(), '\n')) + "\n",
              C.Count)
        << C.Arguments;
  }
  EXPECT_EQ(RunOrvscript("find --count nothing " + WriteInput("none.txt", "some\n")).Status, 1);
}

TEST(FindCommand, ExitStatusesAndTheErrorBox) {
  const std::string Input = WriteInput("text.txt", "abc\n");
  struct TCase {
    std::string Arguments;
    int Status;
    std::string ErrStart;
  };
  // Status 0 means found, 1 not found and 2 an error. In the error box the caret marks a column of
  // the pattern: under the second star of "a**", but one past the end for "[abc", where the
  // bracket was still open. The two long patterns are each one character over their limit. After
  // "--" the word "-x" is a pattern, which this text does not contain.
  const TCase Cases[] = {
      {"abc", 0, ""},
      {"abd", 1, ""},
      {"--regex '[abc'", 2, "Unmatched bracket\n[abc\n    ^\n"},
      {"--regex 'a**'", 2, "Nested repeat\na**\n  ^\n"},
      {"--regex '\"ab'", 2, "\" expected\n\"ab\n   ^\n"},
      {"''", 2, "orvscript find: expects a PATTERN that is not empty"},
      {"--count --offsets a", 2, "orvscript find: expects one of --count and --offsets"},
      {"--regex --whole-word a", 2, "orvscript find: --whole-word applies to plain patterns"},
      {"--bogus a", 2, "orvscript find: unknown option '--bogus'"},
      {std::string(80, 'a'), 2, "orvscript find: a plain pattern holds at most 79 characters"},
      {"--regex " + std::string(255, 'a'), 2,
       "orvscript find: a regular expression holds at most 254 characters"},
      {"-- -x", 1, ""},
  };
  for (const TCase& C : Cases) {
    const auto R = RunOrvscript("find " + C.Arguments + " " + Input);
    EXPECT_EQ(R.Status, C.Status) << C.Arguments << ": " << R.Err;
    // Just the beginning is compared, so an empty ErrStart accepts any error text.
    EXPECT_EQ(R.Err.substr(0, C.ErrStart.size()), C.ErrStart) << C.Arguments;
    if (C.Status == 2) {
      EXPECT_EQ(R.Out, "") << C.Arguments;
    }
  }
  EXPECT_EQ(RunOrvscript("find").Status, 2);
  const auto Missing = RunOrvscript("find a '" + TestTempPath("missing") + "'");
  // A file that cannot be read must give 2, since 1 would look like a search without a match.
  EXPECT_EQ(Missing.Status, 2);
  EXPECT_NE(Missing.Err.find("missing"), std::string::npos) << Missing.Err;
}

TEST(ReplaceCommand, ReplacesAllInTheInputsLineEnds) {
  struct TCase {
    std::string Input;
    std::string Arguments;
    std::string Out;
  };
  // The rows cover CR LF, LF, lone CR and LF CR, and each must come back in its own form; a last
  // line without an end gets none. For "key=1" the replacement '%3=%1' gives "1=key": %1 stands
  // for the letters and %3 for the digits. Text without a line end takes LF for '\n'.
  const TCase Cases[] = {
      {"cat hat\r\ncatalog cat\r\n", "cat dog", "dog hat\r\ndogalog dog\r\n"},
      {"cat hat\ncatalog cat", "--whole-word cat dog", "dog hat\ncatalog dog"},
      {"Cat cat\rcat", "--match-case cat dog", "Cat dog\rdog"},
      {"a-b\n\rc-d\n\r", "- +", "a+b\n\rc+d\n\r"},
      {"key=1\nname=22\n", "--regex '([a-z]+)=([0-9]+)' '%3=%1'", "1=key\n22=name\n"},
      // A line end in the replacement takes the input's form; a plain replacement is literal.
      {"a,b\r\n", "--regex , '\\n'", "a\r\nb\r\n"},
      {"a,b\r\n", ", '\\n'", "a\\nb\r\n"},
      {"one line", "--regex ' ' '\\n'", "one\nline"},
  };
  for (const TCase& C : Cases) {
    const std::string Input = WriteInput("in.txt", C.Input);
    const auto R = RunOrvscript("replace " + C.Arguments + " " + Input);
    EXPECT_EQ(R.Status, 0) << C.Arguments << ": " << R.Err;
    EXPECT_EQ(R.Out, C.Out) << C.Arguments;
  }
}

TEST(ReplaceCommand, WritesTheOutputFileAndKeepsTheExitStatusesOfFind) {
  const std::string Input = WriteInput("in.txt", "x y x\n");
  const std::string Output = TestTempPath("out.txt");
  auto R = RunOrvscript("replace -o '" + Output + "' x z " + Input);
  EXPECT_EQ(R.Status, 0) << R.Err;
  // With -o the text goes to the file alone.
  EXPECT_EQ(R.Out, "");
  EXPECT_EQ(ReadFile(Output), "z y z\n");
  // Nothing to replace: the text as it was, and status 1.
  R = RunOrvscript("replace q z <" + Input);
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Out, "x y x\n");
  R = RunOrvscript("replace --regex 'x(' z " + Input);
  EXPECT_EQ(R.Status, 2);
  // The pattern has two characters, so the caret in column 2 stands just past its end.
  EXPECT_EQ(R.Err, "Unmatched parenthesis\nx(\n  ^\n");
  EXPECT_EQ(R.Out, "");
  R = RunOrvscript("replace x");
  EXPECT_EQ(R.Status, 2);
  EXPECT_NE(R.Err.find("expects PATTERN and REPLACEMENT"), std::string::npos);
  // Input and output are the same file here, so the command has to fail without having emptied it
  // first.
  R = RunOrvscript("replace -o " + Input + " x z " + Input);
  EXPECT_NE(R.Status, 0);
  // Cuts off the two quotes that WriteInput put round the name, because ReadFile opens the path
  // without a shell.
  EXPECT_EQ(ReadFile(Input.substr(1, Input.size() - 2)), "x y x\n") << "the input is kept";
}

} // namespace
