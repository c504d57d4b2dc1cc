// TKeywords: a character trie of words with per-state data; TSyntaxKeywords keeps the word list.
#pragma once

#include "language/byte_set.h"
#include "runtime/exceptions.h"
#include "runtime/object.h"
#include "runtime/strings.h"
#include "text/ed_stream.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

ORVIK_EXCEPTION_CLASS(EKeywords, Exception);

// FoldCase of one character: the words of a case-insensitive trie are held in lower case.
constexpr std::uint8_t FoldKeywordChar(std::uint8_t Ch, bool CaseSensitive) {
  return !CaseSensitive && Ch >= 'A' && Ch <= 'Z' ? static_cast<std::uint8_t>(Ch + 32) : Ch;
}
// FoldKeywordChar as a table per letter case: one load for every character matched.
inline constexpr std::array<std::array<std::uint8_t, 256>, 2> KeywordFoldingTables = [] {
  std::array<std::array<std::uint8_t, 256>, 2> Tables{};
  for (int Ch = 0; Ch < 256; ++Ch) {
    Tables[0][Ch] = FoldKeywordChar(static_cast<std::uint8_t>(Ch), false);
    Tables[1][Ch] = static_cast<std::uint8_t>(Ch);
  }
  return Tables;
}();
constexpr const std::array<std::uint8_t, 256>& KeywordFolding(bool CaseSensitive) {
  return KeywordFoldingTables[CaseSensitive ? 1 : 0];
}

// One word ending at a node, for the states in States.
struct TKeywordData {
  TByteSet States;
  // Characters allowed right after the word; empty means any.
  TByteSet Follow;
  std::int32_t Value = 0;
  TKeywordData* Next = nullptr;
};

struct TKeywordNode {
  std::uint8_t Ch = 0;
  TKeywordNode* Sibling = nullptr;
  TKeywordNode* Child = nullptr;
  TKeywordData* Data = nullptr;
  // The union of the states of all words that pass through this node.
  TByteSet States;
};

class TKeywords : public TObject {
public:
  TKeywords() = default;
  ~TKeywords() override;

  // Frees every node and data record, calling OnFreeData with each record's Value.
  void Clear();
  // Adds Word (folded to lower case unless CaseSensitive); an empty word adds nothing.
  // Raises EKeywords when the word already has data for one of States.
  virtual void AddWord(std::string_view Word, bool CaseSensitive, std::int32_t Value,
                       const TByteSet& States, const TByteSet& Follow);
  // The longest word at the stream's position that is valid in FStates and whose follow set
  // admits the character after it. Found: the stream stands after the word and Count is its
  // length. Not found: null, the stream one character further and Count 1. StartPos and
  // StartOffset receive the starting position and its offset in its line node.
  virtual const TKeywordData* Match(TEdStream& Stream, bool CaseSensitive, std::int32_t& Count,
                                    std::int32_t& StartPos, std::int32_t& StartOffset) const;
  // Follows Text down the trie as far as it has nodes for it; Index receives the 1-based
  // position of the first character not matched. Null when Text is empty or no word
  // starts with its first character.
  const TKeywordNode* FindPrefix(std::string_view Text, int& Index, bool CaseSensitive) const;

  // False when no word valid in FStates starts with Ch, so that Match would only step over it.
  bool MayStartWord(std::uint8_t Ch, bool CaseSensitive) const {
    if (!FMatchNodesValid) return true;
    const std::uint32_t Index = FMatchFirst[KeywordFolding(CaseSensitive)[Ch]];
    return Index != NoMatchNode && FMatchNodes[Index].States.Meets(FStates.Word(0), FStates);
  }

  // The word that Match finds for Ch in FStates whatever follows Ch: a word of that one
  // character that is valid in FStates, admits any next character, and that no longer word
  // valid in FStates continues. Null when the character alone does not settle the match.
  const TKeywordData* SettledWord(std::uint8_t Ch, bool CaseSensitive) const;

