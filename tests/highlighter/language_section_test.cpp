// Compiling the script frame and the %%language section.
#include "compile_helpers.h"
#include "highlighter/table_compare.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using LanguageSection = testing::CompilerTest;

// Whatever stands before the first section is skipped, even text that looks like an entry, such as
// name = 'x'.
TEST_F(LanguageSection, ScriptsWithoutSectionsGiveTheResetSettings) {
  TOrvikParser Fresh(nullptr);
  for (const char* Script : {"", "junk 12 'text' ( name = 'x'", "/* only a comment */"}) {
    Compile(Script);
    EXPECT_EQ(Parser.Settings(), Fresh.Settings()) << Script;
    EXPECT_EQ(Parser.Settings().Name.Get(), "<Custom language>");
    EXPECT_EQ(Parser.Keywords().WordList().Count(), 0);
    // Every empty context state becomes the start state once a compilation ends.
    EXPECT_EQ(Parser.ContextStates(77), TByteSet{0});
  }
}

// Section names, keys and the constants for case are accepted in any letter case. A name of 40
// characters is cut to 35.
TEST_F(LanguageSection, NameAndCase) {
  Compile("%%LANGUAGE NAME = 'Pascal' Case = __insensitive");
  EXPECT_EQ(Parser.Settings().Name.Get(), "Pascal");
  EXPECT_EQ(Parser.Settings().CaseSensitive, 0);
  Compile("%%language name = '" + std::string(40, 'n') + "' case = __sensitive");
  EXPECT_EQ(Parser.Settings().Name.Get(), std::string(35, 'n'));
  EXPECT_EQ(Parser.Settings().CaseSensitive, 1);
}

TEST_F(LanguageSection, ValueExpressions) {
  struct Case {
    const char* Value;
    std::int32_t Expected;
  };
  // Operators of equal rank go from left to right: 10 - 5 - 1 gives 4, where grouping from the
  // right would give 6. A sum past the largest 32-bit value wraps to the smallest.
  const Case Cases[] = {
      {"__OPT_WORDWRAP + __OPT_AUTOINDENT - 1024", 2048},
      {"0 - 5", -5},
      {"(clRed + clGreen)", 33023},
      {"10 - (2 + 3) - 1", 4},
      {"2147483647 + 1", INT32_MIN},
  };
  for (const Case& C : Cases) {
    Compile(std::string("%%language gutter = ") + C.Value);
    EXPECT_EQ(Parser.Settings().GutterWidth, C.Expected) << C.Value;
  }
  // There is no leading minus, so a negative value has to be written as a subtraction like 0 - 5.
  // A single number above 2147483647 is refused, although a sum may wrap.
  for (const char* Bad : {"-5", "(1 + 2", "2147483648", "'x'", "", "+"})
    EXPECT_EQ(Message(std::string("%%language gutter = ") + Bad), "Expression expected") << Bad;
  // A thousand open parentheses must end in the ordinary error rather than exhaust the stack.
  EXPECT_EQ(Message("%%language gutter = " + std::string(1000, '(') + "1"), "Expression expected");
}

// All keys stand in one section, separated by white space alone. The wrap override is cut from 30
// characters to 20.
TEST_F(LanguageSection, SimpleKeysSetTheirFields) {
  Compile("%%language options = __OPT_WORDWRAP exampletext = 'begin end' wordwrapcolumn = 72\n"
          "fontname = 'Fixedsys' fontsize = 12 gutter = 40 indentstep = 3\n"
          "wrapoverride = '" +
          std::string(30, 'w') +
          "' seltextcolor = clRed seltextback = clBlue\n"
          "rightmargin = 100 tabdefault = 8 tabcolumns = '5 9;17'\n"
          "rightmargin = 90");
  const TLanguageSettings& L = Parser.Settings();
  EXPECT_EQ(L.Options, 1024u);
  EXPECT_EQ(L.ExampleText.Get(), "begin end");
  EXPECT_EQ(L.WordWrapColumn, 72);
  EXPECT_EQ(Parser.FontName(), "Fixedsys");
  EXPECT_EQ(Parser.FontSize(), 12);
  EXPECT_EQ(L.GutterWidth, 40);
  EXPECT_EQ(L.IndentStep, 3);
  EXPECT_EQ(L.WrapOverride.Get(), std::string(20, 'w'));
  // Red is the lowest byte of a colour and blue the third, hence 255 here and 255 * 65536 =
  // 16711680 for clBlue.
  EXPECT_EQ(L.SelTextColor, 255u);
  EXPECT_EQ(L.SelTextBack, 16711680u);
  EXPECT_EQ(L.RightMargin, 90); // the last one wins
  EXPECT_EQ(L.TabDefault, 8);
  // Columns count from 1 in the script and from 0 in the table, so 5, 9 and 17 become 4, 8 and 16.
  // The entry after the last one is -1.
  EXPECT_EQ(L.TabColumns[0], 4);
  EXPECT_EQ(L.TabColumns[1], 8);
  EXPECT_EQ(L.TabColumns[2], 16);
  EXPECT_EQ(L.TabColumns[3], -1);
}

