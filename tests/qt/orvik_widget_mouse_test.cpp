// The TOrvik widget under the mouse, offscreen with synthetic events: clicks, drags, double
// clicks, the wheel, the cursors the control asks for, and text dropped on it.
#include "qt/orvik_widget.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace orvik;

namespace {

// Sends synthetic mouse, wheel and drop events to the widget's viewport and checks their effect on
// the editor's caret, selection, scroll position and text. The constructor shows and focuses the
// widget and lets pending events run, so a test starts with real geometry. Tests name positions by
// column and row, which Cell turns into pixels. The number of lines per wheel notch is a setting
// of the whole application, so it is saved with the fixture and put back by the destructor.
class OrvikWidgetMouseTest : public ::testing::Test {
protected:
  OrvikWidgetMouseTest() {
    Widget.resize(640, 400);
    Widget.show();
    Widget.setFocus();
    QCoreApplication::processEvents();
  }
  ~OrvikWidgetMouseTest() override {
    // The destructor runs even when a fatal assertion ends a test early, so a changed setting
    // can't reach the tests that follow.
    QGuiApplication::styleHints()->setWheelScrollLines(SavedWheelLines);
  }

  TOrvik& Editor() { return Widget.Editor(); }
  QWidget* View() { return Widget.viewport(); }
  // The left half of cell (Column, Row): the boundary before that column.
  QPoint Cell(int Column, int Row) {
    // The point lies one pixel inside the cell and at half the row's height, clear of the edges to
    // its neighbours. Rows count from the top of the view, so they equal text lines only while it
    // is neither scrolled nor wrapped.
    return {Editor().TextStart() + Column * Editor().CharWidth() + 1,
            Row * Editor().LineHeight() + Editor().LineHeight() / 2};
  }
  // Delta and Sideways are Qt angle deltas, 120 for one notch of an ordinary wheel; a negative
  // Delta moves towards the end of the text. The pixel delta is left empty, so only the angle can
  // take effect.
  void Wheel(int Delta, int Sideways = 0) {
    const QPointF At = Cell(2, 2);
    QWheelEvent Event(At, View()->mapToGlobal(At), QPoint(), QPoint(Sideways, Delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(View(), &Event);
  }

  TOrvikWidget Widget;
  const int SavedWheelLines = QGuiApplication::styleHints()->wheelScrollLines();
};

TEST_F(OrvikWidgetMouseTest, AClickPutsTheCaretAtTheClickedCharacter) {
  Editor().SetText("first line\r\nsecond line\r\n");
  Widget.Screen();
  QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, Cell(4, 1));
  // The first line has 10 characters and its break counts as one position, so the second line
  // starts at 11.
  EXPECT_EQ(Editor().CaretOffset(), 11 + 4);
  EXPECT_EQ(Editor().SelLength(), 0);
  Widget.Screen();
  // Taking off the one pixel that Cell adds gives the left edge of the cell, where the caret
  // stands.
  EXPECT_EQ(Editor().CaretShape().Rect.Left, Cell(4, 1).x() - 1);
}

TEST_F(OrvikWidgetMouseTest, ADragSelectsAndShiftClickExtends) {
  Editor().SetText("first line\r\nsecond line\r\n");
  QTest::mousePress(View(), Qt::LeftButton, Qt::NoModifier, Cell(2, 0));
  QTest::mouseMove(View(), Cell(5, 0));
  // The second move crosses into the next row. The anchor must stay at 2, where the button went
  // down, while the caret follows to 11 + 3 = 14.
  QTest::mouseMove(View(), Cell(3, 1));
  QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, Cell(3, 1));
  EXPECT_EQ(Editor().SelAnchor(), 2);
  EXPECT_EQ(Editor().CaretOffset(), 11 + 3);
  QTest::mouseClick(View(), Qt::LeftButton, Qt::ShiftModifier, Cell(6, 1));
  EXPECT_EQ(Editor().SelAnchor(), 2);
  EXPECT_EQ(Editor().CaretOffset(), 11 + 6);
}

TEST_F(OrvikWidgetMouseTest, ADoubleClickSelectsAWord) {
  Editor().SetText("alpha beta gamma");
  // Column 8 is the "t" of "beta", which covers 6 to 10 without the spaces around it.
  QTest::mouseDClick(View(), Qt::LeftButton, Qt::NoModifier, Cell(8, 0));
  EXPECT_EQ(Editor().SelAnchor(), 6);
  EXPECT_EQ(Editor().CaretOffset(), 10);
  EXPECT_EQ(Editor().SelText(), "beta");
}

TEST_F(OrvikWidgetMouseTest, AWheelNotchScrollsByTheConfiguredLines) {
  std::string Text;
  for (int I = 0; I < 100; ++I) Text += "line\r\n";
  Editor().SetText(Text);
  QGuiApplication::styleHints()->setWheelScrollLines(5);
  Wheel(-120);
  EXPECT_EQ(Editor().TopLine(), 5);
  // Each half notch is worth 2.5 lines, so the fraction of the first has to be kept for the two
  // together to give 5.
  Wheel(-60);
  Wheel(-60);
  EXPECT_EQ(Editor().TopLine(), 10) << "a touchpad's half notches add up";
  Wheel(120);
  EXPECT_EQ(Editor().TopLine(), 5);
  EXPECT_EQ(Widget.verticalScrollBar()->value(), 5);
}

TEST_F(OrvikWidgetMouseTest, ASidewaysSwipeScrollsColumnsBesideTheLines) {
  std::string Text;
  // Lines of 300 characters leave room to scroll sideways.
  for (int I = 0; I < 100; ++I) Text += std::string(300, 'x') + "\r\n";
  Editor().SetText(Text);
  QGuiApplication::styleHints()->setWheelScrollLines(5);
  Wheel(0, -240);
  EXPECT_EQ(Editor().LeftColumn(), 10);
  Wheel(-120, 120);
  EXPECT_EQ(Editor().LeftColumn(), 5);
  EXPECT_EQ(Editor().TopLine(), 5) << "a diagonal swipe moves both ways";
  EXPECT_EQ(Widget.horizontalScrollBar()->value(), 5);
}

TEST_F(OrvikWidgetMouseTest, TheCursorFollowsWhatThePointerIsOver) {
  Editor().SetText("short\r\n");
  Editor().SetRightMargin(10);
  QTest::mouseMove(View(), Cell(3, 0));
  EXPECT_EQ(View()->cursor().shape(), Qt::IBeamCursor);
  // This point is exactly on the right margin's line, 10 columns from the start of the text.
  QTest::mouseMove(View(), {Editor().TextStart() + 10 * Editor().CharWidth(), Cell(0, 0).y()});
  EXPECT_EQ(View()->cursor().shape(), Qt::SplitHCursor);
  QTest::mouseMove(View(), {4, 4});
  EXPECT_EQ(View()->cursor().shape(), Qt::ArrowCursor);

  // One full click starts panning, which goes on after the button is released until the second
  // click ends it.
  QTest::mouseClick(View(), Qt::MiddleButton, Qt::NoModifier, Cell(20, 5));
  EXPECT_TRUE(Editor().Panning());
  EXPECT_EQ(View()->cursor().shape(), Qt::BitmapCursor);
  QTest::mouseClick(View(), Qt::MiddleButton, Qt::NoModifier, Cell(20, 5));
  EXPECT_FALSE(Editor().Panning());
  EXPECT_EQ(View()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(OrvikWidgetMouseTest, DroppedTextGoesWhereItWasDropped) {
  Editor().SetText("ab\r\ncd");
  QMimeData Mime;
  Mime.setText(QString::fromUtf16(u"\u20ac\n"));
  // The source offers both copy and move; with Ctrl held the widget must settle on copy.
  QDragEnterEvent Enter(Cell(1, 1), Qt::CopyAction | Qt::MoveAction, &Mime, Qt::LeftButton,
                        Qt::ControlModifier);
  QCoreApplication::sendEvent(View(), &Enter);
  EXPECT_TRUE(Enter.isAccepted());
  EXPECT_EQ(Enter.dropAction(), Qt::CopyAction);
  QDropEvent Drop(Cell(1, 1), Qt::CopyAction | Qt::MoveAction, &Mime, Qt::NoButton,
                  Qt::ControlModifier);
  QCoreApplication::sendEvent(View(), &Drop);
  EXPECT_TRUE(Drop.isAccepted());
  EXPECT_EQ(Drop.dropAction(), Qt::CopyAction);
  // The drop lands between "c" and "d". The euro sign becomes the single byte 0x80 and the bare LF
  // becomes CR LF.
  EXPECT_EQ(Editor().Text(), "ab\r\nc\x80\r\nd");

  // Characters the code page lacks are refused, as when they are typed.
  QStringList Refused;
  QObject::connect(&Widget, &TOrvikWidget::CharactersRefused,
                   [&](const QString& Characters) { Refused << Characters; });
  // One foreign character refuses the whole drop: "x" and "y" are not inserted either, and only
  // the foreign one is reported.
  Mime.setText(QString::fromUtf16(u"x\u4e2dy"));
  QDragEnterEvent Coming(Cell(0, 0), Qt::CopyAction, &Mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(View(), &Coming);
  QDropEvent Foreign(Cell(0, 0), Qt::CopyAction, &Mime, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(View(), &Foreign);
  EXPECT_FALSE(Foreign.isAccepted());
  EXPECT_EQ(Refused, QStringList{QString::fromUtf16(u"\u4e2d")});
  EXPECT_EQ(Editor().Text(), "ab\r\nc\x80\r\nd");
}

} // namespace
