// The keyword trie: adding words, prefix lookup and freeing the nodes.
#include "highlighter/keywords.h"

#include "runtime/string_table.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace orvik {

namespace {
// Keeps keywords in a linked trie and matches them through a flat copy of it. Adding or clearing
// words marks the copy as out of date, and the next match, or a query that needs the copy,
// rebuilds it. Matching walks the copy along the text, leaves it at nodes that no word valid in
// the active states passes, and remembers the longest word met. The other queries tell in advance,
// for a first character, what a match could find. The syntax variant also lists its words in the
// order they were added.
std::uint8_t Fold(char Ch, bool CaseSensitive) {
  return FoldKeywordChar(static_cast<std::uint8_t>(Ch), CaseSensitive);
}
} // namespace

TKeywords::~TKeywords() {
  Clear();
}

void TKeywords::Clear() {
  // Iterative, so that long words and wide levels never deepen the call stack.
  std::vector<TKeywordNode*> Pending;
  if (FRoot) Pending.push_back(FRoot);
  while (!Pending.empty()) {
    TKeywordNode* Node = Pending.back();
    Pending.pop_back();
    // Both links are saved before the node is deleted below. The child goes on last and is
    // therefore freed before the sibling.
    if (Node->Sibling) Pending.push_back(Node->Sibling);
    if (Node->Child) Pending.push_back(Node->Child);
    for (TKeywordData* Data = Node->Data; Data;) {
      TKeywordData* Next = Data->Next;
      if (OnFreeData) OnFreeData(Data->Value);
      delete Data;
      Data = Next;
    }
    delete Node;
  }
  FRoot = nullptr;
  // The index points at the deleted nodes and the match arrays at the deleted records, so neither
  // may be used after this.
  FIndex.fill(nullptr);
  FMatchNodesValid = false;
}

void TKeywords::AddWord(std::string_view Word, bool CaseSensitive, std::int32_t Value,
                        const TByteSet& States, const TByteSet& Follow) {
  if (Word.empty()) return;
  FMatchNodesValid = false;
  TKeywordNode** Level = &FRoot;
  TKeywordNode* Node = nullptr;
  for (std::size_t I = 0; I < Word.size(); ++I) {
    const std::uint8_t Ch = Fold(Word[I], CaseSensitive);
    // Link is the address of the pointer being followed, so one assignment hangs a new node into
    // an empty level or at the end of the siblings.
    TKeywordNode** Link = Level;
    while (*Link && (*Link)->Ch != Ch) Link = &(*Link)->Sibling;
    if (!*Link) {
      *Link = new TKeywordNode;
      (*Link)->Ch = Ch;
    }
    Node = *Link;
    // Each node on the path takes in the word's states, which lets a walk stop as soon as none of
    // the active states is present.
    Node->States |= States;
    if (I == 0 && !FIndex[Ch]) FIndex[Ch] = Node;
    Level = &Node->Child;
  }
  // The records of one node have disjoint state sets: a word added for states 1 and 2 can be added
  // again for state 3, but not for state 2.
  TKeywordData** Link = &Node->Data;
  for (; *Link; Link = &(*Link)->Next)
    if ((*Link)->States.Intersects(States))
      throw EKeywords(FmtLoadStr(sDuplicateScriptKeyword, {std::string(Word)}));
  *Link = new TKeywordData{States, Follow, Value, nullptr};
}

