// TEdStream's direct moves and runs: every result equals stepping the stream one character at a
// time.
#include "line_list_checks.h"
#include "runtime/exceptions.h"
#include "text/ed_stream.h"

#include <gtest/gtest.h>
#include <string>

namespace orvik::testing {
namespace {

// Compares the stream's fast moves with slower stepping over the same list, starting from each
// position of a small text. TStreamState holds all that must agree, so a stream at the right
// position but in the wrong node still fails. AdvanceWhile is measured against Next, and AdvanceTo
// in turn against AdvanceWhile. SkipRepeated may stop short of a run, so it is held to bounds
// instead, and the last tests check literal values at the edges of a text.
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
    // The literal is split because a hex escape takes in all hex digits that follow: unsplit, the
    // d would become part of it.
    Fill(Lines, "ab\r\rc\xff"
                "d  e\rxyz\r");
  }

  // Places S at Position by stepping from the start.
  void StepTo(TEdStream& S, std::int32_t Position) {
    // Starting over from the first node makes the result independent of where S stood before.
    S.SetStart(Lines.First(), 0, 0);
    for (std::int32_t I = 0; I < Position; ++I) S.Next();
  }

  TLineList Lines;
};

TEST_F(EdStreamSteps, MoveToLandsWhereSteppingLands) {
  const std::int32_t Size = Lines.TextLength();
  for (std::int32_t From = 0; From <= Size; ++From) {
    // To runs below From as well as above it, so backward moves are covered, and Size itself is
    // the end of the text.
    for (std::int32_t To = 0; To <= Size; ++To) {
      TEdStream Moved(Lines), Stepped(Lines);
      StepTo(Moved, From);
      Moved.MoveTo(To);
      StepTo(Stepped, To);
      EXPECT_EQ(StateOf(Moved), StateOf(Stepped)) << "from " << From << " to " << To;
    }
  }
}

