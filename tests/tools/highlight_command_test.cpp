// orvscript compile, dump of stored tables and highlight: golden styled text, stored tables, usage.
#include "tools_test_support.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using orvik::testing::ReadFile;
using orvik::testing::RunOrvscript;
using orvik::testing::TestTempPath;

const std::string Samples = ORVIK_TEST_DATA "/languages/";
const std::string Languages = ORVIK_SOURCE_DIR "/demo/languages/";

// Takes the part before the first underscore, so "pascal_comments.pas" gives "pascal". A name
// without an underscore is returned whole, since substr accepts npos as a length.
std::string LanguageOf(const std::string& Sample) {
  return Sample.substr(0, Sample.find('_'));
}

// Every sample with a .styled file is highlighted with the language its name starts with and
// compared with it: the text with each token value written where it changes ("{7}type{0}"), a
// value covering the characters the scanner stepped over. The sample's .md says what its values
// show. On a mismatch the output is left beside it as .styled.new for review;
// ORVIK_UPDATE_GOLDEN=1 rewrites the golden files instead.
TEST(HighlightCommand, DemonstrationSamplesGiveTheirGoldenStyledText) {
  // Counts the compared samples, so that a directory without golden files fails the test instead
  // of passing with nothing done.
  int Checked = 0;
  for (const auto& Entry : std::filesystem::directory_iterator(Samples)) {
    const std::string Path = Entry.path().string();
    // This also passes over the .styled.new files that the loop itself may write into the
    // directory, because their extension is ".new".
    if (Entry.path().extension() != ".styled") continue;
    // Seven is the length of ".styled"; what remains is the path of the sample.
    const std::string Sample = Path.substr(0, Path.size() - 7);
    // The stem loses just the last extension: "pascal_comments.pas.styled" becomes
    // "pascal_comments.pas", from which the language can be taken.
    const std::string Name = Entry.path().stem().string();
    const auto R =
        RunOrvscript("highlight --lang " + LanguageOf(Name) + " --format styled " + Sample);
    ASSERT_EQ(R.Status, 0) << Name << ": " << R.Err;
    const std::string Golden = ReadFile(Path);
    if (R.Out != Golden) {
      // The variable counts as set whatever its value is. A run that rewrites golden files still
      // reports a failure for each changed sample, and the next run compares with the new files.
      const bool Update = std::getenv("ORVIK_UPDATE_GOLDEN") != nullptr;
      std::ofstream(Update ? Path : Path + ".new", std::ios::binary) << R.Out;
      // This failure does not end the test, so one run reports every sample that differs, whereas
      // the ASSERT on the status above stops at the first.
      ADD_FAILURE() << Name << ": styled text differs; see " << Path << ".new";
    } else {
      // Clears the output left by an earlier failed run; removing a file that does not exist is
      // not an error.
      std::filesystem::remove(Path + ".new");
    }
    EXPECT_TRUE(std::filesystem::exists(Sample + ".md")) << Name << " has no description";
    ++Checked;
  }
  EXPECT_GT(Checked, 0);
}

// The editor's HTML and RTF of every sample, with the date fixed, are checked byte for byte
// against tests/data/export/SAMPLE.html and .rtf, kept and rewritten like the golden styled text.
TEST(HighlightCommand, DemonstrationSamplesExportToTheirGoldenHtmlAndRtf) {
  const std::string Exports = ORVIK_TEST_DATA "/export/";
  int Checked = 0;
  for (const auto& Entry : std::filesystem::directory_iterator(Samples)) {
    // The .styled files decide which samples are exported, so a new sample needs its .html and
    // .rtf golden files as well.
    if (Entry.path().extension() != ".styled") continue;
    const std::string Name = Entry.path().stem().string();
    for (const std::string Format : {"html", "rtf"}) {
      const std::string Golden = Exports + Name + "." + Format;
      // The second argument fixes the date that goes into the export; with the real date the bytes
      // would change from day to day.
      const auto R = RunOrvscript("highlight --lang " + LanguageOf(Name) + " --format " + Format +
                                      " " + Samples + Name,
                                  "SOURCE_DATE_EPOCH=1700000000");
      ASSERT_EQ(R.Status, 0) << Name << ": " << R.Err;
      if (R.Out != ReadFile(Golden)) {
        const bool Update = std::getenv("ORVIK_UPDATE_GOLDEN") != nullptr;
        std::ofstream(Update ? Golden : Golden + ".new", std::ios::binary) << R.Out;
        ADD_FAILURE() << Name << ": " << Format << " differs; see " << Golden << ".new";
      } else {
        std::filesystem::remove(Golden + ".new");
      }
      // Counts each format separately, two for a sample.
      ++Checked;
    }
  }
  EXPECT_GT(Checked, 0);
}

