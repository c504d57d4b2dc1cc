// Grapheme clusters of UTF-8 text by the rules of extended grapheme clusters, over the
// properties of unicode_properties.h; each ill-formed byte breaks on both sides.
#include "runtime/unicode_text.h"

#include "runtime/unicode_properties.h"
#include "runtime/utf8.h"

namespace orvik {

namespace {

using G = TGraphemeClass;

// Finds where the characters of UTF-8 text begin and end, and their width. NextCharacterBoundary
// goes forward from a known start and feeds classes to a TClusterRun until one does not join. The
// functions that look backward use ClusterStartHolding, which steps back to a certain start and
// then goes forward with NextCharacterBoundary. Two neighbours alone cannot settle every case,
// since flags and joined emoji depend on what came earlier.
bool IsBreakClass(G Class) {
  return Class == G::CR || Class == G::LF || Class == G::Control;
}

// The classes of a cluster read so far, as far as the rules look back.
class TClusterRun {
public:
  explicit TClusterRun(G First)
      : Last(First), PictographicRun(First == G::Pictographic),
        Regionals(First == G::RegionalIndicator ? 1 : 0) {}

  // Whether a code point of class Next belongs to the cluster; if so it is taken in.
  bool Takes(G Next) {
    if (!Joins(Next)) return false;
    // This reads PictographicRun as it was before Next, so it must come before the line that
    // changes it.
    ZwjAfterPictographic = Next == G::ZWJ && PictographicRun;
    // Extend keeps the run going, so an emoji, a variation selector, a ZWJ and another emoji stay
    // one cluster.
    PictographicRun = Next == G::Pictographic || (PictographicRun && Next == G::Extend);
    Regionals = Next == G::RegionalIndicator ? Regionals + 1 : 0;
    Last = Next;
    return true;
  }

private:
  bool Joins(G Next) const {
    // CR has to be tested before the break classes, which would otherwise part it from its LF.
    if (Last == G::CR) return Next == G::LF;
    if (IsBreakClass(Last) || IsBreakClass(Next)) return false;
    if (Last == G::L && (Next == G::L || Next == G::V || Next == G::LV || Next == G::LVT))
      return true;
    if ((Last == G::LV || Last == G::V) && (Next == G::V || Next == G::T)) return true;
    if ((Last == G::LVT || Last == G::T) && Next == G::T) return true;
    if (Next == G::Extend || Next == G::ZWJ || Next == G::SpacingMark) return true;
    if (Last == G::Prepend) return true;
    if (Last == G::ZWJ && Next == G::Pictographic) return ZwjAfterPictographic;
    // Indicators pair up into flags: after one the second joins, after two the third starts a new
    // cluster.
    if (Last == G::RegionalIndicator && Next == G::RegionalIndicator) return Regionals % 2 == 1;
    return false;
  }

