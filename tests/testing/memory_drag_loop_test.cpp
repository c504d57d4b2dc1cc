// The in-memory drag loop: which target hears what as the planned pointer comes, moves, drops
// or gives up, and the effect the source learns.
#include "testing/memory_data_object.h"
#include "testing/memory_window_host.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace orvik;

namespace {

// Writes down every call, takes only text, and answers with a fixed wish (masked by what the
// source allows, as a target should).
class TRecordingTarget : public TDropTarget {
public:
  TRecordingTarget(char Name, TDropEffect Wish) : FName(Name), FWish(Wish) {}

  // Effect comes in as what the source allows and goes out as what the target would do. The text
  // is read here, on entry, so FText is known before any drop.
  void DragEnter(const TDataObject& Data, WPARAM, TPoint P, TDropEffect& Effect) override {
    Note("enter", P);
    FText = Data.AnsiText().value_or("");
    Effect &= FWish;
  }
  void DragOver(WPARAM, TPoint P, TDropEffect& Effect) override {
    Note("over", P);
    Effect &= FWish;
  }
  void DragLeave() override { Calls->push_back(std::string(1, FName) + " leave"); }
  void Drop(const TDataObject&, WPARAM, TPoint P, TDropEffect& Effect) override {
    Note("drop", P);
    Effect &= FWish;
  }

  // Must be set before the first drag, since each call writes through it without a check. Both
  // targets of the fixture share one list, which makes the order of calls between them visible.
  std::vector<std::string>* Calls = nullptr;
  std::string FText;

private:
  // Writes an entry such as "A enter 1,2": the target's letter, the event and the point.
  void Note(const char* What, TPoint P) {
    Calls->push_back(std::string(1, FName) + " " + What + " " + std::to_string(P.X) + "," +
                     std::to_string(P.Y));
  }
  char FName;
  TDropEffect FWish;
};

// Runs planned drags in a memory host with two targets. A accepts a move only and B a copy or a
// move, so the effects a source allows decide what each of them can take.
class MemoryDragLoop : public ::testing::Test {
protected:
  MemoryDragLoop() {
    A.Calls = &Calls;
    B.Calls = &Calls;
  }
  // The plan has to be handed over before DoDragDrop, which plays it to its end and returns the
  // effect the source learns.
  TDropEffect Drag(std::vector<TDragStep> Steps, TDropEffect Allowed) {
    Host.PlanDrag(std::move(Steps));
    return Host.DoDragDrop(Data, Allowed);
  }

  TMemoryWindowHost Host;
  TMemoryDataObject Data{std::nullopt, std::string("moved")};
  std::vector<std::string> Calls;
  TRecordingTarget A{'A', DROPEFFECT_MOVE};
  TRecordingTarget B{'B', DROPEFFECT_COPY | DROPEFFECT_MOVE};
};

TEST_F(MemoryDragLoop, PointerComesMovesAndDropsOnOneTarget) {
  // A step holds the target under the pointer, the point, the keys and whether Escape is pressed.
  // The first step on A is an enter and the next an over; the 0 in the third means that no button
  // is held, so it drops without another over. A masks copy or move with its wish, which leaves
  // move.
  const TDropEffect Done =
      Drag({{&A, {1, 2}}, {&A, {3, 4}}, {&A, {5, 6}, 0}}, DROPEFFECT_COPY | DROPEFFECT_MOVE);
  EXPECT_EQ(Done, DROPEFFECT_MOVE);
  EXPECT_EQ(Calls, (std::vector<std::string>{"A enter 1,2", "A over 3,4", "A drop 5,6"}));
  EXPECT_EQ(A.FText, "moved");
  EXPECT_EQ(Host.DraggedText(), "moved");
  EXPECT_EQ(Host.DragAllowed(), DROPEFFECT_COPY | DROPEFFECT_MOVE);
}

TEST_F(MemoryDragLoop, CrossingToAnotherTargetLeavesTheFirst) {
  // The step over no target makes A hear its leave before B is entered. A could not have taken the
  // copy, yet it still hears both calls. B allows copy and move, so copy remains.
  const TDropEffect Done =
      Drag({{&A, {1, 1}}, {nullptr, {0, 0}}, {&B, {2, 2}}, {&B, {2, 2}, 0}}, DROPEFFECT_COPY);
  EXPECT_EQ(Done, DROPEFFECT_COPY);
  EXPECT_EQ(Calls,
            (std::vector<std::string>{"A enter 1,1", "A leave", "B enter 2,2", "B drop 2,2"}));
}

TEST_F(MemoryDragLoop, EscapeOrTheEndOfThePlanCancels) {
  // Escape wins over the move in the same step: A hears a leave and no over.
  EXPECT_EQ(Drag({{&A, {1, 1}}, {&A, {1, 1}, MK_LBUTTON, true}}, DROPEFFECT_MOVE), DROPEFFECT_NONE);
  EXPECT_EQ(Calls, (std::vector<std::string>{"A enter 1,1", "A leave"}));
  Calls.clear();
  // The plan ends while the button is still held, which counts as giving up.
  EXPECT_EQ(Drag({{&B, {1, 1}}}, DROPEFFECT_MOVE), DROPEFFECT_NONE);
  EXPECT_EQ(Calls, (std::vector<std::string>{"B enter 1,1", "B leave"}));
}

TEST_F(MemoryDragLoop, ADropWhereNothingTakesItOrOfARefusedEffectDoesNothing) {
  // Leaving A comes first, then the release over nothing; no target hears a drop and the source
  // learns DROPEFFECT_NONE.
  EXPECT_EQ(Drag({{&A, {1, 1}}, {nullptr, {9, 9}, 0}}, DROPEFFECT_MOVE), DROPEFFECT_NONE);
  EXPECT_EQ(Calls, (std::vector<std::string>{"A enter 1,1", "A leave"}));
  // A wants to move, the source allows only a copy.
  EXPECT_EQ(Drag({{&A, {1, 1}, 0}}, DROPEFFECT_COPY), DROPEFFECT_NONE);
}

} // namespace
