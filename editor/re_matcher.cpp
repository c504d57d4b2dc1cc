// TREParser's matcher: a backtracking walk of the byte program over the text cursor, its
// choice points on an explicit stack, every step counted against the search's budget.
#include "editor/re_parser.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace orvik {

using namespace re;

bool TREParser::SearchFrom(TEdStream* Cursor, bool Forward) {
  FErrorCode = reNoError;
  FPosCount = 0;
  FMatchEnd = -1;
  if (FSize == 0 || FProgram[0] != MagicCompiled || !Cursor) Error(reInvalidParameter);
  FCursor = Cursor;
  // Backwards an empty text has nothing to search; elsewhere the text end is a position too.
  if (!Forward && Cursor->AtTextEnd() && Cursor->GetPos() == 0) return false;
  FSearchStart = Cursor->GetPos();
  FStepsLeft = FStepReserve;
  std::int32_t Credited = FSearchStart;
  try {
    while (NextCandidate(Forward)) {
      const std::int32_t Start = Cursor->GetPos();
      const std::uint64_t Passed = static_cast<std::uint64_t>(std::abs(Start - Credited));
      FStepsLeft = std::min(FStepReserve, FStepsLeft + Passed * StepsPerChar);
      Credited = Start;
      const TCursorState Here = SaveCursor();
      FLeadingRunEnd = -1;
      if (MatchHere()) return true;
      RestoreCursor(Here);
      if (Forward) {
        if (FLeadingRunEnd > Start) Cursor->MoveTo(FLeadingRunEnd);
        if (Cursor->AtTextEnd()) break;
        Cursor->Next();
      } else {
        if (Start == 0) break;
        Cursor->Prior();
      }
    }
  } catch (...) {
    FPosCount = 0;
    throw;
  }
  FPosCount = 0;
  return false;
}

// Moves the cursor, from its position in the search's direction, to the next start position
// where a match may begin; false when there is none.
bool TREParser::NextCandidate(bool Forward) {
  TEdStream& Cursor = *FCursor;
  if (Forward && !FLiteralStart.Pattern().empty()) {
    // A match after a line start may begin here, at the text start or after a break.
    if (FLiteralAfterBreak && AtLineStart()) return true;
    if (FindLiteral(Cursor, std::numeric_limits<std::int32_t>::max(), FLiteralStart) < 0)
      return false;
    if (FLiteralAfterBreak) Cursor.Next();
    return true;
  }
  if (FStartsAnywhere) return true;
  if (Forward) {
    if (MayStartHere()) return true;
    Cursor.AdvanceWhile([this](std::uint8_t Ch) { return !FStartChars[Ch]; });
    return MayStartHere();
  }
  while (!MayStartHere()) {
    if (Cursor.GetPos() == 0) return false;
    Cursor.Prior();
  }
  return true;
}

bool TREParser::MayStartHere() const {
  const TEdStream& Cursor = *FCursor;
  if (Cursor.AtTextEnd()) return FStartsAtTextEnd;
  return FStartChars[Cursor.CurrentChar()];
}