void TKeywords::BuildMatchNodes() const {
  FMatchNodes.clear();
  FMatchNodeChars.clear();
  FMatchWords.clear();
  FMatchFirst.fill(NoMatchNode);
  // Breadth first, so that each level's siblings land next to each other.
  std::vector<const TKeywordNode*> Sources;
  const auto AddLevel = [&](const TKeywordNode* First) {
    for (const TKeywordNode* Node = First; Node; Node = Node->Sibling) {
      Sources.push_back(Node);
      TMatchNode Match;
      Match.States = TByteSetTest(Node->States);
      Match.FirstWord = static_cast<std::uint32_t>(FMatchWords.size());
      // The records of a node stay together and in list order, so FirstWord and WordCount are
      // enough to find them.
      for (const TKeywordData* Data = Node->Data; Data; Data = Data->Next, ++Match.WordCount)
        FMatchWords.push_back(
            {TByteSetTest(Data->States), Data->Follow, Data, Data->Follow.Empty()});
      FMatchNodes.push_back(Match);
      FMatchNodeChars.push_back(Node->Ch);
    }
  };
  AddLevel(FRoot);
  // Sources holds just the top level here, so its positions are the entries of the first
  // characters.
  for (std::size_t I = 0; I < Sources.size(); ++I)
    FMatchFirst[Sources[I]->Ch] = static_cast<std::uint32_t>(I);
  // Sources grows while this loop runs, which carries it down to the deepest level. With the words
  // "if" and "in", the node of "i" is entry 0, its children "f" and "n" become entries 1 and 2,
  // and entry 0 gets FirstChild 1.
  for (std::size_t I = 0; I < Sources.size(); ++I) {
    const auto First = static_cast<std::uint32_t>(FMatchNodes.size());
    AddLevel(Sources[I]->Child);
    // Taken only after AddLevel, because its push_back can move the array and leave an earlier
    // reference dangling.
    TMatchNode& Match = FMatchNodes[I];
    Match.FirstChild = First;
    for (std::size_t Child = First; Child < FMatchNodes.size(); ++Child)
      Match.ChildChars.Include(Sources[Child]->Ch);
  }
  FMatchNodesValid = true;
}

const TKeywordData* TKeywords::Match(TEdStream& Stream, bool CaseSensitive, std::int32_t& Count,
                                     std::int32_t& StartPos, std::int32_t& StartOffset) const {
  // The walk across nodes reads the arrays without checking that they are valid, so they are built
  // first.
  if (!FMatchNodesValid) BuildMatchNodes();
  const std::int32_t Start = Stream.GetPos();
  StartPos = Start;
  StartOffset = Stream.Offset();
  // Words are walked in the text of the current node; a walk that runs past the node's last
  // character goes through the stream instead.
  if (Stream.AtTextEnd()) return MatchAcrossNodes(Stream, CaseSensitive, Count);
  std::int32_t End = -1;
  const TKeywordData* Best =
      MatchInLine(Stream.Node()->Text, Stream.Node()->Len, StartOffset, CaseSensitive, End);
  if (End < 0) return MatchAcrossNodes(Stream, CaseSensitive, Count);
  // A word of three characters at offset 4 gives End 7 and Count 3. When nothing is found End is
  // StartOffset + 1, so Count is 1 and the stream moves one character on.
  Count = End - StartOffset;
  Stream.MoveTo(Start + Count);
  return Best;
}

const TKeywords::TMatchNode* TKeywords::ValidFirstNode(std::uint8_t Ch, bool CaseSensitive) const {
  if (!FMatchNodesValid) BuildMatchNodes();
  const std::uint32_t Index = FMatchFirst[KeywordFolding(CaseSensitive)[Ch]];
  if (Index == NoMatchNode) return nullptr;
  const TMatchNode& Node = FMatchNodes[Index];
  return Node.States.Meets(FStates.Word(0), FStates) ? &Node : nullptr;
}

bool TKeywords::HasValidChild(const TMatchNode& Node) const {
  // Siblings never share a character, so the size of ChildChars is also the number of children.
  const auto Children = static_cast<std::uint32_t>(Node.ChildChars.Count());
  for (std::uint32_t Child = Node.FirstChild; Child < Node.FirstChild + Children; ++Child)
    if (FMatchNodes[Child].States.Meets(FStates.Word(0), FStates)) return true;
  return false;
}

const TKeywordData* TKeywords::SettledWord(std::uint8_t Ch, bool CaseSensitive) const {
  const TMatchNode* Node = ValidFirstNode(Ch, CaseSensitive);
  // A word that limits what may follow it gives null too, since the next character would then
  // decide.
  return Node && !HasValidChild(*Node) ? FirstValidWord(*Node, FStates.Word(0)) : nullptr;
}