// The plain forms, the terminal colours and the title of standard input.
TEST(HighlightCommand, PlainTerminalAndStandardInputForms) {
  const std::string Input = TestTempPath("input.pas");
  // The text mixes CR LF with LF, holds an escape character that a terminal would obey, and a byte
  // above 127. The last line has no end, so the outputs must not add one.
  std::ofstream(Input, std::ios::binary) << "begin\r\n  x\x1b[2J := 'caf\xe9';\nend";
  // The text form writes CR LF for both kinds of line end and the unix form writes LF; both put a
  // dot for the escape character and keep the byte E9 as it is.
  EXPECT_EQ(RunOrvscript("highlight --lang pascal --format text " + Input).Out,
            "begin\r\n  x.[2J := 'caf\xe9';\r\nend");
  EXPECT_EQ(RunOrvscript("highlight --lang pascal --format unix " + Input).Out,
            "begin\n  x.[2J := 'caf\xe9';\nend");
  const auto Ansi = RunOrvscript("highlight --lang pascal --format ansi " + Input);
  EXPECT_EQ(Ansi.Status, 0) << Ansi.Err;
  EXPECT_EQ(Ansi.Out.find("\x1b[2J"), std::string::npos) << "no escape from the text";
  // Fourteen bytes are four for the bold sequence, five for "begin", four for the reset and one
  // for LF.
  EXPECT_EQ(Ansi.Out.substr(0, 14), "\x1b[1mbegin\x1b[0m\n") << "bold, no colour, reset at the end";
  // The single byte E9 becomes the two bytes C3 A9, the UTF-8 form of the same letter.
  EXPECT_NE(Ansi.Out.find("caf\xc3\xa9"), std::string::npos) << "UTF-8 on the terminal";
  // Input that arrives by redirection has no file name, so the title falls back to "stdin"; second
  // 0 of the Unix epoch is 1970-01-01.
  const auto FromStdin =
      RunOrvscript("highlight --lang text --format html < " + Input, "SOURCE_DATE_EPOCH=0");
  EXPECT_NE(FromStdin.Out.find("<TITLE>stdin</TITLE>"), std::string::npos) << FromStdin.Out;
  EXPECT_NE(FromStdin.Out.find("<META NAME=\"Date\" CONTENT=\"1970-01-01\">"), std::string::npos);
  std::remove(Input.c_str());
}

// The styled form is the runs form written inline: the same values over the same characters,
// with LF for each stored line break.
TEST(HighlightCommand, StyledTextAndRunsAgree) {
  for (const char* Name : {"pascal_comments.pas", "html_script.html", "text_last_line.txt"}) {
    SCOPED_TRACE(Name);
    const std::string Sample = Samples + Name;
    const std::string Language = LanguageOf(Name);
    const std::string Styled =
        RunOrvscript("highlight --lang " + Language + " --format styled " + Sample).Out;
    // Rebuilds the styled text from the runs. Each run is a pair value:count, so with the text
    // "type " the pairs 7:4 and 0:1 give "{7}type{0} ".
    std::string FromRuns;
    std::istringstream Runs(RunOrvscript("highlight --lang " + Language + " " + Sample).Out);
    // The samples' line ends are LF, as the styled form writes them.
    const std::string Text = ReadFile(Sample);
    // Counts are used below as byte offsets into the file. A CR in the sample would shift them,
    // because the outputs have one LF for each break.
    ASSERT_EQ(Text.find('\r'), std::string::npos);
    std::size_t At = 0;
    // No run has been seen yet; -1 makes the first value get its mark even when it is 0.
    int Current = -1;
    for (std::string Line; std::getline(Runs, Line);) {
      std::istringstream Pairs(Line);
      for (std::string Pair; Pairs >> Pair;) {
        const int Value = std::stoi(Pair.substr(0, Pair.find(':')));
        const int Count = std::stoi(Pair.substr(Pair.find(':') + 1));
        // Current is kept from one output line to the next, so a value that continues there is not
        // marked again.
        if (Value != Current) FromRuns += "{" + std::to_string(Value) + "}";
        Current = Value;
        FromRuns += Text.substr(At, static_cast<std::size_t>(Count));
        // At moves through the file without a gap, so the counts have to include the line breaks.
        // Text left over after the last run is missing from FromRuns and shows up in the
        // comparison.
        At += static_cast<std::size_t>(Count);
      }
    }
    EXPECT_EQ(Styled, FromRuns);
  }
}

