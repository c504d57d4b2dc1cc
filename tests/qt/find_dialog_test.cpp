// The Find and Replace dialogs offscreen, opened by the control's messages and used with the
// keyboard and the mouse: Find Next selects the matches, Replace All changes the text.
#include "qt/orvik_widget.h"
#include "qt/qt_find_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace orvik;

namespace {

class FindDialogTest : public ::testing::Test {
protected:
  FindDialogTest() {
    Widget.resize(480, 300);
    Widget.show();
    // Delivers the pending show and resize events, so each test starts with a window that is laid
    // out.
    QCoreApplication::processEvents();
  }

  // The shown Find or Replace dialog; there is at most one.
  TQtFindDialog* ShownDialog() {
    // Walks all top-level windows and skips hidden dialogs, since a closed dialog may still exist
    // as an object. The result is null when none is shown, which the tests use to check that
    // Cancel worked.
    TQtFindDialog* Shown = nullptr;
    for (QWidget* Top : QApplication::topLevelWidgets())
      if (auto* Dialog = dynamic_cast<TQtFindDialog*>(Top); Dialog && Dialog->isVisible()) {
        EXPECT_EQ(Shown, nullptr) << "two dialogs are shown";
        Shown = Dialog;
      }
    return Shown;
  }
  // The anchor comes first and the caret second, so a match found going forward reads as its start
  // and end.
  std::pair<std::int32_t, std::int32_t> Selection() {
    return {Widget.Editor().SelAnchor(), Widget.Editor().CaretOffset()};
  }

  TOrvikWidget Widget;
};

TEST_F(FindDialogTest, FindNextSelectsEachMatchInTurn) {
  Widget.Editor().SetText("red green red\r\nblue red");
  // The search goes on from the selection, so the caret is put at the start to make the first
  // match predictable.
  Widget.Editor().SetSelection(0, 0);
  Widget.Editor().Perform(EDM_FIND, 0, 0);
  TQtFindDialog* Dialog = ShownDialog();
  ASSERT_NE(Dialog, nullptr);
  EXPECT_FALSE(Dialog->isModal());
  EXPECT_EQ(Dialog->ReplaceButton(), nullptr);
  EXPECT_FALSE(Dialog->findChild<QGroupBox*>()->isVisible()) << "no direction for plain text";
  // With an empty search field there is nothing to look for, so the button stays disabled until
  // text is typed.
  EXPECT_FALSE(Dialog->FindNextButton()->isEnabled());
  QTest::keyClicks(Dialog->FindEdit(), "RED");
  std::vector<std::pair<std::int32_t, std::int32_t>> Seen;
  for (int I = 0; I < 3; ++I) {
    QTest::mouseClick(Dialog->FindNextButton(), Qt::LeftButton);
    Seen.push_back(Selection());
  }
  // The upper-case "RED" matches because case is ignored at first. A line break counts as one
  // position although the text holds CR and LF: the first line fills 0 to 12, the break is 13,
  // "blue" starts at 14 and the last "red" at 19.
  EXPECT_EQ(Seen, (decltype(Seen){{0, 3}, {10, 13}, {19, 22}}));
  // Match case finds none of them now; the dialog stays open while the text is edited.
  for (QCheckBox* Box : Dialog->findChildren<QCheckBox*>())
    if (Box->text().contains("case")) Box->setChecked(true);
  Widget.Editor().SetSelection(0, 0);
  // With an empty selection this inserts at the start, which gives the first upper-case match. The
  // caret then stands behind the new text and has to be moved back before searching.
  Widget.Editor().SetSelText("RED ");
  Widget.Editor().SetSelection(0, 0);
  QTest::mouseClick(Dialog->FindNextButton(), Qt::LeftButton);
  EXPECT_EQ(Selection(), std::make_pair(0, 3));
  EXPECT_TRUE(Dialog->isVisible());
}

TEST_F(FindDialogTest, ReplaceAllChangesTheTextAndOnlyOneDialogIsShown) {
  Widget.Editor().SetText("one, two, one\r\nthree, one");
  Widget.Editor().SetSelection(0, 0);
  Widget.Editor().Perform(EDM_FIND, 0, 0);
  ASSERT_NE(ShownDialog(), nullptr);
  // The Find dialog is still open here. ShownDialog reports a failure if it stays visible beside
  // the Replace dialog, and srRegExpr makes the new dialog start with regular expressions switched
  // on.
  Widget.Editor().Perform(EDM_REPLACE, srRegExpr, 0);
  TQtFindDialog* Dialog = ShownDialog();
  ASSERT_NE(Dialog, nullptr);
  ASSERT_NE(Dialog->ReplaceAllButton(), nullptr);
  EXPECT_TRUE(Dialog->findChild<QGroupBox*>()->isVisible()) << "the direction of an expression";
  QTest::keyClicks(Dialog->FindEdit(), "(o)ne");
  // %1 stands for the text of the first group, so "(o)ne" matching "one" gives "o-o".
  QTest::keyClicks(Dialog->ReplaceEdit(), "%1-%1");
  QTest::mouseClick(Dialog->ReplaceAllButton(), Qt::LeftButton);
  EXPECT_EQ(Widget.Editor().Text(), "o-o, two, o-o\r\nthree, o-o");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor is gone";
  // Find Next in the Replace dialog finds what is left.
  Widget.Editor().SetSelection(0, 0);
  // setText replaces the old expression, where keyClicks would add to it. In "o-o, two" the first
  // word starting with t begins at 5 and ends at 8.
  Dialog->FindEdit()->setText("t[a-z]+");
  QTest::mouseClick(Dialog->FindNextButton(), Qt::LeftButton);
  EXPECT_EQ(Selection(), std::make_pair(5, 8));
  // Cancel hides the dialog.
  for (QPushButton* Button : Dialog->findChildren<QPushButton*>())
    if (Button->text() == "Cancel") QTest::mouseClick(Button, Qt::LeftButton);
  EXPECT_EQ(ShownDialog(), nullptr);
}

// The widget's message box: its buttons, and the answer of the one pressed.
TEST_F(FindDialogTest, TheConfirmationAsksWithAllAmongItsButtons) {
  QStringList Seen;
  // MessageDlg does not return until the box is answered, so the answer is queued beforehand. The
  // timer fires inside the box's own event loop, when the box is the active modal widget.
  QTimer::singleShot(0, [&Seen] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(Box, nullptr);
    // The ampersands only mark the keyboard shortcuts and are taken out before comparing.
    for (QAbstractButton* Button : Box->buttons()) Seen << Button->text().remove('&');
    Box->button(QMessageBox::YesToAll)->click();
  });
  EXPECT_EQ(
      Widget.MessageDlg("Replace?", TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel | mbAll),
      mrAll);
  // Sorted so that the check does not depend on the order in which the box lists its buttons.
  Seen.sort();
  EXPECT_EQ(Seen, (QStringList{"All", "Cancel", "No", "Yes"}));
}