TByteSet TKeywords::WordSeconds(std::uint8_t Ch, bool CaseSensitive) const {
  const TMatchNode* Node = ValidFirstNode(Ch, CaseSensitive);
  if (!Node) return {};
  const std::uint64_t ActiveLow = FStates.Word(0);
  const TMatchWord* Words = FMatchWords.data() + Node->FirstWord;
  // With a valid word of Ch alone the match can succeed without a second character of any word, so
  // none can be ruled out, even if that word has a follow set.
  for (std::uint32_t I = 0; I < Node->WordCount; ++I)
    if (Words[I].States.Meets(ActiveLow, FStates)) return TByteSet::All();
  TByteSet Seconds;
  const auto Children = static_cast<std::uint32_t>(Node->ChildChars.Count());
  for (std::uint32_t Child = Node->FirstChild; Child < Node->FirstChild + Children; ++Child) {
    if (!FMatchNodes[Child].States.Meets(ActiveLow, FStates)) continue;
    // Nodes hold folded characters, so each is turned back into the text characters that fold to
    // it: without case sensitivity a child "e" yields both "E" and "e".
    for (int Text = 0; Text < 256; ++Text)
      if (KeywordFolding(CaseSensitive)[Text] == FMatchNodeChars[Child])
        Seconds.Include(static_cast<std::uint8_t>(Text));
  }
  return Seconds;
}

bool TKeywords::WordPairs(std::uint8_t Ch, bool CaseSensitive, const TKeywordData*& Single) const {
  const TMatchNode* Node = ValidFirstNode(Ch, CaseSensitive);
  if (!Node) return false;
  const std::uint64_t ActiveLow = FStates.Word(0);
  Single = FirstValidWord(*Node, ActiveLow);
  if (!Single) return false;
  const auto Children = static_cast<std::uint32_t>(Node->ChildChars.Count());
  for (std::uint32_t Child = Node->FirstChild; Child < Node->FirstChild + Children; ++Child) {
    const TMatchNode& Second = FMatchNodes[Child];
    // A valid second node must end a word that admits any follower and must lead to no longer
    // valid word; otherwise a third character would influence the result.
    if (Second.States.Meets(ActiveLow, FStates) &&
        (!FirstValidWord(Second, ActiveLow) || HasValidChild(Second)))
      return false;
  }
  return true;
}

bool TKeywords::WordsAreWholeRuns(std::uint8_t Ch, bool CaseSensitive, const TByteSet& RunChars,
                                  TWholeRunWords& Words) const {
  if (!FMatchNodesValid) BuildMatchNodes();
  const std::uint64_t ActiveLow = FStates.Word(0);
  TWholeRunWords Found;
  // Nodes with their depth, the length of the words that end at them.
  std::vector<std::pair<std::uint32_t, int>> Pending;
  if (const std::uint32_t First = FMatchFirst[KeywordFolding(CaseSensitive)[Ch]];
      First != NoMatchNode)
    Pending.emplace_back(First, 1);
  while (!Pending.empty()) {
    const auto [Index, Depth] = Pending.back();
    Pending.pop_back();
    const TMatchNode& Node = FMatchNodes[Index];
    // A walk ends at a node that no word valid in the states passes.
    if (!Node.States.Meets(ActiveLow, FStates)) continue;
    if (!RunChars.Contains(FMatchNodeChars[Index])) return false;
    const TMatchWord* NodeWords = FMatchWords.data() + Node.FirstWord;
    for (std::uint32_t I = 0; I < Node.WordCount; ++I) {
      if (!NodeWords[I].States.Meets(ActiveLow, FStates)) continue;
      // Such a word could end in the middle of a run, with another run character right after it.
      if (NodeWords[I].AnyFollow || NodeWords[I].Follow.Intersects(RunChars)) return false;
      Found.Values.Include(static_cast<std::uint8_t>(NodeWords[I].Data->Value & 0xFF));
      // Depth is the word's length, so a word of 5 characters sets bit 5. The cap keeps the shift
      // inside the 64 bits.
      Found.Lengths |= std::uint64_t{1} << std::min(Depth, 63);
    }
    const auto Children = static_cast<std::uint32_t>(Node.ChildChars.Count());
    for (std::uint32_t Child = Node.FirstChild; Child < Node.FirstChild + Children; ++Child)
      Pending.emplace_back(Child, Depth + 1);
  }
  // Written on success only; a false result leaves the caller's Words as it was. If no valid word
  // starts with Ch, the result is true with both sets empty.
  Words = Found;
  return true;
}

