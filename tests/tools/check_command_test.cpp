// orvscript check and dump: exit statuses, the language name, and error reports on stderr.
#include "runtime/sysutils.h"
#include "tools_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using orvik::testing::ReadFile;
using orvik::testing::RunOrvscript;
using RunResult = orvik::testing::TRunResult;

// The trailing slash lets a file name be appended directly, and lets the directory itself serve as
// the unreadable script in a later test.
const std::string Scripts = ORVIK_TEST_DATA "/scripts/";

TEST(CheckCommand, NamesTheLanguageOfAGoodScript) {
  const RunResult R = RunOrvscript("check " + Scripts + "small.orv");
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Out, "OK: Small\n");
  EXPECT_EQ(R.Err, "");
}

TEST(CheckCommand, DemonstrationLanguagesCompile) {
  for (const char* Name : {"pascal", "html", "email", "text"}) {
    const RunResult R =
        RunOrvscript(std::string("check " ORVIK_SOURCE_DIR "/demo/languages/") + Name + ".orv");
    EXPECT_EQ(R.Status, 0) << Name << ": " << R.Err;
    // rfind from position 0 can match only at the start, so it gives 0 for output that begins with
    // "OK: " and npos otherwise.
    EXPECT_EQ(R.Out.rfind("OK: ", 0), 0u) << Name;
  }
}

TEST(CheckCommand, PrintsTheReportNamingTheFileWithoutDirectory) {
  const RunResult R = RunOrvscript("check " + Scripts + "bad_name.orv");
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Out, "");
  // The report's words as the compiler wrote them, each of its line ends (CR LF, or CR alone
  // in the script history) a line end of the terminal.
  EXPECT_EQ(R.Err, "orvscript check: ERROR IN SCRIPT: bad_name.orv\n"
                   "SECTION: %%Language - Name\n"
                   "ERROR: '=' expected\n"
                   "\n\n\n\n\n%languagename 'Broken'\n");
}

// A range error comes without section or script excerpt: stderr holds just the command's prefix
// and the message, with status 1 as for a reported script error.
TEST(CheckCommand, ErrorsOutsideTheReportKeepTheirMessage) {
  const RunResult R = RunOrvscript("check " + Scripts + "bad_anchor.orv");
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.Err, "orvscript check: Range error, value outwith 0 .. 255\n");
}

TEST(CheckCommand, MissingOrUnreadableScriptIsAnError) {
  // On Linux a directory can be opened read-only and only reading it fails, so the second case
  // needs more than a check that the open succeeded.
  const std::pair<std::string, std::string> Cases[] = {
      {Scripts + "no_such_script.orv", "No such file or directory"}, {Scripts, "Is a directory"}};
  for (const auto& [Name, Reason] : Cases) {
    const RunResult R = RunOrvscript("check " + Name);
    EXPECT_EQ(R.Status, 1) << Name;
    EXPECT_EQ(R.Out, "");
    EXPECT_EQ(R.Err, "orvscript check: File '" + Name +
                         "' cannot be opened for reading: " + Reason + "\n");
  }
}

// Status 2 marks a wrong number of arguments, apart from the 1 of a script that cannot be read or
// compiled.
TEST(CheckCommand, UsageErrors) {
  EXPECT_EQ(RunOrvscript("check").Status, 2);
  EXPECT_EQ(RunOrvscript("check a b").Status, 2);
  EXPECT_EQ(RunOrvscript("dump").Status, 2);
}

TEST(DumpCommand, ListsTheCompiledTables) {
  const RunResult R = RunOrvscript("dump " + Scripts + "small.orv");
  EXPECT_EQ(R.Status, 0) << R.Err;
  // Each text is searched for on its own, so the order of the sections is not checked. The last
  // one spans two lines: its entry must directly follow the heading.
  for (const char* Line : {"name Small\n", "[words] 2\n",
                           "begin value 1 states [0] follow all but ['0'..'9' '_' 'a'..'z']\n",
                           "1: bold text $800000 back $FFFFFF\n", "[style map]\n1 -> 1\n"})
    EXPECT_NE(R.Out.find(Line), std::string::npos) << Line;
  EXPECT_EQ(RunOrvscript("dump " + Scripts + "bad_name.orv").Status, 1);
}

} // namespace