bool TREParser::MatchHere() {
  const std::uint8_t* Program = FProgram.data();
  TEdStream& Cursor = *FCursor;
  FChoices.clear();
  FPosCount = 0;
  int Node = 1;
  for (;;) {
    Spend(1);
    const std::uint8_t Op = Program[Node];
    bool Matched = true;
    switch (Op) {
    case opEnd:
      FMatchEnd = Cursor.GetPos();
      return true;
    case opLineStart:
      Matched = AtLineStart();
      break;
    case opLineEnd:
      Matched = Cursor.AtTextEnd() || Cursor.CurrentChar() == '\r';
      break;
    case opAny:
    case opAnyOf:
    case opAnyBut:
      Matched =
          !Cursor.AtTextEnd() && (Op == opAny     ? Cursor.CurrentChar() != '\r'
                                  : Op == opAnyOf ? SetHas(Program, Node, Cursor.CurrentChar())
                                                  : !SetHas(Program, Node, Cursor.CurrentChar()));
      if (Matched) {
        Record(Cursor.GetPos());
        Cursor.Next();
      }
      break;
    case opBranch: {
      const int Alternative = NextNode(Program, Node);
      if (Program[Alternative] == opBranch)
        PushChoice({ckBranch, false, 0, Alternative, 0, 0, FPosCount, SaveCursor()});
      Node = Operand(Node);
      continue;
    }
    case opBack:
    case opNothing:
      break;
    case opExact:
      Matched = ExactHere(Node);
      break;
    case opStar:
    case opPlus: {
      const int After = NextNode(Program, Node);
      const bool HasFollower = Program[After] == opExact && StringLength(Program, After) > 0;
      const std::uint8_t Follower = HasFollower ? StringChars(Program, After)[0] : 0;
      Record(Cursor.GetPos());
      const std::int32_t Min = Op == opPlus ? 1 : 0;
      std::int32_t Count = CountRepeat(Operand(Node));
      if (Node == FLeadingRepeat && FLeadingRunEnd < 0) FLeadingRunEnd = Cursor.GetPos();
      // The most characters after which the follower stands.
      while (Count >= Min && HasFollower && Cursor.CurrentChar() != Follower) {
        if (Count-- == Min) break;
        Cursor.Prior();
        Spend(1);
      }
      Matched = Count >= Min;
      if (Matched && Count > Min)
        PushChoice({ckRepeat, HasFollower, Follower, After, Count, Min, FPosCount, SaveCursor()});
      Node = After;
      if (Matched) continue;
      break;
    }
    default:
      if (IsOpen(Op)) {
        const int Group = Op - opOpen;
        Record(Cursor.GetPos());
        PushChoice({ckMark, false, 0, Group, FGroupMarks[Group], 0, 0, {}});
        FGroupMarks[Group] = FPosCount;
      } else if (IsClose(Op)) {
        FPosCount = FGroupMarks[Op - opClose];
      } else {
        Error(reInvalidParameter);
      }
      break;
    }
    if (Matched)
      Node = NextNode(Program, Node);
    else if (!Backtrack(Node))
      return false;
  }
}

// Returns to the latest choice point and takes its next way; false when none is left.
bool TREParser::Backtrack(int& Node) {
  TEdStream& Cursor = *FCursor;
  while (!FChoices.empty()) {
    TChoice& Choice = FChoices.back();
    if (Choice.Kind == ckMark) {
      FGroupMarks[Choice.Node] = Choice.Count;
      FChoices.pop_back();
      continue;
    }
    RestoreCursor(Choice.Cursor);
    FPosCount = Choice.PosCount;
    switch (Choice.Kind) {
    case ckBranch: {
      const int Alternative = Choice.Node;
      const int After = NextNode(FProgram.data(), Alternative);
      if (FProgram[After] == opBranch)
        Choice.Node = After;
      else
        FChoices.pop_back();
      Node = Operand(Alternative);
      return true;
    }
    case ckRepeat: {
      std::int32_t Count = Choice.Count;
      do {
        --Count;
        Cursor.Prior();
        Spend(1);
      } while (Count > Choice.Min && Choice.HasFollower && Cursor.CurrentChar() != Choice.Follower);
      Node = Choice.Node;
      if (Choice.HasFollower && Cursor.CurrentChar() != Choice.Follower) {
        FChoices.pop_back();
        continue;
      }
      if (Count == Choice.Min) {
        FChoices.pop_back();
      } else {
        Choice.Count = Count;
        Choice.Cursor = SaveCursor();
      }
      return true;
    }
    case ckMark:
      break;
    }
  }
  return false;
}

