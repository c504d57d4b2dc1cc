// The main window's Search menu: the dialogs it opens, Show All's marks (a selection searched
// as it stands), Find Next with the search carried from page to page, and each page's own
// last search.
#include "main_form_fixture.h"
#include "qt/qt_find_dialog.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Walks the editor's linked list of marks and returns their start and end positions, sorted by
// start and then by end, so tests can compare them with a fixed list.
std::vector<std::pair<std::int32_t, std::int32_t>> Marks(TOrvik& Editor) {
  std::vector<std::pair<std::int32_t, std::int32_t>> Found;
  for (const TMark* Mark = Editor.FirstMark(); Mark; Mark = Mark->Next)
    Found.emplace_back(Mark->StartPos, Mark->EndPos);
  // The list keeps its marks only roughly in order.
  std::sort(Found.begin(), Found.end());
  return Found;
}

// The Find or Replace dialog on the screen, or null.
TQtFindDialog* ShownFindDialog() {
  // Dialogs are top-level widgets and may still exist when hidden, so both the type and the
  // visibility are checked.
  for (QWidget* Top : QApplication::topLevelWidgets())
    if (auto* Shown = dynamic_cast<TQtFindDialog*>(Top); Shown && Shown->isVisible()) return Shown;
  return nullptr;
}

TEST_F(MainFormTest, ShowAllMarksEveryMatchAndASelectionIsSearchedAsItStands) {
  // The text has "a.c" at 0 and 8 and "abc" at 4. Read as a regular expression, the selected "a.c"
  // would match "abc" as well and give a third mark from 4 to 7.
  Form->OpenFiles({WriteFile("marks.txt", "a.c abc a.c\n")});
  Trigger("RegularExpressions1");
  Editor().SetSelection(0, 3);
  Trigger("ShowAll1");
  EXPECT_EQ(Marks(Editor()), (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 3}, {8, 11}}))
      << "literally, though Regular Expressions is checked";
  EXPECT_EQ(Editor().SelAnchor(), 0) << "the caret goes to the first match";
  EXPECT_EQ(Editor().CaretOffset(), 0);
  // Starting at 4, a regular expression would stop at "abc" right away. Going on to 8 shows that
  // the literal search was kept and not only its text.
  Editor().SetSelection(4, 4);
  Trigger("FindNext1");
  EXPECT_EQ(Editor().SelAnchor(), 8) << "Find Next repeats the search Show All made";
  EXPECT_EQ(Editor().CaretOffset(), 11);
  Trigger("FindNext1");
  EXPECT_EQ(Editor().SelAnchor(), 0) << "past the last match Find Next goes on from the start";
  EXPECT_EQ(PanelText("FlashPanel"),
            "  Passed the end of the text: \"a.c\" found from the other end");
  EXPECT_TRUE(Dialogs->Informations.isEmpty());
}

TEST_F(MainFormTest, ShowAllFindsASelectionThatSpansALineBreak) {
  Form->OpenFiles({WriteFile("breaks.txt", "ab\ncd ab\ncd\n")});
  // A line break counts as one position, so 1 to 4 is "b", the break and "c". The same three
  // characters come again at 7 to 10.
  Editor().SetSelection(1, 4);
  Trigger("ShowAll1");
  EXPECT_EQ(Marks(Editor()), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 4}, {7, 10}}));
}

TEST_F(MainFormTest, ShowAllNeedsSomethingToFindAndFlashesWhatItDidNotFind) {
  Form->OpenFiles({WriteFile("none.txt", "text\n")});
  // The search text is cleared first because the command is also enabled by an earlier search, as
  // the end of this test shows.
  Editor().SetFindString("");
  // Selecting all and then nothing makes the selection change, which has the window work out again
  // which commands are enabled.
  Form->findChild<QAction*>("SelectAll1")->trigger();
  Editor().SetSelection(0, 0);
  EXPECT_FALSE(Command("ShowAll1")->isEnabled()) << "no selection and no search yet";
  Editor().SetSelection(0, 2);
  Trigger("ShowAll1");
  // The new text has no selection and no "te". The command therefore stays enabled only through
  // the earlier search, which then finds nothing.
  Editor().SetText("xyz\r\n");
  EXPECT_TRUE(Command("ShowAll1")->isEnabled()) << "the window's last search is there";
  Trigger("ShowAll1");
  EXPECT_EQ(PanelText("FlashPanel"), "  \"te\" not found");
  // A search that fails leaves no marks, not even those of the search before it.
  EXPECT_EQ(Editor().FirstMark(), nullptr);
}

TEST_F(MainFormTest, ShowAllOfARegularExpressionMarksEachWholeMatch) {
  Form->OpenFiles({WriteFile("regex.txt", "abbb ab\n")});
  Editor().SetFindString("b+");
  Editor().SetFindFlags(srRegExpr);
  // As after a search in the Find dialog: the selection moves and the window looks again.
  Editor().SetSelection(1, 1);
  // The selection ends up empty, so Show All takes the regular expression set above. A selection
  // would be searched literally in its place.
  Editor().SetSelection(0, 0);
  Trigger("ShowAll1");
  const auto Found = Marks(Editor());
  // Each search starts one character after the last match's start, so matches overlap.
  EXPECT_EQ(Found,
            (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 4}, {2, 4}, {3, 4}, {6, 7}}));
}

