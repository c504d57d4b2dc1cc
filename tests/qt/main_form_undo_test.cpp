// Undo in the main window: typing undoes in runs, saving keeps the history and Modified follows
// undo past the saved text, and a failed save leaves the page's state as it was.
#include "main_form_fixture.h"

#include <csignal>
#include <sys/resource.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

TEST_F(MainFormTest, TypedRunsUndoAsOneStepEach) {
  Trigger("NewButton");
  for (int Line = 0; Line < 30; ++Line) Type(QStringLiteral("line %1\r").arg(Line));
  int Steps = 0;
  // The loop ends when the command turns itself off, so the button's state has to follow the undo
  // log down to its empty end.
  while (Command("UndoButton")->isEnabled()) {
    Trigger("UndoButton");
    ++Steps;
  }
  EXPECT_EQ(Editor().Text(), "");
  EXPECT_EQ(Steps, 60) << "each line's word and its line break";
}

TEST_F(MainFormTest, UndoAndRedoGoOnAcrossASaveAndModifiedFollowsThem) {
  const QString File = WriteFile("kept.txt", "one\n");
  Form->OpenFiles({File});
  Editor().SetSelection(3, 3);
  Type("two");
  Trigger("SaveButton");
  EXPECT_EQ(ReadFile(File), "onetwo\n");
  EXPECT_EQ(PanelText("EditorModifiedPanel"), "");
  ASSERT_TRUE(Command("UndoButton")->isEnabled()) << "saving keeps the history";
  Trigger("UndoButton");
  EXPECT_EQ(Editor().Text(), "one\r\n");
  EXPECT_EQ(PanelText("EditorModifiedPanel"), "Modified");
  EXPECT_TRUE(Form->PageModified(0));
  Trigger("ReDoButton");
  EXPECT_EQ(PanelText("EditorModifiedPanel"), "") << "back at the saved text";
  EXPECT_FALSE(Form->PageModified(0));
  Trigger("UndoButton");
  Trigger("NewButton");
  // The first page was left undone to "one" while its file holds "onetwo", so it counts as
  // modified even with the new page in front.
  EXPECT_TRUE(Form->PageModified(0)) << "a page not shown keeps its own state";
  // Two answers are queued for one expected question; the count below shows whether the untouched
  // new page asked as well.
  Dialogs->Answers = {QMessageBox::No, QMessageBox::No};
  EXPECT_TRUE(Form->CloseAllPages());
  EXPECT_EQ(Dialogs->Questions.size(), 1) << "only the page away from its saved text asks";
}

TEST_F(MainFormTest, AFailedSaveChangesNothingOfThePage) {
  const QString File = WriteFile("kept.txt", "original\n");
  Form->OpenFiles({File});
  Editor().SetSelection(0, 0);
  // 64 KiB is far beyond the 4096 bytes that a file may reach below, so the save must fail part
  // way.
  Editor().SetSelText(std::string(64 * 1024, 'x'));
  Type("typed");
  const std::string Text = Editor().Text();
  const std::int32_t Done = Editor().UndoLog()->Count();
  {
    const rlimit Saved = [] {
      rlimit Limit{};
      getrlimit(RLIMIT_FSIZE, &Limit);
      return Limit;
    }();
    // The soft limit alone is lowered; keeping the hard one lets an unprivileged process raise the
    // limit again afterwards.
    const rlimit Small{4096, Saved.rlim_max};
    // By default SIGXFSZ ends the process; once it is ignored, the write past the limit fails with
    // an error that the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &Small);
    Trigger("SaveButton");
    setrlimit(RLIMIT_FSIZE, &Saved);
  }
  ASSERT_EQ(Dialogs->Errors.size(), 1);
  EXPECT_EQ(ReadFile(File), "original\n");
  EXPECT_EQ(PanelText("EditorModifiedPanel"), "Modified");
  EXPECT_TRUE(Command("UndoButton")->isEnabled());
  EXPECT_TRUE(Editor().Text() == Text);
  EXPECT_EQ(Editor().UndoLog()->Count(), Done);
  Trigger("UndoButton");
  EXPECT_TRUE(Editor().Text() == std::string(64 * 1024, 'x') + "original\r\n")
      << "the typed run undoes as before";
  EXPECT_TRUE(Editor().Modified()) << "the failed save marked no saved point";
}

} // namespace
