// What every orvscript command shares with the other tools of a shell: exit statuses and
// messages, "-" for the standard streams, --help, --opt=value and "--", and replace keeping
// the bytes outside its matches.
#include "tools_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using orvik::testing::ReadFile;
using orvik::testing::RunOrvscript;
using orvik::testing::TestTempPath;

// Binary mode keeps CR, LF and NUL bytes as given. The temporary stream is destroyed at the end of
// its statement, which flushes and closes the file before a command reads it.
std::string WriteInput(const std::string& Suffix, const std::string& Bytes) {
  const std::string Name = TestTempPath(Suffix);
  std::ofstream(Name, std::ios::binary) << Bytes;
  return Name;
}

// For find and replace, status 1 already means that nothing matched, so their errors exit with 2;
// highlight has no such result and reports a missing file with 1.
TEST(CommandConventions, ErrorsExitWithTheirStatusAndNameTheFile) {
  const std::string Unit = WriteInput("t.pas", "begin\nend.\n");
  const std::string Missing = TestTempPath("missing.pas");
  const struct {
    std::string Arguments;
    int Status;
    std::string Err; // the start of what is said on standard error
  } Cases[] = {
      {"replace -o " + Unit + " begin x " + Unit, 2,
       "orvscript replace: the output '" + Unit + "' is the input '" + Unit + "'"},
      {"find begin " + Missing, 2,
       "orvscript find: Cannot open file \"" + Missing + "\": No such file or directory"},
      {"highlight " + Missing, 1, "orvscript highlight: Cannot open file \"" + Missing + "\": "},
      {"find --count --regex '(' " + Unit, 2, "Unmatched parenthesis"},
      {"find --bogus x", 2, "orvscript find: unknown option '--bogus'\nusage: orvscript find "},
  };
  for (const auto& C : Cases) {
    const auto R = RunOrvscript(C.Arguments);
    EXPECT_EQ(R.Status, C.Status) << C.Arguments;
    // Only as many characters as the case gives are compared, so the usage text or system reason
    // that follows may vary.
    EXPECT_EQ(R.Err.substr(0, C.Err.size()), C.Err) << C.Arguments;
    EXPECT_EQ(R.Out, "") << C.Arguments << ": nothing on standard output when it fails";
  }
  // A failed write is an error of the run: for find and replace 2, never "no match".
  const std::string Err = TestTempPath("full.err");
  const std::pair<std::string, int> Full[] = {
      {"find begin ", 2}, {"find nothing ", 2}, {"replace begin x ", 2}, {"highlight ", 1}};
  for (const auto& [Arguments, Status] : Full) {
    // Linux's /dev/full refuses each write as if the disk were full. The message goes to a file of
    // its own because standard output is taken up by the device.
    const std::string Line =
        std::string(ORVSCRIPT_PATH) + " " + Arguments + Unit + " >/dev/full 2>" + Err;
    const int Raw = std::system(Line.c_str());
    // A search for "nothing" finds no match and prints nothing, so no write can fail: it exits
    // with 1 instead of the table's 2. A run that did not exit normally becomes -1, which equals
    // no expected status.
    EXPECT_EQ(WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1, Arguments == "find nothing " ? 1 : Status)
        << Arguments;
    EXPECT_EQ(ReadFile(Err).rfind("orvscript: cannot write standard output", 0),
              Arguments == "find nothing " ? std::string::npos : 0u)
        << Arguments << ReadFile(Err);
  }
  std::remove(Err.c_str());
}

// Bytes the editor's text cannot hold are refused, with nothing written; every other byte
// outside the matches comes back as it was.
TEST(CommandConventions, ReplaceKeepsEveryByteOutsideItsMatchesOrRefusesTheFile) {
  // The cases cover CR LF with an unended last line, a UTF-8 mark before bytes that are not valid
  // UTF-8, LF CR pairs, and lone CRs with a tab.
  const struct {
    std::string Bytes;
    std::string Pattern;
    std::string Out;
  } Kept[] = {
      {"a page\r\nof text\r\nno end", "page", "a PAGE\r\nof text\r\nno end"},
      {"\xEF\xBB\xBF\xE9t\xE9 page\n\n", "page", "\xEF\xBB\xBF\xE9t\xE9 PAGE\n\n"},
      {"x\n\rpage\n\r", "page", "x\n\rPAGE\n\r"},
      {"tab\there\rold mac\r", "nothing", "tab\there\rold mac\r"},
  };
  for (const auto& C : Kept) {
    const std::string In = WriteInput("kept.txt", C.Bytes);
    const auto R = RunOrvscript("replace " + C.Pattern + " PAGE " + In);
    EXPECT_EQ(R.Out, C.Out) << C.Bytes;
    // Without a match replace still writes the whole text unchanged, and only the status 1 tells
    // the two outcomes apart.
    EXPECT_EQ(R.Status, C.Pattern == "page" ? 0 : 1) << C.Bytes << R.Err;
  }
  // Replacements that put in line breaks: each is one break of the file's form, as after Replace
  // All in the editor, also where a break it ends meets the text's own.
  const std::string Lines = WriteInput("lines.txt", "a\nb\na");
  // In the first case the added LF and the file's own stay two breaks, giving an empty line. In
  // the second the added CR stands right before the file's LF; together they count as one CR LF
  // break, so the result starts "x\nb" and not "x\n\nb". In the third, CR LF between two LFs makes
  // three breaks in all.
  const std::pair<std::string, std::string> Broken[] = {
      {"--regex a 'x\\n'", "x\n\nb\nx\n"},
      {"--regex 'a$' 'x\\r'", "x\nb\nx\n"},
      {"--regex 'b' '\\r\\n'", "a\n\n\na"},
  };
  for (const auto& [Arguments, Out] : Broken) {
    const auto R = RunOrvscript("replace " + Arguments + " " + Lines);
    EXPECT_EQ(R.Out, Out) << Arguments << ": " << R.Err;
  }
  // Offsets count bytes from 0: in "a\r\nb\nc" the CR LF starts at 1 and the lone LF is at 4. The
  // text with a NUL needs its explicit length 7, since a plain literal would end at the NUL.
  const std::pair<std::string, std::string> Refused[] = {
      {"page\fone", "the byte 0x0c at offset 4 is a control character"},
      {"page \x1b[1m", "the byte 0x1b at offset 5 is a control character"},
      {std::string("no\0page", 7), "the byte 0x00 at offset 2 is a control character"},
      {"a\r\nb\nc", "line ends of two forms, CR LF at offset 1 and LF at offset 4"},
  };
  for (const auto& [Bytes, Said] : Refused) {
    const std::string In = WriteInput("refused.txt", Bytes);
    const std::string Out = TestTempPath("refused.out");
    const auto R = RunOrvscript("replace -o " + Out + " page PAGE " + In);
    EXPECT_EQ(R.Status, 2) << Said;
    const bool LineEnds = Said.starts_with("line");
    EXPECT_EQ(R.Err, "orvscript replace: " + In + ": " + Said +
                         (LineEnds ? ", that the editor's text cannot tell apart"
                                   : " the editor's text cannot hold") +
                         "; nothing was written\n");
    EXPECT_FALSE(std::filesystem::exists(Out)) << Said;
  }
}

