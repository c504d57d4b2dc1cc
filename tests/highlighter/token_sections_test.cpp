// Compiling the %%words, %%handler and %%tokens sections.
#include "compile_helpers.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

using WordsSection = testing::CompilerTest;
using HandlerSection = testing::CompilerTest;
using TokensSection = testing::CompilerTest;

// Finds the data of a whole word. FindPrefix moves Index on as it matches, and a complete match
// leaves it one past the length, 6 for "begin". A result that covers only part of Word is
// therefore turned into null.
const TKeywordData* WordData(const TOrvikParser& Parser, const std::string& Word,
                             bool CaseSensitive = true) {
  int Index = 0;
  const TKeywordNode* Node = Parser.Keywords().FindPrefix(Word, Index, CaseSensitive);
  if (!Node || Index != static_cast<int>(Word.size()) + 1) return nullptr;
  return Node->Data;
}

TEST_F(WordsSection, WordWithFollowSetValueAndStates) {
  Compile("%%words 'begin' '[^a-zA-Z0-9_]' 5\n'end' '' 6 [2 3]");
  const TKeywordData* Begin = WordData(Parser, "begin");
  ASSERT_NE(Begin, nullptr);
  EXPECT_EQ(Begin->Value, 5);
  EXPECT_FALSE(Begin->Follow.Contains('x'));
  EXPECT_FALSE(Begin->Follow.Contains('_'));
  EXPECT_TRUE(Begin->Follow.Contains(' '));
  // Without a state list a word is valid in state 0. A list replaces that default, so 'end' gets 2
  // and 3 without 0.
  EXPECT_EQ(Begin->States, TByteSet{0});
  const TKeywordData* End = WordData(Parser, "end");
  ASSERT_NE(End, nullptr);
  EXPECT_TRUE(End->Follow.Empty());
  EXPECT_EQ(End->States, (TByteSet{2, 3}));
  EXPECT_EQ(Parser.TokenValueInfo(6).ValidStates, (TByteSet{2, 3}));
  // The word list counts from 0 in script order, so the second word is at 1.
  EXPECT_EQ(Parser.Keywords().WordList().Get(1), "end");
}

TEST_F(WordsSection, LetterCaseAsCompiledBeforeTheWords) {
  // The language section stands after the words but is still applied to them, so the word is filed
  // in lower case. The word list keeps the spelling of the script.
  Compile("%%words 'BEGIN' '' 5 %%language case = 1");
  EXPECT_NE(WordData(Parser, "begin"), nullptr);
  EXPECT_EQ(WordData(Parser, "BEGIN"), nullptr);
  EXPECT_EQ(Parser.Keywords().WordList().Get(0), "BEGIN");
  Compile("%%language case = __sensitive %%words 'BEGIN' '' 5");
  EXPECT_NE(WordData(Parser, "BEGIN"), nullptr);
  // The same parser is compiled again, so this also shows that the word filed by the first script
  // is gone.
  EXPECT_EQ(WordData(Parser, "begin"), nullptr);
}

TEST_F(WordsSection, SameWordOnlyForDisjointStates) {
  // Two entries for one word form a chain through Next as long as their states do not overlap.
  // Here they are valid in 0 and in 1; the third entry below claims both and is refused.
  Compile("%%words 'if' '' 7 'if' '' 8 [1]");
  ASSERT_NE(WordData(Parser, "if"), nullptr);
  ASSERT_NE(WordData(Parser, "if")->Next, nullptr);
  EXPECT_EQ(WordData(Parser, "if")->Next->Value, 8);
  const std::string Report = Error("%%words 'if' '' 7 'if' '' 8 [1] 'if' '' 9 [0 1]");
  EXPECT_EQ(testing::ReportedMessage(Report), "Duplicate entry in %%word table");
  // The section line shows the last string read, which is the empty follow set and not the word.
  EXPECT_EQ(testing::ReportedSection(Report), "%%Words - ''");
}

