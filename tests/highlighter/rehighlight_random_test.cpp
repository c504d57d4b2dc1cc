// Seeded random edits under the demonstration and library highlighters: after the lazy lines are
// rescanned, every style byte equals a full highlight of the final text. For a longer soak,
// ORVIK_REHIGHLIGHT_SEED (first seed), ORVIK_REHIGHLIGHT_SEEDS (how many) and
// ORVIK_REHIGHLIGHT_EDITS (edits per seed) widen the run.
#include "editor/orvik.h"
#include "highlighter/orvik_parser.h"
#include "tests/environment_number.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace orvik::testing {
namespace {

// Joins the style bytes of the lines in list order, one for each stored text byte, so that two
// editors can be compared as flat arrays.
std::vector<std::uint8_t> AllStyles(const TOrvik& Editor) {
  std::vector<std::uint8_t> R;
  for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next) {
    // A line without styles adds nothing, so if just one of two editors has such a line with text
    // in it, the arrays differ in length and the comparison fails.
    if (!Node->Styles) continue;
    const std::size_t At = R.size();
    R.resize(At + Node->Len);
    // The address is taken after the resize, which may have moved the buffer.
    Editor.LineList().ReadStyles(*Node, R.data() + At);
  }
  return R;
}

// Gives the reference result: an editor with no edit history highlights the final text from the
// start. It shares the compiled parser with the edited editor, so a difference cannot come from
// the language tables.
std::vector<std::uint8_t> FreshStyles(TOrvikParser& Parser, const std::string& Text) {
  TOrvik Fresh(nullptr);
  Fresh.SetText(Text);
  Fresh.SetParser(1, &Parser);
  Fresh.RescanAll();
  return AllStyles(Fresh);
}

// A language and the pieces of text the edits type into it.
struct TLanguageCase {
  // Becomes the last part of the test's name, so it must be unique in the list and hold only
  // letters, digits and underscores.
  const char* Name;
  // A file name inside the demo languages folder; RunEdits adds the path.
  const char* Script;
  // Must not be empty, because pieces are drawn by index. Opening and closing marks are separate
  // pieces, so an edit can open a comment or string that runs over later lines, or close one
  // early.
  std::vector<std::string> Pieces;
};

// Lets the test framework print a case by name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& Out, const TLanguageCase& Case) {
  return Out << Case.Name;
}