TEST(CommandConventions, OneCharacterOnFromAMatchOrFromItsEnd) {
  const std::string In = WriteInput("a.txt", "aaaa aa");
  // Moving on one character from each match finds "aa" at 0, 1, 2 and 5; moving on from its end
  // finds it at 0, 2 and 5. Offsets are printed as start and exclusive end. Replace takes the
  // matches that do not overlap, so "aaaa" becomes "bb".
  EXPECT_EQ(RunOrvscript("find --count aa " + In).Out, "4\n");
  EXPECT_EQ(RunOrvscript("find --count --no-overlap aa " + In).Out, "3\n");
  EXPECT_EQ(RunOrvscript("find --offsets --no-overlap --regex 'a+' " + In).Out, "0 4\n5 7\n");
  EXPECT_EQ(RunOrvscript("replace aa b " + In).Out, "bb b");
}

TEST(CommandConventions, DashIsTheStandardStreamAndOptionsTakeEitherForm) {
  const std::string Unit = WriteInput("u.pas", "begin { note } end.\n");
  const std::string Runs = RunOrvscript("highlight --lang pascal " + Unit).Out;
  // Several cases below are compared with this output; if it were empty, commands that print
  // nothing would pass.
  ASSERT_FALSE(Runs.empty());
  // The redirections and pipes inside the arguments are left to the shell. A pipeline's status is
  // by default that of its last command, so a failure of pack or compile shows up in the compared
  // output.
  const std::pair<std::string, std::string> Same[] = {
      {"highlight --lang pascal -o - " + Unit, Runs},
      {"highlight --lang=pascal - <" + Unit, Runs},
      {"highlight --format=runs --lang pascal -- " + Unit, Runs},
      {"find --offsets -- end - <" + Unit, "15 18\n"},
      {"find --count note -- - <" + Unit, "1\n"},
      {"replace -o - note NOTE - <" + Unit, "begin { NOTE } end.\n"},
      {"pack -m lzh - - <" + Unit + " | " ORVSCRIPT_PATH " unpack - -", "begin { note } end.\n"},
      {"compile - -o - <" ORVIK_SOURCE_DIR "/demo/languages/text.orv | " ORVSCRIPT_PATH
       " highlight --tables - " +
           Unit,
       RunOrvscript("highlight --lang text " + Unit).Out},
      {"check - <" ORVIK_SOURCE_DIR "/demo/languages/text.orv", "OK: Plain text\n"},
  };
  for (const auto& [Arguments, Out] : Same) {
    const auto R = RunOrvscript(Arguments);
    EXPECT_EQ(R.Status, 0) << Arguments << ": " << R.Err;
    EXPECT_EQ(R.Out, Out) << Arguments;
  }
  // A command that took "-o -" or a final "-" for a file name would have left a file of that name
  // in the working directory.
  EXPECT_FALSE(std::filesystem::exists("-"));
}

TEST(CommandConventions, EachCommandHasItsHelpAndTheToolItsShortOptions) {
  const auto Usage = RunOrvscript("--help");
  for (const char* Command : {"check", "compile", "dump", "find", "form", "highlight", "languages",
                              "pack", "replace", "unpack"}) {
    for (const char* Help : {"--help", "-h"}) {
      const auto R = RunOrvscript(std::string(Command) + " " + Help);
      EXPECT_EQ(R.Status, 0) << Command << " " << Help;
      // The usage line must name the command itself, so the tool's general help does not pass
      // here.
      EXPECT_EQ(R.Out.rfind("usage: orvscript " + std::string(Command), 0), 0u) << R.Out;
      EXPECT_EQ(R.Err, "");
    }
  }
  EXPECT_NE(RunOrvscript("find --help").Out.find("--no-overlap"), std::string::npos);
  EXPECT_EQ(RunOrvscript("-h").Out, Usage.Out);
  EXPECT_EQ(RunOrvscript("-V").Out, RunOrvscript("--version").Out);
  // After "--", --help is a pattern.
  EXPECT_EQ(RunOrvscript("find --count -- --help - </dev/null").Status, 1);
}

} // namespace