TEST_F(WordsSection, MalformedEntries) {
  EXPECT_EQ(Message("%%words name"), "Script syntax error");
  // The follow set cannot be left out; a word that needs none is written with an empty string.
  EXPECT_EQ(Message("%%words 'x' 5"), "String value expected");
  EXPECT_EQ(Message("%%words 'x' 'ab' 5"), "Single character specifier expected");
  // A range is recognised without square brackets too, so this fails on its order, whereas 'ab'
  // above fails for being two characters.
  EXPECT_EQ(Message("%%words 'x' 'z-a' 5"), "Character range error");
  EXPECT_EQ(Error("%%words 'x' '' 5 [256]"), "Range error, value outwith 0 .. 255");
  EXPECT_EQ(Message("%%words 'x' '' 5 [1"), "Unexpected EOF");
  // Token values index 256-entry tables.
  for (const char* Value : {"256", "0 - 1"}) {
    const std::string Report = Error(std::string("%%words 'x' '.' ") + Value);
    EXPECT_EQ(testing::ReportedMessage(Report), "Value must be 0..255") << Value;
    EXPECT_EQ(testing::ReportedSection(Report), "%%Words - '.'");
  }
}

TEST_F(HandlerSection, BodiesEndsAndTheOptionalMark) {
  // Each entry has a body, an optional question mark, an optional end and the include flag. A bare
  // number such as 11 names a routine, while match, in either letter case, gives a custom one.
  Compile("%%handler 2 '[^}]' ? '}' 1\n"
          "3 '[a-z]'\n"
          "6 match(3)\n"
          "7 11 MATCH(9) 0\n"
          "8 'x' '*/' _use_");
  const THandlerEntry& Braces = Parser.Handler(2);
  EXPECT_EQ(Braces.Used, 1);
  EXPECT_EQ(Braces.Body.Optional, 1);
  EXPECT_FALSE(Braces.Body.Chars.Contains('}'));
  EXPECT_TRUE(Braces.Body.Chars.Contains('a'));
  EXPECT_EQ(Braces.EndPart.Count, 1);
  EXPECT_EQ(Braces.EndPart.Sets[0], TByteSet{'}'});
  EXPECT_EQ(Braces.EndPart.Include, 1);

  // Without an end of its own a handler ends at once, not included.
  const THandlerEntry& Letters = Parser.Handler(3);
  EXPECT_EQ(Letters.EndPart.Count, 1);
  EXPECT_EQ(Letters.EndPart.Sets[0], TByteSet::All());
  EXPECT_EQ(Letters.EndPart.Include, 0);
  EXPECT_EQ(Letters.EndPart.ByRoutine, 0);

  const THandlerEntry& Custom = Parser.Handler(6);
  // ByRoutine is set for both kinds of routine, and Custom tells them apart, so Value can be read
  // correctly only together with Custom.
  EXPECT_EQ(Custom.Body.ByRoutine, 1);
  EXPECT_EQ(Custom.Body.Custom, 1);
  EXPECT_EQ(Custom.Body.Value, 3);
  EXPECT_EQ(Custom.EndPart.Sets[0], TByteSet::All());

  const THandlerEntry& Routine = Parser.Handler(7);
  EXPECT_EQ(Routine.Body.ByRoutine, 1);
  EXPECT_EQ(Routine.Body.Custom, 0);
  EXPECT_EQ(Routine.Body.Value, 11);
  EXPECT_EQ(Routine.EndPart.ByRoutine, 1);
  EXPECT_EQ(Routine.EndPart.Custom, 1);
  EXPECT_EQ(Routine.EndPart.Value, 9);

  const THandlerEntry& Comment = Parser.Handler(8);
  EXPECT_EQ(Comment.EndPart.Count, 2);
  EXPECT_EQ(Comment.EndPart.Sets[0], TByteSet{'*'});
  EXPECT_EQ(Comment.EndPart.Sets[1], TByteSet{'/'});
  // The 9 in the script is the value of a custom end routine and does not create a handler with
  // that number.
  EXPECT_EQ(Parser.Handler(9).Used, 0);
}

