// The wheel and panning on the editor: lines per notch, a page per notch, parts of notches,
// the sideways wheel, the panning mode with its dead zone, its speed and its end.
#include "mouse_fixture.h"

#include <cmath>
#include <numbers>

namespace orvik::testing {
namespace {

class WheelPanningTest : public MouseTest {
protected:
  WheelPanningTest() { LoadLines(200); }
  void MiddleClick(TPoint P) {
    Editor.MouseDown(mbMiddle, ssMiddle, P.X, P.Y);
    Editor.MouseUp(mbMiddle, 0, P.X, P.Y);
  }
};

TEST_F(WheelPanningTest, ANotchScrollsTheConfiguredLinesOrAPage) {
  struct TCase {
    std::int32_t Delta, ScrollLines, Top;
  };
  // From line 50; ten lines fit the window.
  const TCase Cases[] = {
      {-120, 3, 53}, {120, 3, 47}, {-360, 3, 59}, {-120, -1, 60}, {120, -1, 40}, {-120, 0, 50},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(std::to_string(C.Delta) + " " + std::to_string(C.ScrollLines));
    Editor.ScrollTo(0, 50);
    Editor.MouseWheel(C.Delta, C.ScrollLines);
    EXPECT_EQ(Editor.TopLine(), C.Top);
  }
  Editor.ScrollTo(0, 1);
  Editor.MouseWheel(360, 3);
  EXPECT_EQ(Editor.TopLine(), 0) << "not before the first line";
}

TEST_F(WheelPanningTest, PartsOfANotchAddUpToWholeLines) {
  Editor.ScrollTo(0, 50);
  // Three lines a notch: a line every 40 units.
  for (int I = 0; I < 3; ++I) Editor.MouseWheel(-15, 3);
  EXPECT_EQ(Editor.TopLine(), 51);
  for (int I = 0; I < 5; ++I) Editor.MouseWheel(-15, 3);
  EXPECT_EQ(Editor.TopLine(), 53);
  // What is left over does not carry into a turn the other way.
  Editor.MouseWheel(30, 3);
  EXPECT_EQ(Editor.TopLine(), 53);
  Editor.MouseWheel(10, 3);
  EXPECT_EQ(Editor.TopLine(), 52);
  Editor.WheelScroll(-2, true);
  EXPECT_EQ(Editor.TopLine(), 32);
}

// A horizontal wheel or a sideways swipe: positive to the left, columns as lines go for the
// vertical wheel, parts of a notch kept apart from the vertical wheel's.
TEST_F(WheelPanningTest, ASidewaysTurnScrollsColumnsAndKeepsItsOwnParts) {
  Load(std::string(300, 'x') + "\r\n" + std::string(20, 'y'));
  Editor.ScrollTo(100, 0);
  Editor.HorizontalWheel(-120, 3);
  EXPECT_EQ(Editor.LeftColumn(), 103);
  Editor.HorizontalWheel(240, 3);
  EXPECT_EQ(Editor.LeftColumn(), 97);
  Editor.HorizontalWheel(20, 3);
  Editor.MouseWheel(-20, 3);
  Editor.HorizontalWheel(20, 3);
  EXPECT_EQ(Editor.LeftColumn(), 96) << "the vertical turn between does not take the parts";
  EXPECT_EQ(Editor.TopLine(), 0);
  Editor.HorizontalWheel(120 * 50, 3);
  EXPECT_EQ(Editor.LeftColumn(), 0) << "not before the first column";
  Editor.HorizontalWheel(-120, 0);
  EXPECT_EQ(Editor.LeftColumn(), 0);
}

TEST_F(WheelPanningTest, AMiddleClickPansUntilTheNextAndRestoresTheCursor) {
  MoveTo(Cell(3, 3), 0);
  ASSERT_EQ(Host.Cursor(), crIBeam);
  const TPoint Origin{200, 85};
  MiddleClick(Origin);
  EXPECT_TRUE(Editor.Panning());
  EXPECT_EQ(Editor.PanOrigin(), (TPoint{184, 69}));
  EXPECT_EQ(Host.Cursor(), crPanStart);
  EXPECT_TRUE(Host.HasCapture()) << "the pointer is followed after the button is let go";

  MiddleClick(Origin);
  EXPECT_FALSE(Editor.Panning());
  EXPECT_EQ(Host.Cursor(), crIBeam);
  EXPECT_FALSE(Host.HasCapture());

  // Any other button ends it too, and does nothing else.
  MiddleClick(Origin);
  Click(Cell(5, 2));
  EXPECT_FALSE(Editor.Panning());
  EXPECT_EQ(Editor.CaretOffset(), 0);
  MiddleClick(Origin);
  Send(WM_KILLFOCUS);
  EXPECT_FALSE(Editor.Panning()) << "and so does losing the focus";
}

TEST_F(WheelPanningTest, TheCursorShowsTheDirectionAndTheDeadZoneStandsStill) {
  Editor.ScrollTo(0, 50);
  const TPoint Origin{200, 85};
  MiddleClick(Origin);
  struct TCase {
    int Dx, Dy;
    TCursor Cursor;
  };
  // A cell is 7 pixels wide and 17 high; within one of them of the origin nothing moves.
  const TCase Cases[] = {
      {0, 0, crPanStart},      {7, -17, crPanStart},      {-7, 17, crPanStart},
      {0, -18, crPanNorth},    {8, -18, crPanNorthEast},  {8, 0, crPanEast},
      {8, 18, crPanSouthEast}, {0, 18, crPanSouth},       {-8, 18, crPanSouthWest},
      {-8, 0, crPanWest},      {-8, -18, crPanNorthWest},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(std::to_string(C.Dx) + " " + std::to_string(C.Dy));
    MoveTo({Origin.X + C.Dx, Origin.Y + C.Dy}, 0);
    EXPECT_EQ(Host.Cursor(), C.Cursor);
  }
  MoveTo({Origin.X + 7, Origin.Y + 17}, 0);
  EXPECT_FALSE(TimerRuns(30)) << "no timer in the dead zone";
  Tick();
  EXPECT_EQ(Editor.TopLine(), 50);
  EXPECT_EQ(Editor.LeftColumn(), 0);
}

TEST_F(WheelPanningTest, APointerAtTheRightEdgePansAboutTwoThirdsOfTheColumnsATick) {
  Load(std::string(2000, 'x') + "\r\n" + std::string(2000, 'y'));
  const TPoint Origin{150, 85};
  MiddleClick(Origin);
  MoveTo({ClientWidth, Origin.Y}, 0);
  EXPECT_EQ(Editor.LeftColumn(), 0) << "the timer moves the view, not the move";
  ASSERT_TRUE(TimerRuns(30));
  Tick();
  const int Expected =
      static_cast<int>(Editor.VisibleCols() / std::numbers::e * (std::numbers::e - 1));
  EXPECT_EQ(Expected, 32) << "of 52";
  EXPECT_EQ(Editor.LeftColumn(), Expected);
  Tick();
  EXPECT_EQ(Editor.LeftColumn(), 2 * Expected) << "and goes on while the pointer stays";

  // Halfway to the left edge it goes more slowly the other way.
  MoveTo({Origin.X / 2, Origin.Y}, 0);
  Tick();
  const int Half = static_cast<int>(Editor.VisibleCols() / std::numbers::e * (std::exp(0.5) - 1));
  EXPECT_EQ(Editor.LeftColumn(), 2 * Expected - Half);
  MoveTo(Origin, 0);
  EXPECT_FALSE(TimerRuns(30));
}

TEST_F(WheelPanningTest, PanningScrollsDownTowardsTheBottomEdge) {
  const TPoint Origin{200, 40};
  MiddleClick(Origin);
  MoveTo({Origin.X, ClientHeight}, 0);
  Tick();
  EXPECT_EQ(Editor.TopLine(), static_cast<int>(10 / std::numbers::e * (std::numbers::e - 1)));
}

} // namespace
} // namespace orvik::testing
