// TOrvik::ExecuteCommand: the 43 editor commands behind the key map.
#include "editor/orvik.h"

namespace orvik {

// With Extend the anchor stays and the selection runs from it to Pos; without, both ends meet at
// Pos and the selection is empty.
void TOrvik::MoveCaret(std::int32_t Pos, bool Extend) {
  ScrollPosIntoView(Pos);
  FChangeFlags |= crSelection;
  SetSelection(Extend ? FSelAnchor : Pos, Pos);
}

// Up, Down, Page Up and Page Down. Without Extend the caret lands on the goal column of
// the target line; with Extend on the column it stands at now.
void TOrvik::VerticalMove(int Code, bool Extend) {
  if (!FLineList.First()) return;
  const TLinePos Hit = FindLine(FCaretPos);
  // FindLine answers with a line number equal to Count for the empty line after a final break.
  // That line has no text of its own, so its column is taken as 0.
  const bool OnEmptyLastLine = Hit.Line == FLineList.Count();
  const bool HasPrevious = Hit.Line > 0;
  const bool HasNext =
      Hit.Line + 1 < FLineList.Count() || (!OnEmptyLastLine && FLineList.Last()->EndsWithCR());
  const bool Up = Code == caUP || Code == caPAGEUP;
  if (Up ? !HasPrevious : !HasNext) return;
  const std::int32_t Column = OnEmptyLastLine ? 0 : ColumnOfIndex(*Hit.Node, FCaretPos - Hit.Start);
  std::int32_t Target;
  switch (Code) {
  case caUP:
    Target = Hit.Line - 1;
    break;
  case caDOWN:
    Target = Hit.Line + 1;
    break;
  case caPAGEUP:
    Target = std::max(Hit.Line - (FVisibleLines - 1), 0);
    break;
  default:
    Target = Hit.Line + FVisibleLines;
    break;
  }
  std::int32_t Pos = FLineList.TextLength();
  if (Target < FLineList.Count()) {
    const TLinePos Line = LineByIndex(Target);
    Pos = Line.Start + IndexOfColumn(*Line.Node, Column);
  }
  // The view moves by the lines the caret really crosses, not by a full page, because Target may
  // have been cut at either end of the text.
  if (!Extend) FKeepGoalColumn = true;
  // A page movement takes the view along, so the caret keeps its row on the screen.
  if (Code == caPAGEUP || Code == caPAGEDOWN) ScrollPageAlong(FindLine(Pos).Line - Hit.Line);
  MoveCaret(Pos, Extend);
}

// The caret movements; the caret stays where a movement finds no place to go.
void TOrvik::MoveByCommand(int Code, bool Extend) {
  switch (Code) {
  case caLEFT:
    MoveCaret(CharacterBefore(FCaretPos), Extend);
    return;
  case caRIGHT:
    MoveCaret(CharacterAfter(FCaretPos), Extend);
    return;
  case caLINEHOME: {
    const TLinePos Hit = FindLine(FCaretPos);
    if (Hit.Node && Hit.Line < FLineList.Count()) MoveCaret(Hit.Start, Extend);
    return;
  }
  case caLINEEND: {
    const TLinePos Hit = FindLine(FCaretPos);
    if (Hit.Node && Hit.Line < FLineList.Count())
      MoveCaret(Hit.Start + FLineList.LastCaretIndex(*Hit.Node), Extend);
    return;
  }
  case caWORDLEFT:
    if (const std::int32_t P = WordBefore(); P >= 0) MoveCaret(P, Extend);
    return;
  case caWORDRIGHT:
    if (const std::int32_t P = WordAfter(); P >= 0) MoveCaret(P, Extend);
    return;
  case caDOCSTART:
    MoveCaret(0, Extend);
    return;
  case caDOCEND:
    if (FCaretPos != FLineList.TextLength()) MoveCaret(FLineList.TextLength(), Extend);
    return;
  default:
    VerticalMove(Code, Extend);
    return;
  }
}

void TOrvik::ExecuteCommand(int Code, bool Extend) {
  if (Code <= caDOCEND) {
    MoveByCommand(Code, Extend);
    // A movement without Shift ends the selection even where the caret could not move, so
    // that the next key typed does not replace it.
    if (!Extend && FSelAnchor != FCaretPos) MoveCaret(FCaretPos, false);
    return;
  }
  switch (Code) {
  case caCUT:
  case caPASTE:
    if (FReadOnly) return;
    FChangeFlags |= crTyping | crSelection;
    if (Code == caCUT)
      CutToClipboard();
    else
      PasteFromClipboard();
    return;
  case caCOPY:
    CopyToClipboard();
    return;
  case caDELETE:
    DeleteChar();
    return;
  case caBACKSPACE:
    DeleteCharBefore();
    return;
  case caBLOCKIND:
  case caBLOCKUND:
    if (FReadOnly) return;
    FChangeFlags |= crTyping | crSelection;
    if (Code == caBLOCKIND)
      BlockIndent(FIndentStep);
    else
      BlockUndent(FIndentStep);
    return;
  case caINSTOGGLE:
    ToggleInsertMode();
    return;
  case caDELETELINE:
    DeleteLine();
    return;
  case caUNDO:
    if (!FReadOnly) Undo();
    return;
  case caREDO:
    if (!FReadOnly) Redo();
    return;
  default:
    if (Code >= caSETBOOKMARK0 && Code <= caSETBOOKMARK9)
      SetBookmark(Code - caSETBOOKMARK0);
    else if (Code >= caGOTOBOOKMARK0 && Code <= caGOTOBOOKMARK9)
      GotoBookmark(Code - caGOTOBOOKMARK0);
    return;
  }
}

} // namespace orvik
