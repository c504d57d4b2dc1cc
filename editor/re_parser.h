// TREParser: the regular-expression engine that compiles a pattern into a byte program and
// matches it by backtracking on the editor text through a TEdStream.
#pragma once

#include "editor/literal_search.h"
#include "editor/re_program.h"
#include "text/ed_stream.h"
#include "text/line_node.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// Error codes of the engine; the message of each is ErrorMessage(code).
enum TREError : int {
  reNoError = 0,
  reNotFound = 1,
  reInvalidParameter = 2,
  reTooBig = 3,
  reOutOfMemory = 4,
  reTooManyGroups = 5,
  reUnmatchedParen = 6,
  reInvalidRepeat = 7,
  reNestedRepeat = 8,
  reInvalidRange = 9,
  reUnmatchedBracket = 10,
  reTrailingBackslash = 11,
  reHexDigitExpected = 12,
  reUnexpectedEnd = 13,
  reQuoteExpected = 14,
  reIndexRange = 15,
  reInternal = 16,
  // A search that ran out of steps: a pattern that backtracks without end on this text.
  reTooComplex = 17,
};

class TREParser {
public:
  static constexpr int MaxPositions = 256;
  // Choice points the matcher may hold at once; more ends the search with reOutOfMemory.
  static constexpr std::size_t MaxChoices = std::size_t{1} << 20;

  TREParser();

  // Compiles Pattern unless it is the pattern compiled last; false (with ErrorCode and
  // ErrorPos set) when it is not a valid expression.
  bool CompilePattern(std::string_view Pattern);
  // Searches from Cursor's position forwards or backwards; on a match the cursor stands after
  // it. Raises TOrvikException with the engine's message on an error while searching.
  bool SearchFrom(TEdStream* Cursor, bool Forward);
  // Position N of the last match: the start of its N-th element; PosCount gives the end.
  std::int32_t RecordedPos(int N);

  int PosCount() const { return FPosCount; }
  int ErrorCode() const { return FErrorCode; }
  // The 1-based pattern position where the last error was found.
  int ErrorPos() const { return FErrorPos; }
  const std::string& Pattern() const { return FPattern; }
  std::int32_t SearchStart() const { return FSearchStart; }
  static const std::string& ErrorMessage(int Code);

  // The steps a search may take (nodes tried, characters taken by a repeat, repeats backed
  // off): it holds the step reserve at the start and gains StepsPerChar for every character
  // its start position passes, up to the reserve; running out ends it with reTooComplex. A
  // search whose work grows with the text alone never runs out; one that backtracks without
  // end on some piece of text stops within the reserve there.
  static constexpr std::uint64_t DefaultStepReserve = std::uint64_t{1} << 26;
  static constexpr std::uint64_t StepsPerChar = 64;
  void SetStepReserve(std::uint64_t Steps) { FStepReserve = Steps; }

private:
  // --- compiling (re_compiler.cpp)
  void Compile();
  int ParseExpression(bool InGroup, int& Flags);
  int ParseBranch(int& Flags);
  int ParsePiece(int& Flags);
  int ParseAtom(int& Flags);
  int ParseSet();
  int ParseQuoted(int& Flags);
  std::uint8_t ParseEscape();
  int EmitNode(std::uint8_t Op);
  void EmitByte(std::uint8_t Byte);
  int EmitString(const std::uint8_t* Chars, int Length);
  void InsertNode(std::uint8_t Op, int Before);
  void SetTail(int Chain, int Target);
  void SetOperandTail(int Node, int Target);
  void FindStarts();
  bool AddStarts(int Node, int Depth);
  bool AtPatternEnd() const { return FParsePos > FPatternLen; }
  std::uint8_t PatternChar() const { return static_cast<std::uint8_t>(FPattern[FParsePos - 1]); }
  [[noreturn]] void Error(int Code);

  // --- matching (re_matcher.cpp)
  struct TCursorState {
    const TLineNode* Node;
    std::int32_t Offset;
    std::int32_t Pos;
  };
  enum TChoiceKind : std::uint8_t { ckBranch, ckRepeat, ckMark };
  struct TChoice {
    TChoiceKind Kind;
    bool HasFollower; // ckRepeat: Follower must come after the repeated characters
    std::uint8_t Follower;
    std::int32_t Node;  // the node to go on with; ckMark: the group number
    std::int32_t Count; // ckRepeat: characters taken; ckMark: the group's mark before
    std::int32_t Min;   // ckRepeat: the fewest characters the repeat may take
    std::int32_t PosCount;
    TCursorState Cursor;
  };
  bool MatchHere();
  bool Backtrack(int& Node);
  bool NextCandidate(bool Forward);
  bool MayStartHere() const;
  bool AtLineStart() const;
  std::int32_t CountRepeat(int OperandNode);
  bool ExactHere(int Node);
  void Record(std::int32_t Pos);
  void PushChoice(const TChoice& Choice);
  void Spend(std::uint64_t Steps);
  TCursorState SaveCursor() const;
  void RestoreCursor(const TCursorState& State);

  std::string FPattern;
  int FParsePos = 1;
  int FPatternLen = 0;
  std::array<std::uint8_t, re::ProgramSize> FProgram{};
  int FEmitPos = 0;
  int FSize = 0;
  bool FSizing = false;
  int FGroupCount = 1;
  std::array<std::int32_t, MaxPositions + 1> FPositions{};
  int FPosCount = 0;
  // The position count just after each group was entered: leaving the group returns to it,
  // so that a group counts as one element.
  std::array<std::int32_t, re::MaxGroups + 1> FGroupMarks{};
  std::int32_t FSearchStart = 0;
  int FErrorCode = reNoError;
  int FErrorPos = 1;
  TEdStream* FCursor = nullptr;

  // What every match starts with, found when compiling (re_start.cpp), to pass over start
  // positions that cannot match without trying them: the characters of the opExact nodes
  // that open the program (after the line break before an opening "^", which may also match
  // at the text start); else the characters a match can begin with, and whether it can
  // also begin at the text end, unless it can begin anywhere; the repeat the program opens
  // with, whose failure at one start fails every later start within the characters it took
  // there.
  TSkipTable FLiteralStart;
  bool FLiteralAfterBreak = false;
  std::array<bool, 256> FStartChars{};
  bool FStartsAnywhere = true;
  bool FStartsAtTextEnd = false;
  int FLeadingRepeat = 0;
  std::int32_t FLeadingRunEnd = -1;
  std::int32_t FMatchEnd = -1;
  std::vector<TChoice> FChoices;
  std::uint64_t FStepReserve = DefaultStepReserve;
  std::uint64_t FStepsLeft = 0;
};

} // namespace orvik