TEST_F(MainFormTest, FindNextRepeatsTheNewestDialogSearchWithItsFlags) {
  Form->OpenFiles({WriteFile("repeat.txt", "foo bar foo bar bbb\n")});
  // Runs one search the way a user does, through the menu item and the dialog's button. The ASSERT
  // inside leaves only this lambda, not the whole test.
  const auto DialogSearch = [this](const char* Text) {
    Trigger("Find1");
    TQtFindDialog* Dialog = ShownFindDialog();
    ASSERT_NE(Dialog, nullptr);
    Dialog->SetFindText(Text);
    Dialog->FindNextButton()->click();
  };
  const auto Selection = [this] {
    return std::make_pair(Editor().SelAnchor(), Editor().CaretOffset());
  };
  DialogSearch("foo");
  // The first search selects "foo" at 0 to 3, and the second goes on from there to "bar" at 4. The
  // matches of "foo" and "bar" alternate, so Find Next shows which search it repeats: 12 is "bar",
  // 8 would be "foo".
  DialogSearch("bar");
  EXPECT_EQ(Selection(), std::make_pair(4, 7));
  Trigger("FindNext1");
  EXPECT_EQ(Selection(), std::make_pair(12, 15)) << "the second search, not the first";
  // A regular expression is repeated as one.
  Editor().SetSelection(0, 0);
  Trigger("RegularExpressions1");
  DialogSearch("b+");
  EXPECT_EQ(Selection(), std::make_pair(4, 5));
  Trigger("FindNext1");
  EXPECT_EQ(Selection(), std::make_pair(12, 13));
  // In "bbb" the whole run from 16 to 19 is selected, which a literal search for "b+" could not
  // find.
  Trigger("FindNext1");
  EXPECT_EQ(Selection(), std::make_pair(16, 19));
  EXPECT_TRUE(Dialogs->Informations.isEmpty()) << Dialogs->Informations.join('|').toStdString();
}

TEST_F(MainFormTest, TheDialogAndFindNextSayNotFoundAndWrappedInTheFlashPanel) {
  Form->OpenFiles({WriteFile("wrap.txt", "foo bar foo\n")});
  Trigger("Find1");
  TQtFindDialog* Dialog = ShownFindDialog();
  ASSERT_NE(Dialog, nullptr);
  Dialog->SetFindText("foo");
  // The matches start at 0 and 8, so from 9 there is none ahead and the search has to wrap to 0.
  Editor().SetSelection(9, 9);
  Dialog->FindNextButton()->click();
  EXPECT_EQ(Editor().SelAnchor(), 0);
  EXPECT_EQ(PanelText("FlashPanel"),
            "  Passed the end of the text: \"foo\" found from the other end");
  Dialog->SetFindText("nothing");
  Dialog->FindNextButton()->click();
  EXPECT_EQ(PanelText("FlashPanel"), "  \"nothing\" not found");
  // Wrap around turned off: the dialog's Find Next and F3 stop at the last match, and say so
  // the same way.
  Dialog->SetOptions(Dialog->Options() & ~frWrapAround);
  Dialog->SetFindText("foo");
  Editor().SetSelection(9, 9);
  Dialog->FindNextButton()->click();
  EXPECT_EQ(PanelText("FlashPanel"), "  \"foo\" not found");
  // This selects the last match, as a successful search would leave it. With nothing behind 11 the
  // repeat fails, and the selection has to stay at 8.
  Editor().SetSelection(8, 11);
  Trigger("FindNext1");
  EXPECT_EQ(Editor().SelAnchor(), 8);
  EXPECT_EQ(PanelText("FlashPanel"), "  \"foo\" not found");
  EXPECT_TRUE(Dialogs->Informations.isEmpty()) << Dialogs->Informations.join('|').toStdString();
}

TEST_F(MainFormTest, EachPageKeepsItsLastSearch) {
  Form->OpenFiles({WriteFile("one.txt", "one\n")});
  Editor().SetFindString("first");
  Form->OpenFiles({WriteFile("two.txt", "two\n")});
  EXPECT_EQ(Editor().FindString(), "first") << "a new page starts with the search carried on";
  // Changing the search on the second page must not reach back to the first. The tab switches
  // below check both directions.
  Editor().SetFindString("second");
  Tabs().setCurrentIndex(0);
  EXPECT_EQ(Editor().FindString(), "first");
  Tabs().setCurrentIndex(1);
  EXPECT_EQ(Editor().FindString(), "second");
}

TEST_F(MainFormTest, FindAndReplaceOpenTheEditorsDialogs) {
  Form->OpenFiles({WriteFile("dialogs.txt", "text\n")});
  // Counts the visible dialogs, where ShownFindDialog would stop at the first and could not tell
  // one from two.
  const auto Shown = [] {
    int Count = 0;
    for (QWidget* Top : QApplication::topLevelWidgets())
      if (dynamic_cast<TQtFindDialog*>(Top) && Top->isVisible()) ++Count;
    return Count;
  };
  Trigger("Find1");
  EXPECT_EQ(Shown(), 1);
  Trigger("Replace1");
  EXPECT_EQ(Shown(), 1) << "at most one of the two is shown";
}

} // namespace
