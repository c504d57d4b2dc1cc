// The keyword trie: folding, per-state duplicates, prefix lookup, the word list and clearing.
#include "editor/orvik.h"
#include "highlighter/keywords.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace orvik {
namespace {

// Words go into a trie with a value, a set of states and a set of characters that may follow, and
// the tests look them up again by several routes. FindPrefix walks plain text, Match reads an
// editor's text through a stream, and MatchInLine works on the text of one line. FStates chooses
// the states whose words take part, so the matching tests set it before they match. State0 and
// State1 have no state in common, which lets one word be stored once for each.
const TByteSet State0{0};
const TByteSet State1{1};

// A word added without regard to case is stored in lower case. An exact lookup of "BEGIN"
// therefore fails, while a folding lookup reaches the same node as "begin".
TEST(Keywords, CaseInsensitiveWordsAreStoredFolded) {
  TKeywords Trie;
  Trie.AddWord("BEGIN", false, 5, State0, {});
  int Index = 0;
  const TKeywordNode* Node = Trie.FindPrefix("begin", Index, true);
  ASSERT_NE(Node, nullptr);
  // Index counts from 1 and ends on the first character not matched: 6 after the five letters of
  // "begin".
  EXPECT_EQ(Index, 6);
  ASSERT_NE(Node->Data, nullptr);
  EXPECT_EQ(Node->Data->Value, 5);
  EXPECT_EQ(Trie.FindPrefix("BEGIN", Index, true), nullptr);
  EXPECT_EQ(Trie.FindPrefix("BEGIN", Index, false), Node);
}

// Entries for the same word hang on one node, linked through Next in the order they were added. A
// new entry may not share a state with an earlier one.
TEST(Keywords, SameWordForDisjointStatesOnly) {
  TKeywords Trie;
  Trie.AddWord("if", true, 7, State0, {});
  Trie.AddWord("if", true, 8, State1, {});
  try {
    Trie.AddWord("if", true, 9, TByteSet{0, 1}, {});
    FAIL() << "overlapping states accepted";
  } catch (const EKeywords& E) {
    EXPECT_EQ(E.Message(), "Duplicate keyword - 'if'");
  }
  int Index = 0;
  const TKeywordNode* Node = Trie.FindPrefix("if", Index, true);
  ASSERT_NE(Node, nullptr);
  ASSERT_NE(Node->Data->Next, nullptr);
  EXPECT_EQ(Node->Data->Value, 7);
  EXPECT_EQ(Node->Data->Next->Value, 8);
  // The refused third entry must not stay behind in the chain.
  EXPECT_EQ(Node->Data->Next->Next, nullptr);
  // The index node holds the union of the states of the words that start with its letter.
  EXPECT_EQ(Trie.IndexNode('i')->States, (TByteSet{0, 1}));
}

// "b" and "e" are found and "x" is not, so the result is the node for "e" with Index 3. When not
// even the first character is known, the result is null.
TEST(Keywords, FindPrefixStopsAtTheFirstUnknownCharacter) {
  TKeywords Trie;
  Trie.AddWord("begin", true, 1, State0, {});
  Trie.AddWord("bend", true, 2, State0, {});
  int Index = 0;
  const TKeywordNode* Node = Trie.FindPrefix("bex", Index, true);
  ASSERT_NE(Node, nullptr);
  EXPECT_EQ(Node->Ch, 'e');
  EXPECT_EQ(Index, 3);
  EXPECT_EQ(Trie.FindPrefix("", Index, true), nullptr);
  EXPECT_EQ(Trie.FindPrefix("x", Index, true), nullptr);
}

TEST(Keywords, ClearReportsEveryValueAndEmptiesTheTrie) {
  TKeywords Trie;
  std::vector<std::int32_t> Freed;
  Trie.OnFreeData = [&](std::int32_t Value) { Freed.push_back(Value); };
  Trie.AddWord("a", true, 1, State0, {});
  Trie.AddWord("ab", true, 2, State0, {});
  Trie.AddWord("ab", true, 3, State1, {});
  // Makes a chain 20,000 characters long, so a Clear that called itself for each node would go
  // that deep.
  Trie.AddWord(std::string(20000, 'z'), true, 4, State0, {});
  Trie.Clear();
  // Sorted because the order in which values are reported is not part of the check.
  std::sort(Freed.begin(), Freed.end());
  EXPECT_EQ(Freed, (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(Trie.Root(), nullptr);
  EXPECT_EQ(Trie.IndexNode('a'), nullptr);
}

// The list must stay in step with the trie: neither the empty word nor the refused duplicate may
// appear in it.
TEST(SyntaxKeywords, WordListHoldsTheWordsTheTrieTook) {
  TSyntaxKeywords Words;
  Words.AddWord("Begin", false, 5, State0, TByteSet{' '});
  Words.AddWord("", false, 6, State0, {});
  EXPECT_THROW(Words.AddWord("BEGIN", false, 7, State0, {}), EKeywords);
  ASSERT_EQ(Words.WordList().Count(), 1);
  // The list keeps the spelling as given, although the trie folds it.
  EXPECT_EQ(Words.WordList().Get(0), "Begin");
  // The cast is unchecked and relies on AddWord having stored this type with the word.
  const auto* End = static_cast<const TEndStyleObject*>(Words.WordList().GetObject(0));
  EXPECT_EQ(End->Value, 5);
  EXPECT_EQ(End->Follow, TByteSet{' '});
  EXPECT_EQ(End->States, State0);
}

} // namespace
} // namespace orvik

namespace orvik {
namespace {

// Matching words in an editor's text.
class KeywordMatch : public ::testing::Test {
protected:
  // Count is the number of characters taken, which is 1 when nothing matched, and Position is
  // where the stream stands afterwards.
  struct Result {
    std::int32_t Value; // -1 when no word matched
    std::int32_t Count;
    std::int32_t Position;
    bool operator==(const Result&) const = default;
    // GoogleTest finds this by argument-dependent lookup and prints the three fields when a
    // comparison fails.
    friend void PrintTo(const Result& R, std::ostream* Out) {
      *Out << "{" << R.Value << ", " << R.Count << ", " << R.Position << "}";
    }
  };

