// Recovery files: each modified page's text is kept in the state folder in the bytes its save
// would write, goes when the page is saved or closed, and a program killed while editing leaves
// it to the next start, which recovers it byte for byte.
#include "demo/recovery_files.h"
#include "main_form_fixture.h"
#include "testing/memory_settings_store.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <cstdio>

using namespace orvik;
using namespace orvik::testing;

namespace {

// The file the child edits, and its state folder (its own test main gives it another).
const char* const ChildFileVariable = "ORVIK_RECOVERY_CHILD";
const char* const ChildStateVariable = "ORVIK_RECOVERY_CHILD_STATE";

// A kept page has one note and a text file beside it, so the number of notes is the number of
// pages kept. A folder that does not exist yet gives an empty list.
QStringList Notes() {
  return QDir(demo::RecoveryFolder()).entryList({QStringLiteral("*.note")}, QDir::Files);
}

// Each test keeps its recovery files in a state folder of its own.
class MainFormRecoveryTest : public MainFormTest {
protected:
  MainFormRecoveryTest() : Saved(qgetenv("XDG_STATE_HOME")) {
    // The base fixture is complete before this body runs, so PathOf can already be used. The
    // variable has to be set before a test first flushes, as the recovery folder is found through
    // it.
    qputenv("XDG_STATE_HOME", PathOf("state").toLocal8Bit());
  }
  ~MainFormRecoveryTest() override {
    // The window goes before the variable is put back, so whatever it still does with recovery
    // files stays in this test's folder.
    Form.reset();
    qputenv("XDG_STATE_HOME", Saved);
  }
  static std::string TextOf(const QString& Path) { return ReadFile(Path); }
  // Gives the path of the text file that belongs to a note, or an empty string unless exactly one
  // matches. The last five characters, ".note", are cut off, so x.note looks for x-*.
  QString RecoveredText(const QString& Note) {
    const QDir Folder(demo::RecoveryFolder());
    const QString Name = Note.chopped(5);
    const QStringList Texts = Folder.entryList({Name + QStringLiteral("-*")}, QDir::Files);
    return Texts.size() == 1 ? Folder.filePath(Texts.front()) : QString();
  }