// The tokens form places each token in the file as read: line ends of one or two bytes count
// as they are, the tokens follow one another without a gap and the last ends with the file.
TEST(HighlightCommand, TokensGiveTheirOffsetsInTheInputAndTheirSlotNames) {
  const std::string Input = TestTempPath("tokens.pas");
  const std::string Text = "x := 1;\r\n{ a }\n\r'b'\n// c";
  std::ofstream(Input, std::ios::binary) << Text;
  const std::string Expected = "0 1 2 Identifier\n1 1 0 Default\n2 2 10 Symbols\n"
                               "4 1 0 Default\n5 1 4 Number\n6 1 10 Symbols\n"
                               "7 2 0 Default\n9 5 5 Comment\n14 2 0 Default\n"
                               "16 3 3 String\n19 1 0 Default\n20 4 5 Comment\n";
  const auto FromFile = RunOrvscript("highlight --lang pascal --format tokens " + Input);
  EXPECT_EQ(FromFile.Status, 0) << FromFile.Err;
  EXPECT_EQ(FromFile.Out, Expected);
  EXPECT_EQ(RunOrvscript("highlight --lang pascal --format tokens < " + Input).Out, Expected);
  std::remove(Input.c_str());
  // A slot the language leaves unnamed ends its line with the slot number.
  const auto Unnamed =
      RunOrvscript("highlight --lang html --format tokens " + Samples + "html_tags.html");
  EXPECT_EQ(Unnamed.Status, 0) << Unnamed.Err;
  EXPECT_NE(Unnamed.Out.find("\n42 6 3\n"), std::string::npos) << Unnamed.Out;
  EXPECT_EQ(RunOrvscript("highlight --lang text --format tokens missing-file.txt").Status, 1);
}

TEST(HighlightCommand, SameRunsFromScriptTablesAndBuiltInForm) {
  const std::string Tables = TestTempPath("pascal.tables");
  // The comparison with the stored tables has no meaning without this file, so a failure ends the
  // test here.
  ASSERT_EQ(RunOrvscript("compile " + Languages + "pascal.orv -o " + Tables).Status, 0);
  const std::string Sample = Samples + "pascal_property.pas";
  const auto FromLang = RunOrvscript("highlight --lang pascal " + Sample);
  const auto FromScript = RunOrvscript("highlight --script " + Languages + "pascal.orv " + Sample);
  const auto FromTables = RunOrvscript("highlight --tables " + Tables + " " + Sample);
  // The run with the built-in language is the reference: its status is checked, and the other two
  // are held to its output.
  EXPECT_EQ(FromLang.Status, 0);
  EXPECT_EQ(FromScript.Out, FromLang.Out);
  EXPECT_EQ(FromTables.Out, FromLang.Out);
  std::remove(Tables.c_str());
}

// Stored and loaded tables list exactly as the compiled script does.
TEST(DumpCommand, StoredTablesListLikeTheirScript) {
  for (const char* Name : {"pascal", "html", "email", "text"}) {
    const std::string Script = Languages + Name + ".orv";
    const std::string Tables = TestTempPath(std::string(Name) + ".tables");
    ASSERT_EQ(RunOrvscript("compile " + Script + " -o " + Tables).Status, 0) << Name;
    // The command line has the same form for a script and for stored tables; dump tells them apart
    // itself.
    const auto FromScript = RunOrvscript("dump " + Script);
    const auto FromTables = RunOrvscript("dump " + Tables);
    EXPECT_EQ(FromTables.Status, 0) << Name << ": " << FromTables.Err;
    // Two empty listings would also be equal, so the reference must have content.
    EXPECT_FALSE(FromScript.Out.empty());
    EXPECT_EQ(FromTables.Out, FromScript.Out) << Name;
    std::remove(Tables.c_str());
  }
}

TEST(HighlightCommand, FormatsOutputAndEmptyText) {
  const std::string Empty = TestTempPath("empty.txt");
  // Opening and closing the stream creates the file with no bytes in it.
  std::ofstream(Empty).close();
  EXPECT_EQ(RunOrvscript("highlight --lang text " + Empty).Out, "");
  const auto None =
      RunOrvscript("highlight --lang pascal --format none " + Samples + "pascal_comments.pas");
  EXPECT_EQ(None.Status, 0);
  EXPECT_EQ(None.Out, "");
  const std::string Out = TestTempPath("runs.out");
  // The order matters: "styled" comes last, so that the file still holds the styled text for the
  // comparison with the golden file after the loop. Each round writes over the file of the one
  // before.
  for (const std::string Format : {"runs", "styled"}) {
    const std::string Command = "highlight --lang text --format " + Format + " ";
    EXPECT_EQ(RunOrvscript(Command + "-o " + Out + " " + Samples + "text_lines.txt").Status, 0);
    EXPECT_EQ(ReadFile(Out), RunOrvscript(Command + Samples + "text_lines.txt").Out) << Format;
  }
  EXPECT_EQ(ReadFile(Out), ReadFile(Samples + "text_lines.txt.styled"));
  std::remove(Out.c_str());
  std::remove(Empty.c_str());
}

