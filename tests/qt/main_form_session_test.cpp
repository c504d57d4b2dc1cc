// What the main window keeps between runs and per page: its geometry, the session's files with
// their carets (unless turned off), the recent files; each page's load notice, new pages' line
// ends and reloading.
#include "main_form_fixture.h"
#include "testing/memory_settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

using namespace orvik;
using namespace orvik::testing;

namespace {

class MainFormSessionTest : public MainFormTest {
protected:
  // Stands for one start of the program: a window with fresh scripted dialogs is shown and then
  // restores the session from the shared store. Settings written by an earlier window are what the
  // next one finds.
  std::unique_ptr<demo::TForm1> NextStart() {
    auto Next = std::make_unique<demo::TForm1>(std::make_unique<TScriptedDialogs>());
    Next->show();
    Next->RestoreSession();
    return Next;
  }
  // Gives the menu's texts as they are shown, in which an ampersand of a file name is doubled.
  QStringList RecentItems(demo::TForm1& Window) {
    QStringList Items;
    for (QAction* Item : Window.findChild<QMenu*>("RecentMenu")->actions()) Items << Item->text();
    return Items;
  }

  // Declared before Installed because members are destroyed in reverse order, so the store
  // outlives its use as the user settings.
  TMemorySettingsStore Store;
  TScopedUserSettings Installed{Store};
};

TEST_F(MainFormSessionTest, GeometryFilesAndCaretsComeBack) {
  // The fixture's window was made before the store: this one reads and writes it.
  Form = NextStart();
  // Wider than the window's least width with any icon theme or font.
  Form->setGeometry(120, 90, 1010, 650);
  const QString First = WriteFile("first.txt", "one\ntwo\nthree\n");
  const QString Second = WriteFile("second.pas", "begin end.\n");
  Form->OpenFiles({First, Second});
  Trigger("NewButton");
  Form->TabControl1().setCurrentIndex(0);
  // "one" and "two" take four positions each with their line break, so 8 is the start of "three".
  Editor().SetSelection(8, 8);
  Form->TabControl1().setCurrentIndex(1);
  Editor().SetSelection(6, 6);
  // Going back to the first page stores the second page's caret and makes the first the page shown
  // when the window closes.
  Form->TabControl1().setCurrentIndex(0);
  const QRect Geometry = Form->geometry();
  ASSERT_EQ(Geometry.width(), 1010) << "not the form's own 772 x 480";
  // Closing is what writes the session, so it comes before the next start. The untitled page has
  // no text and is not modified, so no question holds up the close.
  ASSERT_TRUE(Form->close());

  auto Later = NextStart();
  EXPECT_EQ(Later->geometry(), Geometry);
  ASSERT_EQ(Later->PageCount(), 2) << "the untitled page is not kept";
  EXPECT_EQ(Later->Page(0).FFileName, First) << "the page shown last comes first";
  EXPECT_EQ(Later->Page(1).FFileName, Second);
  EXPECT_EQ(Later->Page(1).FParserIndex, 1);
  EXPECT_EQ(Later->ShownPage(), 0);
  EXPECT_EQ(Later->Editor().CaretOffset(), 8);
  Later->TabControl1().setCurrentIndex(1);
  EXPECT_EQ(Later->Editor().CaretOffset(), 6);
  // The newest file comes first: second.pas was opened after first.txt.
  EXPECT_EQ(RecentItems(*Later), (QStringList{Second, First}));
  EXPECT_TRUE(Later->close());
}

TEST_F(MainFormSessionTest, TheSessionCanBeTurnedOffAndSkipsFilesGoneSince) {
  Form = NextStart();
  const QString Kept = WriteFile("kept.txt", "k");
  const QString Gone = WriteFile("gone.txt", "g");
  Form->OpenFiles({Kept, Gone});
  ASSERT_TRUE(Form->close());
  // The file goes between the two runs, so the session still names it and the next start has to
  // leave it out without making a page.
  ASSERT_TRUE(QFile::remove(Gone));
  auto Later = NextStart();
  ASSERT_EQ(Later->PageCount(), 1);
  EXPECT_EQ(Later->Page(0).FFileName, Kept);
  QAction* Reopen = Later->findChild<QAction*>("ReopenFiles1");
  ASSERT_TRUE(Reopen->isChecked());
  // The item is checked at this point, so triggering it turns reopening off. The choice is stored
  // and takes effect at the next start.
  Reopen->trigger();
  ASSERT_TRUE(Later->close());
  EXPECT_EQ(NextStart()->PageCount(), 0);
}

TEST_F(MainFormSessionTest, RecentFilesOpenFromTheMenu) {
  Form = NextStart();
  const QString File = WriteFile("recent & more.txt", "r");
  Form->OpenFiles({File});
  ASSERT_TRUE(Form->close());
  auto Later = NextStart();
  // Reopening is turned off so that the next window starts empty, and the page checked below can
  // come only from the menu.
  Later->findChild<QAction*>("ReopenFiles1")->trigger();
  ASSERT_TRUE(Later->close());
  Later = NextStart();
  ASSERT_EQ(Later->PageCount(), 0);
  const QList<QAction*> Items = Later->findChild<QMenu*>("RecentMenu")->actions();
  ASSERT_EQ(Items.size(), 1);
  // A single ampersand in a menu text marks a shortcut letter, so the name has to be shown with it
  // doubled. The QString made here is a copy, since replace changes the string it is called on.
  EXPECT_EQ(Items[0]->text(), QString(File).replace("&", "&&"));
  Items[0]->trigger();
  ASSERT_EQ(Later->PageCount(), 1);
  EXPECT_EQ(Later->Editor().Text(), "r");
}

TEST_F(MainFormSessionTest, AFileNamedFromTheWorkingFolderIsKeptByItsFullName) {
  Form = NextStart();
  WriteFile("relative.txt", "r");
  const QString Before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(Folder.path()));
  Form->OpenFiles({"relative.txt"});
  // The working folder is put back before the session is written and read, so a name kept as
  // "relative.txt" would no longer lead to the file.
  ASSERT_TRUE(QDir::setCurrent(Before));
  EXPECT_EQ(Form->Page(0).FFileName, QFileInfo(PathOf("relative.txt")).absoluteFilePath());
  ASSERT_TRUE(Form->close());
  auto Later = NextStart();
  ASSERT_EQ(Later->PageCount(), 1) << "found again from another working folder";
  EXPECT_EQ(Later->Editor().Text(), "r");
}