const TKeywordData* TKeywords::MatchAcrossNodes(TEdStream& Stream, bool CaseSensitive,
                                                std::int32_t& Count) const {
  const std::int32_t Start = Stream.GetPos();
  const TKeywordData* Best = nullptr;
  std::int32_t BestEnd = Start;
  const std::uint64_t ActiveLow = FStates.Word(0);
  std::uint32_t Index = FMatchFirst[FoldKeywordChar(Stream.CurrentChar(), CaseSensitive)];
  // The end mark is no character of a word.
  while (Index != NoMatchNode && !Stream.AtTextEnd()) {
    const TMatchNode& Node = FMatchNodes[Index];
    if (!Node.States.Meets(ActiveLow, FStates)) break;
    Stream.Next();
    const std::uint8_t Next = Stream.CurrentChar();
    if (const TKeywordData* Word = MatchWordAt(Node, Next, ActiveLow)) {
      // Later hits are longer, so the last one kept is the longest. The walk may still run on
      // beyond it, which is why the end is remembered and the stream moved back there afterwards.
      Best = Word;
      BestEnd = Stream.GetPos();
    }
    Index = MatchChild(Node, FoldKeywordChar(Next, CaseSensitive));
  }
  if (Best) {
    Stream.MoveTo(BestEnd);
    Count = BestEnd - Start;
    return Best;
  }
  // The failed walk may have passed several characters, but only one is to be skipped.
  Stream.MoveTo(Start);
  Count = 1;
  Stream.Next();
  return nullptr;
}

const TKeywordNode* TKeywords::FindPrefix(std::string_view Text, int& Index,
                                          bool CaseSensitive) const {
  Index = 1;
  if (Text.empty()) return nullptr;
  // The first character is looked up in the index and the rest along the sibling lists. States
  // play no part here, unlike in matching.
  const TKeywordNode* Node = FIndex[Fold(Text[0], CaseSensitive)];
  if (!Node) return nullptr;
  const TKeywordNode* Last = Node;
  std::size_t I = 1;
  for (const TKeywordNode* Level = Node->Child; I < Text.size(); ++I) {
    const std::uint8_t Ch = Fold(Text[I], CaseSensitive);
    while (Level && Level->Ch != Ch) Level = Level->Sibling;
    if (!Level) break;
    Last = Level;
    Level = Level->Child;
  }
  Index = static_cast<int>(I) + 1;
  return Last;
}

TSyntaxKeywords::TSyntaxKeywords() : FWordList(std::make_unique<TStringList>()) {
  // Hands the list the end style objects that AddWord creates with new, so nothing else has to
  // delete them.
  FWordList->SetOwnsObjects(true);
}

void TSyntaxKeywords::AddWord(std::string_view Word, bool CaseSensitive, std::int32_t Value,
                              const TByteSet& States, const TByteSet& Follow) {
  // Listed only once the trie took it, so that the list always holds the trie's words.
  if (Word.empty()) return;
  TKeywords::AddWord(Word, CaseSensitive, Value, States, Follow);
  // A word added again for other states gets a further entry, with the follow set, states and
  // value of that call.
  FWordList->AddObject(std::string(Word), new TEndStyleObject(Follow, States, Value));
}

} // namespace orvik