  // Matches at Position of Text.
  Result MatchAt(const std::string& Text, std::int32_t Position, bool CaseSensitive = true) {
    // The text has to be set first, since the stream is built on the editor's lines and starts at
    // the first of them.
    Editor.SetText(Text);
    TEdStream Stream(Editor.LineList());
    Stream.SetStart(Editor.FirstLine(), 0, 0);
    Stream.MoveTo(Position);
    std::int32_t Count = 0, StartPos = 0, StartOffset = 0;
    const TKeywordData* Data = Words.Match(Stream, CaseSensitive, Count, StartPos, StartOffset);
    EXPECT_EQ(StartPos, Position);
    return {Data ? Data->Value : -1, Count, Stream.GetPos()};
  }

  TOrvik Editor{nullptr};
  TKeywords Words;
};

TEST_F(KeywordMatch, LongestWordWins) {
  Words.FStates = State0;
  Words.AddWord("=", true, 10, State0, {});
  Words.AddWord("==", true, 11, State0, {});
  Words.AddWord("===x", true, 12, State0, {});
  const Result Double = MatchAt("== =x ===y", 0);
  EXPECT_EQ(Double.Value, 11);
  EXPECT_EQ(Double.Count, 2);
  EXPECT_EQ(Double.Position, 2);
  EXPECT_EQ(MatchAt("== =x ===y", 3).Value, 10);
  // The walk past "==" towards "===x" gives the surplus back.
  const Result Surplus = MatchAt("== =x ===y", 6);
  EXPECT_EQ(Surplus.Value, 11);
  EXPECT_EQ(Surplus.Position, 8);
  // A blank starts no word, yet the stream still moves on by one character.
  const Result None = MatchAt("== =x ===y", 2);
  EXPECT_EQ(None.Value, -1);
  EXPECT_EQ(None.Count, 1);
  EXPECT_EQ(None.Position, 3);
}

TEST_F(KeywordMatch, FollowSetsStatesAndLetterCase) {
  Words.FStates = State0;
  // "begin" counts only when no lower-case letter comes after it, so the "n" in "beginning" rules
  // it out and the "(" does not. An empty set, as for "end", sets no condition.
  Words.AddWord("begin", false, 5, State0, TByteSet::All() - TByteSet::Range('a', 'z'));
  Words.AddWord("end", false, 6, State1, {});
  EXPECT_EQ(MatchAt("beginning", 0, false).Value, -1);
  EXPECT_EQ(MatchAt("BeGiN(", 0, false).Value, 5);
  EXPECT_EQ(MatchAt("BeGiN(", 0, true).Value, -1);
  EXPECT_EQ(MatchAt("end", 0).Value, -1);
  // Changing FStates alone is enough; the words need not be added again.
  Words.FStates = State1;
  EXPECT_EQ(MatchAt("end", 0).Value, 6);
  EXPECT_EQ(MatchAt("end", 0).Position, 3);
}

// Matching uses a layout of the trie made after the words changed.
TEST_F(KeywordMatch, SeesWordsAddedAfterAMatchAndNoneAfterClear) {
  Words.FStates = State0;
  Words.AddWord("do", true, 1, State0, {});
  // Only "do" is known at this point, so it matches inside "downto". The same text must give the
  // longer word once that has been added.
  EXPECT_EQ(MatchAt("downto", 0).Value, 1);
  Words.AddWord("downto", true, 2, State0, {});
  Words.AddWord("dx", true, 3, State0, {});
  EXPECT_EQ(MatchAt("downto", 0).Value, 2);
  EXPECT_EQ(MatchAt("dx", 0).Value, 3);
  Words.Clear();
  const Result None = MatchAt("downto", 0);
  EXPECT_EQ(None.Value, -1);
  EXPECT_EQ(None.Position, 1);
}

TEST_F(KeywordMatch, WordWithALineBreakMatchesIntoTheNextLine) {
  Words.FStates = State0;
  Words.AddWord("a\rb", true, 1, State0, {});
  Words.AddWord("a", true, 2, State0, {});
  // The line break reads as a single CR, so the word covers positions 1 to 3 and the stream ends
  // at 4.
  EXPECT_EQ(MatchAt("xa\nb", 1), (Result{1, 3, 4}));
  // The longer walk gives back what it read past the shorter word.
  EXPECT_EQ(MatchAt("xa\nc", 1), (Result{2, 1, 2}));
}

TEST_F(KeywordMatch, WordAtTheEndOfTheTextSeesTheEndMarkAfterIt) {
  const std::string Y = "\xff";
  Words.FStates = State0;
  const TByteSet NotALetter = TByteSet::All() - TByteSet::Range('a', 'z');
  Words.AddWord("end", true, 3, State0, NotALetter);
  Words.AddWord(Y, true, 4, State0, {});
  // The end of the text reads as 255, which is in NotALetter, and so "end" is accepted there.
  EXPECT_EQ(MatchAt("x end", 2), (Result{3, 3, 5}));
  EXPECT_EQ(MatchAt("x endx", 2), (Result{-1, 1, 3}));
  // The letter is a word; the end of the text, which reads as the same value, is none.
  EXPECT_EQ(MatchAt(Y + "x", 0), (Result{4, 1, 1}));
  // At the end of the text Count is still 1, but the position does not move.
  EXPECT_EQ(MatchAt("x", 1), (Result{-1, 1, 1}));
}

// Matching on a line's text, as the scanner does for the tokens inside a line, finds what
// matching through the stream finds, unless the walk would leave the line; where the character
// after the first is none that a word may go on with, there is no word.
TEST_F(KeywordMatch, MatchInALineAgreesWithMatchOnTheStream) {
  // A fixed seed makes a failing round repeatable. Pick takes a plain remainder because the
  // standard fixes this engine's output but not that of its distributions.
  std::mt19937 Random(7);
  int RuledOut = 0;
  // The CR splits the text into several lines, and the blank occurs in no word.
  const std::string Alphabet = "abAB<-\r ";
  const auto Pick = [&](int Count) { return static_cast<int>(Random() % Count); };
  for (int Round = 0; Round < 60; ++Round) {
    SCOPED_TRACE("round " + std::to_string(Round));
    Words.Clear();
    const bool CaseSensitive = Pick(2) == 0;
    for (int W = 0; W < 12; ++W) {
      std::string Word;
      for (int I = 1 + Pick(4); I > 0; --I) Word += "abAB<-"[Pick(6)];
      const TByteSet Follow = Pick(2) ? TByteSet{} : TByteSet::All() - TByteSet::Range('a', 'b');
      try {
        Words.AddWord(Word, CaseSensitive, W, Pick(3) ? State0 : State1, Follow);
      } catch (const EKeywords&) {
        // The same word twice for one state.
      }
    }
    // The | binds tighter than the ?:, so one round in four on average uses both states and the
    // others State0 alone.
    Words.FStates = Pick(4) ? State0 : State1 | State0;
    std::string Text;
    for (int I = 0; I < 80; ++I) Text += Alphabet[Pick(static_cast<int>(Alphabet.size()))];
    Editor.SetText(Text);
    TEdStream Stream(Editor.LineList());
    std::int32_t LineStart = 0;
    for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next) {
      for (std::int32_t Offset = 0; Offset < Node->Len; ++Offset) {
        std::int32_t End = 0;
        const TKeywordData* InLine =
            Words.MatchInLine(Node->Text, Node->Len, Offset, CaseSensitive, End);
        // The last character of a line has no neighbour in it, so the shortcut is not tested
        // there.
        if (Offset + 1 < Node->Len &&
            !Words.WordSeconds(static_cast<std::uint8_t>(Node->Text[Offset]), CaseSensitive)
                 .Contains(static_cast<std::uint8_t>(Node->Text[Offset + 1]))) {
          ++RuledOut;
          EXPECT_EQ(InLine, nullptr) << "at " << LineStart + Offset;
        }
        // Left to the stream: the walk would go on into the next line.
        if (End < 0) continue;
        Stream.SetStart(Node, Offset, LineStart);
        std::int32_t Count = 0, StartPos = 0, StartOffset = 0;
        const TKeywordData* OnStream =
            Words.Match(Stream, CaseSensitive, Count, StartPos, StartOffset);
        // Compares pointers: both routes must arrive at the very same entry, not just at equal
        // values.
        EXPECT_EQ(InLine, OnStream) << "at " << LineStart + Offset;
        // End is the offset just past the match, so a word from 3 to 5 has Count 2. Without a
        // match the difference must be 1.
        EXPECT_EQ(End - Offset, Count) << "at " << LineStart + Offset;
      }
      LineStart += Node->Len;
    }
  }
  // Makes sure the shortcut was really exercised, as the expectation in that branch proves nothing
  // if it is seldom reached.
  EXPECT_GT(RuledOut, 500);
}

} // namespace
} // namespace orvik
