// Files changed by others while they are open: the tab and a bar over the editor say so,
// Reload takes the file's text as one undoable step, Keep leaves the page, and a save over a
// changed file asks first.
#include "main_form_fixture.h"

#include <QTest>
#include <QWidget>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Two windows in one process hold shared.txt open: Form from the base fixture and Other, built
// here. Tests change the file through Form or with WriteFile, then check how Other reacts, so
// Other is the window under test. A change reaches Other only while events run, so a test waits in
// OtherTabSays before it looks at the bar or saves.
class MainFormDiskTest : public MainFormTest {
protected:
  // A second window, as a second program, on the same file.
  MainFormDiskTest() {
    // The raw pointer is taken before the move, since the window gets the dialogs and Scripted is
    // null afterwards.
    auto Scripted = std::make_unique<TScriptedDialogs>();
    OtherDialogs = Scripted.get();
    Other = std::make_unique<demo::TForm1>(std::move(Scripted));
    Other->show();
    File = WriteFile("shared.txt", "first\n");
    Form->OpenFiles({File});
    Other->OpenFiles({File});
  }
  // Trigger of the base fixture looks in Form only, so the other window's action is found here. A
  // disabled action would do nothing, without a failure.
  static void Save(demo::TForm1& Window) {
    Window.findChild<QAction*>(QStringLiteral("SaveButton"))->trigger();
  }
  // The watcher's word comes through the event loop.
  bool OtherTabSays(const QString& Mark) {
    // Returns as soon as the mark appears, and false after five seconds without it.
    return QTest::qWaitFor([&] { return Other->TabControl1().tabText(0).contains(Mark); }, 5000);
  }
  // A widget counts as visible only when its window is shown too, hence the show() in the
  // constructor.
  bool OtherBarShown() {
    return Other->findChild<QWidget*>(QStringLiteral("DiskBar"))->isVisible();
  }

  TScriptedDialogs* OtherDialogs = nullptr;
  std::unique_ptr<demo::TForm1> Other;
  QString File;
};

TEST_F(MainFormDiskTest, ASaveOverAFileChangedByAnotherWindowAsksFirst) {
  Editor().SetSelection(0, 0);
  Type("A: ");
  Trigger("SaveButton");
  ASSERT_EQ(ReadFile(File), "A: first\n");
  ASSERT_TRUE(OtherTabSays("changed on disk")) << Other->TabControl1().tabText(0).toStdString();
  EXPECT_TRUE(OtherBarShown());
  Other->Editor().SetSelection(0, 0);
  TypeInto(*Other, "B: ");
  OtherDialogs->Answers = {QMessageBox::No};
  Save(*Other);
  ASSERT_EQ(OtherDialogs->Questions.size(), 1);
  EXPECT_TRUE(OtherDialogs->Questions.front().contains("changed on disk"));
  EXPECT_EQ(ReadFile(File), "A: first\n") << "No keeps the other window's save";
  EXPECT_TRUE(Other->PageModified(0));
  // The page of Other never took in "A: ", so Yes replaces that save with "B: first".
  OtherDialogs->Answers = {QMessageBox::Yes};
  Save(*Other);
  EXPECT_EQ(ReadFile(File), "B: first\n");
  EXPECT_EQ(Other->TabControl1().tabText(0), "shared.txt") << "the file is the page's again";
  EXPECT_FALSE(OtherBarShown());
  EXPECT_TRUE(Dialogs->Questions.isEmpty());
}

TEST_F(MainFormDiskTest, ReloadTakesTheFileAsOneStepThatUndoes) {
  // Offset 5 is the end of "first". The five characters typed leave the caret at 10, where the
  // undo below must return it.
  Other->Editor().SetSelection(5, 5);
  TypeInto(*Other, " mine");
  WriteFile("shared.txt", "theirs\nsecond\n");
  ASSERT_TRUE(OtherTabSays("changed on disk"));
  Other->findChild<QAction*>(QStringLiteral("Reload1"))->trigger();
  EXPECT_EQ(Other->Editor().Text(), "theirs\r\nsecond\r\n");
  EXPECT_FALSE(Other->PageModified(0)) << "the page holds the file's text";
  EXPECT_EQ(Other->TabControl1().tabText(0), "shared.txt");
  EXPECT_FALSE(OtherBarShown());
  Other->findChild<QAction*>(QStringLiteral("UndoButton"))->trigger();
  EXPECT_EQ(Other->Editor().Text(), "first mine\r\n") << "undo brings the page's text back";
  EXPECT_TRUE(Other->PageModified(0));
  EXPECT_EQ(Other->Editor().SelAnchor(), 10) << "the caret comes back, with nothing selected";
  EXPECT_EQ(Other->Editor().CaretOffset(), 10);
  Other->findChild<QAction*>(QStringLiteral("ReDoButton"))->trigger();
  EXPECT_FALSE(Other->PageModified(0));
}

TEST_F(MainFormDiskTest, KeepLeavesThePageAndTheMarkUntilItIsSaved) {
  WriteFile("shared.txt", "theirs\n");
  ASSERT_TRUE(OtherTabSays("changed on disk"));
  // Keep hides the bar but not the tab's mark, and the next save still asks.
  Other->findChild<QAction*>(QStringLiteral("KeepOnDisk1"))->trigger();
  EXPECT_FALSE(OtherBarShown());
  EXPECT_EQ(Other->Editor().Text(), "first\r\n");
  EXPECT_TRUE(Other->TabControl1().tabText(0).contains("changed on disk"));
  OtherDialogs->Answers = {QMessageBox::Yes};
  Save(*Other);
  EXPECT_EQ(OtherDialogs->Questions.size(), 1) << "kept, the save still asks";
  EXPECT_EQ(ReadFile(File), "first\n");
}

TEST_F(MainFormDiskTest, ADeletedOrMovedFileKeepsItsTextAndIsMarked) {
  // The second pass needs the first one's save, which creates the file again and clears the mark.
  for (const bool Moved : {false, true}) {
    SCOPED_TRACE(Moved ? "moved" : "deleted");
    if (Moved)
      ASSERT_TRUE(QFile::rename(File, PathOf("elsewhere.txt")));
    else
      ASSERT_TRUE(QFile::remove(File));
    ASSERT_TRUE(OtherTabSays("deleted or moved"));
    EXPECT_TRUE(OtherBarShown());
    EXPECT_EQ(Other->Editor().Text(), "first\r\n");
    // No answer is queued, so a question here would fail the test by itself.
    Save(*Other);
    EXPECT_TRUE(OtherDialogs->Questions.isEmpty()) << "nothing to overwrite";
    EXPECT_EQ(ReadFile(File), "first\n");
    EXPECT_EQ(Other->TabControl1().tabText(0), "shared.txt");
  }
}

} // namespace
