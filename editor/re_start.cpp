// TREParser's reading of a compiled program for what its matches start with, so that a search
// passes over the start positions where no match can begin.
#include "editor/re_parser.h"

#include <algorithm>

namespace orvik {

using namespace re;

void TREParser::FindStarts() {
  const std::uint8_t* Program = FProgram.data();
  // Steps over a node that takes no character and offers no choice.
  const auto PassOver = [Program](int& Node) {
    const std::uint8_t Op = Program[Node];
    if (Op == opBranch && Program[NextNode(Program, Node)] != opBranch) {
      Node = Operand(Node);
      return true;
    }
    if (!IsOpen(Op) && !IsClose(Op) && Op != opNothing) return false;
    Node = NextNode(Program, Node);
    return true;
  };
  int Node = 1;
  while (PassOver(Node)) {
  }
  FLeadingRepeat = Program[Node] == opStar || Program[Node] == opPlus ? Node : 0;
  std::string Literal;
  // Past a line start stands the line break before it: the literal begins with that break.
  FLiteralAfterBreak = Program[Node] == opLineStart;
  if (FLiteralAfterBreak) {
    Literal = "\r";
    Node = NextNode(Program, Node);
    while (PassOver(Node)) {
    }
  }
  while (Program[Node] == opExact && Literal.size() < 255) {
    const auto Length = std::min<std::size_t>(static_cast<std::size_t>(StringLength(Program, Node)),
                                              255 - Literal.size());
    Literal.append(reinterpret_cast<const char*>(StringChars(Program, Node)), Length);
    Node = NextNode(Program, Node);
    while (PassOver(Node)) {
    }
  }
  FLiteralStart.Prepare(Literal, false);

  FStartChars.fill(false);
  FStartsAtTextEnd = false;
  FStartsAnywhere = !AddStarts(1, 0);
}

// Adds the characters a match from Node can begin with; false when it can begin with nothing
// taken, or when the program is too involved to tell.
bool TREParser::AddStarts(int Node, int Depth) {
  const std::uint8_t* Program = FProgram.data();
  const auto AddSimple = [this, Program](int Operand) {
    for (int Ch = 0; Ch < 256; ++Ch) {
      const auto C = static_cast<std::uint8_t>(Ch);
      switch (Program[Operand]) {
      case opAny:
        FStartChars[C] = FStartChars[C] || C != '\r';
        break;
      case opAnyOf:
        FStartChars[C] = FStartChars[C] || SetHas(Program, Operand, C);
        break;
      case opAnyBut:
        FStartChars[C] = FStartChars[C] || !SetHas(Program, Operand, C);
        break;
      default:
        FStartChars[C] = FStartChars[C] || C == StringChars(Program, Operand)[0];
        break;
      }
    }
  };
  for (int Steps = 0; Depth < 32 && Steps < 256; ++Steps) {
    const std::uint8_t Op = Program[Node];
    switch (Op) {
    case opExact:
      if (StringLength(Program, Node) == 0) break;
      FStartChars[StringChars(Program, Node)[0]] = true;
      return true;
    case opAny:
    case opAnyOf:
    case opAnyBut:
      AddSimple(Node);
      return true;
    case opPlus:
      AddSimple(Operand(Node));
      return true;
    case opStar:
      AddSimple(Operand(Node));
      break;
    case opLineEnd:
      FStartsAtTextEnd = true;
      FStartChars['\r'] = true;
      return true;
    case opBranch:
      if (Program[NextNode(Program, Node)] != opBranch) {
        Node = Operand(Node);
        continue;
      }
      for (int Alternative = Node; Program[Alternative] == opBranch;
           Alternative = NextNode(Program, Alternative))
        if (!AddStarts(Operand(Alternative), Depth + 1)) return false;
      return true;
    case opEnd:
      return false;
    default:
      break; // opLineStart, opBack, opNothing, opOpen n, opClose n: nothing taken
    }
    Node = NextNode(Program, Node);
  }
  return false;
}

} // namespace orvik