// Without a highlighter named, the input's name or first line chooses one, as the window does.
TEST(HighlightCommand, ChoosesTheLanguageByTheFileNameOrFirstLine) {
  const std::string Page = TestTempPath("page");
  std::ofstream(Page, std::ios::binary) << "<!DOCTYPE html>\n<p>{ x }</p>\n";
  const struct {
    std::string Arguments;
    std::string Language;
    std::string Said;
  } Cases[] = {
      {Samples + "pascal_comments.pas", "pascal",
       Samples + "pascal_comments.pas: pascal (extension .pas)"},
      {Page, "html", Page + ": html (first line <!DOCTYPE html>)"},
      {"- <" + Page, "html", "standard input: html (first line <!DOCTYPE html>)"},
      {"<" + Samples + "pascal_comments.pas", "text",
       "standard input: text (nothing else matched)"},
  };
  for (const auto& C : Cases) {
    const auto Chosen = RunOrvscript("highlight --verbose " + C.Arguments);
    EXPECT_EQ(Chosen.Status, 0) << C.Arguments << Chosen.Err;
    EXPECT_EQ(Chosen.Err, "orvscript highlight: " + C.Said + "\n");
    EXPECT_EQ(Chosen.Out, RunOrvscript("highlight --lang " + C.Language + " " + C.Arguments).Out)
        << C.Arguments;
    EXPECT_EQ(RunOrvscript("highlight " + C.Arguments).Err, "") << "said only on --verbose";
  }
  std::remove(Page.c_str());
}

// Each language listed is built in, and the list names how a file comes to it.
TEST(HighlightCommand, ListsTheBuiltInLanguages) {
  const auto Listed = RunOrvscript("languages");
  ASSERT_EQ(Listed.Status, 0);
  EXPECT_EQ(RunOrvscript("highlight --lang list").Out, Listed.Out);
  // The names are padded to the longest one.
  EXPECT_NE(Listed.Out.find("pascal      *.pas *.pp"), std::string::npos) << Listed.Out;
  std::istringstream Lines(Listed.Out);
  for (std::string Line; std::getline(Lines, Line);) {
    const std::string Name = Line.substr(0, Line.find(' '));
    const auto Highlighted =
        RunOrvscript("highlight --lang " + Name + " " + Samples + "text_lines.txt");
    EXPECT_EQ(Highlighted.Status, 0) << Name << ": " << Highlighted.Err;
  }
}

TEST(HighlightCommand, UsageAndDataErrors) {
  struct Case {
    const char* Arguments;
    int Status;
  };
  const Case Cases[] = {
      {"highlight --lang", 2},
      {"highlight --lang cobol x", 2},
      {"highlight --lang text --format pdf x", 2},
      {"highlight --lang text --script a b", 2},
      {"highlight --lang text missing-file.txt", 1},
      {"highlight --tables missing.tables x", 1},
      {"compile", 2},
  };
  for (const Case& C : Cases) EXPECT_EQ(RunOrvscript(C.Arguments).Status, C.Status) << C.Arguments;
}

TEST(HighlightCommand, DamagedOrOtherVersionTablesAreReported) {
  const std::string Tables = TestTempPath("old.tables");
  ASSERT_EQ(RunOrvscript("compile " + Languages + "text.orv -o " + Tables).Status, 0);
  std::string Data = ReadFile(Tables);
  Data[0] = 23;
  std::ofstream(Tables, std::ios::binary) << Data;
  const auto Old = RunOrvscript("dump " + Tables);
  EXPECT_EQ(Old.Status, 1);
  EXPECT_EQ(Old.Err, "orvscript dump: : DFM file saved by different version of TOrvikParser.\n"
                     "Recompile script to update DFM file.\n"
                     "Expected version was 24 read version was 23\n");
  Data[0] = 24;
  Data.resize(Data.size() / 2);
  std::ofstream(Tables, std::ios::binary) << Data;
  EXPECT_EQ(RunOrvscript("highlight --tables " + Tables + " " + Samples + "text_lines.txt").Status,
            1);
  std::remove(Tables.c_str());
}

} // namespace