  // True when a word of Ch alone valid in FStates admits any character after it, and every
  // longer word valid in FStates that starts with Ch has two characters and admits any
  // character after it. Single receives the word of Ch alone.
  bool WordPairs(std::uint8_t Ch, bool CaseSensitive, const TKeywordData*& Single) const;
  // The word of Ch and Next valid in FStates, for a Ch of which WordPairs holds; null when none.
  const TKeywordData* SecondWord(std::uint8_t Ch, std::uint8_t Next, bool CaseSensitive) const;
  // The words of WordsAreWholeRuns: the low bytes of their values, and their lengths as bits
  // (bit 63 for 63 characters and more).
  struct TWholeRunWords {
    TByteSet Values;
    std::uint64_t Lengths = 0;
  };
  // True when every word valid in FStates that starts with Ch consists of RunChars and
  // admits no character of RunChars after it, so that a word can match only a whole run of
  // them; Words receives what those words are.
  bool WordsAreWholeRuns(std::uint8_t Ch, bool CaseSensitive, const TByteSet& RunChars,
                         TWholeRunWords& Words) const;
  // Match on the line Text of Len characters from Offset: the word found and End, the offset
  // after it; or null and End Offset + 1. End is -1 when the walk would go on past the line.
  const TKeywordData* MatchInLine(const char* Text, std::int32_t Len, std::int32_t Offset,
                                  bool CaseSensitive, std::int32_t& End) const;
  // The word valid in FStates that is Run exactly and admits Next after it, as Match finds it
  // for a run of which WordsAreWholeRuns holds; null when there is none.
  const TKeywordData* MatchWholeRun(std::string_view Run, std::uint8_t Next,
                                    bool CaseSensitive) const;
  // The characters, as the text has them, with which a word valid in FStates that starts with
  // Ch may go on after it; every character when a word of Ch alone is valid in FStates. Any
  // other character after Ch settles that Match finds no word there.
  TByteSet WordSeconds(std::uint8_t Ch, bool CaseSensitive) const;

  const TKeywordNode* Root() const { return FRoot; }
  const TKeywordNode* IndexNode(std::uint8_t Ch) const { return FIndex[Ch]; }

  std::function<void(std::int32_t)> OnFreeData;
  // The active states; the scanner keeps its current state set here.
  TByteSet FStates;

private:
  // The trie laid out for matching: the children of a node are consecutive entries.
  struct TMatchNode {
    TByteSetTest States;
    // The characters of the children, which follow each other from FirstChild.
    TByteSet ChildChars;
    std::uint32_t FirstChild = 0;
    std::uint32_t FirstWord = 0;
    std::uint16_t WordCount = 0;
  };
  struct TMatchWord {
    TByteSetTest States;
    TByteSet Follow;
    const TKeywordData* Data = nullptr;
    bool AnyFollow = true;
  };
  static constexpr std::uint32_t NoMatchNode = UINT32_MAX;

  void BuildMatchNodes() const;
  std::uint32_t MatchChild(const TMatchNode& Node, std::uint8_t Ch) const;
  // The node of Ch at the top of the trie when a word valid in FStates passes it; else null.
  const TMatchNode* ValidFirstNode(std::uint8_t Ch, bool CaseSensitive) const;
  bool HasValidChild(const TMatchNode& Node) const;
  // The first word ending at Node that is valid in FStates, when it admits any character
  // after it; null otherwise.
  const TKeywordData* FirstValidWord(const TMatchNode& Node, std::uint64_t ActiveLow) const;
  // The first word ending at Node that is valid in FStates and admits Next after it.
  const TKeywordData* MatchWordAt(const TMatchNode& Node, std::uint8_t Next,
                                  std::uint64_t ActiveLow) const;
  // Match for a word that reaches beyond the current node's text, walked through the stream.
  const TKeywordData* MatchAcrossNodes(TEdStream& Stream, bool CaseSensitive,
                                       std::int32_t& Count) const;

  TKeywordNode* FRoot = nullptr;
  std::array<TKeywordNode*, 256> FIndex{};
  // Rebuilt by the first Match after the words changed.
  mutable bool FMatchNodesValid = false;
  mutable std::vector<TMatchNode> FMatchNodes;
  // The character of each match node, for the search among siblings.
  mutable std::vector<std::uint8_t> FMatchNodeChars;
  mutable std::vector<TMatchWord> FMatchWords;
  mutable std::array<std::uint32_t, 256> FMatchFirst{};
};

// The lookups of every token, kept inline for the scanner.

inline std::uint32_t TKeywords::MatchChild(const TMatchNode& Node, std::uint8_t Ch) const {
  // Most walks end at a character that no child has.
  if (!Node.ChildChars.Contains(Ch)) return NoMatchNode;
  std::uint32_t Child = Node.FirstChild;
  while (FMatchNodeChars[Child] != Ch) ++Child;
  return Child;
}