TEST_F(EdStreamSteps, AdvanceWhileStepsLikeNext) {
  // CurrentChar also gives 255 at the end of the text, so a test that refuses 255 stops there, but
  // on the 255 inside the text too.
  const auto NotSpace = [](std::uint8_t C) { return C != ' ' && C != 255; };
  const auto NotBreak = [](std::uint8_t C) { return C != '\r' && C != 255; };
  const auto Letter = [](std::uint8_t C) { return C >= 'a' && C <= 'z'; };
  // This one accepts even the 255 at the end, so only the stream's own end check can stop the run.
  const auto Any = [](std::uint8_t) { return true; };
  const std::int32_t Size = Lines.TextLength();
  for (std::int32_t From = 0; From <= Size; ++From) {
    const auto Check = [&](auto Accepts, const char* Name) {
      TEdStream Fast(Lines), Slow(Lines);
      StepTo(Fast, From);
      const std::int32_t Count = Fast.AdvanceWhile(Accepts);
      StepTo(Slow, From);
      std::int32_t Want = 0;
      // Next stays put at the end, so without AtEnd this loop would not finish for a test that
      // accepts 255.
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

TEST_F(EdStreamSteps, AdvanceToStepsLikeAdvanceWhile) {
  const std::int32_t Size = Lines.TextLength();
  // The character 255 occurs in the text and is also the value at its end. q occurs nowhere, so
  // its run has to pass the inner 255 and reach the end.
  for (const char Ch : {' ', '\r', 'z', '\xff', 'q'}) {
    for (std::int32_t From = 0; From <= Size; ++From) {
      TEdStream Fast(Lines), Slow(Lines);
      StepTo(Fast, From);
      StepTo(Slow, From);
      const std::int32_t Count = Fast.AdvanceTo(Ch);
      // Where char is signed, '\xff' is -1 and would not equal the byte 255 without this cast.
      const auto Target = static_cast<std::uint8_t>(Ch);
      EXPECT_EQ(Count, Slow.AdvanceWhile([Target](std::uint8_t C) { return C != Target; }))
          << int(Target) << " from " << From;
      EXPECT_EQ(StateOf(Fast), StateOf(Slow)) << int(Target) << " from " << From;
    }
  }
}

// Runs of spaces longer and shorter than eight, at the start, inside and at the end of lines.
TEST(EdStreamRuns, SkipRepeatedStepsOverEightsOfTheCharacterInsideTheNode) {
  TLineList Lines;
  const std::string Text = std::string(9, ' ') + "x" + std::string(20, ' ') + "\r" +
                           std::string(16, ' ') + "\r" + std::string(7, ' ');
  Fill(Lines, Text);
  for (std::int32_t From = 0; From < Lines.TextLength(); ++From) {
    TEdStream Stream(Lines);
    Stream.SetStart(Lines.First(), 0, 0);
    Stream.MoveTo(From);
    const TLineNode* Node = Stream.Node();
    // Whole eights are taken and the rest is left to the caller: from 0 the run is 9 and 8 are
    // skipped, from 10 it is 20 and 16 are skipped.
    const std::int32_t Skipped = Stream.SkipRepeated(' ');
    std::int32_t Run = 0;
    while (From + Run < Lines.TextLength() && Text[From + Run] == ' ') ++Run;
    EXPECT_EQ(Skipped % 8, 0) << From;
    EXPECT_LE(Skipped, Run) << From;
    // Eight more spaces before the node's end would have been taken.
    EXPECT_TRUE(Run - Skipped < 8 || Stream.Offset() + 8 >= Node->Len) << From;
    EXPECT_EQ(Stream.Node(), Node) << From;
    // The stream must still stand on a character of this node, not behind its last one.
    EXPECT_LT(Stream.Offset(), Node->Len) << From;
    EXPECT_EQ(Stream.GetPos(), From + Skipped) << From;
  }
}

TEST(EdStream, WalksAcrossNodesAndEndsWith255) {
  TLineList Lines;
  Fill(Lines, "ab\rc");
  TEdStream S(Lines);
  S.MoveTo(1);
  EXPECT_EQ(S.CurrentChar(), 'b');
  S.Next();
  EXPECT_EQ(S.CurrentChar(), '\r');
  S.Next();
  EXPECT_EQ(S.CurrentChar(), 'c');
  EXPECT_EQ(S.GetPos(), 3);
  S.Next();
  EXPECT_TRUE(S.AtEnd());
  EXPECT_EQ(S.CurrentChar(), 255);
  // Another Next at the end changes nothing, so the position stays 4 and a single Prior is enough
  // to return to c.
  S.Next();
  EXPECT_EQ(S.GetPos(), 4);
  S.Prior();
  EXPECT_EQ(S.CurrentChar(), 'c');
  S.Prior();
  EXPECT_EQ(S.CurrentChar(), '\r');
  char Buffer[8] = {};
  S.Seek(0, soFromBeginning);
  // Eight are asked for but four are left, and the count tells so. The line break counts as one
  // character, the stored CR.
  EXPECT_EQ(S.Read(Buffer, 8), 4);
  EXPECT_EQ(std::string(Buffer, 4), "ab\rc");
  // From the end a positive offset counts backwards: 4 - 1 = 3.
  EXPECT_EQ(S.Seek(1, soFromEnd), 3);
  EXPECT_THROW(S.Write("x", 1), EStreamError);
}

TEST(EdStream, AnEmptyListIsAtItsEndAtOnce) {
  TLineList Lines;
  TEdStream S(Lines);
  EXPECT_TRUE(S.AtEnd());
  EXPECT_EQ(S.CurrentChar(), TEdStream::EndOfText);
  // With no text to move through, the stream still reports the position asked for, and reading
  // there gives nothing.
  S.MoveTo(3);
  EXPECT_EQ(S.GetPos(), 3);
  char Buffer[1];
  EXPECT_EQ(S.Read(Buffer, 1), 0);
}

} // namespace
} // namespace orvik::testing