// "^": the text start, or the character before the cursor is a line break. The node before
// the cursor's may be a segment of the same line, without a break of its own.
bool TREParser::AtLineStart() const {
  if (FCursor->GetPos() == 0) return true;
  const TLineNode* Node = FCursor->Node();
  std::int32_t Offset = FCursor->Offset();
  while (Node && Offset == 0) {
    Node = Node->Prev;
    Offset = Node ? Node->Len : 0;
  }
  return Node && Node->Text[Offset - 1] == '\r';
}

// The greedy count of a simple operand: the cursor passes every character it takes.
std::int32_t TREParser::CountRepeat(int OperandNode) {
  const std::uint8_t* Program = FProgram.data();
  TEdStream& Cursor = *FCursor;
  std::int32_t Count = 0;
  switch (Program[OperandNode]) {
  case opAny:
    // "." does not match a line break, so its run ends at the next CR.
    Count = Cursor.AdvanceTo('\r');
    break;
  case opAnyOf:
    Count = Cursor.AdvanceWhile(
        [Program, OperandNode](std::uint8_t Ch) { return SetHas(Program, OperandNode, Ch); });
    break;
  case opAnyBut:
    Count = Cursor.AdvanceWhile(
        [Program, OperandNode](std::uint8_t Ch) { return !SetHas(Program, OperandNode, Ch); });
    break;
  case opExact:
    // Only an operand of one character can be counted this way; a longer string here means a
    // faulty program.
    if (StringLength(Program, OperandNode) == 1) {
      const std::uint8_t Ch = StringChars(Program, OperandNode)[0];
      Count = Cursor.AdvanceWhile([Ch](std::uint8_t C) { return C == Ch; });
      break;
    }
    [[fallthrough]];
  default:
    Error(reInternal);
  }
  // A run costs one step per character taken, as if each had been matched by its own node.
  Spend(static_cast<std::uint64_t>(Count));
  return Count;
}

// The string of an opExact node at the cursor: recorded and passed, or false.
bool TREParser::ExactHere(int Node) {
  TEdStream& Cursor = *FCursor;
  const int Length = StringLength(FProgram.data(), Node);
  const std::uint8_t* Chars = StringChars(FProgram.data(), Node);
  const std::int32_t Start = Cursor.GetPos();
  const std::string_view Rest = Cursor.NodeRest();
  // A string that fits in the rest of the node is compared in one go; otherwise it is followed
  // character by character, across nodes if need be. A mismatch there can leave the cursor
  // partway, which Backtrack or SearchFrom puts right.
  if (Length > 0 && Rest.size() >= static_cast<std::size_t>(Length)) {
    if (std::memcmp(Rest.data(), Chars, static_cast<std::size_t>(Length)) != 0) return false;
    Cursor.MoveTo(Start + Length);
  } else {
    for (int I = 0; I < Length; ++I) {
      if (Cursor.AtTextEnd() || Cursor.CurrentChar() != Chars[I]) return false;
      Cursor.Next();
    }
  }
  Record(Start);
  return true;
}

void TREParser::Record(std::int32_t Pos) {
  // The limit is reached one entry short of MaxPositions.
  if (FPosCount >= MaxPositions - 1) Error(reIndexRange);
  FPositions[FPosCount++] = Pos;
}

void TREParser::PushChoice(const TChoice& Choice) {
  if (FChoices.size() >= MaxChoices) Error(reOutOfMemory);
  FChoices.push_back(Choice);
}

void TREParser::Spend(std::uint64_t Steps) {
  // Tested before subtracting, since the unsigned budget would wrap to a huge value.
  if (Steps > FStepsLeft) Error(reTooComplex);
  FStepsLeft -= Steps;
}

TREParser::TCursorState TREParser::SaveCursor() const {
  return {FCursor->Node(), FCursor->Offset(), FCursor->GetPos()};
}

void TREParser::RestoreCursor(const TCursorState& State) {
  // SetStart takes the text position of the node's start: position 120 at offset 20 gives 100.
  FCursor->SetStart(State.Node, State.Offset, State.Pos - State.Offset);
}

} // namespace orvik