// An empty anchor list gives state 0, and state 0 also belongs to every start state set here.
// Inside brackets 258 is reduced to its low byte, 2, while a single value of 300 is a range error.
TEST_F(LanguageSection, AnchorAndStartState) {
  Compile("%%language anchor = [ ]");
  EXPECT_EQ(Parser.Settings().Anchor, TByteSet{0});
  Compile("%%language anchor = [3 7] startstate = 2");
  EXPECT_EQ(Parser.Settings().Anchor, (TByteSet{3, 7}));
  EXPECT_EQ(Parser.Settings().StartState, (TByteSet{0, 2}));
  Compile("%%language startstate = [258 5]");
  EXPECT_EQ(Parser.Settings().StartState, (TByteSet{0, 2, 5}));
  // Token 9 has no states of its own and so takes over the start state.
  EXPECT_EQ(Parser.ContextStates(9), (TByteSet{0, 2, 5}));
  EXPECT_EQ(Error("%%language anchor = 300"), "Range error, value outwith 0 .. 255");
  // Values in brackets are separated by blanks; a comma is an error.
  EXPECT_EQ(Message("%%language anchor = [1, 2]"), "Expression expected");
  EXPECT_EQ(Message("%%language anchor = [1 2"), "Unexpected EOF");
}

TEST_F(LanguageSection, ContextStates) {
  // Tokens 1 and 2 share the bracketed set. Token 3 has none and gets the start state, 0 and 6,
  // when the compilation ends.
  Compile("%%language startstate = 6 contextstates = (1, 2 [4 5]), (3)");
  EXPECT_EQ(Parser.ContextStates(1), (TByteSet{4, 5}));
  EXPECT_EQ(Parser.ContextStates(2), (TByteSet{4, 5}));
  EXPECT_EQ(Parser.ContextStates(3), (TByteSet{0, 6}));
  // Error rather than Message shows that this text comes without the report lines around it.
  EXPECT_EQ(Error("%%language contextstates = (1, 2 [4]), (2 [5])"),
            "Token value 2 re-specified in ContextState");
  EXPECT_EQ(Message("%%language contextstates = (1 [4]"), "')' expected");
  EXPECT_EQ(Message("%%language contextstates = (1 [4"), "Unexpected EOF");
  EXPECT_EQ(Message("%%language contextstates = 1"), "'(' expected");
}

// A second section continues the list after the entries of the first instead of replacing them.
// Names are cut to 25 characters, and the first unused entry has an empty name.
TEST_F(LanguageSection, EditableStyles) {
  Compile("%%language editablestyles ('Comment', 3), ('" + std::string(30, 'k') +
          "', 0 - 256)\n%%language editablestyles ('Strings', 5)");
  const auto& Styles = Parser.Settings().EditableStyles;
  EXPECT_EQ(Styles[0].Name.Get(), "Comment");
  EXPECT_EQ(Styles[0].StyleIndex, 3);
  EXPECT_EQ(Styles[1].Name.Get(), std::string(25, 'k'));
  EXPECT_EQ(Styles[1].StyleIndex, 0);
  EXPECT_EQ(Styles[2].Name.Get(), "Strings");
  EXPECT_TRUE(Styles[3].Name.Empty());

  std::string TooMany = "%%language editablestyles ('s', 1)";
  // Adds 25 entries to the one already there, 26 in all.
  for (int I = 1; I < 26; ++I) TooMany += ", ('s', 1)";
  EXPECT_EQ(Message(TooMany), "Too many editable styles");
  EXPECT_EQ(Message("%%language editablestyles ('s', 256)"), "Value must be 0..255");
  // Unlike the other keys, this one takes no "=" before its list.
  EXPECT_EQ(Message("%%language editablestyles = ('s', 1)"), "'(' expected");
  EXPECT_EQ(Message("%%language editablestyles ('s' 1)"), "',' expected");
  EXPECT_EQ(Message("%%language editablestyles (1, 1)"), "String value expected");
}

TEST_F(LanguageSection, MalformedEntries) {
  EXPECT_EQ(Message("%%language gutter 40"), "'=' expected");
  EXPECT_EQ(Message("%%language name = Pascal"), "String value expected");
  EXPECT_EQ(Message("%%language 40"), "Script syntax error");
  EXPECT_EQ(Error("%%language indentstep = 21"), "Range error, value outwith 0 .. 20");
  // Columns have to rise from one to the next, so the list is refused at the 5.
  EXPECT_EQ(Error("%%language tabcolumns = '9 5'"), "Tab columns must be in order and unique");
  EXPECT_EQ(Error("%%language tabcolumns = '1'"), "Tab column must be > 1");
  EXPECT_EQ(Error("%%language tabcolumns = '4 x'"), "Tab stop column value expected");
  std::string Columns;
  // The numbers 2 to 34 make 33 columns, one more than the maximum. They start at 2 because column
  // 1 is an error of its own.
  for (int I = 2; I <= 34; ++I) Columns += std::to_string(I) + " ";
  EXPECT_EQ(Error("%%language tabcolumns = '" + Columns + "'"),
            "Too many tab stops - maximum of 32");
}

} // namespace
} // namespace orvik