// Builds a random text from the pieces, then types, replaces and deletes at random places. After
// every 16th edit the editor's styles are compared with those of a fresh editor given the same
// text.
void RunEdits(const TLanguageCase& Case, unsigned Seed) {
  SCOPED_TRACE(::testing::Message() << Case.Script << " seed " << Seed);
  TOrvikParser Parser(nullptr);
  Parser.SetScript(std::string(ORVIK_SOURCE_DIR "/demo/languages/") + Case.Script);
  Parser.CompileScript();
  // The generator's sequence is fixed by the C++ standard but the distribution's results are not,
  // so a failing seed repeats its edits with the same standard library and may give others
  // elsewhere.
  std::mt19937 Random(Seed);
  // Draws an index from 0 to Count - 1, both included. Count must be at least 1: with 0 the upper
  // bound would wrap round to the largest size.
  const auto Pick = [&](std::size_t Count) {
    return std::uniform_int_distribution<std::size_t>(0, Count - 1)(Random);
  };
  std::string Text;
  // Gives at least 160 lines; pieces that contain line breaks of their own add more.
  for (int Line = 0; Line < 160; ++Line) Text += Case.Pieces[Pick(Case.Pieces.size())] + "\r\n";
  TOrvik Editor(nullptr);
  Editor.SetText(Text);
  Editor.SetParser(1, &Parser);
  // The default of 80 gives five comparisons, after edits 16, 32, 48, 64 and 80. Edits past the
  // last multiple of 16 are made but not compared, and fewer than 16 compare nothing.
  const std::int64_t Edits = EnvNumber("ORVIK_REHIGHLIGHT_EDITS", 80);
  for (int Edit = 1; Edit <= Edits; ++Edit) {
    const std::int32_t Length = Editor.TextLength();
    // One more than the length, so that the very end of the text can be drawn too.
    const auto At = static_cast<std::int32_t>(Pick(static_cast<std::size_t>(Length) + 1));
    // About one edit in three also removes up to 39 bytes, limited to what follows the position:
    // with length 100, position 90 and a draw of 25, 10 are removed. The others are plain
    // insertions.
    const std::int32_t Cut =
        Pick(3) == 0 ? std::min<std::int32_t>(static_cast<std::int32_t>(Pick(40)), Length - At) : 0;
    // The position ignores line and token borders, so an edit may split a line break or land in
    // the middle of a comment mark.
    Editor.SetSelection(At, At + Cut);
    Editor.SetSelText(Case.Pieces[Pick(Case.Pieces.size())]);
    // Letting 16 edits pile up leaves several changed places to be brought up to date together,
    // which a comparison after each single edit would not exercise.
    if (Edit % 16 != 0) continue;
    // Must come before the styles are read, since lines may still be waiting for their lazy
    // rescan.
    Editor.RescanAll();
    const auto Got = AllStyles(Editor);
    // Takes the text from the editor rather than from Text, which still holds the text from before
    // the edits.
    const auto Want = FreshStyles(Parser, Editor.Text());
    // Finds the first differing byte for the failure message. When one array is the beginning of
    // the other, this ends at the shorter length.
    std::size_t First = 0;
    while (First < Got.size() && First < Want.size() && Got[First] == Want[First]) ++First;
    // Collects the text from the line nodes just as AllStyles collects the styles, so that when
    // the lines have styles, one index points to the same byte in both.
    std::string Stored;
    for (const TLineNode* N = Editor.FirstLine(); N; N = N->Next) Stored.append(N->Text, N->Len);
    // The streamed message is built only on failure. It shows up to 80 bytes of text starting 60
    // before the difference: for a difference at 100, bytes 40 to 119.
    ASSERT_EQ(Got, Want) << Case.Script << " seed " << Seed << " after edit " << Edit << " at "
                         << First << ": " << Stored.substr(First > 60 ? First - 60 : 0, 80) << "\n"
                         <<
        [&] {
          // Lists the styles over the same stretch as pairs of actual and expected value, so the
          // message shows where the two highlights part.
          std::string R;
          for (std::size_t I = First > 60 ? First - 60 : 0; I < First + 20 && I < Got.size(); ++I)
            R += std::to_string(Got[I]) + "/" + std::to_string(Want[I]) + " ";
          return R;
        }();
  }
}