TEST_F(HandlerSection, MalformedEntries) {
  const std::string Report = Error("%%handler 2 'a' 2 'b'");
  EXPECT_EQ(testing::ReportedMessage(Report), "Duplicate entry in %%handler table");
  EXPECT_EQ(testing::ReportedSection(Report), "%%Handlers - 2");
  EXPECT_EQ(Message("%%handler 2 other(3)"), "Unknown script identifier");
  EXPECT_EQ(Message("%%handler 2 match 3"), "'(' expected");
  EXPECT_EQ(Message("%%handler 2 match(3"), "')' expected");
  // An end sequence holds four sets at most, so the fifth character is one too many.
  EXPECT_EQ(Message("%%handler 2 'a' '12345' 0"), "Maximum of 4 character specifier allowed");
  // Once an end is given the include flag must follow, and a bracketed list is not accepted in its
  // place.
  EXPECT_EQ(Message("%%handler 2 'a' '[a-z]' [1]"), "Expression expected");
  EXPECT_EQ(Error("%%handler 256 'a'"), "Range error, value outwith 0 .. 255");
}

TEST_F(TokensSection, StandardRoutineStartsFileUnderTheirStartSets) {
  Compile("%%tokens 3 __STD_IDENTIFIER\n11 __STD_C_NUMBER_OR_FP_SIGNED");
  int Filed = 0;
  for (const TTokenEntry& Entry : Parser.MainTokens()) Filed += Entry.Used && Entry.TokenValue == 3;
  // One entry is filed for each possible start character: 26 + 26 letters and one more make 53.
  EXPECT_EQ(Filed, 53);
  const TTokenEntry& X = Parser.MainTokens()['x'];
  EXPECT_EQ(X.Start.ByRoutine, 1);
  EXPECT_EQ(X.Start.Value, 10);
  // A start routine stands alone, so the body and end parts keep their default values.
  EXPECT_EQ(X.Body, TScanPart{});
  EXPECT_EQ(X.EndPart, TEndPart{});
  EXPECT_EQ(X.States, TByteSet{0});
  for (char Ch : std::string("+-.0123456789"))
    EXPECT_EQ(Parser.MainTokens()[static_cast<std::uint8_t>(Ch)].TokenValue, 11);
  // In ASCII the slash lies between the full stop and 0, so this catches a start set filed as one
  // unbroken range.
  EXPECT_FALSE(Parser.MainTokens()['/'].Used);
  EXPECT_TRUE(Parser.NoStateTables());
}

TEST_F(TokensSection, ClassStartsWithBodiesAndEnds) {
  // The last number of an entry with an end is the include flag, and a state list may follow it.
  // The doubled backslash reaches the script as an escape, which the compiler stores as character
  // 13.
  Compile("%%tokens 4 '[0-9]' '[0-9]' '[^0-9]' 0\n"
          "5 '\"' '[^\"]' ? match(2) 1 [3 4]\n"
          "6 'a' 9 '\\n' 1\n"
          "7 'b' match(8)");
  const TTokenEntry& Digits = Parser.MainTokens()['5'];
  EXPECT_EQ(Digits.TokenValue, 4);
  EXPECT_EQ(Digits.Body.Chars, TByteSet::Range('0', '9'));
  EXPECT_EQ(Digits.EndPart.Count, 1);
  EXPECT_EQ(Digits.EndPart.Include, 0);
  EXPECT_EQ(Parser.TokenValueInfo(4).ValidStates, TByteSet{0});

  const TTokenEntry& Quoted = Parser.MainTokens()['"'];
  EXPECT_EQ(Quoted.Body.Optional, 1);
  EXPECT_EQ(Quoted.EndPart.Custom, 1);
  EXPECT_EQ(Quoted.EndPart.Value, 2);
  EXPECT_EQ(Quoted.EndPart.Include, 1);
  EXPECT_EQ(Quoted.States, (TByteSet{3, 4}));
  // The states listed for a token join the default 0 here, although the entry itself holds only 3
  // and 4.
  EXPECT_EQ(Parser.TokenValueInfo(5).ValidStates, (TByteSet{0, 3, 4}));

  const TTokenEntry& Routine = Parser.MainTokens()['a'];
  EXPECT_EQ(Routine.Body.ByRoutine, 1);
  EXPECT_EQ(Routine.Body.Value, 9);
  EXPECT_EQ(Routine.EndPart.Sets[0], TByteSet{13});

  const TTokenEntry& Custom = Parser.MainTokens()['b'];
  EXPECT_EQ(Custom.Body.Custom, 1);
  EXPECT_EQ(Custom.Body.Value, 8);
  // With a routine as body the end may be missing and stays at its default, unlike a handler,
  // which then gets an end that matches any character.
  EXPECT_EQ(Custom.EndPart, TEndPart{});
}