TEST_F(MainFormTest, EachPageKeepsItsLoadNoticeUntilDismissed) {
  // The string is split after \x01 because b is a hex digit: written together, \x01b would be one
  // character and the letter would be lost.
  Form->OpenFiles({WriteFile("control.txt", std::string("a\x01") + "b\n"),
                   WriteFile("plain.txt", "p\n"), WriteFile("mixed.txt", "a\nb\r\n")});
  EXPECT_TRUE(PanelText("FlashPanel").contains("mixed")) << PanelText("FlashPanel").toStdString();
  Tabs().setCurrentIndex(1);
  EXPECT_EQ(PanelText("FlashPanel"), "");
  Tabs().setCurrentIndex(0);
  EXPECT_TRUE(PanelText("FlashPanel").contains("1 control characters"))
      << PanelText("FlashPanel").toStdString();
  // The press is sent straight to the label, because QTest's clicks are not needed for a single
  // event at a fixed point.
  QMouseEvent Click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Form->findChild<QLabel*>("FlashPanel"), &Click);
  EXPECT_EQ(PanelText("FlashPanel"), "");
  // A dismissed notice has to be forgotten by its page, so the tab is left and shown again. The
  // notice of mixed.txt was not clicked and must still be there.
  Tabs().setCurrentIndex(2);
  Tabs().setCurrentIndex(0);
  EXPECT_EQ(PanelText("FlashPanel"), "") << "a dismissed notice stays away";
  Tabs().setCurrentIndex(2);
  EXPECT_TRUE(PanelText("FlashPanel").contains("mixed"));
}

TEST_F(MainFormTest, NewPagesTakeThePlatformsLineEnd) {
  Trigger("NewButton");
  Type("a");
  QKeyEvent Enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(&Form->Orvik1(), &Enter);
  Type("b");
  const QString Target = PathOf("new.txt");
  // Filter 4 is All files in the save dialog, and the name already has its extension.
  Dialogs->Saved.push_back(demo::TChosenFile{Target, 4});
  Trigger("SaveButton");
#ifdef Q_OS_WIN
  EXPECT_EQ(ReadFile(Target), "a\r\nb");
#else
  EXPECT_EQ(ReadFile(Target), "a\nb");
  EXPECT_TRUE(PanelText("EditorFormatPanel").contains("LF"));
  EXPECT_FALSE(PanelText("EditorFormatPanel").contains("CR"));
#endif
}

TEST_F(MainFormTest, FileReloadReadsTheFileAgainAndUndoBringsTheEditsBack) {
  const QString File = WriteFile("reload.txt", "old\n");
  Form->OpenFiles({File});
  // The file changes on disk after the page has read it, so the reload has something new to bring.
  WriteFile("reload.txt", "new text\n");
  Type("x");
  ASSERT_TRUE(Command("ReloadFile1")->isVisible());
  Trigger("ReloadFile1");
  EXPECT_EQ(Editor().Text(), "new text\r\n");
  // Reloading throws away no edit for good, as undo can bring it back, so the modified page is
  // reloaded without a question.
  EXPECT_TRUE(Dialogs->Questions.isEmpty());
  Trigger("UndoButton");
  // One undo takes back the whole reload and returns to the edited text "xold", not to the "old"
  // first read from the file.
  EXPECT_EQ(Editor().Text(), "xold\r\n");
}

} // namespace
