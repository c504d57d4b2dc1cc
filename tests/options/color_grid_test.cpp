// TsyColorGrid offscreen: its palette and ColorToIndex, the resize rule, the marks, the mouse
// and the keys with their wrap-around.
#include "options/color_grid.h"
#include "qt/qt_image.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvik;

namespace {

// The grid is driven offscreen through its setters and through made-up mouse and key events, and
// its state is read back from its indices, its marks and a rendered image. Its 16 cells form four
// rows of four, numbered from the top left. Foreground, background and selection are separate
// indices: a click or a key moves the selection, and a side follows only when it is enabled or the
// click may enable it. The helper gives the middle of a cell in widget coordinates, where the
// mouse events are aimed.
QPoint CentreOf(const TsyColorGrid& Grid, int Cell) {
  return Grid.CellRect(Cell).center();
}

TEST(ColorGrid, ShowsTheSixteenBasicColoursAndFindsThemBack) {
  TsyColorGrid Grid;
  Grid.show();
  const QImage Image = Grid.grab().toImage();
  const TColor Expected[16] = {
      clBlack,          clMaroon,         RGB(0, 128, 0), RGB(128, 128, 0), RGB(0, 0, 128),
      RGB(128, 0, 128), RGB(0, 128, 128), clSilver,       clGray,           clRed,
      RGB(0, 255, 0),   RGB(255, 255, 0), RGB(0, 0, 255), RGB(255, 0, 255), RGB(0, 255, 255),
      clWhite};
  for (int I = 0; I < 16; ++I) {
    EXPECT_EQ(Grid.CellColor(I), Expected[I]) << I;
    EXPECT_EQ(Grid.ColorToIndex(Expected[I]), I) << I;
    // Inside the 3-D frame, clear of the mark in the middle.
    const QRect Cell = Grid.CellRect(I);
    EXPECT_EQ(Image.pixelColor(Cell.topLeft() + QPoint(5, 5)), ToQColor(Expected[I])) << I;
  }
  // The face colour resolves to the silver of cell 7.
  EXPECT_EQ(Grid.ColorToIndex(clBtnFace), 7) << "system colours are resolved first";
  // Only an exact match counts; there is no search for the nearest colour.
  EXPECT_EQ(Grid.ColorToIndex(RGB(1, 2, 3)), -1);
  EXPECT_EQ(Grid.ColorToIndex(RGB(192, 220, 192)), -1) << "reserved palette entries are skipped";
}

TEST(ColorGrid, SizesItselfToWholeCells) {
  TsyColorGrid Grid;
  EXPECT_EQ(Grid.size(), QSize(100, 100));
  // Qt sends the resize event at once only to a visible widget, so the grid has to be shown before
  // it can correct its size.
  Grid.show();
  Grid.resize(130, 90);
  // Cells get the whole quotient: 130 / 4 = 32 and 90 / 4 = 22, so the grid shrinks to 128 by 88.
  // Cell 6 is column 2 of row 1 and starts at 64, 22.
  EXPECT_EQ(Grid.size(), QSize(128, 88));
  EXPECT_EQ(Grid.CellRect(0), QRect(0, 0, 32, 22));
  EXPECT_EQ(Grid.CellRect(6), QRect(64, 22, 32, 22));
  EXPECT_EQ(Grid.CellRect(15), QRect(96, 66, 32, 22));
}

TEST(ColorGrid, MarksTheForegroundTheBackgroundAndBoth) {
  TsyColorGrid Grid;
  // Both sides start at index 0, so the first cell carries the joint mark.
  EXPECT_EQ(Grid.MarkText(0), "FB");
  Grid.SetForegroundIndex(3);
  Grid.SetBackgroundIndex(9);
  EXPECT_EQ(Grid.MarkText(3), "FG");
  EXPECT_EQ(Grid.MarkText(9), "BG");
  EXPECT_EQ(Grid.MarkText(0), "");
  Grid.SetBackgroundIndex(3);
  EXPECT_EQ(Grid.MarkText(3), "FB");
  // Disabling a side only hides its mark; cell 3 falls back to the mark of the side that is left.
  Grid.SetBackgroundEnabled(false);
  EXPECT_EQ(Grid.MarkText(3), "FG");
  Grid.SetForegroundEnabled(false);
  EXPECT_EQ(Grid.MarkText(3), "");
}

TEST(ColorGrid, IndexChangesFireOnChangeOnlyWhenTheyChangeSomething) {
  TsyColorGrid Grid;
  QSignalSpy Changes(&Grid, &TsyColorGrid::Change);
  Grid.SetForegroundIndex(0);
  EXPECT_EQ(Changes.count(), 0);
  Grid.SetForegroundIndex(4);
  // An index of -1 is accepted and counts as a change, although no cell then belongs to the
  // background.
  Grid.SetBackgroundIndex(-1);
  EXPECT_EQ(Changes.count(), 2);
  EXPECT_EQ(Grid.ForegroundColor(), RGB(0, 0, 128));
  EXPECT_EQ(Grid.BackgroundColor(), std::nullopt) << "a colour outside the grid has no cell";
  Grid.SetForegroundEnabled(false);
  // A disabled side ignores its setter: index and signal count stay as they were.
  Grid.SetForegroundIndex(5);
  EXPECT_EQ(Grid.ForegroundIndex(), 4);
  EXPECT_EQ(Changes.count(), 2);
}

TEST(ColorGrid, LeftButtonPicksTheForegroundOthersTheBackgroundAndDraggingFollows) {
  TsyColorGrid Grid;
  Grid.show();
  QSignalSpy Changes(&Grid, &TsyColorGrid::Change);
  QTest::mouseClick(&Grid, Qt::LeftButton, {}, CentreOf(Grid, 6));
  EXPECT_EQ(Grid.ForegroundIndex(), 6);
  EXPECT_EQ(Grid.Selection(), 6);
  QTest::mouseClick(&Grid, Qt::RightButton, {}, CentreOf(Grid, 9));
  EXPECT_EQ(Grid.BackgroundIndex(), 9);
  EXPECT_EQ(Grid.ForegroundIndex(), 6);
  EXPECT_EQ(Grid.Selection(), 9);
  EXPECT_EQ(Changes.count(), 2);

  QTest::mousePress(&Grid, Qt::LeftButton, {}, CentreOf(Grid, 0));
  // The event is built by hand so that it reports the left button as held, which is what makes it
  // a drag. The point lies far outside the grid, and the nearest cell is the last one.
  QMouseEvent Move(QEvent::MouseMove, QPointF(500, 500), Grid.mapToGlobal(QPointF(500, 500)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&Grid, &Move);
  EXPECT_EQ(Grid.ForegroundIndex(), 15) << "a point outside is clamped to the grid";
  EXPECT_EQ(Grid.Selection(), 15);
  QTest::mouseRelease(&Grid, Qt::LeftButton, {}, CentreOf(Grid, 15));
  QMouseEvent After(QEvent::MouseMove, QPointF(CentreOf(Grid, 1)),
                    Grid.mapToGlobal(QPointF(CentreOf(Grid, 1))), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&Grid, &After);
  EXPECT_EQ(Grid.ForegroundIndex(), 15) << "moving after the release picks nothing";
}

TEST(ColorGrid, AClickOnADisabledSideEnablesItOnlyWhenAllowed) {
  TsyColorGrid Grid;
  Grid.show();
  Grid.SetForegroundEnabled(false);
  QTest::mouseClick(&Grid, Qt::LeftButton, {}, CentreOf(Grid, 5));
  EXPECT_FALSE(Grid.ForegroundEnabled());
  EXPECT_EQ(Grid.ForegroundIndex(), 0);
  // The selection follows the click even when the side it stands for is disabled and keeps its
  // index.
  EXPECT_EQ(Grid.Selection(), 5);

  Grid.SetClickEnablesColor(true);
  QSignalSpy Changes(&Grid, &TsyColorGrid::Change);
  QTest::mouseClick(&Grid, Qt::LeftButton, {}, CentreOf(Grid, 0));
  EXPECT_TRUE(Grid.ForegroundEnabled());
  EXPECT_EQ(Grid.ForegroundIndex(), 0);
  EXPECT_EQ(Changes.count(), 1) << "enabling takes effect even on the index it had";
}

TEST(ColorGrid, KeysMoveTheSelectionWithWrapAround) {
  struct Case {
    Qt::Key Key;
    int From;
    int To;
  };
  // Left, Right and Space run through the cells as one line that closes at its ends. Up from the
  // top row goes to the foot of the column before, so 2 goes to 13, and Down from the bottom row
  // goes to the head of the next, so 12 goes to 1. The corners 0 and 15 lead to each other.
  const Case Cases[] = {
      {Qt::Key_Left, 0, 15},  {Qt::Key_Left, 6, 5},  {Qt::Key_Right, 15, 0}, {Qt::Key_Right, 6, 7},
      {Qt::Key_Space, 15, 0}, {Qt::Key_Up, 2, 13},   {Qt::Key_Up, 1, 12},    {Qt::Key_Up, 0, 15},
      {Qt::Key_Up, 9, 5},     {Qt::Key_Down, 15, 0}, {Qt::Key_Down, 12, 1},  {Qt::Key_Down, 14, 3},
      {Qt::Key_Down, 3, 7},   {Qt::Key_Home, 9, 0},  {Qt::Key_End, 3, 15},
  };
  for (const Case& C : Cases) {
    TsyColorGrid Grid;
    Grid.SetSelection(C.From);
    QTest::keyClick(&Grid, C.Key);
    EXPECT_EQ(Grid.Selection(), C.To) << "key " << C.Key << " from " << C.From;
  }
}

TEST(ColorGrid, FAndBGiveTheSelectedCellToASideAndClick) {
  TsyColorGrid Grid;
  QSignalSpy Clicks(&Grid, &TsyColorGrid::Click);
  Grid.SetSelection(3);
  // F assigns the selected cell to the foreground and B to the background, without touching the
  // other side; both also report a click.
  QTest::keyClick(&Grid, Qt::Key_F);
  EXPECT_EQ(Grid.ForegroundIndex(), 3);
  Grid.SetSelection(12);
  QTest::keyClick(&Grid, Qt::Key_B);
  EXPECT_EQ(Grid.BackgroundIndex(), 12);
  EXPECT_EQ(Grid.ForegroundIndex(), 3);
  EXPECT_EQ(Clicks.count(), 2);
}

} // namespace
