// TOrvik selection: anchor and caret, goal column, and the column and pixel mapping.
#include "editor/orvik.h"
#include "runtime/unicode_text.h"

namespace orvik {

// Sets lfPaint on the nodes from the line holding From up to the last one that starts at or before
// To. A node starting exactly at To is included, so an empty range still marks the caret's line.
void TOrvik::MarkSelectionLines(std::int32_t From, std::int32_t To) {
  if (!FLineList.First()) return;
  TLinePos Hit = Locate(From);
  for (TLineNode* Node = Hit.Node; Node && Hit.Start <= To; Node = Node->Next) {
    Node->Flags |= lfPaint;
    Hit.Start += Node->Len;
  }
}

void TOrvik::MarkSelectionChange(std::int32_t OldStart, std::int32_t OldEnd, std::int32_t NewStart,
                                 std::int32_t NewEnd) {
  // A bare caret never counts as overlapping, so its line is marked on its own. Ranges that merely
  // touch do count.
  const bool Overlap =
      OldStart < OldEnd && NewStart < NewEnd && OldStart <= NewEnd && NewStart <= OldEnd;
  if (!Overlap) {
    MarkSelectionLines(OldStart, OldEnd);
    MarkSelectionLines(NewStart, NewEnd);
    return;
  }
  // Lines selected before and after look the same: only those between the two starts and
  // between the two ends change.
  MarkSelectionLines(std::min(OldStart, NewStart), std::max(OldStart, NewStart));
  // Growing a selection from 10..50 to 10..80 marks the line at 10 and the lines from 50 to 80,
  // and leaves those in between alone.
  MarkSelectionLines(std::min(OldEnd, NewEnd), std::max(OldEnd, NewEnd));
}

// A position inside a character of a UTF-8 text stands for the start of that character. The
// undo log restores its own positions as they were: an edit may have put a character around
// them since (a combining mark typed after its base).
void TOrvik::SetSelection(std::int32_t Anchor, std::int32_t Caret, bool Redraw) {
  // The -1 must pass through unchanged, since ChangeSelection takes it as the request to select
  // the whole text.
  if (Anchor == -1)
    ChangeSelection(Anchor, Caret, Redraw, true);
  else
    ChangeSelection(CharacterStart(Anchor), CharacterStart(Caret), Redraw, true);
}

void TOrvik::ChangeSelection(std::int32_t Anchor, std::int32_t Caret, bool Redraw,
                             bool FollowCaret) {
  // A caret moved by anything but typing ends the typing run.
  if (FTypingEdit == TTypingKind::None) FTypingRun = TTypingKind::None;
  // The old range has to be read before the anchor and caret are overwritten; MarkSelectionChange
  // needs both ranges.
  const std::int32_t OldStart = SelStart();
  const std::int32_t OldEnd = std::max(FSelAnchor, FCaretPos);
  if (Anchor == -1) {
    FSelAnchor = 0;
    FCaretPos = FLineList.TextLength();
  } else {
    // Callers may pass positions outside the text, as SetSelLength can with a large Value; they
    // are brought into range here.
    FSelAnchor = std::clamp(Anchor, 0, FLineList.TextLength());
    FCaretPos = std::clamp(Caret, 0, FLineList.TextLength());
  }
  // A request for one change only: the caret goes to the remembered column of its new line and the
  // selection collapses to it. Otherwise the goal column is taken anew from the new position. On
  // the empty row after a final break the caret stays where it was put.
  if (FKeepGoalColumn) {
    TLinePos Hit = FindLine(FCaretPos);
    if (Hit.Node && Hit.Line < FLineList.Count())
      FCaretPos = CharacterStart(Hit.Start + IndexOfColumn(*Hit.Node, FGoalColumn));
    FSelAnchor = FCaretPos;
  } else {
    UpdateGoalColumn();
  }
  FKeepGoalColumn = false;
  const std::int32_t NewStart = SelStart();
  const std::int32_t NewEnd = std::max(FSelAnchor, FCaretPos);
  // Lines are marked even without Redraw, so the change is recorded for a later paint.
  MarkSelectionChange(OldStart, OldEnd, NewStart, NewEnd);
  if (Redraw && !FPaintLocked && FRedraw) {
    if (OldStart == NewStart && OldEnd == NewEnd)
      Rehighlight();
    else
      FChangeFlags |= crSelection;
    // Scrolling comes before Changed and Repaint because it may add crScroll and ask for a full
    // repaint.
    if (FollowCaret) ScrollCaretIntoView();
    Changed();
    Repaint();
  }
}

void TOrvik::SetSelStart(std::int32_t Value) {
  SetSelection(Value, Value);
}

std::int32_t TOrvik::SelLength() {
  std::int32_t E = std::max(FSelAnchor, FCaretPos);
  // A line break is one character in the text but counts as two here, to agree with the CR LF form
  // SelText returns: "ab\rc" selected whole gives 5.
  return E - SelStart() + CountLineBreaks(SelStart(), E);
}

void TOrvik::SetSelLength(std::int32_t Value) {
  std::int32_t Start = SelStart();
  SetSelection(Start, Start + Value);
}

std::string TOrvik::SelText() {
  // The first call has no buffer and serves only to size the string; the result of the second cuts
  // it to length.
  std::string R(static_cast<std::size_t>(GetSelText(sfbCRLF, nullptr)) + 1, '\0');
  R.resize(static_cast<std::size_t>(GetSelText(sfbCRLF, R.data())));
  return R;
}

void TOrvik::SelectAll() {
  SetSelection(-1, 0);
}

TPoint TOrvik::CaretPos() {
  TLinePos Hit = FindLine(FCaretPos);
  // Both coordinates count from 1. The empty row after a final break has no line of its own, so
  // its column is 1.
  if (!Hit.Node || Hit.Line == FLineList.Count()) return {1, Hit.Line + 1};
  return {ColumnOfIndex(*Hit.Node, FCaretPos - Hit.Start) + 1, Hit.Line + 1};
}

std::int32_t TOrvik::ColumnOfOffset(std::int32_t Pos) {
  TLinePos Hit = FindLine(Pos);
  if (!Hit.Node || Hit.Line == FLineList.Count()) return 0;
  return ColumnOfIndex(*Hit.Node, Pos - Hit.Start);
}

std::int32_t TOrvik::ColumnAfter(const TLineNode& Node, std::int32_t Count,
                                 std::int32_t Column) const {
  if (FCodePage == TTextEncoding::UTF8) {
    for (std::int32_t I = 0; I < Count;) Column = CellAfter(Node, I, Column);
    return Column;
  }
  if (!(Node.Flags & lfTabs)) return Column + Count;
  for (std::int32_t I = 0; I < Count; ++I)
    Column = Node.Text[I] == '\t' ? NextTabStop(Column) : Column + 1;
  return Column;
}

// A character of a UTF-8 text at I: moves I past it and gives the column after it.
std::int32_t TOrvik::CellAfter(const TLineNode& Node, std::int32_t& I, std::int32_t Column) const {
  const std::string_view Text(Node.Text, static_cast<std::size_t>(Node.Len));
  const auto At = static_cast<std::size_t>(I);
  const auto End = NextCharacterBoundary(Text, At);
  I = static_cast<std::int32_t>(End);
  if (Text[At] == '\t') return NextTabStop(Column);
  return Column + (End == At + 1 ? 1 : CharacterCells(Text, At, End));
}

std::int32_t TOrvik::ColumnOfIndex(const TLineNode& First, std::int32_t Index) const {
  // Without tabs and outside UTF-8 each byte is one column, so the index is the column and no text
  // is walked.
  if (const TLineSpan Line = FLineList.Span(First);
      !Line.Tabs && FCodePage != TTextEncoding::UTF8) {
    // An index at or past the break of a line with another after it gives the column of the break:
    // for "abc\r", index 4 gives 3.
    const bool BeforeBreak = Index >= Line.Len && Line.Last->Next && Line.Last->EndsWithCR();
    return BeforeBreak ? Line.Len - 1 : std::clamp(Index, 0, Line.Len);
  }
  const TLineNode* Node = &First;
  std::int32_t Column = 0;
  // A row may be spread over several nodes. The column is carried from node to node because a
  // tab's width depends on where it starts, while Index becomes relative to the current node.
  for (; !Node->EndsRow() && Index >= Node->Len; Node = Node->Next) {
    Column = ColumnAfter(*Node, Node->Len, Column);
    Index -= Node->Len;
  }
  Index = std::clamp(Index, 0, Node->Len + 0);
  if (!(Node->Flags & lfTabs) && Index == Node->Len && Node->Next && Node->EndsWithCR())
    return ColumnAfter(*Node, Index - 1, Column);
  return ColumnAfter(*Node, Index, Column);
}

std::int32_t TOrvik::IndexOfColumn(const TLineNode& First, std::int32_t Column) const {
  const bool Utf8 = FCodePage == TTextEncoding::UTF8;
  if (const TLineSpan Line = FLineList.Span(First); !Line.Tabs && !Utf8)
    return std::clamp(Column, 0, Line.Len - Line.Last->Len + Line.Last->RowEnd());
  // Base is the index in the row where the current node starts; Reached is the column reached so
  // far.
  std::int32_t Base = 0;
  std::int32_t Reached = 0;
  for (const TLineNode* Node = &First;; Node = Node->Next) {
    if (Utf8) {
      for (std::int32_t I = 0; I < Node->Len;) {
        if (Reached >= Column) return Base + std::min(I, Node->RowEnd());
        Reached = CellAfter(*Node, I, Reached);
      }
    } else if (!(Node->Flags & lfTabs)) {
      // The difference is negative when a tab in an earlier node already ran past Column; the max
      // then gives this node's start.
      if (Column - Reached < Node->Len) return Base + std::max(Column - Reached, 0);
      Reached += Node->Len;
    } else {
      for (std::int32_t I = 0; I < Node->Len; ++I) {
        // A column inside a tab gives the index after it: with a tab covering columns 0 to 7,
        // column 3 gives 1.
        if (Reached >= Column) return Base + I;
        Reached = Node->Text[I] == '\t' ? NextTabStop(Reached) : Reached + 1;
      }
    }
    // A column beyond the row's text ends here, on the row's last usable index.
    if (Node->EndsRow()) return Base + Node->RowEnd();
    Base += Node->Len;
  }
}

std::int32_t TOrvik::TextStart() const {
  return FMargin + (HasOption(orvShowGutter) ? FGutter : 0);
}

std::int32_t TOrvik::ColumnFromX(std::int32_t X) const {
  std::int32_t Dx = X - TextStart();
  if (Dx <= 0) return FLeftColumn + Dx / FCharWidth;
  std::int32_t Column = FLeftColumn + Dx / FCharWidth;
  // A point past the middle of a cell belongs to the next column: with cells of 8, 13 pixels give
  // column 1 with 5 left over, so 2.
  if (Dx % FCharWidth > FCharWidth / 2) ++Column;
  return Column;
}

std::int32_t TOrvik::XFromColumn(std::int32_t Column) const {
  if (Column < FLeftColumn) return -1;
  return TextStart() + (Column - FLeftColumn) * FCharWidth;
}

std::int32_t TOrvik::OffsetFromPoint(TPoint P) {
  if (!FLineList.First()) return 0;
  TLinePos Line = LineByIndex(FTopLine);
  // Each pass goes one row down from the top line. With rows of 20, a P.Y of 45 takes two steps,
  // at 20 and 40.
  for (std::int32_t Y = FLineHeight; Y <= P.Y; Y += FLineHeight) {
    // Below a last line break lies the empty last line.
    const TLineNode& End = FLineList.LineEnd(*Line.Node);
    if (!End.Next) {
      if (End.EndsWithCR()) return FLineList.TextLength();
      break;
    }
    // The start is advanced by the whole line, all its nodes together, and must be so before Node
    // changes.
    Line.Start += FLineList.LineLength(*Line.Node);
    Line.Node = End.Next;
  }
  return Line.Start + IndexOfColumn(*Line.Node, ColumnFromX(P.X));
}

TPoint TOrvik::PointFromOffset(std::int32_t Pos) {
  TLinePos Hit = FindLine(Pos);
  // Only rows above the view get {-1, -1}. A row below the window still gets its calculated Y, and
  // a column hidden at the left gives an X of -1 with a valid Y.
  if (Hit.Line < FTopLine) return {-1, -1};
  std::int32_t Column =
      Hit.Node && Hit.Line < FLineList.Count() ? ColumnOfIndex(*Hit.Node, Pos - Hit.Start) : 0;
  return {XFromColumn(Column), (Hit.Line - FTopLine) * FLineHeight};
}

} // namespace orvik
