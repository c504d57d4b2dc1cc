// The byte program of a compiled regular expression: opcodes, node layout and piece flags.
#pragma once

#include <cstdint>

namespace orvik::re {

// Opcodes. A node is the opcode, the offset to the next node (two bytes, high byte first; 0 =
// none; for opBack the next node lies before) and an operand.
enum TOpcode : std::uint8_t {
  opEnd = 0,       // success
  opLineStart = 1, // "^": the text start or just after a carriage return; takes nothing
  opLineEnd = 2,   // "$": the text end or just before a carriage return; takes nothing
  opAny = 3,       // ".": any character but a carriage return
  opAnyOf = 4,     // a character of the set operand
  opAnyBut = 5,    // a character not of the set operand
  opBranch = 6,    // one alternative; the operand is its first node
  opBack = 7,      // jump back: the loop of a complex repeat
  opExact = 8,     // the string operand
  opNothing = 9,   // the empty string
  opStar = 10,     // the simple operand 0 or more times, greedy
  opPlus = 11,     // the simple operand 1 or more times, greedy
  opOpen = 20,     // opOpen + n starts group n (1..9)
  opClose = 30,    // opClose + n ends group n
};

constexpr int MaxGroups = 9;
constexpr int ProgramSize = 32768;
constexpr std::uint8_t MagicCompiled = 156;
constexpr std::uint8_t MagicEmpty = 157;
constexpr int NodeHeader = 3;
// A set operand: one bit per character value.
constexpr int SetBytes = 32;
// A string operand: its length (two bytes, high byte first), then the characters.
constexpr int StringHeader = 2;

// Flags of a compiled piece.
constexpr int pfHasWidth = 1; // cannot match the empty string
constexpr int pfSimple = 2;   // exactly one character: opStar/opPlus can repeat it

inline bool IsOpen(std::uint8_t Op) {
  return Op > opOpen && Op <= opOpen + MaxGroups;
}
inline bool IsClose(std::uint8_t Op) {
  return Op > opClose && Op <= opClose + MaxGroups;
}

inline int NextOffset(const std::uint8_t* Program, int Node) {
  return (Program[Node + 1] << 8) | Program[Node + 2];
}
// The node after Node, or 0 at the end of a chain.
inline int NextNode(const std::uint8_t* Program, int Node) {
  const int Offset = NextOffset(Program, Node);
  if (Offset == 0) return 0;
  return Program[Node] == opBack ? Node - Offset : Node + Offset;
}
inline int Operand(int Node) {
  return Node + NodeHeader;
}
inline int StringLength(const std::uint8_t* Program, int Node) {
  return (Program[Operand(Node)] << 8) | Program[Operand(Node) + 1];
}
inline const std::uint8_t* StringChars(const std::uint8_t* Program, int Node) {
  return Program + Operand(Node) + StringHeader;
}
inline bool SetHas(const std::uint8_t* Program, int Node, std::uint8_t Ch) {
  return (Program[Operand(Node) + (Ch >> 3)] >> (Ch & 7)) & 1;
}

} // namespace orvik::re
