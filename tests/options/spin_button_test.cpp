// TSpinButton offscreen: the width and row rules, auto-repeat driven by its timer, keys, focus
// and the default arrows.
#include "options/spin_button.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace orvik;

namespace {

// Fires the repeat timer once, as the event loop would when its interval has passed.
void Tick(TTimerSpeedButton& Button) {
  // ASSERT_ macros return only from this helper, so a caller carries on after a failure here. The
  // null check has to come first because the next line dereferences the timer.
  ASSERT_NE(Button.RepeatTimer(), nullptr);
  ASSERT_TRUE(Button.RepeatTimer()->isActive());
  // Invoked by name on the timer's own thread, the signal runs its slots before this call returns,
  // so the tests count clicks at once and never wait for real time to pass.
  QMetaObject::invokeMethod(Button.RepeatTimer(), "timeout");
}

// A move carries no button that caused it, hence NoButton, while LeftButton among the held ones
// marks it as a drag. To may lie outside Widget, as {100, 100} does for an arrow.
void MoveHeld(QWidget& Widget, QPoint To) {
  QMouseEvent Move(QEvent::MouseMove, To, Widget.mapToGlobal(To), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&Widget, &Move);
}

TEST(SpinButton, WidensToFifteenAndItsHalvesShareOnePixelRow) {
  struct Case {
    QSize Requested;
    int Width;
    int UpHeight;
  };
  // The width is raised to 15 but never cut, and the upper half gets half the height rounded down:
  // 18 gives 9, 25 gives 12, 7 gives 3. The lower half starts one row higher than the upper one
  // ends, so for 18 it runs from row 8 with height 10, and the two heights add up to 19.
  for (const Case& C : {Case{{8, 18}, 15, 9}, Case{{20, 25}, 20, 12}, Case{{15, 7}, 15, 3}}) {
    TSpinButton Spin;
    Spin.resize(C.Requested);
    Spin.show();
    EXPECT_EQ(Spin.width(), C.Width) << C.Requested.width();
    EXPECT_EQ(Spin.UpButton()->geometry(), QRect(0, 0, C.Width, C.UpHeight));
    EXPECT_EQ(Spin.DownButton()->geometry(),
              QRect(0, C.UpHeight - 1, C.Width, C.Requested.height() - C.UpHeight + 1));
  }
}

TEST(SpinButton, StartsTwentyByTwentyFive) {
  TSpinButton Spin;
  EXPECT_EQ(Spin.size(), QSize(20, 25));
}

TEST(SpinButton, HeldArrowRepeatsAfter400MsThenEvery100MsUntilReleased) {
  TSpinButton Spin;
  Spin.show();
  QSignalSpy Ups(&Spin, &TSpinButton::UpClick);
  TTimerSpeedButton& Up = *Spin.UpButton();
  QTest::mousePress(&Up, Qt::LeftButton, {}, {5, 5});
  ASSERT_NE(Up.RepeatTimer(), nullptr);
  EXPECT_TRUE(Up.RepeatTimer()->isActive());
  EXPECT_EQ(Up.RepeatTimer()->interval(), 400);
  // The press alone emits nothing; the first click comes with the first tick or with the release.
  EXPECT_EQ(Ups.count(), 0);

  // The first tick both clicks and shortens the interval from 400 to 100.
  Tick(Up);
  EXPECT_EQ(Ups.count(), 1);
  EXPECT_EQ(Up.RepeatTimer()->interval(), 100);
  Tick(Up);
  Tick(Up);
  EXPECT_EQ(Ups.count(), 3);

  // Dragged off the arrow it is no longer pressed: the timer runs on but does not click.
  MoveHeld(Up, {100, 100});
  // Tick asserts that the timer is active, so this also proves that leaving the arrow did not stop
  // it.
  Tick(Up);
  EXPECT_EQ(Ups.count(), 3);
  MoveHeld(Up, {5, 5});
  Tick(Up);
  EXPECT_EQ(Ups.count(), 4);

  QTest::mouseRelease(&Up, Qt::LeftButton, {}, {5, 5});
  EXPECT_FALSE(Up.RepeatTimer()->isActive());
  EXPECT_EQ(Ups.count(), 5) << "the release over the arrow is a click of its own";

  // A new press starts with the long delay again.
  QTest::mousePress(&Up, Qt::LeftButton, {}, {5, 5});
  // The repeats above left the interval at 100, so the press itself has to set it back to 400.
  EXPECT_EQ(Up.RepeatTimer()->interval(), 400);
  QTest::mouseRelease(&Up, Qt::LeftButton, {}, {5, 5});
}

TEST(SpinButton, AClickThatThrowsStopsTheRepeats) {
  TSpinButton Spin;
  Spin.show();
  // The slot is connected without a receiver object, which is why it is later removed by naming
  // only the sender and the signal.
  QObject::connect(&Spin, &TSpinButton::DownClick, [] { throw std::runtime_error("refused"); });
  TTimerSpeedButton& Down = *Spin.DownButton();
  QTest::mousePress(&Down, Qt::LeftButton, {}, {5, 5});
  // The direct call lets the exception travel from the slot through the emit to this line, with no
  // event loop in between.
  EXPECT_THROW(QMetaObject::invokeMethod(Down.RepeatTimer(), "timeout"), std::runtime_error);
  // The button is still held here. A timer left running would raise the same error again at every
  // interval.
  EXPECT_FALSE(Down.RepeatTimer()->isActive());
  // A release over the arrow clicks once more, so the throwing slot must be gone before the mouse
  // button is let go.
  QObject::disconnect(&Spin, &TSpinButton::DownClick, nullptr, nullptr);
  QTest::mouseRelease(&Down, Qt::LeftButton, {}, {5, 5});
}

TEST(SpinButton, SpaceClicksTheFocusedHalfAndTheArrowsChooseIt) {
  TSpinButton Spin;
  Spin.SetTabStop(true);
  Spin.show();
  QSignalSpy Ups(&Spin, &TSpinButton::UpClick);
  QSignalSpy Downs(&Spin, &TSpinButton::DownClick);
  EXPECT_EQ(Spin.FocusedButton(), Spin.UpButton());
  QTest::keyClick(&Spin, Qt::Key_Space);
  EXPECT_EQ(Ups.count(), 1);
  // An arrow key does two things: it clicks its half and makes it the focused one. Downs goes to 1
  // here, and the space after it brings it to 2 while Ups stays at 1.
  QTest::keyClick(&Spin, Qt::Key_Down);
  EXPECT_EQ(Downs.count(), 1);
  EXPECT_EQ(Spin.FocusedButton(), Spin.DownButton());
  QTest::keyClick(&Spin, Qt::Key_Space);
  EXPECT_EQ(Downs.count(), 2);
  QTest::keyClick(&Spin, Qt::Key_Up);
  EXPECT_EQ(Ups.count(), 2);
  EXPECT_EQ(Spin.FocusedButton(), Spin.UpButton());
}

TEST(SpinButton, FocusFlagFollowsTheFocusAndAPressChoosesTheFocusedHalf) {
  QWidget Window;
  auto* Spin = new TSpinButton(&Window);
  auto* Other = new QLineEdit(&Window);
  Other->move(0, 40);
  Spin->SetTabStop(true);
  Window.show();
  // Qt gives a widget the keyboard focus only inside the active window, so without this the focus
  // checks below would fail.
  QApplication::setActiveWindow(&Window);
  // The focus goes to the spin button itself, and the half that is currently chosen shows the
  // flag.
  Spin->setFocus();
  EXPECT_TRUE(Spin->UpButton()->Focused());
  QTest::mousePress(Spin->DownButton(), Qt::LeftButton, {}, {5, 5});
  QTest::mouseRelease(Spin->DownButton(), Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(Spin->FocusedButton(), Spin->DownButton());
  EXPECT_TRUE(Spin->DownButton()->Focused());
  EXPECT_FALSE(Spin->UpButton()->Focused());
  Other->setFocus();
  EXPECT_FALSE(Spin->DownButton()->Focused());
}

TEST(SpinButton, APressHandsTheFocusToItsControlWhichMayGoAway) {
  QWidget Window;
  auto* Spin = new TSpinButton(&Window);
  auto* Box = new QLineEdit(&Window);
  Box->move(0, 40);
  auto* Elsewhere = new QLineEdit(&Window);
  Elsewhere->move(0, 80);
  Spin->SetFocusControl(Box);
  Window.show();
  QApplication::setActiveWindow(&Window);
  // The focus starts on a third widget, so Box can only have received it through the press.
  Elsewhere->setFocus();
  QTest::mousePress(Spin->UpButton(), Qt::LeftButton, {}, {5, 5});
  QTest::mouseRelease(Spin->UpButton(), Qt::LeftButton, {}, {5, 5});
  EXPECT_TRUE(Box->hasFocus());
  // Deleting Box also takes it out of Window's children, so Window does not delete it again. The
  // spin button must forget it too, or the next press would give the focus to a freed widget.
  delete Box;
  EXPECT_EQ(Spin->FocusControl(), nullptr);
  QTest::mousePress(Spin->UpButton(), Qt::LeftButton, {}, {5, 5});
  QTest::mouseRelease(Spin->UpButton(), Qt::LeftButton, {}, {5, 5});
}

// The black pixels of each row inside the half's frame that holds any, top to bottom.
std::vector<int> BlackRows(const QImage& Image) {
  // Three pixels are skipped on every side so that dark lines of the frame are not counted as part
  // of the arrow.
  constexpr int Frame = 3;
  std::vector<int> Rows;
  for (int Y = Frame; Y < Image.height() - Frame; ++Y) {
    int Count = 0;
    for (int X = Frame; X < Image.width() - Frame; ++X)
      Count += Image.pixelColor(X, Y) == Qt::black;
    // Blank rows are left out, so the first and last entries are the top and bottom rows of the
    // drawing itself. Only exact black counts.
    if (Count > 0) Rows.push_back(Count);
  }
  return Rows;
}

TEST(SpinButton, DefaultArrowsPointUpAndDown) {
  TSpinButton Spin;
  Spin.resize(20, 30);
  Spin.show();
  const std::vector<int> Up = BlackRows(Spin.UpButton()->grab().toImage());
  const std::vector<int> Down = BlackRows(Spin.DownButton()->grab().toImage());
  // Calling front or back on an empty vector is undefined, so the sizes are asserted before the
  // rows are compared.
  ASSERT_GE(Up.size(), 3u);
  ASSERT_GE(Down.size(), 3u);
  // An arrow pointing up grows wider towards its bottom row, and one pointing down grows narrower.
  EXPECT_LT(Up.front(), Up.back());
  EXPECT_GT(Down.front(), Down.back());

  // A glyph of its own replaces the arrow; setting none brings the arrow back.
  QImage Plain(7, 4, QImage::Format_RGB32);
  Plain.fill(Qt::red);
  Spin.SetUpGlyph(Plain);
  // The red glyph holds no black, so any black row left here would mean that the arrow was still
  // drawn.
  EXPECT_TRUE(BlackRows(Spin.UpButton()->grab().toImage()).empty());
  Spin.SetUpGlyph({});
  EXPECT_EQ(BlackRows(Spin.UpButton()->grab().toImage()), Up);
}

} // namespace
