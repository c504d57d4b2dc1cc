// Horspool's search over the editor text: within a node on its characters directly, from the
// first of the pattern's rarest character, and across a node's end by comparing on.
#include "editor/literal_search.h"

#include <algorithm>
#include <cstring>

namespace orvik {

namespace {

std::uint8_t UpperCase(std::uint8_t Ch) {
  return Ch >= 'a' && Ch <= 'z' ? static_cast<std::uint8_t>(Ch - ('a' - 'A')) : Ch;
}

template <bool Fold> std::uint8_t Key(char Ch) {
  const auto Byte = static_cast<std::uint8_t>(Ch);
  return Fold ? FoldCase(Byte) : Byte;
}

// How common a character is in program text and prose: a higher rank is rarer.
int Rarity(std::uint8_t Ch) {
  static constexpr std::string_view Common = " \retaoinsrhldcumfpgwybvkxjqz;(),.:=_'0123456789\t";
  const std::size_t Rank = Common.find(static_cast<char>(FoldCase(Ch)));
  const int Base = Rank == std::string_view::npos ? 100 : static_cast<int>(Rank);
  return Ch >= 'A' && Ch <= 'Z' ? Base + 1 : Base;
}

// The first of Text[From, To) that is Ch (either case when Fold), or -1.
template <bool Fold>
std::int32_t FindChar(const char* Text, std::int32_t From, std::int32_t To, std::uint8_t Ch) {
  if (To <= From) return -1;
  const auto Span = static_cast<std::size_t>(To - From);
  const auto* Hit = static_cast<const char*>(std::memchr(Text + From, Ch, Span));
  if (Fold && Ch >= 'a' && Ch <= 'z') {
    const auto* Upper = static_cast<const char*>(std::memchr(Text + From, UpperCase(Ch), Span));
    if (Upper && (!Hit || Upper < Hit)) Hit = Upper;
  }
  return Hit ? static_cast<std::int32_t>(Hit - Text) : -1;
}

// The first window of Text[0, Length) that holds the pattern and starts at or before
// LastStart, or -1.
template <bool Fold>
std::int32_t FindInRun(const char* Text, std::int32_t Length, std::int32_t LastStart,
                       const TSkipTable& Table) {
  const std::string& Pattern = Table.Pattern();
  const auto PatternLen = static_cast<std::int32_t>(Pattern.size());
  const std::int32_t LastWindow = std::min(Length - PatternLen, LastStart);
  // No window holds the pattern before the first of its rarest character: most runs hold
  // none, and memchr passes them far faster than the windows could be moved.
  const std::int32_t RareIndex = Table.RareIndex();
  const std::int32_t Rare =
      FindChar<Fold>(Text, RareIndex, LastWindow + RareIndex + 1,
                     static_cast<std::uint8_t>(Pattern[static_cast<std::size_t>(RareIndex)]));
  if (Rare < 0) return -1;
  if (PatternLen == 1) return Rare;
  const auto LastChar = static_cast<std::uint8_t>(Pattern.back());
  const std::int32_t End = LastWindow + PatternLen - 1;
  for (std::int32_t I = Rare - RareIndex + PatternLen - 1; I <= End;) {
    const auto Ch = static_cast<std::uint8_t>(Text[I]);
    if (Key<Fold>(Text[I]) == LastChar) {
      const char* Window = Text + I - PatternLen + 1;
      std::int32_t J = PatternLen - 2;
      while (J >= 0 && Key<Fold>(Window[J]) == static_cast<std::uint8_t>(Pattern[J])) --J;
      if (J < 0) return I - PatternLen + 1;
    }
    I += Table.Skip(Ch);
  }
  return -1;
}

// Whether the pattern stands at Text[Offset] of Node, read on into the nodes after it.
bool MatchesAcross(const TLineNode* Node, std::int32_t Offset, const TSkipTable& Table) {
  for (char P : Table.Pattern()) {
    while (Node && Offset >= Node->Len) {
      Node = Node->Next;
      Offset = 0;
    }
    if (!Node) return false;
    const auto Ch = static_cast<std::uint8_t>(Node->Text[Offset++]);
    if ((Table.IgnoreCase() ? FoldCase(Ch) : Ch) != static_cast<std::uint8_t>(P)) return false;
  }
  return true;
}

// The first window that starts in Node at or after Offset and at or before LastStart, runs
// past the node's end and holds the pattern, or -1.
std::int32_t FindAcross(const TLineNode* Node, std::int32_t Offset, std::int32_t LastStart,
                        const TSkipTable& Table) {
  const std::int32_t Len = Node->Len;
  const std::int32_t First =
      std::max(Offset, Len - static_cast<std::int32_t>(Table.Pattern().size()) + 1);
  const std::int32_t Last = std::min(Len - 1, LastStart);
  if (!Node->Next) return -1;
  if (Node->Text[Len - 1] == '\r') {
    // Only a window that lays one of the pattern's line breaks on the node's own.
    for (std::int32_t Break : Table.LineBreaks()) {
      const std::int32_t S = Len - 1 - Break;
      if (S >= First && S <= Last && MatchesAcross(Node, S, Table)) return S;
    }
    return -1;
  }
  for (std::int32_t S = First; S <= Last; ++S)
    if (MatchesAcross(Node, S, Table)) return S;
  return -1;
}

} // namespace

void TSkipTable::Prepare(std::string_view Pattern, bool IgnoreCase) {
  if (FPrepared && IgnoreCase == FIgnoreCase && Pattern.size() == FPattern.size() &&
      std::equal(Pattern.begin(), Pattern.end(), FPattern.begin(), [&](char A, char B) {
        return (IgnoreCase ? FoldCase(static_cast<std::uint8_t>(A))
                           : static_cast<std::uint8_t>(A)) == static_cast<std::uint8_t>(B);
      }))
    return;
  FPattern.assign(Pattern);
  if (IgnoreCase)
    for (char& Ch : FPattern) Ch = static_cast<char>(FoldCase(static_cast<std::uint8_t>(Ch)));
  FIgnoreCase = IgnoreCase;
  FLineBreaks.clear();
  for (std::int32_t I = static_cast<std::int32_t>(FPattern.size()) - 1; I >= 0; --I)
    if (FPattern[static_cast<std::size_t>(I)] == '\r') FLineBreaks.push_back(I);
  FRareIndex = 0;
  for (std::int32_t I = 1; I < static_cast<std::int32_t>(FPattern.size()); ++I)
    if (Rarity(static_cast<std::uint8_t>(FPattern[I])) >
        Rarity(static_cast<std::uint8_t>(FPattern[FRareIndex])))
      FRareIndex = I;
  FPrepared = true;
  const auto Length = static_cast<std::int32_t>(FPattern.size());
  FSkip.fill(std::max(Length, 1));
  // The window's last character decides the move: it lines up with the last of its
  // occurrences before the pattern's end (the last pattern character itself is left out).
  for (std::int32_t I = 0; I + 1 < Length; ++I) {
    const auto Ch = static_cast<std::uint8_t>(FPattern[I]);
    FSkip[Ch] = Length - 1 - I;
    if (IgnoreCase) FSkip[UpperCase(Ch)] = Length - 1 - I;
  }
}

std::int32_t FindLiteral(TEdStream& Cursor, std::int32_t Last, const TSkipTable& Table) {
  const auto PatternLen = static_cast<std::int32_t>(Table.Pattern().size());
  if (PatternLen == 0) return -1;
  // The nodes are walked here directly: the stream is placed once, on the occurrence.
  const TLineNode* Node = Cursor.Node();
  std::int32_t Offset = Cursor.Offset();
  std::int32_t NodeStart = Cursor.GetPos() - Offset;
  for (; Node && NodeStart + Offset <= Last;
       NodeStart += Node->Len, Node = Node->Next, Offset = 0) {
    const std::int32_t Len = Node->Len;
    if (Offset >= Len) continue;
    const std::int32_t LastInNode = Last - NodeStart;
    const std::int32_t Found =
        Table.IgnoreCase()
            ? FindInRun<true>(Node->Text + Offset, Len - Offset, LastInNode - Offset, Table)
            : FindInRun<false>(Node->Text + Offset, Len - Offset, LastInNode - Offset, Table);
    const std::int32_t Start =
        Found >= 0 ? Offset + Found : FindAcross(Node, Offset, LastInNode, Table);
    if (Start >= 0) {
      Cursor.SetStart(Node, Start, NodeStart);
      return NodeStart + Start;
    }
  }
  return -1;
}

} // namespace orvik