  // The value of XDG_STATE_HOME from before the test, put back by the destructor.
  QByteArray Saved;
};

TEST_F(MainFormRecoveryTest, AModifiedPageIsKeptInTheBytesItsSaveWritesUntilSaved) {
  // The bytes c3 a9 are one accented letter in UTF-8. Together with the CR LF they would show a
  // copy written in another encoding or with other line ends.
  const QString File = WriteFile("kept.txt", "caf\xc3\xa9\r\n");
  Form->OpenFiles({File});
  Editor().SetSelection(0, 0);
  Type(QStringLiteral("\u00fc "));
  // Recovery files are normally written after a pause in the typing. The flush does it now, so the
  // folder can be checked without waiting.
  Form->FlushRecovery();
  ASSERT_EQ(Notes().size(), 1);
  const QString Copy = RecoveredText(Notes().front());
  EXPECT_TRUE(Copy.endsWith("-kept.txt")) << Copy.toStdString();
  EXPECT_EQ(TextOf(Copy), "\xc3\xbc caf\xc3\xa9\r\n") << "UTF-8 and CR LF, as the file";
  EXPECT_NE(TextOf(QDir(demo::RecoveryFolder()).filePath(Notes().front())).find(File.toStdString()),
            std::string::npos)
      << "the note names the file";
  Trigger("SaveButton");
  Form->FlushRecovery();
  EXPECT_TRUE(Notes().isEmpty()) << "saved, the copy goes";

  Trigger("NewButton");
  Type("draft");
  Form->FlushRecovery();
  EXPECT_EQ(Notes().size(), 1) << "an untitled page is kept too";
  // Undo takes away the whole typed word, so the page is empty and unmodified again and its copy
  // has to go without any save.
  Trigger("UndoButton");
  Form->FlushRecovery();
  EXPECT_TRUE(Notes().isEmpty()) << "undone to nothing, the page is no longer modified";
  Type("again");
  Form->FlushRecovery();
  Dialogs->Answers = {QMessageBox::No};
  Trigger("ClosePage1");
  Form->FlushRecovery();
  EXPECT_TRUE(Notes().isEmpty()) << "discarded, the copy goes";
}

TEST_F(MainFormRecoveryTest, TurnedOffNoCopyIsKeptAndTheChoiceComesBackAtTheNextStart) {
  TMemorySettingsStore Store;
  // Store is declared first because locals are destroyed in reverse order, so the settings are
  // uninstalled before the store they point to is gone.
  TScopedUserSettings Installed{Store};
  Trigger("NewButton");
  Type("draft");
  Form->FlushRecovery();
  ASSERT_EQ(Notes().size(), 1);
  ASSERT_TRUE(Command("RecoveryFiles1")->isChecked()) << "on at first";
  Trigger("RecoveryFiles1");
  Form->FlushRecovery();
  EXPECT_TRUE(Notes().isEmpty()) << "turned off, the page's copy goes";
  Type(" more");
  Form->FlushRecovery();
  EXPECT_TRUE(Notes().isEmpty()) << "and no new one is written";
  {
    // A second window reads the choice from the store while the first is still open. The block
    // ends it before the first window goes on.
    demo::TForm1 Next(std::make_unique<TScriptedDialogs>());
    EXPECT_FALSE(Next.findChild<QAction*>("RecoveryFiles1")->isChecked());
  }
  Trigger("RecoveryFiles1");
  Form->FlushRecovery();
  ASSERT_EQ(Notes().size(), 1) << "turned on, the shown page is copied at once";
  // The words typed while copies were off are in the new copy too, since it holds the page's whole
  // text.
  EXPECT_EQ(TextOf(RecoveredText(Notes().front())), "draft more");
}

TEST_F(MainFormRecoveryTest, PagesLeftByAStoppedWindowAreOfferedUntilAnswered) {
  Trigger("NewButton");
  Type("left behind");
  Form->FlushRecovery();
  // A window that ends with a modified page, as a program that stops.
  Form.reset();
  ASSERT_EQ(Notes().size(), 1);
  const struct {
    QMessageBox::StandardButton Answer;
    int Pages;
    int NotesLeft;
  } Answers[] = {{QMessageBox::Cancel, 0, 1}, {QMessageBox::No, 0, 0}};
  // The order of the cases matters: Cancel leaves the note for the window of the next round, and
  // No then removes it. The other way round, the second window would have nothing to offer.
  for (const auto& Case : Answers) {
    auto Scripted = std::make_unique<TScriptedDialogs>();
    // The reference is taken before the pointer is moved into the window, which owns the dialogs
    // from then on. It is valid as long as that window lives.
    TScriptedDialogs& Asked = *Scripted;
    Asked.Answers = {Case.Answer};
    demo::TForm1 Window(std::move(Scripted));
    Window.OfferRecovery();
    ASSERT_EQ(Asked.Questions.size(), 1);
    EXPECT_TRUE(Asked.Questions.front().contains("Untitled, last edited"))
        << Asked.Questions.front().toStdString();
    EXPECT_EQ(Window.PageCount(), Case.Pages);
    Window.FlushRecovery();
    EXPECT_EQ(Notes().size(), Case.NotesLeft);
  }
  auto Scripted = std::make_unique<TScriptedDialogs>();
  TScriptedDialogs& Asked = *Scripted;
  demo::TForm1 Window(std::move(Scripted));
  Window.OfferRecovery();
  EXPECT_TRUE(Asked.Questions.isEmpty()) << "nothing is left to offer";
}

TEST_F(MainFormRecoveryTest, AProgramKilledWhileEditingIsRecoveredByteForByte) {
  const std::string Original = "caf\xc3\xa9 line\r\nsecond\r\n";
  const QString File = WriteFile("killed.txt", Original);
  QProcess Child;
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  Environment.insert(QLatin1String(ChildFileVariable), File);
  // The child writes into the same state folder this test reads, so its recovery files can be
  // found after it is gone.
  Environment.insert(QLatin1String(ChildStateVariable), PathOf("state"));
  Child.setProcessEnvironment(Environment);
  // The child is this test program again, with a filter that runs only the test below.
  Child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=RecoveryChild.EditsUntilKilled")});
  // The wait also ends when the child stops by itself, so an early failure shows at once and not
  // after two minutes. peek leaves the output unread for the messages further down.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        Child.waitForReadyRead(100);
        return Child.peek(4096).contains("edited") || Child.state() == QProcess::NotRunning;
      },
      120000));
  ASSERT_EQ(Child.state(), QProcess::Running) << Child.readAll().toStdString();
  // The child gets no chance to clean up, so what is recovered must have been on disk already.
  Child.kill();
  ASSERT_TRUE(Child.waitForFinished());
  ASSERT_EQ(ReadFile(File), Original) << "the child never saved";

  ASSERT_FALSE(Notes().isEmpty()) << Child.readAll().toStdString();
  Dialogs->Answers = {QMessageBox::Yes};
  Form->OfferRecovery();
  ASSERT_EQ(Dialogs->Questions.size(), 1);
  EXPECT_TRUE(Dialogs->Questions.front().contains("killed.txt (" + File + ")"));
  ASSERT_EQ(Form->PageCount(), 1);
  EXPECT_EQ(Tabs().tabText(0), "* killed.txt") << "a recovered page is modified";
  EXPECT_TRUE(Form->PageModified(0));
  Trigger("SaveButton");
  EXPECT_TRUE(Dialogs->Questions.size() == 1) << "the file is as the page read it";
  // The typed text stands before the unchanged original, with its accented letter and CR LF, so
  // recovery and saving altered no other byte.
  EXPECT_EQ(ReadFile(File), "typed \xc3\xbc " + Original);
  Form->FlushRecovery();
  EXPECT_TRUE(Notes().isEmpty()) << "the recovered copies went with the save";
}

// The program the test above kills: a window that opens the file, types, and once its
// recovery file is written waits to be killed.
TEST(RecoveryChild, EditsUntilKilled) {
  const QString File = qEnvironmentVariable(ChildFileVariable);
  // In an ordinary run the variable is not set, and the test has to be skipped because its last
  // loop never ends.
  if (File.isEmpty()) GTEST_SKIP() << "started by the test that kills it";
  // Set before the window is made, so that the window keeps its recovery files where the parent
  // looks for them.
  qputenv("XDG_STATE_HOME", qgetenv(ChildStateVariable));
  demo::TForm1 Window(std::make_unique<TScriptedDialogs>());
  Window.show();
  Window.OpenFiles({File});
  Window.Editor().SetSelection(0, 0);
  TypeInto(Window, QStringLiteral("typed \u00fc "));
  // Recovery files follow a pause in the typing, as here.
  ASSERT_TRUE(QTest::qWaitFor([] { return !Notes().isEmpty(); }, 60000));
  std::puts("edited");
  // Output to a pipe is buffered. Without the flush the parent might not see the word and would
  // wait until its time is up.
  std::fflush(stdout);
  // qWait keeps handling events, so the window stays alive like one in use until the process is
  // killed.
  for (;;) QTest::qWait(1000);
}

} // namespace
