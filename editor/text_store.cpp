// TOrvik's text edits at the caret and position lookup through its line list.
#include "editor/orvik.h"

#include <cstring>
#include <limits>

namespace orvik {

namespace {
constexpr std::int32_t PieceSize = 8192;
} // namespace

// Also used when a deletion leaves nothing: scan states, named positions and the unsettled range
// refer to the old text and must go with it.
void TOrvik::ResetText() {
  FLineList.Clear();
  FScanStateNumbers.Clear();
  FNamedPositions.Clear();
  FUnsettledFrom = NoUnsettledStyles;
  FMoreUnsettled = false;
  FTopLine = 0;
  FSelAnchor = FCaretPos = 0;
}

void TOrvik::ClearAllStyles() {
  FLineList.ClearAllStyles();
  FScanStateNumbers.Clear();
  FUnsettledFrom = NoUnsettledStyles;
  FMoreUnsettled = false;
  if (FSpeller.Checker()) MarkAllSpellingDue();
}

void TOrvik::SpliceAtCaret(const char* Piece, std::int32_t Len) {
  if (Len <= 0) return;
  // Reported while the text is still whole, so that the handlers see a sound list.
  AnnotationsInserted(FCaretPos, Len);
  // The splice needs a node to start its lookup from; if the list has none, it is found again from
  // FTopLine.
  if (!FLineList.HasLookupStart()) RebuildTopNode();
  FLineList.Splice(FCaretPos, Piece, Len, FVisibleLines + 2);
}

// Inserts at the caret and returns the number of characters stored, which may differ from Len
// because the normalizer decides what is kept. A negative Len means that Chars ends with a NUL.
// Unless Continues is set the normalizer is restarted, even if Len is 0.
std::int32_t TOrvik::InsertText(const char* Chars, std::int32_t Len, bool Continues) {
  if (!Chars) return 0;
  if (Len < 0) Len = static_cast<std::int32_t>(std::strlen(Chars));
  if (!Continues) FNormalizer.Restart();
  if (Len == 0) return 0;
  // Added in 64 bits, since the sum itself could overflow, and tested before the first piece goes
  // in, so a refusal leaves the text alone.
  if (static_cast<std::int64_t>(FLineList.TextLength()) + Len > TextLengthLimit())
    throw TOrvikException("Text too large to be edited (2 GiB or more)");
  if (Len == 1) {
    const std::optional<char> C = FNormalizer.NormalizeOne(Chars[0]);
    // The normalizer may swallow the character; then nothing is stored and the caret stays.
    if (!C) return 0;
    SpliceAtCaret(&*C, 1);
    FSelAnchor = FCaretPos = FCaretPos + 1;
    WrapInserted(FCaretPos - 1, 1);
    return 1;
  }
  const std::int32_t Start = FCaretPos;
  std::int32_t Total = 0;
  while (Len > 0) {
    std::int32_t N = std::min(Len, PieceSize);
    // A CR at the cut moves to the next piece, so that an LF after it is normalized together with
    // it: the piece shrinks from 8192 to 8191.
    if (N == PieceSize && Len > PieceSize && Chars[N - 1] == '\r') --N;
    const std::string_view Stored = FNormalizer.Normalize(Chars, N);
    const auto StoredLen = static_cast<std::int32_t>(Stored.size());
    SpliceAtCaret(Stored.data(), StoredLen);
    // The caret must move on before the next turn, as SpliceAtCaret inserts there; otherwise the
    // pieces would end up in reverse order.
    FCaretPos += StoredLen;
    FSelAnchor = FCaretPos;
    Total += StoredLen;
    Chars += N;
    Len -= N;
  }
  WrapInserted(Start, Total);
  return Total;
}

void TOrvik::DeleteSelection() {
  if (FSelAnchor == FCaretPos || !FLineList.First()) return;
  const std::int32_t Length = FLineList.TextLength();
  // Both ends are clipped to the text, so a selection reaching outside it is accepted. The caret
  // then settles at the lower end, even if nothing remains to delete.
  std::int32_t S = std::clamp(std::min(FSelAnchor, FCaretPos), 0, Length);
  std::int32_t E = std::clamp(std::max(FSelAnchor, FCaretPos), 0, Length);
  FSelAnchor = FCaretPos = S;
  if (S == E) return;
  // Reported before the characters go, as in SpliceAtCaret, while the list is still whole.
  AnnotationsDeleted(S, E);
  if (S == 0 && E == Length) {
    ResetText();
    return;
  }
  if (!FLineList.HasLookupStart()) RebuildTopNode();
  FLineList.Delete(S, E, FVisibleLines + 2);
  if (!FLineList.First()) {
    ResetText();
    return;
  }
  WrapDeleted(S, E);
}

void TOrvik::RebuildTopNode() {
  // FTopLine may lie past the end after lines were removed. The inner max keeps the upper bound at
  // 0 for an empty list, where Count() - 1 would be -1.
  FTopLine = std::clamp(FTopLine, 0, std::max(FLineList.Count() - 1, 0));
  FLineList.SetTop(FLineList.LineByIndex(FTopLine));
}

TLinePos TOrvik::Locate(std::int32_t Pos) {
  if (FLineList.First() && !FLineList.HasLookupStart()) RebuildTopNode();
  return FLineList.Locate(Pos);
}

TLinePos TOrvik::FindLine(std::int32_t Pos) {
  if (FLineList.First() && !FLineList.HasLookupStart()) RebuildTopNode();
  return FLineList.FindLine(Pos);
}

std::int32_t TOrvik::LineIndex(std::int32_t Line) {
  // -1 asks for the line of the caret. If FindLine answers with the line number Count(), one past
  // the last, the start is the end of the text.
  if (Line == -1) {
    TLinePos Hit = FindLine(FCaretPos);
    return Hit.Line == FLineList.Count() ? FLineList.TextLength() : Hit.Start;
  }
  return FLineList.LineOffset(Line);
}

std::int32_t TOrvik::LineFromChar(std::int32_t Pos) {
  return FindLine(Pos == -1 ? FCaretPos : Pos).Line;
}

std::int32_t TOrvik::LineLength(std::int32_t Pos) {
  const TLinePos Hit = FindLine(Pos);
  if (!Hit.Node || Hit.Line == FLineList.Count()) return 0;
  // A line can run over several nodes, so the CR is looked for in its last one; it is not counted,
  // and "ab\r" has length 2.
  const TLineNode& End = FLineList.LineEnd(*Hit.Node);
  return FLineList.LineLength(*Hit.Node) - (End.EndsWithCR() ? 1 : 0);
}

// Copies the line without its CR and adds no NUL; the caller must go by the returned count. A Size
// too small cuts the line, and a negative one counts as 0.
std::int32_t TOrvik::GetLine(std::int32_t Line, char* Buffer, std::int32_t Size) {
  if (!Buffer || Line < 0 || Line >= FLineList.Count()) return 0;
  const TLinePos At = LineByIndex(Line);
  const std::int32_t N = std::clamp<std::int32_t>(LineLength(At.Start), 0, std::max(Size, 0));
  std::int32_t Copied = 0;
  // N is at most the length of the line, so the walk over its nodes ends within the line.
  for (const TLineNode* Node = At.Node; Copied < N; Node = Node->Next) {
    const std::int32_t Part = std::min<std::int32_t>(Node->Len, N - Copied);
    std::memcpy(Buffer + Copied, Node->Text, static_cast<std::size_t>(Part));
    Copied += Part;
  }
  return N;
}

std::int32_t TOrvik::CountLineBreaks(std::int32_t From, std::int32_t To) {
  if (From >= To || !FLineList.First()) return 0;
  if (!FLineList.HasLookupStart()) RebuildTopNode();
  return FLineList.CountLineBreaks(From, To);
}

// The same bound as OffsetLimit in the loading code: a length of 2^31 - 1 is still allowed, 2^31
// is not.
std::int32_t TOrvik::TextLengthLimit() const {
  return std::numeric_limits<std::int32_t>::max();
}

} // namespace orvik