// Runs consecutive seeds, 1 to 6 by default. To repeat one failure, set the first seed to the
// reported number and the count to 1.
void RunSeeds(const TLanguageCase& Case) {
  const auto First = static_cast<unsigned>(EnvNumber("ORVIK_REHIGHLIGHT_SEED", 1));
  const auto Count = static_cast<unsigned>(EnvNumber("ORVIK_REHIGHLIGHT_SEEDS", 6));
  for (unsigned Seed = First; Seed < First + Count; ++Seed) {
    RunEdits(Case, Seed);
    // A failed ASSERT leaves only RunEdits, not its caller. Without this check the remaining seeds
    // would still run and bury the first failure.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

class RehighlightRandom : public ::testing::TestWithParam<TLanguageCase> {};

// One test for each language covers all its seeds; the trace set in RunEdits tells which script
// and seed failed.
TEST_P(RehighlightRandom, EditsEqualAFullHighlight) {
  RunSeeds(GetParam());
}

// The e-mail language's quoted lines are containers: their insides are scanned again.
INSTANTIATE_TEST_SUITE_P(
    Languages, RehighlightRandom,
    ::testing::Values(
        TLanguageCase{"Pascal",
                      "pascal.orv",
                      {"{",
                       "}",
                       "(*",
                       "*)",
                       "// note",
                       "'",
                       "x := 'it''s';",
                       "read := 1;",
                       "#13#$0A",
                       "$FF00",
                       "begin end;",
                       "\r\n",
                       "Total := 1.5e3 + Count;",
                       "{ one } (* two *)",
                       ";",
                       "property Size: Integer read FSize;",
                       "exports Start, Stop;",
                       "read",
                       "write",
                       "{ na\xefve \xff }",
                       "\xff"}},
        TLanguageCase{"Html",
                      "html.orv",
                      {"<!--",
                       "-->",
                       "<a href=\"http://o.example/\">link</a>",
                       "&nbsp;",
                       "&bogus;",
                       "\"",
                       "<",
                       ">",
                       "<p align=center>text</p>",
                       "mailto:a@b.example",
                       "\r\n",
                       "<widget size=3>",
                       "<img src=\"x.png\" width=10>",
                       "plain words",
                       "=",
                       "ftp://files.example/a",
                       "<script language=\"javascript\">",
                       "<script language=vbscript>",
                       "</script>",
                       "var n = 0x1F; // count",
                       "if (a < b) { s = 'x'; }",
                       "' a remark",
                       "Dim s = \"t\"",
                       "function f() { return 1; }",
                       "<!-- \xff -->",
                       "\xff"}},
        TLanguageCase{"Email",
                      "email.orv",
                      {"> quoted", ">> older", ">:|", "http://plans.example/v2", "www.x.example",
                       "bob@mail.example", "\r\n", ":", "|", ">", "plain words", "ftp.files"}},
        TLanguageCase{"C",
                      "c.orv",
                      {"/*", "*/", "//", "#", "#define X \\", "\\", "\"", "'", "\r\n", "R\"(",
                       ")\"", "u8\"s\"", "0x1Fu", "1'000", "int x = 1;", "if (a) return b;",
                       "/* c */", "#include <a.h>", "\xff"}},
        TLanguageCase{"Python",
                      "python.orv",
                      {"\"\"\"", "\'\'\'", "#", "\"", "'", "r'", "f\"{x}\"", "@deco", "\r\n",
                       "def f(self):", "return None", "x = 0x1F + 1.5e3", "print(len(a))", "\\",
                       "\xff"}},
        TLanguageCase{"Shell",
                      "shell.orv",
                      {"\"", "'", "$x", "${y}", "\"$z\"", "#", "<<EOF", "\r\nEOF\r\n", "`",
                       "if [ -n x ]; then", "echo", "\\", "\r\n", "$'a'", "\xff"}},
        TLanguageCase{"JavaScript",
                      "javascript.orv",
                      {"/", "/re/g", "x / 2", "`", "${", "}", "'", "\"", "//", "/*", "*/", "\r\n",
                       "return this", "(", ")", "\xff"}},
        TLanguageCase{"Json",
                      "json.orv",
                      {"{", "}", "[", "]", ",", ":", "\"k\"", "\"", "12", "true", "//", "/*", "*/",
                       "\r\n", "\xff"}},
        TLanguageCase{"Markdown",
                      "markdown.orv",
                      {"\r\n", "# ", "- ", "1. ", "> ", "```", "`", "**", "*", "[", "]", "\\",
                       "text", "  ", "\xff"}},
        TLanguageCase{"Java",
                      "java.orv",
                      {"/**", "*/", "//", "\"\"\"", "\"", "'", "'\\''", "@Override", "\r\n",
                       "0xFFL", "1_000", "class A {", "return null;", "\xff"}},
        TLanguageCase{"CSharp",
                      "csharp.orv",
                      {"///", "#region r", "@\"", "$\"", "\"\"\"", "\"", "'", "/*", "*/", "\r\n",
                       "public int x;", "\\", "\xff"}},
        TLanguageCase{"Go",
                      "go.orv",
                      {"`", "\"", "'", "//", "/*", "*/", "\r\n", "func f() {", "x := 0x1F", "nil",
                       "\\", "\xff"}},
        TLanguageCase{"Rust",
                      "rust.orv",
                      {"'a", "'a'", "'\\''", "'", "r#\"", "\"#", "r\"", "b\"", "\"", "//!", "///",
                       "/*", "*/", "#[derive(Debug)]", "\r\n", "fn f<'a>()", "\xff"}},
        TLanguageCase{
            "Kotlin",
            "kotlin.orv",
            {"\"\"\"", "\"", "'", "@Ann", "/**", "*/", "//", "\r\n", "val x = 1", "\xff"}},
        TLanguageCase{"Swift",
                      "swift.orv",
                      {"\"\"\"", "#\"", "\"#", "\"", "#if", "@main", "///", "/*", "*/", "\r\n",
                       "let x = 1", "\xff"}},
        TLanguageCase{"TypeScript",
                      "typescript.orv",
                      {"/", "/re/g", "x / 2", "`", "${", "}", "'", "\"", "//", "/*", "*/", "\r\n",
                       "@Dec", "x: number", "readonly", "\xff"}},
        TLanguageCase{"Css",
                      "css.orv",
                      {"a {", "}", "color: #fff;", "10px", ";", ":", "/*", "*/", ".c", "#i",
                       "@media", "\"", "'", "\r\n", "!important", "\xff"}},
        TLanguageCase{"Xml",
                      "xml.orv",
                      {"<a", "</a", ">", "/>", "b=", "\"v\"", "'", "\"", "<!--", "-->", "<?x", "?>",
                       "<![CDATA[", "]]>", "&amp;", "\r\n", "text", "\xff"}},
        TLanguageCase{"Yaml",
                      "yaml.orv",
                      {"key:", ": ", "- ", "\r\n", "# c", "\"", "'", "---", "&a", "*a", "!!str",
                       "true", "12", "|", "text", "\xff"}},
        TLanguageCase{"Toml",
                      "toml.orv",
                      {"[t]", "[[a]]", "k = ", "\r\n", "\"\"\"", "\x27\x27\x27", "\"", "'", "# c",
                       "1979-05-27", "true", "[", "]", "\xff"}},
        TLanguageCase{"Ini", "ini.orv", {"[s]", "k=", "v", ":", "; c", "# c", "\r\n", " ", "\xff"}},
        TLanguageCase{"Makefile",
                      "makefile.orv",
                      {"$(", ")", "${", "}", "$@", "$(shell", "\\\r\n", "# c", "\"", "'", "\t",
                       "ifeq", ":=", "\r\n", "a.o:", "\xff"}},
        TLanguageCase{"Cmake",
                      "cmake.orv",
                      {"set(", ")", "\"", "${", "}", "#[[", "]]", "#[=[", "]=]", "# c", "\\", "$<",
                       ">", "\r\n", "if", "\xff"}},
        TLanguageCase{"Sql",
                      "sql.orv",
                      {"SELECT", "from", "'", "''", "\"", "--", "/*", "*/", "\r\n", "1.5", "$1",
                       "@v", "INT", "\xff"}},
        TLanguageCase{"Lua",
                      "lua.orv",
                      {"--", "--[[", "]]", "[[", "[==[", "]==]", "\"", "'", "\r\n", "local x = 1",
                       "end", "\\", "\xff"}},
        TLanguageCase{"Ruby",
                      "ruby.orv",
                      {"#", "\r\n=begin", "\r\n=end", "\"", "'", ":sym", "@v", "$g", "%w(", ")",
                       "def f", "end", "\r\n", "\\", "\xff"}},
        TLanguageCase{"Php",
                      "php.orv",
                      {"<?php", "?>", "$v", "/**", "/*", "*/", "//", "#", "\"", "'", "\r\n",
                       "function f() {", "\\", "\xff"}},
        TLanguageCase{"Perl",
                      "perl.orv",
                      {"#", "\r\n=head1 N", "\r\n=cut", "$s", "@a", "%h", "\"", "'", "`",
                       "my $x = 1;", "\r\n", "\\", "\xff"}},
        TLanguageCase{"Diff",
                      "diff.orv",
                      {"\r\n", "+", "-", "@@", "--- ", "+++ ", "diff ", " ", "x", "\xff"}}),
    [](const ::testing::TestParamInfo<TLanguageCase>& Info) {
      // Without this the tests would be numbered by position, and adding a language in the middle
      // would renumber those after it. With it a single language can be picked by a filter on its
      // name.
      return std::string(Info.param.Name);
    });

} // namespace
} // namespace orvik::testing
