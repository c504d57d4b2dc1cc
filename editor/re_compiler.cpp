// TREParser's compiler: two passes of one recursive parser, the first counting the program's
// size, the second writing its nodes.
#include "editor/re_parser.h"
#include "runtime/escape_digits.h"
#include "runtime/exceptions.h"

#include <cstring>

namespace orvik {

using namespace re;

namespace {

bool IsRepeat(std::uint8_t Ch) {
  return Ch == '*' || Ch == '+' || Ch == '?';
}

} // namespace

bool TREParser::CompilePattern(std::string_view Pattern) {
  if (!Pattern.empty() && Pattern == FPattern) return true;
  FPattern.assign(Pattern);
  FErrorCode = reNoError;
  FErrorPos = 1;
  try {
    Compile();
    return true;
  } catch (const Exception&) {
    FPattern.clear();
    FSize = 0;
    FProgram[0] = MagicEmpty;
    return false;
  }
}

void TREParser::Compile() {
  FPatternLen = static_cast<int>(FPattern.size());
  FParsePos = 1;
  FSize = 0;
  if (FPatternLen == 0) Error(reInvalidParameter);
  int Flags = 0;
  FSizing = true;
  FGroupCount = 1;
  FEmitPos = 0;
  EmitByte(MagicCompiled);
  ParseExpression(false, Flags);
  if (FEmitPos > ProgramSize) Error(reTooBig);
  const int Size = FEmitPos;

  FSizing = false;
  FParsePos = 1;
  FGroupCount = 1;
  FEmitPos = 0;
  EmitByte(MagicCompiled);
  ParseExpression(false, Flags);
  FSize = Size;
  FindStarts();
}

// expression: branches separated by "|"; inside a group, between opOpen n and opClose n.
int TREParser::ParseExpression(bool InGroup, int& Flags) {
  Flags = pfHasWidth;
  int Start = 0;
  int Group = 0;
  if (InGroup) {
    Group = FGroupCount++;
    Start = EmitNode(static_cast<std::uint8_t>(opOpen + Group));
  }
  int BranchFlags = 0;
  const int First = ParseBranch(BranchFlags);
  if (Start)
    SetTail(Start, First);
  else
    Start = First;
  for (;;) {
    if (!(BranchFlags & pfHasWidth)) Flags &= ~pfHasWidth;
    if (AtPatternEnd() || PatternChar() != '|') break;
    ++FParsePos;
    SetTail(Start, ParseBranch(BranchFlags));
  }
  const int Ender = EmitNode(static_cast<std::uint8_t>(InGroup ? opClose + Group : opEnd));
  SetTail(Start, Ender);
  // The last node of every alternative leads to the node after the alternatives.
  if (!FSizing)
    for (int Node = Start; Node; Node = NextNode(FProgram.data(), Node))
      SetOperandTail(Node, Ender);
  if (InGroup) {
    if (AtPatternEnd() || PatternChar() != ')') Error(reUnmatchedParen);
    ++FParsePos;
  } else if (!AtPatternEnd()) {
    Error(reUnmatchedParen); // a ")" without its group
  }
  return Start;
}

// branch: a sequence of pieces; an empty one matches the empty string.
int TREParser::ParseBranch(int& Flags) {
  Flags = 0;
  const int Branch = EmitNode(opBranch);
  int Chain = 0;
  while (!AtPatternEnd() && PatternChar() != '|' && PatternChar() != ')') {
    int PieceFlags = 0;
    const int Latest = ParsePiece(PieceFlags);
    Flags |= PieceFlags & pfHasWidth;
    if (Chain) SetTail(Chain, Latest);
    Chain = Latest;
  }
  if (Chain == 0) EmitNode(opNothing);
  return Branch;
}

// piece: an atom and an optional "*", "+" or "?".
int TREParser::ParsePiece(int& Flags) {
  int AtomFlags = 0;
  const int Atom = ParseAtom(AtomFlags);
  if (AtPatternEnd() || !IsRepeat(PatternChar())) {
    Flags = AtomFlags;
    return Atom;
  }
  const std::uint8_t Op = PatternChar();
  if (!(AtomFlags & pfHasWidth) && Op != '?') Error(reInvalidRepeat);
  Flags = Op == '+' ? pfHasWidth : 0;
  const bool Simple = AtomFlags & pfSimple;
  if (Op == '*' && Simple) {
    InsertNode(opStar, Atom);
  } else if (Op == '*') {
    // x* is a branch around x whose end jumps back to it, or the empty string.
    InsertNode(opBranch, Atom);
    SetOperandTail(Atom, EmitNode(opBack));
    SetOperandTail(Atom, Atom);
    SetTail(Atom, EmitNode(opBranch));
    SetTail(Atom, EmitNode(opNothing));
  } else if (Op == '+' && Simple) {
    InsertNode(opPlus, Atom);
  } else if (Op == '+') {
    // x+ is x, then a branch that jumps back to x, or the empty string.
    const int Loop = EmitNode(opBranch);
    SetTail(Atom, Loop);
    SetTail(EmitNode(opBack), Atom);
    SetTail(Loop, EmitNode(opBranch));
    SetTail(Atom, EmitNode(opNothing));
  } else {
    // x? is a branch of x or the empty string.
    InsertNode(opBranch, Atom);
    SetTail(Atom, EmitNode(opBranch));
    const int Empty = EmitNode(opNothing);
    SetTail(Atom, Empty);
    SetOperandTail(Atom, Empty);
  }
  ++FParsePos;
  if (!AtPatternEnd() && IsRepeat(PatternChar())) Error(reNestedRepeat);
  return Atom;
}

int TREParser::ParseAtom(int& Flags) {
  Flags = 0;
  if (AtPatternEnd()) Error(reInternal);
  const std::uint8_t Ch = PatternChar();
  switch (Ch) {
  case '^':
    ++FParsePos;
    return EmitNode(opLineStart);
  case '$':
    ++FParsePos;
    return EmitNode(opLineEnd);
  case '.':
    ++FParsePos;
    Flags = pfHasWidth | pfSimple;
    return EmitNode(opAny);
  case '[':
    Flags = pfHasWidth | pfSimple;
    return ParseSet();
  case '"':
    return ParseQuoted(Flags);
  case '(': {
    if (FGroupCount > MaxGroups) Error(reTooManyGroups);
    ++FParsePos;
    int GroupFlags = 0;
    const int Group = ParseExpression(true, GroupFlags);
    Flags = GroupFlags & pfHasWidth;
    return Group;
  }
  case '|':
  case ')':
    Error(reInternal);
  case '*':
  case '+':
  case '?':
    Error(reInvalidRepeat);
  default: {
    std::uint8_t Literal = Ch;
    if (Ch == '\\') {
      if (FParsePos == FPatternLen) Error(reTrailingBackslash);
      ++FParsePos;
      Literal = ParseEscape();
    } else {
      ++FParsePos;
    }
    Flags = pfHasWidth | pfSimple;
    const int Node = EmitNode(opExact);
    EmitString(&Literal, 1);
    return Node;
  }
  }
}

// "[" members "]" or "[^" members "]": characters, escapes and ranges of two members.
int TREParser::ParseSet() {
  ++FParsePos;
  std::uint8_t Op = opAnyOf;
  if (!AtPatternEnd() && PatternChar() == '^') {
    Op = opAnyBut;
    ++FParsePos;
  }
  const int Node = EmitNode(Op);
  std::uint8_t Members[SetBytes] = {};
  const auto ReadMember = [this] {
    const std::uint8_t Ch = PatternChar();
    if (Ch != '\\') {
      ++FParsePos;
      return Ch;
    }
    if (FParsePos == FPatternLen) Error(reTrailingBackslash);
    ++FParsePos;
    return ParseEscape();
  };
  for (bool Empty = true;; Empty = false) {
    if (AtPatternEnd() || (PatternChar() == ']' && Empty)) Error(reUnmatchedBracket);
    if (PatternChar() == ']') break;
    const int Low = ReadMember();
    int High = Low;
    if (!AtPatternEnd() && PatternChar() == '-') {
      ++FParsePos;
      if (AtPatternEnd()) Error(reUnexpectedEnd);
      if (PatternChar() == ']') Error(reInvalidRange);
      const int HighPos = FParsePos;
      High = ReadMember();
      if (High < Low) {
        FParsePos = HighPos;
        Error(reInvalidRange);
      }
    }
    for (int Member = Low; Member <= High; ++Member)
      Members[Member >> 3] = static_cast<std::uint8_t>(Members[Member >> 3] | (1 << (Member & 7)));
  }
  ++FParsePos;
  for (std::uint8_t Byte : Members) EmitByte(Byte);
  return Node;
}

// A text between double quotes, escapes allowed: one opExact node.
int TREParser::ParseQuoted(int& Flags) {
  ++FParsePos;
  const int Node = EmitNode(opExact);
  const int LengthPos = FEmitPos;
  EmitByte(0);
  EmitByte(0);
  int Length = 0;
  for (;;) {
    if (AtPatternEnd()) Error(reQuoteExpected);
    std::uint8_t Ch = PatternChar();
    if (Ch == '"') break;
    if (Ch == '\\') {
      if (FParsePos == FPatternLen) Error(reTrailingBackslash);
      ++FParsePos;
      Ch = ParseEscape();
    } else {
      ++FParsePos;
    }
    EmitByte(Ch);
    ++Length;
  }
  ++FParsePos;
  if (!FSizing) {
    FProgram[LengthPos] = static_cast<std::uint8_t>(Length >> 8);
    FProgram[LengthPos + 1] = static_cast<std::uint8_t>(Length);
  }
  // The empty string has no width: repeating it would loop without taking a character.
  Flags = Length == 0 ? 0 : Length == 1 ? pfHasWidth | pfSimple : pfHasWidth;
  return Node;
}

// The character after a backslash, which stands at FParsePos.
std::uint8_t TREParser::ParseEscape() {
  const std::uint8_t Ch = PatternChar();
  if (IsOctalDigit(Ch)) {
    int Value = 0;
    for (int Digits = 0; Digits < 3 && !AtPatternEnd() && IsOctalDigit(PatternChar()); ++Digits) {
      Value = Value * 8 + (PatternChar() - '0');
      ++FParsePos;
    }
    return static_cast<std::uint8_t>(Value);
  }
  ++FParsePos;
  switch (Ch | 0x20) {
  case 'b':
    return 8;
  case 'f':
    return 12;
  case 'n':
    return 13;
  case 'r':
    return 10;
  case 's':
    return 32;
  case 't':
    return 9;
  case 'x': {
    int Value = AtPatternEnd() ? -1 : HexDigitValue(PatternChar());
    if (Value < 0) Error(reHexDigitExpected);
    ++FParsePos;
    if (!AtPatternEnd() && HexDigitValue(PatternChar()) >= 0) {
      Value = Value * 16 + HexDigitValue(PatternChar());
      ++FParsePos;
    }
    return static_cast<std::uint8_t>(Value);
  }
  default:
    return Ch;
  }
}

int TREParser::EmitNode(std::uint8_t Op) {
  const int Node = FEmitPos;
  EmitByte(Op);
  EmitByte(0);
  EmitByte(0);
  return Node;
}

void TREParser::EmitByte(std::uint8_t Byte) {
  if (!FSizing) {
    if (FEmitPos >= ProgramSize) Error(reInternal);
    FProgram[FEmitPos] = Byte;
  }
  ++FEmitPos;
}

int TREParser::EmitString(const std::uint8_t* Chars, int Length) {
  const int Start = FEmitPos;
  EmitByte(static_cast<std::uint8_t>(Length >> 8));
  EmitByte(static_cast<std::uint8_t>(Length));
  for (int I = 0; I < Length; ++I) EmitByte(Chars[I]);
  return Start;
}

// Moves the nodes from Before on up by one node header and puts a node Op there.
void TREParser::InsertNode(std::uint8_t Op, int Before) {
  if (FSizing) {
    FEmitPos += NodeHeader;
    return;
  }
  if (FEmitPos + NodeHeader > ProgramSize) Error(reInternal);
  std::memmove(&FProgram[Before + NodeHeader], &FProgram[Before],
               static_cast<std::size_t>(FEmitPos - Before));
  FEmitPos += NodeHeader;
  FProgram[Before] = Op;
  FProgram[Before + 1] = 0;
  FProgram[Before + 2] = 0;
}

// Links the last node of the chain that starts at Chain to Target.
void TREParser::SetTail(int Chain, int Target) {
  if (FSizing) return;
  int Last = Chain;
  for (int Next = NextNode(FProgram.data(), Last); Next; Next = NextNode(FProgram.data(), Last))
    Last = Next;
  const int Offset = FProgram[Last] == opBack ? Last - Target : Target - Last;
  FProgram[Last + 1] = static_cast<std::uint8_t>(Offset >> 8);
  FProgram[Last + 2] = static_cast<std::uint8_t>(Offset);
}

// SetTail on the operand of a branch node; nothing for other nodes.
void TREParser::SetOperandTail(int Node, int Target) {
  if (FSizing || FProgram[Node] != opBranch) return;
  SetTail(Operand(Node), Target);
}

} // namespace orvik
