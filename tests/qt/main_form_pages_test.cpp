// The main window's pages: the empty window, new and opened pages with their highlighters,
// the state each tab keeps, closing pages with the modified question, switching from the
// keyboard and the focus.
#include "main_form_fixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace orvik;
using namespace orvik::testing;

namespace {

TEST_F(MainFormTest, StartsEmptyWithOnlyNewAndOpen) {
  EXPECT_EQ(Form->windowTitle(), "Orvik, a syntax-highlighting text editor");
  EXPECT_FALSE(Tabs().isVisible());
  EXPECT_FALSE(Form->Orvik1().isVisible());
  // IntroPanel stands in for the tab bar and the editor while no page is open. It comes back when
  // the last page is closed, as a later test checks.
  EXPECT_TRUE(Form->findChild<QWidget*>("IntroPanel")->isVisible());
  EXPECT_TRUE(Command("NewButton")->isVisible());
  EXPECT_TRUE(Command("OpenButton")->isVisible());
  for (const char* Hidden :
       {"SaveButton", "PrintButton", "CutButton", "CopyButton", "PasteButton", "UndoButton",
        "ReDoButton", "UndentButton", "IndentButton", "SpellButton"})
    EXPECT_FALSE(Command(Hidden)->isVisible()) << Hidden;
  for (const char* Menu : {"&Edit", "&Search", "&Tools"}) {
    // Found turns a renamed or missing menu into a failure. Without it the inner loop would match
    // nothing, and the visibility check would pass by never running.
    bool Found = false;
    for (QAction* Item : Form->menuBar()->actions())
      if (Item->text() == QLatin1String(Menu)) {
        Found = true;
        EXPECT_FALSE(Item->isVisible()) << Menu;
      }
    EXPECT_TRUE(Found) << Menu;
  }
}

TEST_F(MainFormTest, NewPageIsUntitledWithoutHighlighterBlackOnWhite) {
  Trigger("NewButton");
  ASSERT_EQ(Form->PageCount(), 1);
  EXPECT_EQ(Tabs().tabText(0), "<Untitled>");
  EXPECT_EQ(Form->windowTitle(), "<Untitled> \u2014 Orvik");
  // The JavaScript1 menu item gives the same 6 in a later test, so the number alone does not prove
  // that nothing is coloured. The pixel checks below do that.
  EXPECT_EQ(Editor().ActiveParser(), 6);
  EXPECT_EQ(PanelText("CaretPosPanel"), "   1:   1");
  EXPECT_EQ(PanelText("EditorInfoPanel"), "    Insert");
  EXPECT_EQ(PanelText("EditorModifiedPanel"), "");
  EXPECT_TRUE(Form->Orvik1().hasFocus());
  Type("begin {x} end");
  // The typed text has 13 characters, and the panel counts columns from one, so the caret behind
  // it stands at column 14.
  EXPECT_EQ(PanelText("CaretPosPanel"), "   1:  14");
  EXPECT_EQ(PanelText("EditorModifiedPanel"), "Modified");
  EXPECT_EQ(Tabs().tabText(0), "* <Untitled>") << "the tab shows the page is modified";
  EXPECT_EQ(Form->windowTitle(), "* <Untitled> \u2014 Orvik");
  // Screen() gives the painted editor as an image, so the colours are checked as they are drawn
  // and not as they are set.
  const QImage Screen = Form->Orvik1().Screen();
  // Half a line height is the middle of the first line. Column 20 of that row lies past the 13
  // typed characters and the caret, so the sampled pixel is plain background.
  const int Row = Editor().LineHeight() / 2;
  EXPECT_EQ(QColor(Screen.pixel(Editor().TextStart() + 20 * Editor().CharWidth(), Row)),
            QColor(Qt::white))
      << "the background of a page without highlighter is white, not the form's navy";
  // The first five character cells hold "begin". Pixels darker than 60 on the grey scale of 0 to
  // 255 are counted, not compared with pure black, because glyph edges may be drawn in lighter
  // greys.
  int Dark = 0;
  for (int X = Editor().TextStart(); X < Editor().TextStart() + 5 * Editor().CharWidth(); ++X)
    for (int Y = 0; Y < Editor().LineHeight(); ++Y)
      if (qGray(Screen.pixel(X, Y)) < 60) ++Dark;
  EXPECT_GT(Dark, 10) << "the text is black";
}

TEST_F(MainFormTest, AFileNamedOnTheCommandLineGetsTheHighlighterOfItsNameOrFirstLine) {
  // unit.PAS shows that the case of the extension does not matter, and page.htm that the name
  // decides even when the text is not HTML. A name without extension leaves the choice to the
  // first line: page begins with a DOCTYPE and gets 2, while notes has nothing to go by and gets
  // 5.
  const struct {
    const char* Name;
    const char* Bytes;
    std::int32_t Slot;
  } Cases[] = {
      {"unit.PAS", "begin end.", 1}, {"page.htm", "text", 2}, {"page", "<!DOCTYPE html>\n<p>", 2},
      {"mail.eml", "From: a", 4},    {"notes", "plain", 5},
  };
  for (const auto& C : Cases) {
    // The page opened last is the one shown, so Editor() below looks at the file of this round
    // although the earlier pages stay open.
    Form->OpenFiles({WriteFile(C.Name, C.Bytes)});
    EXPECT_EQ(Editor().ActiveParser(), C.Slot) << C.Name;
  }
}

TEST_F(MainFormTest, OpenFilterAndLanguageMenuChooseTheHighlighter) {
  const QString Text = WriteFile("sample.txt", "text\n");
  const QString Page = WriteFile("page.html", "<p>\n");
  // C / C++, like "All files", lets the name choose.
  const std::tuple<QString, int, std::int32_t> Opened[] = {{Text, 1, 1}, {Text, 2, 2}, {Text, 3, 5},
                                                           {Text, 4, 4}, {Text, 5, 5}, {Text, 6, 5},
                                                           {Page, 6, 2}, {Page, 3, 2}};
  // Filter counts from one in the order of the filter string checked below. Thus {Text, 2, 2}
  // opens sample.txt through the HTML filter and gets slot 2, but {Page, 3, 2} goes through the C
  // / C++ filter and still gets 2 from its name.
  for (const auto& [File, Filter, Slot] : Opened) {
    // The answer is queued before the action runs, because the scripted dialog takes it from there
    // while Trigger is still at work.
    Dialogs->Opened.push_back(demo::TChosenFile{File, Filter});
    Trigger("OpenButton");
    EXPECT_EQ(Editor().ActiveParser(), Slot) << "filter " << Filter << File.toStdString();
  }
  EXPECT_EQ(Dialogs->Filters.front(),
            "Pascal files|*.pas;*.dfm;*.inc|HTML files|*.htm;*.html|C / C++ files|*.c;*.cpp;*.h;"
            "*.hpp|e-mail files|*.eml;*.txt|Text files|*.txt|All files|*.*");
  EXPECT_EQ(Dialogs->SelectedFilters.front(), 6) << "the dialog starts with All files";
  EXPECT_EQ(Dialogs->OpenFolders.front(), "") << "without a page, in the working folder";
  EXPECT_EQ(Dialogs->OpenFolders.back(), Folder.path()) << "then in the shown page's folder";
  // These items change the highlighter of the page already shown and open nothing. Slot 3 is
  // reached only here, as none of the opens above leads to it.
  const std::pair<const char*, std::int32_t> Languages[] = {
      {"CC1", 3}, {"JavaScript1", 6}, {"Hi1", 1}, {"HTML1", 2}, {"eMail1", 4}, {"Plaintext1", 5}};
  for (auto [Item, Slot] : Languages) {
    Trigger(Item);
    EXPECT_EQ(Editor().ActiveParser(), Slot) << Item;
  }
  // The six items and the submenu of the library's languages.
  EXPECT_EQ(Form->findChild<QMenu*>("LanguagePopUp")->actions().size(), 7);
}

// A library language is unpacked for the first page that uses it and shown in the sixth slot;
// each page keeps its own across tab switches, and the submenu chooses any of them.
TEST_F(MainFormTest, LibraryLanguagesByFileNameSubmenuAndAcrossTabs) {
  // Two of the names need more than a plain extension match: .cc has to count as C / C++, and d
  // has no extension, so its "#!" line has to name the shell.
  Form->OpenFiles({WriteFile("a.py", "def f(): pass\n"), WriteFile("b.md", "# Title\n"),
                   WriteFile("c.cc", "int x;\n"), WriteFile("d", "#!/usr/bin/env bash\necho\n")});
  const char* Languages[] = {"Python", "Markdown", "C / C++", "Shell"};
  // The order goes back to tabs 1 and 0 after the others have been shown. A page that did not
  // remember its language would then show the one used last, such as Shell.
  for (int Tab : {0, 1, 2, 3, 1, 0}) {
    Tabs().setCurrentIndex(Tab);
    // The language is compared by the parser's name, since library languages share one slot and
    // its number could not tell Python from Markdown.
    const TCustomOrvikParser* Shown = Editor().Parser(Editor().ActiveParser());
    ASSERT_NE(Shown, nullptr) << Tab;
    EXPECT_EQ(Shown->Settings().Name.Get(), Languages[Tab]) << Tab;
  }
  QMenu* Library = Form->findChild<QMenu*>("LibraryLanguages");
  ASSERT_NE(Library, nullptr);
  Form->findChild<QAction*>("Language_json")->trigger();
  EXPECT_EQ(Editor().Parser(Editor().ActiveParser())->Settings().Name.Get(), "JSON");
  // Leaving the tab and coming back shows that JSON was stored with the page and not just set in
  // the editor.
  Tabs().setCurrentIndex(1);
  Tabs().setCurrentIndex(0);
  EXPECT_EQ(Editor().Parser(Editor().ActiveParser())->Settings().Name.Get(), "JSON");
}

TEST_F(MainFormTest, FilesOnTheCommandLineByExtensionAndTheirErrors) {
  // The missing file and the folder stand between readable files, so the test also shows that a
  // failure does not stop the files after it from being opened.
  const QStringList Files = {WriteFile("a.pas", "begin end.\n"), PathOf("missing.pas"),
                             WriteFile("b.html", "<p>\n"),       Folder.path(),
                             WriteFile("c.eml", "> quoted\n"),   WriteFile("d.txt", "plain\n")};
  Form->OpenFiles(Files);
  ASSERT_EQ(Form->PageCount(), 6) << "the pages of unreadable files stay";
  // A page gets its slot even when its file could not be read: missing.pas has 1 from its name,
  // like a.pas, and the folder falls back to 5.
  const std::int32_t Slots[] = {1, 1, 2, 5, 4, 5};
  // The slots are read from the page records, so no tab has to be shown for the check.
  for (int I = 0; I < 6; ++I) EXPECT_EQ(Form->Page(I).FParserIndex, Slots[I]) << I;
  EXPECT_EQ(Tabs().tabText(1), "missing.pas");
  ASSERT_EQ(Dialogs->Errors.size(), 1) << "one message for all of them";
  const QString Error = Dialogs->Errors.front();
  EXPECT_TRUE(Error.contains("File '" + PathOf("missing.pas") + "' cannot be opened for reading"));
  EXPECT_TRUE(
      Error.contains("File '" + Folder.path() + "' cannot be opened for reading\nIt is a folder."));
  EXPECT_EQ(Form->ShownPage(), 5);
  // Text() returns CR LF line ends although the file was written with LF. Positions in the editor
  // still count a line break as one character, which matters for the selections in the tests
  // below.
  EXPECT_EQ(Editor().Text(), "plain\r\n");
}

TEST_F(MainFormTest, EachTabKeepsItsTextSelectionUndoHighlighterAndView) {
  std::string Long;
  for (int I = 0; I < 200; ++I) Long += "line\n";
  Form->OpenFiles({WriteFile("long.txt", Long)});
  Editor().ScrollTo(0, 120);
  Form->OpenFiles({WriteFile("one.pas", "begin\nend.\n"), WriteFile("two.txt", "two\n")});
  Tabs().setCurrentIndex(0);
  EXPECT_EQ(Editor().TopLine(), 120) << "the view comes back as it was left";
  EXPECT_EQ(Editor().LineCount(), 200);
  // With the long page closed, one.pas moves to index 0 and two.txt to index 1, which the rest of
  // the test relies on.
  Trigger("ClosePage1");
  Tabs().setCurrentIndex(0);
  // "begin" takes 0 to 4 and the line break counts as one, so 6 to 9 is "end".
  Editor().SetSelection(6, 9);
  Editor().SetSelText("END");
  // The selection is moved after the edit, so the 2 and 4 checked later can come only from the
  // page's stored state and not from where the replacement left the caret.
  Editor().SetSelection(2, 4);
  Tabs().setCurrentIndex(1);
  EXPECT_EQ(Editor().Text(), "two\r\n");
  EXPECT_EQ(Editor().ActiveParser(), 5);
  // The first page has an edit to undo at this point, so a history shared between the tabs would
  // make this true.
  EXPECT_FALSE(Editor().CanUndo());
  Type("x");
  Trigger("eMail1");
  Tabs().setCurrentIndex(0);
  EXPECT_EQ(Editor().Text(), "begin\r\nEND.\r\n");
  EXPECT_EQ(Editor().ActiveParser(), 1);
  EXPECT_EQ(Editor().SelAnchor(), 2);
  EXPECT_EQ(Editor().CaretOffset(), 4);
  EXPECT_TRUE(Form->PageModified(0));
  EXPECT_TRUE(Form->PageModified(1));
  Trigger("UndoButton");
  EXPECT_EQ(Editor().Text(), "begin\r\nend.\r\n") << "the undo history came back with the tab";
  // Undoing the only edit brings back the text as loaded, so the page no longer counts as
  // modified.
  EXPECT_FALSE(Form->PageModified(0));
  Tabs().setCurrentIndex(1);
  EXPECT_EQ(Editor().Text(), "xtwo\r\n");
  EXPECT_EQ(Editor().ActiveParser(), 4);
}

TEST_F(MainFormTest, ClosingATabSelectsTheNextOrThePreviousOne) {
  Form->OpenFiles({WriteFile("1.txt", "1"), WriteFile("2.txt", "2"), WriteFile("3.txt", "3")});
  Tabs().setCurrentIndex(1);
  // Closing index 1 of three moves "3" down to index 1, so the index stays the same while the page
  // behind it changes. The next close finds no tab after it and falls back to index 0.
  Trigger("ClosePage1");
  ASSERT_EQ(Form->PageCount(), 2);
  EXPECT_EQ(Tabs().currentIndex(), 1);
  EXPECT_EQ(Editor().Text(), "3") << "the tab that followed the closed one";
  Trigger("ClosePage1");
  EXPECT_EQ(Tabs().currentIndex(), 0);
  EXPECT_EQ(Editor().Text(), "1") << "closing the last tab selects the one before";
  Trigger("ClosePage1");
  EXPECT_EQ(Form->PageCount(), 0);
  EXPECT_FALSE(Tabs().isVisible());
  EXPECT_TRUE(Form->findChild<QWidget*>("IntroPanel")->isVisible());
  EXPECT_FALSE(Command("SaveButton")->isVisible());
}

TEST_F(MainFormTest, TheModifiedQuestionWithEachAnswer) {
  struct TCase {
    QMessageBox::StandardButton Answer;
    bool Closed;
    const char* Saved;
  };
  // Saved is what the file must hold afterwards. The x is typed at the start, so only Yes turns
  // "old" into "xold", and the line end stays LF as in the file.
  const TCase Cases[] = {{QMessageBox::Yes, true, "xold\n"},
                         {QMessageBox::No, true, "old\n"},
                         {QMessageBox::Cancel, false, "old\n"}};
  for (const TCase& C : Cases) {
    // The file is written anew in each round, or the "xold" saved by the Yes case would be the
    // starting text of the No case.
    const QString File = WriteFile("page.txt", "old\n");
    Form->OpenFiles({File});
    Type("x");
    Dialogs->Answers.push_back(C.Answer);
    Trigger("ClosePage1");
    EXPECT_EQ(Dialogs->Questions.back(),
              "File \"" + File + "\" has been modified.\nDo you wish to save ?");
    EXPECT_EQ(Form->PageCount(), C.Closed ? 0 : 1) << C.Answer;
    EXPECT_EQ(ReadFile(File), C.Saved) << C.Answer;
    // After Cancel the page is still open and modified. It is closed with No so that a case added
    // after this one would start without pages.
    if (!C.Closed) {
      Dialogs->Answers.push_back(QMessageBox::No);
      Trigger("ClosePage1");
    }
  }
}

TEST_F(MainFormTest, AnUntitledPageWhoseSaveIsCancelledStays) {
  Trigger("NewButton");
  Type("keep me");
  Dialogs->Answers.push_back(QMessageBox::Yes);
  // An empty entry is a save dialog that was cancelled. The question is answered Yes first, so the
  // close gets as far as asking for a name and has to stop there.
  Dialogs->Saved.push_back(std::nullopt);
  Trigger("ClosePage1");
  EXPECT_EQ(Form->PageCount(), 1) << "nothing was saved, so nothing may be lost";
  EXPECT_EQ(Editor().Text(), "keep me");
}

TEST_F(MainFormTest, ClosingTheWindowAsksForEveryModifiedPage) {
  Form->OpenFiles({WriteFile("a.txt", "a"), WriteFile("b.txt", "b"), WriteFile("c.txt", "c")});
  // Page 1 is left unmodified, so closing the window must pass over it without a question. That is
  // why two questions are expected for three pages.
  for (int Page : {0, 2}) {
    Tabs().setCurrentIndex(Page);
    Type("!");
  }
  // No lets a.txt go and Cancel stops at c.txt. The pages dealt with before the Cancel stay
  // closed, which leaves one page.
  Dialogs->Answers = {QMessageBox::No, QMessageBox::Cancel};
  EXPECT_FALSE(Form->close()) << "Cancel keeps the window open";
  EXPECT_EQ(Dialogs->Questions.size(), 2);
  ASSERT_EQ(Form->PageCount(), 1);
  EXPECT_EQ(Editor().Text(), "!c") << "the page asked about is the one shown";
  Dialogs->Answers = {QMessageBox::Yes};
  EXPECT_TRUE(Form->close());
  EXPECT_EQ(ReadFile(PathOf("c.txt")), "!c");
  // The edit of a.txt was discarded with No, so its file keeps the old text even though the window
  // has closed since.
  EXPECT_EQ(ReadFile(PathOf("a.txt")), "a");
}

TEST_F(MainFormTest, SavingAnUntitledPageNamesItsTabAndTheWindow) {
  Trigger("NewButton");
  Type("hello");
  const QString Target = PathOf("saved.txt");
  // The chosen filter is the Pascal one, yet the name must be taken as given: the tab and the file
  // below are still saved.txt.
  Dialogs->Saved.push_back(demo::TChosenFile{Target, 1});
  Trigger("SaveButton");
  EXPECT_EQ(Tabs().tabText(0), "saved.txt");
  EXPECT_EQ(Tabs().tabToolTip(0), Target);
  EXPECT_EQ(Form->windowTitle(), "saved.txt (" + Folder.path() + ") \u2014 Orvik");
  EXPECT_EQ(ReadFile(Target), "hello");
  EXPECT_FALSE(Editor().Modified());
  // Saving offers four filters and opening six, so the same number means different things: 4 is
  // e-mail when opening and All files when saving.
  EXPECT_EQ(Dialogs->Filters.back(), "Pascal files|*.pas;*.dfm;*.inc|HTML files|*.htm;*.html|"
                                     "e-mail files|*.eml;*.txt|All files|*.*");
  Form->OpenFiles({WriteFile("opened.txt", "x")});
  EXPECT_EQ(Tabs().tabText(1), "opened.txt");
}

TEST_F(MainFormTest, KeysStepThroughTheTabs) {
  Form->OpenFiles({WriteFile("1.txt", "1"), WriteFile("2.txt", "2"), WriteFile("3.txt", "3")});
  ASSERT_EQ(Tabs().currentIndex(), 2);
  // The steps run on from the last tab: 2 wraps to 0, then 1, 0, 1 and 0. Shift with Tab reaches
  // Qt as Key_Backtab, so the backward step is written that way.
  const std::pair<QKeyCombination, int> Steps[] = {{Qt::CTRL | Qt::Key_PageDown, 0},
                                                   {Qt::CTRL | Qt::Key_PageDown, 1},
                                                   {Qt::CTRL | Qt::Key_PageUp, 0},
                                                   {Qt::CTRL | Qt::Key_Tab, 1},
                                                   {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 0}};
  for (auto [Keys, Expected] : Steps) {
    // The keys go to the editor, which has the focus in real use, so the test fails if the editor
    // keeps them for itself.
    QTest::keyClick(&Form->Orvik1(), Keys.key(), Keys.keyboardModifiers());
    EXPECT_EQ(Tabs().currentIndex(), Expected) << QKeySequence(Keys).toString().toStdString();
    EXPECT_TRUE(Form->Orvik1().hasFocus());
  }
  EXPECT_EQ(Editor().Text(), "1");
}

TEST_F(MainFormTest, AKeyTypedAtOnceAfterStartArrives) {
  // The focus has to reach the editor in both orders: files opened before the window is shown,
  // when no widget can hold the focus yet, and files opened afterwards.
  for (const bool OpenedBeforeShown : {true, false}) {
    demo::TForm1 Started;
    const QString File = WriteFile("start.txt", "abc");
    if (OpenedBeforeShown) Started.OpenFiles({File});
    Started.show();
    if (!OpenedBeforeShown) Started.OpenFiles({File});
    QApplication::setActiveWindow(&Started);
    ASSERT_EQ(QApplication::focusWidget(), &Started.Orvik1()) << OpenedBeforeShown;
    // The keys are sent to whatever widget has the focus and not straight to the editor, as a real
    // keyboard would do.
    QTest::keyClicks(QApplication::focusWidget(), "xy");
    EXPECT_EQ(Started.Editor().Text(), "xyabc") << OpenedBeforeShown;
    Started.Editor().SetModified(false);
  }
}

} // namespace
