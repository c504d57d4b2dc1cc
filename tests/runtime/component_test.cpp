// Components: ownership, free notification and the loading state.
#include "runtime/component.h"

#include <gtest/gtest.h>
#include <vector>

using namespace orvik;

namespace {
// Records what a component is told. The pointers kept in Removed may belong to freed components,
// so they may be compared but not followed.
struct Watcher : TComponent {
  using TComponent::TComponent;
  std::vector<TComponent*> Removed;
  std::vector<TComponent*> Inserted;
  bool SawLoading = false;
  void Notification(TComponent* C, TOperation Op) override {
    TComponent::Notification(C, Op);
    (Op == TOperation::opRemove ? Removed : Inserted).push_back(C);
  }
  void Loaded() override {
    // The flag is read before the base method runs, because that call clears csLoading.
    SawLoading = HasState(csLoading);
    TComponent::Loaded();
  }
};
} // namespace

TEST(Component, OwnerFreesOwnedComponentsAndSiblingsHearOfRemoval) {
  Watcher Owner(nullptr);
  auto* A = new Watcher(&Owner);
  auto* B = new Watcher(&Owner);
  A->SetName("Editor1");
  EXPECT_EQ(Owner.ComponentCount(), 2);
  // Names are found without regard to case.
  EXPECT_EQ(Owner.FindComponent("EDITOR1"), A);
  EXPECT_EQ(Owner.Inserted.size(), 2u);
  // Both the owner and the sibling B must hear of A's removal. B itself is left for Owner's
  // destructor to free.
  delete A;
  EXPECT_EQ(Owner.ComponentCount(), 1);
  ASSERT_EQ(Owner.Removed.size(), 1u);
  EXPECT_EQ(Owner.Removed[0], A);
  ASSERT_EQ(B->Removed.size(), 1u);
  EXPECT_EQ(B->Removed[0], A);
}

TEST(Component, FreeNotificationReachesAnUnrelatedComponent) {
  Watcher Highlighter(nullptr);
  {
    Watcher Editor(nullptr);
    Highlighter.FreeNotification(&Editor);
    // Registering the same pair twice must still give one notification when Editor goes.
    Highlighter.FreeNotification(&Editor);
  }
  ASSERT_EQ(Highlighter.Removed.size(), 1u);
}

// The link works in both directions: Editor hears of the highlighter's end although it was
// Highlighter that registered.
TEST(Component, FreeNotificationIsDroppedWhenTheWatcherGoesFirst) {
  Watcher Editor(nullptr);
  {
    Watcher Highlighter(nullptr);
    Highlighter.FreeNotification(&Editor);
  }
  EXPECT_EQ(Editor.Removed.size(), 1u);
  // Editor's destructor must not call back into the freed highlighter (checked by ASan).
}

TEST(Component, LoadingStateLastsUntilLoaded) {
  Watcher C(nullptr);
  C.BeginLoading();
  EXPECT_TRUE(C.HasState(csLoading));
  EXPECT_TRUE(C.HasState(csReading));
  C.Loaded();
  EXPECT_TRUE(C.SawLoading);
  EXPECT_FALSE(C.HasState(csLoading));
}

TEST(Component, DestroyingMarksOwnedComponents) {
  Watcher Owner(nullptr);
  auto* Child = new Watcher(&Owner);
  // Destroying marks without freeing, so Child can still be read afterwards.
  Owner.Destroying();
  EXPECT_TRUE(Child->HasState(csDestroying));
}
