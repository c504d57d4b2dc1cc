// TEdStream's direct moves and runs: every result equals stepping the stream one character at a
// time.
#include "editor/ed_stream.h"
#include "editor/orvik.h"

#include <gtest/gtest.h>
#include <string>

namespace orvik {
namespace {

// Each direct move of TEdStream is checked against a second stream that reaches the same place by
// Next alone, from every start position of a small text. A state holds node, offset, position and
// character, and two states are equal only if all four agree. Nodes compare by address, so both
// streams must read the same editor.
struct TStreamState {
  const TLineNode* Node;
  std::int32_t Offset;
  std::int32_t Position;
  std::uint8_t Char;
  bool operator==(const TStreamState&) const = default;
};

TStreamState StateOf(const TEdStream& S) {
  return {S.Node(), S.Offset(), S.GetPos(), S.CurrentChar()};
}

// Lines of several lengths, an empty last line and the character 255 inside the text.
class EdStreamSteps : public ::testing::Test {
protected:
  void SetUp() override {
    // The literal is split after \xff because the following "d" is a hex digit and would otherwise
    // be read as part of the escape.
    Editor.SetText("ab\r\n\r\nc\xff"
                   "d  e\r\nxyz\r\n");
  }

  // Places S at Position by stepping from the start.
  void StepTo(TEdStream& S, std::int32_t Position) {
    S.SetStart(Editor.FirstLine(), 0, 0);
    for (std::int32_t I = 0; I < Position; ++I) S.Next();
  }

  TOrvik Editor{nullptr};
};

TEST_F(EdStreamSteps, MoveToLandsWhereSteppingLands) {
  const std::int32_t Size = Editor.TextLength();
  // Both loops include Size, so moves forwards, backwards, to the same place and to or from the
  // very end are covered.
  for (std::int32_t From = 0; From <= Size; ++From) {
    for (std::int32_t To = 0; To <= Size; ++To) {
      TEdStream Moved(&Editor), Stepped(&Editor);
      StepTo(Moved, From);
      Moved.MoveTo(To);
      StepTo(Stepped, To);
      EXPECT_EQ(StateOf(Moved), StateOf(Stepped)) << "from " << From << " to " << To;
    }
  }
}

TEST_F(EdStreamSteps, AdvanceWhileStepsLikeNext) {
  const auto NotSpace = [](std::uint8_t C) { return C != ' ' && C != 255; };
  // The character 255 stands in the text itself, so these two stop there in mid-line, while Any
  // has to run across it.
  const auto NotBreak = [](std::uint8_t C) { return C != '\r' && C != 255; };
  const auto Letter = [](std::uint8_t C) { return C >= 'a' && C <= 'z'; };
  const auto Any = [](std::uint8_t) { return true; };
  const std::int32_t Size = Editor.TextLength();
  for (std::int32_t From = 0; From <= Size; ++From) {
    const auto Check = [&](auto Accepts, const char* Name) {
      TEdStream Fast(&Editor), Slow(&Editor);
      StepTo(Fast, From);
      const std::int32_t Count = Fast.AdvanceWhile(Accepts);
      StepTo(Slow, From);
      std::int32_t Want = 0;
      // Any never refuses a character, so only AtEnd ends this loop for it; starting at Size, the
      // wanted count is 0.
      while (Accepts(Slow.CurrentChar()) && !Slow.AtEnd()) {
        Slow.Next();
        ++Want;
      }
      EXPECT_EQ(Count, Want) << Name << " from " << From;
      EXPECT_EQ(StateOf(Fast), StateOf(Slow)) << Name << " from " << From;
    };
    Check(NotSpace, "not space");
    Check(NotBreak, "not break");
    Check(Letter, "letter");
    Check(Any, "any");
  }
}

} // namespace
} // namespace orvik
