// Compiling the %%map, %%effects, %%states, %%containers and %%keys sections.
#include "compile_helpers.h"
#include "language/key_map.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using EffectsSection = testing::CompilerTest;
using MapSection = testing::CompilerTest;
using StatesSection = testing::CompilerTest;
using KeysSection = testing::CompilerTest;

// Colours keep red in the lowest byte and blue in the highest, so clBlue is 0xFF0000 = 16711680
// and clGreen is 0x008000 = 32768.
TEST_F(EffectsSection, SlotsWithStylesColoursAndHotspots) {
  Compile("%%effects 1 [fsBold, fsItalic] clBlue clWhite\n"
          "2 [] clBlack clWhite 'HOTSPOT'\n"
          "3 [9, fsUnderline] 1 + 2 (4)\n"
          "0 [] clRed clWhite 0 [] clGreen clWhite");
  const TStyleSlot& Bold = Parser.GetStyleSlots()[1];
  // Style names add up as bits: fsBold is 1, fsItalic 2 and fsUnderline 4, so bold with italic
  // gives 3.
  EXPECT_EQ(Bold.FontStyle, 3);
  EXPECT_EQ(Bold.TextColor, 16711680u);
  EXPECT_EQ(Bold.BackColor, 16777215u);
  EXPECT_EQ(Bold.Hyperlink, 0);
  EXPECT_EQ(Bold.Defined, 1u);
  EXPECT_EQ(Parser.GetStyleSlots()[2].Hyperlink, 1);
  EXPECT_EQ(Parser.GetStyleSlots()[3].FontStyle, 4); // 9 is no style bit
  // An expression runs on as long as an operator follows, so 1 + 2 is the text colour and the
  // bracketed 4 starts the background colour.
  EXPECT_EQ(Parser.GetStyleSlots()[3].TextColor, 3u);
  EXPECT_EQ(Parser.GetStyleSlots()[3].BackColor, 4u);
  EXPECT_EQ(Parser.GetStyleSlots()[0].TextColor, 32768u); // slot 0 may be given again
  EXPECT_EQ(Parser.GetStyleSlots()[4].Defined, 0u);
}

TEST_F(EffectsSection, MalformedEntries) {
  EXPECT_EQ(Message("%%effects 1 [] 0 0 'other'"), "Script syntax error");
  EXPECT_EQ(Message("%%effects 1 [fsBold 1] 0 0"), "']' expected");
  EXPECT_EQ(Message("%%effects 1 fsBold 0 0"), "'[' expected");
  // An empty list is valid, but once a comma appears a style must stand on both sides of it.
  EXPECT_EQ(Message("%%effects 1 [,] 0 0"), "Bad font style specifier");
  EXPECT_EQ(Message("%%effects 1 [1, ] 0 0"), "Bad font style specifier");
  EXPECT_EQ(Message("%%effects 1 [] 0"), "Expression expected");
  // Unlike slot 0, which may be given again, a second entry for slot 3 is an error, and the
  // section line names the slot.
  const std::string Report = Error("%%effects 3 [] 0 0 3 [] 1 1");
  EXPECT_EQ(testing::ReportedMessage(Report), "Duplicate %%effect entry");
  EXPECT_EQ(testing::ReportedSection(Report), "%%Effects - 3");
}

TEST_F(MapSection, LaterEntriesOverwrite) {
  // Entries are pairs of token value and style. A repeated section continues the same map, so 5
  // goes from 3 to 4 while 6 keeps its 2.
  Compile("%%map 5 3 6 (1 + 1) %%map 5 4");
  EXPECT_EQ(Parser.GetStyleMap()[5], 4);
  EXPECT_EQ(Parser.GetStyleMap()[6], 2);
  EXPECT_EQ(Parser.GetStyleMap()[7], 0);
  // A range error arrives as the bare message, without the script name and section lines, so the
  // full text can be compared.
  EXPECT_EQ(Error("%%map 5 256"), "Range error, value outwith 0 .. 255");
  EXPECT_EQ(Message("%%map 5 [3]"), "Expression expected");
}

TEST_F(StatesSection, ChangesAccumulate) {
  // A sign takes one state or a bracketed list. The two entries for 9 are merged into added states
  // 3, 4 and 5, and the second does not drop the removal of 0.
  Compile("%%states 7 ( + 2 - [0 1] ) 8 ( ) 9 ( + 3 - 0 ) 9 ( + [4 5] )\n"
          "%%containers 10 ( + 4 )");
  const TTokenValueInfo& Seven = Parser.TokenValueInfo(7);
  EXPECT_EQ(Seven.AddStates, TByteSet{2});
  EXPECT_EQ(Seven.RemoveStates, (TByteSet{0, 1}));
  EXPECT_EQ(Seven.NoChange, 0);
  EXPECT_EQ(Seven.Container, 0);
  // Only an entry with empty brackets sets this mark; token 7, which has changes, keeps 0.
  EXPECT_EQ(Parser.TokenValueInfo(8).NoChange, 1);
  EXPECT_EQ(Parser.TokenValueInfo(9).AddStates, (TByteSet{3, 4, 5}));
  EXPECT_EQ(Parser.TokenValueInfo(9).RemoveStates, TByteSet{0});
  EXPECT_EQ(Parser.TokenValueInfo(10).Container, 1);
  EXPECT_EQ(Parser.TokenValueInfo(10).AddStates, TByteSet{4});
  // Adding state 4 leaves the valid states at their default of 0 alone, as these two sets are kept
  // apart.
  EXPECT_EQ(Parser.TokenValueInfo(10).ValidStates, TByteSet{0});
}