  G Last;
  // True while the cluster ends in a pictographic character with nothing but Extend after it.
  bool PictographicRun;
  bool ZwjAfterPictographic = false;
  int Regionals;
};

std::uint8_t ByteAt(std::string_view Text, std::size_t Pos) {
  return static_cast<std::uint8_t>(Text[Pos]);
}

// Whether a cluster starts at the unit at Pos (> 0) whatever comes before the unit before it.
bool StartsClusterForCertain(std::string_view Text, std::size_t Pos) {
  const TUtf8Unit Here = Utf8UnitAt(Text, Pos);
  const TUtf8Unit Before = Utf8UnitAt(Text, Utf8UnitStartBefore(Text, Pos));
  if (!Here.Valid || !Before.Valid) return true;
  const G B = GraphemeClassOf(Here.CodePoint);
  const G A = GraphemeClassOf(Before.CodePoint);
  if (B == G::LF) return A != G::CR;
  if (IsBreakClass(A) || IsBreakClass(B)) return true;
  // Prepend joins whatever follows except the break classes, which are handled above.
  if (A == G::Prepend) return false;
  switch (B) {
  case G::Other:
    return true;
  case G::Pictographic:
    return A != G::ZWJ;
  case G::L:
  case G::LV:
  case G::LVT:
    return A != G::L;
  default:
    // False means only that two units cannot settle it; the caller then steps further back.
    return false;
  }
}

// The start of the cluster that holds the byte at Pos (< Text.size()).
std::size_t ClusterStartHolding(std::string_view Text, std::size_t Pos) {
  // Between two ASCII bytes only CR LF joins, so no properties need to be read.
  const bool AsciiPair = ByteAt(Text, Pos) < 0x80 && (Pos == 0 || ByteAt(Text, Pos - 1) < 0x80);
  if (AsciiPair) return Pos > 0 && Text[Pos] == '\n' && Text[Pos - 1] == '\r' ? Pos - 1 : Pos;
  std::size_t Start = Pos;
  while (!IsUtf8UnitStart(Text, Start)) --Start;
  while (Start > 0 && !StartsClusterForCertain(Text, Start))
    Start = Utf8UnitStartBefore(Text, Start);
  // In six regional indicators of four bytes each, Pos 12 leads back to 0. The first cluster ends
  // at 8, the second at 16, which is past Pos, so the answer is 8.
  for (;;) {
    const std::size_t Next = NextCharacterBoundary(Text, Start);
    if (Next > Pos) return Start;
    Start = Next;
  }
}

} // namespace

std::size_t NextCharacterBoundary(std::string_view Text, std::size_t Pos) {
  const std::size_t Size = Text.size();
  // An ASCII character before a higher byte takes the long way, since a combining mark may follow
  // it.
  if (ByteAt(Text, Pos) < 0x80 && (Pos + 1 == Size || ByteAt(Text, Pos + 1) < 0x80))
    return Pos + 1 < Size && Text[Pos] == '\r' && Text[Pos + 1] == '\n' ? Pos + 2 : Pos + 1;
  TUtf8Unit Unit = Utf8UnitAt(Text, Pos);
  if (!Unit.Valid) return Pos + 1;
  TClusterRun Run(GraphemeClassOf(Unit.CodePoint));
  Pos += Unit.Length;
  while (Pos < Size) {
    Unit = Utf8UnitAt(Text, Pos);
    if (!Unit.Valid || !Run.Takes(GraphemeClassOf(Unit.CodePoint))) break;
    Pos += Unit.Length;
  }
  return Pos;
}

// Pos - 1 is the last byte of the character wanted; a Pos of 0 would wrap round.
std::size_t PreviousCharacterBoundary(std::string_view Text, std::size_t Pos) {
  return ClusterStartHolding(Text, Pos - 1);
}

bool IsCharacterBoundary(std::string_view Text, std::size_t Pos) {
  return Pos == 0 || Pos >= Text.size() || ClusterStartHolding(Text, Pos) == Pos;
}

std::size_t CharacterStartAt(std::string_view Text, std::size_t Pos) {
  return Pos >= Text.size() ? Pos : ClusterStartHolding(Text, Pos);
}

int CharacterCells(std::string_view Text, std::size_t Start, std::size_t End) {
  if (ByteAt(Text, Start) < 0x80) return 1;
  const TUtf8Unit First = Utf8UnitAt(Text, Start);
  if (!First.Valid) return 1;
  const int Cells = CodePointCells(First.CodePoint);
  if (Cells >= 2) return Cells;
  constexpr std::string_view EmojiPresentation = "\xEF\xB8\x8F";
  if (Text.substr(Start, End - Start).find(EmojiPresentation) != std::string_view::npos) return 2;
  // A first code point of no width also ends here, so no character takes less than one cell.
  return 1;
}

bool IsWordCharacterAt(std::string_view Text, std::size_t Pos) {
  const TUtf8Unit Unit = Utf8UnitAt(Text, Pos);
  return Unit.Valid && IsUnicodeWordChar(Unit.CodePoint);
}

} // namespace orvik