TEST_F(FindDialogTest, F3InTheDialogFindsTheNextMatch) {
  Widget.Editor().SetText("one two one two one");
  Widget.Editor().SetSelection(0, 0);
  Widget.Editor().Perform(EDM_FIND, 0, 0);
  TQtFindDialog* Dialog = ShownDialog();
  ASSERT_NE(Dialog, nullptr);
  // A widget only gets the keyboard focus of the application while its window is active, so the
  // dialog is activated before the focus is set.
  QApplication::setActiveWindow(Dialog);
  Dialog->FindEdit()->setFocus();
  QTest::keyClicks(Dialog->FindEdit(), "one");
  QTest::keyClick(Dialog->FindEdit(), Qt::Key_F3);
  EXPECT_EQ(Selection(), std::make_pair(0, 3));
  QTest::keyClick(Dialog->FindEdit(), Qt::Key_F3);
  // The second F3 goes on from the caret at 3, passes "two" and selects the "one" at 8, while the
  // focus stays in the search field.
  EXPECT_EQ(Selection(), std::make_pair(8, 11));
}

TEST_F(FindDialogTest, TheDialogsStartWithTheLastSearchWithoutASelection) {
  Widget.Editor().SetText("alpha beta alpha");
  // Sets the last search string directly, without a search. The dialog falls back on it because
  // the selection below is empty.
  Widget.Editor().SetFindString("beta");
  Widget.Editor().SetSelection(0, 0);
  Widget.Editor().OpenReplaceDialog(0);
  TQtFindDialog* Dialog = ShownDialog();
  ASSERT_NE(Dialog, nullptr);
  EXPECT_EQ(Dialog->FindEdit()->text(), "beta");
  Widget.Editor().SetSelection(0, 5);
  // The dialog is already open from the first call, so this also checks that opening it again
  // refreshes the search field.
  Widget.Editor().OpenReplaceDialog(0);
  EXPECT_EQ(ShownDialog()->FindEdit()->text(), "alpha") << "a selection still comes first";
}

TEST_F(FindDialogTest, TheFocusGoesBackToTheDialogAfterAnErrorBox) {
  Widget.Editor().SetText("text (");
  Widget.Editor().SetSelection(0, 0);
  Widget.Editor().Perform(EDM_FIND, srRegExpr, 0);
  TQtFindDialog* Dialog = ShownDialog();
  ASSERT_NE(Dialog, nullptr);
  QApplication::setActiveWindow(Dialog);
  Dialog->FindEdit()->setFocus();
  // A lone opening parenthesis is an unfinished group, so the expression fails to compile and Find
  // Next has to show an error.
  QTest::keyClicks(Dialog->FindEdit(), "(");
  bool Answered = false;
  // Queued before the click because the error box blocks inside it. If no box appears, Answered
  // stays false and the test fails below instead of hanging.
  QTimer::singleShot(0, [&Answered] {
    if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      Answered = true;
      Box->accept();
    }
  });
  QTest::mouseClick(Dialog->FindNextButton(), Qt::LeftButton);
  ASSERT_TRUE(Answered) << "the expression's error was shown";
  // The change of the active window after the box closes arrives as events, which have to be
  // handled before the focus is checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), Dialog);
  EXPECT_EQ(QApplication::focusWidget(), Dialog->FindNextButton()) << "where it was before";
}

} // namespace