inline const TKeywordData* TKeywords::MatchWordAt(const TMatchNode& Node, std::uint8_t Next,
                                                  std::uint64_t ActiveLow) const {
  const TMatchWord* Words = FMatchWords.data() + Node.FirstWord;
  for (std::uint32_t I = 0; I < Node.WordCount; ++I) {
    const TMatchWord& Word = Words[I];
    if (Word.States.Meets(ActiveLow, FStates) && (Word.AnyFollow || Word.Follow.Contains(Next)))
      return Word.Data;
  }
  return nullptr;
}

inline const TKeywordData* TKeywords::FirstValidWord(const TMatchNode& Node,
                                                     std::uint64_t ActiveLow) const {
  const TMatchWord* Words = FMatchWords.data() + Node.FirstWord;
  for (std::uint32_t I = 0; I < Node.WordCount; ++I)
    if (Words[I].States.Meets(ActiveLow, FStates))
      return Words[I].AnyFollow ? Words[I].Data : nullptr;
  return nullptr;
}

inline const TKeywordData* TKeywords::SecondWord(std::uint8_t Ch, std::uint8_t Next,
                                                 bool CaseSensitive) const {
  const std::array<std::uint8_t, 256>& Folded = KeywordFolding(CaseSensitive);
  const std::uint32_t Child = MatchChild(FMatchNodes[FMatchFirst[Folded[Ch]]], Folded[Next]);
  if (Child == NoMatchNode) return nullptr;
  const std::uint64_t ActiveLow = FStates.Word(0);
  const TMatchNode& Second = FMatchNodes[Child];
  return Second.States.Meets(ActiveLow, FStates) ? FirstValidWord(Second, ActiveLow) : nullptr;
}

inline const TKeywordData* TKeywords::MatchWholeRun(std::string_view Run, std::uint8_t Next,
                                                    bool CaseSensitive) const {
  const std::uint64_t ActiveLow = FStates.Word(0);
  const std::array<std::uint8_t, 256>& Folded = KeywordFolding(CaseSensitive);
  std::uint32_t Index = FMatchFirst[Folded[static_cast<std::uint8_t>(Run[0])]];
  for (std::size_t I = 1;; ++I) {
    if (Index == NoMatchNode) return nullptr;
    const TMatchNode& Node = FMatchNodes[Index];
    if (!Node.States.Meets(ActiveLow, FStates)) return nullptr;
    if (I == Run.size()) return Node.WordCount != 0 ? MatchWordAt(Node, Next, ActiveLow) : nullptr;
    Index = MatchChild(Node, Folded[static_cast<std::uint8_t>(Run[I])]);
  }
}

inline const TKeywordData* TKeywords::MatchInLine(const char* Text, std::int32_t Len,
                                                  std::int32_t Offset, bool CaseSensitive,
                                                  std::int32_t& End) const {
  End = -1;
  if (!FMatchNodesValid) return nullptr;
  const TKeywordData* Best = nullptr;
  std::int32_t BestEnd = Offset + 1;
  const std::uint64_t ActiveLow = FStates.Word(0);
  const std::array<std::uint8_t, 256>& Folded = KeywordFolding(CaseSensitive);
  std::uint32_t Index = FMatchFirst[Folded[static_cast<std::uint8_t>(Text[Offset])]];
  std::int32_t I = Offset;
  while (Index != NoMatchNode) {
    const TMatchNode& Node = FMatchNodes[Index];
    if (!Node.States.Meets(ActiveLow, FStates)) break;
    if (++I == Len) return nullptr;
    const auto Next = static_cast<std::uint8_t>(Text[I]);
    if (Node.WordCount != 0) {
      if (const TKeywordData* Word = MatchWordAt(Node, Next, ActiveLow)) {
        Best = Word;
        BestEnd = I;
      }
    }
    Index = MatchChild(Node, Folded[Next]);
  }
  End = BestEnd;
  return Best;
}

// The words of one entry of the word list, so that the compiled words can be written out.
class TEndStyleObject : public TObject {
public:
  TEndStyleObject(const TByteSet& AFollow, const TByteSet& AStates, std::int32_t AValue)
      : Follow(AFollow), States(AStates), Value(AValue) {}
  TByteSet Follow;
  TByteSet States;
  std::int32_t Value;
};

// The highlighter's keyword table: the trie plus the words in the order they were added.
class TSyntaxKeywords final : public TKeywords {
public:
  TSyntaxKeywords();

  void AddWord(std::string_view Word, bool CaseSensitive, std::int32_t Value,
               const TByteSet& States, const TByteSet& Follow) override;

  // Strings are the words as given; objects are owned TEndStyleObject instances.
  const TStringList& WordList() const { return *FWordList; }

private:
  std::unique_ptr<TStringList> FWordList;
};

} // namespace orvik
