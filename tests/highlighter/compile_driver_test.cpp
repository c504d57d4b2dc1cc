// The compiler's frame: the error report, errors that bypass it, and the reset after failures.
#include "compile_helpers.h"
#include "highlighter/table_compare.h"
#include "lexer/lexer_errors.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using CompileDriver = testing::CompilerTest;

// Error compiles the text and returns the whole report, so its parts can be checked one after
// another.
TEST_F(CompileDriver, ReportNamesTheScriptFileWithoutItsDirectory) {
  Parser.SetScript("C:\\Dir\\Lang.txt");
  const std::string Report = Error("%%language\r\nname 'x'\r\n");
  // The search stops at the message line, because "ERROR IN SCRIPT" has no colon right after
  // "ERROR".
  EXPECT_EQ(Report.substr(0, Report.find("ERROR: ")),
            "ERROR IN SCRIPT: Lang.txt\r\nSECTION: %%Language - Name\r\n");
  EXPECT_EQ(testing::ReportedMessage(Report), "'=' expected");
  // Then the script lines read last, each followed by CR; the first character of the
  // script is never stepped onto, so the history starts after it.
  EXPECT_EQ(Report.substr(Report.find("expected\r") + 9), "\r\r\r%language\rname 'x'\r\r");
  EXPECT_EQ(Parser.Section(), "%%Language - Name");
}

// With no script set, the first line falls back to the component's name. The section label ends
// with the last string read, 'b'.
TEST_F(CompileDriver, ReportNamesTheComponentWithoutScriptFile) {
  Parser.SetName("HtmlParser");
  const std::string Report = Error("%%words 'a' 'b' x");
  EXPECT_EQ(Report.substr(0, Report.find("ERROR: ")),
            "ERROR IN SCRIPT OF: HtmlParser\r\nSECTION: %%Words - 'b'\r\n");
  EXPECT_EQ(testing::ReportedMessage(Report), "Expression expected");
}

// These comparisons take the full text from Error, which shows that no report lines are put around
// the message.
TEST_F(CompileDriver, LexerAndPreprocessorErrorsKeepTheirOwnMessages) {
  EXPECT_EQ(Error("%%language name = 'abc"), "End of file within string constant");
  EXPECT_EQ(Error("%%language /* open"), "End of file in comment");
  EXPECT_EQ(Error("%%effects 1 [] 0 0 hotspot"),
            "Recursive #include of reference \"Macro: hotspot\"");
  // Compile catches nothing, so the exception arrives here with its type.
  EXPECT_THROW(Compile("%%language name = 'a\r\n'"), EEOLString);
}

TEST_F(CompileDriver, MacrosAndConditionalsOfTheScript) {
  // KEYWORD has to be replaced by 5 before the section is read, since a bare identifier in that
  // place raises "Expression expected".
  Compile("#define KEYWORD 5\n#ifdef KEYWORD\n%%words 'if' '' KEYWORD\n#else\n%%words\n#endif\n");
  EXPECT_EQ(Parser.Keywords().WordList().Count(), 1);
}

TEST_F(CompileDriver, SectionsComeInAnyOrderAndAddUp) {
  // The empty %%map and the empty %%words at the end are valid and must not discard earlier
  // entries.
  Compile("%%map 1 2 %%words 'a' '' 1 %%map %%map 3 4 %%words 'b' '' 2 %%words");
  EXPECT_EQ(Parser.GetStyleMap()[1], 2);
  EXPECT_EQ(Parser.GetStyleMap()[3], 4);
  EXPECT_EQ(Parser.Keywords().WordList().Count(), 2);
  EXPECT_EQ(Parser.Section(), "%%Words - ''"); // a section's own keyword starts no new label
}

TEST_F(CompileDriver, EveryFailureLeavesTheResetTables) {
  // Fills many different tables, so that one left out of the reset shows up in the comparison.
  const std::string Rich = "%%language name = 'Rich' anchor = [1 2] startstate = 3\n"
                           "contextstates = (4 [5])\n"
                           "%%words 'begin' '' 1\n%%handler 1 'a' 'b' 0\n"
                           "%%tokens 2 __STD_NUMBER InState 3 ( 4 'x' 'y' 'z' 0 )\n"
                           "%%map 1 2 %%effects 2 [fsBold] 0 0 %%states 1 (+ 3)\n"
                           "%%containers 2 (- 3) %%keys 12 (F2) 'Snip'\n";
  const char* Failures[] = {
      "%%language anchor = 300",   "%%language contextstates = (1 [2]), (1 [3])",
      "%%keys 12 (F3) 13 (F3)",    "%%tokens 4 'x' 'y' 'z' 0 4 'x' 'y' 'z' 0",
      "%%words 'x' '' 'y'",        "%%language name = 'open",
      "#include \"no such file\"",
  };
  // Never compiles anything, and so serves as the picture of the reset state.
  const TOrvikParser Fresh(nullptr);
  for (const char* Failure : Failures) {
    // Needed in each round, as the failure of the round before has emptied the tables.
    Compile(Rich);
    // Without this check the comparison after the failure could pass merely because Rich had set
    // nothing.
    ASSERT_FALSE(SameTables(Parser, Fresh));
    // The faulty statement follows the whole of Rich, so the error comes after that script's
    // entries have been read.
    EXPECT_NE(Error(Rich + Failure), "no error") << Failure;
    EXPECT_TRUE(SameTables(Parser, Fresh)) << Failure;
  }
}

TEST_F(CompileDriver, CompileScriptReadsTheScriptFile) {
  Parser.SetScript(ORVIK_TEST_DATA "/scripts/small.orv");
  Parser.CompileScript();
  EXPECT_EQ(Parser.Settings().Name.Get(), "Small");
  EXPECT_EQ(Parser.Keywords().WordList().Count(), 2);

  // A script file that does not exist raises nothing here and leaves the default name.
  TOrvikParser Missing(nullptr);
  Missing.SetScript(ORVIK_TEST_DATA "/scripts/missing.orv");
  Missing.CompileScript();
  EXPECT_EQ(Missing.Settings().Name.Get(), "<Custom language>");
}

// Outside design mode SetScript only takes the path, and the name stays the default until
// CompileScript is called. In design mode the same call compiles at once, so SetDesigning has to
// come first.
TEST_F(CompileDriver, SettingTheScriptWhileDesigningCompilesIt) {
  Parser.SetScript(ORVIK_TEST_DATA "/scripts/small.orv");
  EXPECT_EQ(Parser.Settings().Name.Get(), "<Custom language>");
  TOrvikParser Designed(nullptr);
  Designed.SetDesigning(true);
  Designed.SetScript(ORVIK_TEST_DATA "/scripts/small.orv");
  EXPECT_EQ(Designed.Settings().Name.Get(), "Small");
}

} // namespace
} // namespace orvik
