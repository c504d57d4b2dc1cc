// The editor's tab stops: the explicit table, the default stops after it, and bad settings.
#include "editor_fixture.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

class TabStopsTest : public EditorTest {};

TEST_F(TabStopsTest, TabColumnsSetExplicitStopsThenDefaultOnes) {
  Editor.SetTabColumns("5 9");
  EXPECT_EQ(Editor.TabColumns(), "5 9");
  const std::pair<std::int32_t, std::int32_t> Stops[] = {{0, 4}, {4, 8}, {8, 12}, {13, 16}};
  for (auto [From, To] : Stops) EXPECT_EQ(Editor.NextTabStop(From), To) << From;
  Editor.SetTabColumns("3;7  11");
  EXPECT_EQ(Editor.TabColumns(), "3 7 11");
  Editor.SetTabColumns("");
  EXPECT_EQ(Editor.TabColumns(), "");
  Editor.SetTabDefault(3);
  EXPECT_EQ(Editor.NextTabStop(4), 6);
}

// Every message of the text form is tested with the reader itself (tests/language).
TEST_F(TabStopsTest, BadTabSettingsAreRejectedAndTheOldOnesStay) {
  Editor.SetTabColumns("5 9");
  try {
    Editor.SetTabColumns("9 5");
    ADD_FAILURE() << "accepted";
  } catch (const TOrvikException& E) {
    EXPECT_EQ(E.Message(), "Tab columns must be in order and unique");
  }
  EXPECT_EQ(Editor.TabColumns(), "5 9");
  try {
    Editor.SetTabDefault(0);
    ADD_FAILURE();
  } catch (const TOrvikException& E) {
    EXPECT_EQ(E.Message(), "Illegal default tab stop value, must be > 0");
  }
  EXPECT_EQ(Editor.TabDefault(), 4);
}

} // namespace