TEST_F(TokensSection, StartSetsAreDisjointPerTable) {
  // The identifier routine already holds w to z in the main table, so a second claim on them is
  // ambiguous.
  const std::string Report = Error("%%tokens 3 __STD_IDENTIFIER 4 '[w-z]' 'a' 'b' 0");
  EXPECT_EQ(testing::ReportedMessage(Report), "Ambigious start set in %%token table");
  EXPECT_EQ(testing::ReportedSection(Report), "%%Tokens - 4");

  // Each state has a table of its own, so 'x' and '#' may start different tokens there. The second
  // block for state 2 adds to the existing table and keeps its 'x' entry.
  Compile("%%tokens 3 __STD_IDENTIFIER InState 2 ( 4 '[w-z]' 'a' 'b' 0 ) 5 '#' '#' '#' 0\n"
          "InState 2 ( 6 '#' '#' '#' 0 [7] )");
  EXPECT_EQ(Parser.MainTokens()['x'].TokenValue, 3);
  EXPECT_EQ(Parser.MainTokens()['#'].TokenValue, 5);
  ASSERT_NE(Parser.StateTable(2), nullptr);
  EXPECT_EQ(Parser.StateTable(1), nullptr);
  EXPECT_EQ((*Parser.StateTable(2))['x'].TokenValue, 4);
  // Inside a state block an entry without a list gets state 0 plus the block's state. An explicit
  // list stands alone, as '#' with 7 shows.
  EXPECT_EQ((*Parser.StateTable(2))['x'].States, (TByteSet{0, 2}));
  EXPECT_EQ((*Parser.StateTable(2))['#'].States, TByteSet{7});
  // State 7 is only named in a list and has no block, so it is not counted among the states with
  // tables.
  EXPECT_EQ(Parser.TableStates(), TByteSet{2});
  EXPECT_FALSE(Parser.NoStateTables());
  EXPECT_EQ(Parser.TokenValueInfo(4).ValidStates, (TByteSet{0, 2}));

  // Blocks do not nest: the inner InState is met where the closing bracket should be.
  EXPECT_EQ(Message("%%tokens InState 2 ( 4 'x' 'a' 'b' 0 InState 3 ( ) )"), "')' expected");
  EXPECT_EQ(Message("%%tokens InState 2 4 'x' 'a' 'b' 0"), "'(' expected");
}

TEST_F(TokensSection, MalformedEntries) {
  // A start routine must lie within a narrower range than a body routine: 9 is accepted as a body
  // in the test above but refused here, while 10 is a valid start.
  for (const char* Start : {"9", "21", "0 - 1"})
    EXPECT_EQ(Message(std::string("%%tokens 3 ") + Start), "Script syntax error") << Start;
  EXPECT_EQ(Message("%%tokens 3 'ab' 'a' 'b' 0"), "Single character specifier expected");
  EXPECT_EQ(Message("%%tokens 3 'a' 'b' 'c'"), "Expression expected");
  EXPECT_EQ(Message("%%tokens 3 'a' 'b'"), "Expression expected");
  EXPECT_EQ(Message("%%tokens 3 'a' ident 'c' 0"), "Unknown script identifier");
  EXPECT_EQ(Error("%%tokens InState 256 ( )"), "Range error, value outwith 0 .. 255");
}

} // namespace
} // namespace orvik