TEST_F(StatesSection, MalformedEntries) {
  EXPECT_EQ(Message("%%states 7 + 2"), "'(' expected");
  EXPECT_EQ(Message("%%states 7 ( + 2"), "')' expected");
  // Input that ends inside a state list gives a different message from input that ends before the
  // closing round bracket.
  EXPECT_EQ(Message("%%states 7 ( + [2"), "Unexpected EOF");
  EXPECT_EQ(Error("%%containers 7 ( - 256 )"), "Range error, value outwith 0 .. 255");
  EXPECT_EQ(testing::ReportedSection(Error("%%containers 7 ( * )")), "%%Containers - 7");
}

TEST_F(KeysSection, KeysChordsAndNames) {
  // Commas between modifiers are optional, but the two keys of a chord need one. Letters are
  // stored in upper case whatever the script uses.
  Compile("%%keys 13 ([ctrl] 'c') 'Copy to clipboard'\n"
          "12 (F2, F3)\n"
          "41 ([shift, ctrl alt] 'z', 'q')\n"
          "40 'Remove line'");
  const TKeyMap& Keys = Parser.KeyTable();
  // The control modifier adds 16384 to the key code, so with 'C' at 67 the sum is 16451.
  EXPECT_EQ(Keys[13].Key1, 16451);
  EXPECT_EQ(Keys[13].Name.Get(), "Copy to clipboard");
  EXPECT_EQ(Keys[12].Key1, 113);
  EXPECT_EQ(Keys[12].Key2, 114);
  EXPECT_EQ(Keys[41].Key1, 'Z' + scShift + scCtrl + scAlt);
  EXPECT_EQ(Keys[41].Key2, 'Q'); // modifiers never apply to the second key
  EXPECT_EQ(Keys[40].Name.Get(), "Remove line");
  // An entry with a name and no brackets changes the name only and leaves the default keys in
  // force.
  EXPECT_EQ(Keys[40].Key1, DefaultKeyMap()[40].Key1);
  EXPECT_EQ(Keys[0], DefaultKeyMap()[0]);
}

TEST_F(KeysSection, MalformedEntries) {
  EXPECT_EQ(Message("%%keys 12 ('cc')"), "Single character specifier expected");
  // Commands are numbered 0 to 42, so 43 is the first number refused.
  EXPECT_EQ(Error("%%keys 43"), "Range error, value outwith 0 .. 42");
  EXPECT_EQ(Error("%%keys 12 (256)"), "Range error, value outwith 0 .. 255");
  EXPECT_EQ(Message("%%keys 12 ( )"), "Key specification required");
  EXPECT_EQ(Message("%%keys 12 ([ctrl F2)"), "']' expected");
  EXPECT_EQ(Message("%%keys 12 (F2 F3)"), "')' expected");
  EXPECT_EQ(Message("%%keys 12 ''"), "Key function name cannot be blank");
  EXPECT_EQ(Message("%%keys 12 (F2 + 1)"), "')' expected"); // no signs in %%keys
}

TEST_F(KeysSection, ConflictsAreReportedWithBothNames) {
  Parser.SetName("PascalParser");
  const std::string Expected = "ERROR IN SCRIPT OF: PascalParser\r\n"
                               "SECTION: %%Keys - 13\r\n"
                               "ERROR: Key assignment conflict between\r\n"
                               "\"Cut to clipboard\" and,\r\n"
                               "\"Copy to clipboard\"";
  // The names appear in command order, 12 before 13, and neither was set here, so both are
  // defaults.
  EXPECT_EQ(Error("%%keys 12 (F2) 13 (F2)"), Expected);
  // A conflict found after another error replaces it; the section is the last entry's.
  std::string AfterError = Expected;
  // The unfinished entry 14 would fail by itself, yet the conflict is what gets reported, now
  // under section 14.
  AfterError.replace(AfterError.find("13"), 2, "14");
  EXPECT_EQ(Error("%%keys 12 (F2) 13 (F2) 14 ("), AfterError);
  // Default bindings take part in the check: LEFT already belongs to "Cursor Left", so giving it
  // to command 4 is a conflict. The empty section in front does no harm.
  EXPECT_EQ(Error("%%keys %%keys 4 (LEFT)"), "ERROR IN SCRIPT OF: PascalParser\r\n"
                                             "SECTION: %%Keys - 4\r\n"
                                             "ERROR: Key assignment conflict between\r\n"
                                             "\"Cursor Left\" and,\r\n"
                                             "\"Up one line\"");
  // Unbound commands take no key, so they conflict with nothing.
  Compile("%%keys 12 (0) 13 (0)");
  EXPECT_EQ(Parser.KeyTable()[13].Key1, 0);
}

} // namespace
} // namespace orvik
