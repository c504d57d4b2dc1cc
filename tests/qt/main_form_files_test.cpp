// Saving from the main window: a failed save leaves the file as it was, permissions and
// symbolic links are kept, and each file comes back in its own encoding and line ends; what
// loading had to change is told and asked about.
#include "main_form_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Files written by this process may grow to Limit bytes while it lives; writing past it
// fails with an error instead of a signal.
class TFileSizeLimit {
public:
  // The signal is ignored before the limit drops, because SIGXFSZ ends the process by default.
  // Once it is ignored, a write past the limit returns an error that the save can report.
  explicit TFileSizeLimit(rlim_t Limit) {
    getrlimit(RLIMIT_FSIZE, &FSaved);
    FHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. An ordinary process cannot raise its hard limit again, so
    // lowering that one would make the change permanent.
    rlimit Small{Limit, FSaved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &Small);
  }
  // Undone in reverse order: the limit goes up before the signal's old handler returns, so no
  // write in between can raise the signal.
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &FSaved);
    std::signal(SIGXFSZ, FHandler);
  }

private:
  rlimit FSaved{};
  void (*FHandler)(int) = nullptr;
};

TEST_F(MainFormTest, ASaveThatFailsHalfWayLeavesTheFileAsItWas) {
  const std::string Original = "original text\n";
  const QString File = WriteFile("kept.txt", Original);
  Form->OpenFiles({File});
  // 64 KiB is well past the 4096 bytes allowed below, so the write can begin but not finish.
  Editor().SetSelText(std::string(64 * 1024, 'x'));
  {
    // The block ends right after the save because the limit holds for the whole process, including
    // whatever the test itself writes.
    TFileSizeLimit Limit(4096);
    Trigger("SaveButton");
  }
  EXPECT_EQ(ReadFile(File), Original);
  ASSERT_EQ(Dialogs->Errors.size(), 1);
  EXPECT_TRUE(Dialogs->Errors.front().contains(File)) << Dialogs->Errors.front().toStdString();
  EXPECT_TRUE(Dialogs->Errors.front().contains("File too large"))
      << "the system's reason: " << Dialogs->Errors.front().toStdString();
  EXPECT_TRUE(Editor().Modified()) << "nothing was saved";
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"kept.txt"})
      << "no temporary file is left behind";
}

TEST_F(MainFormTest, SavingKeepsPermissionsAndSymbolicLinks) {
  const QString Target = WriteFile("target.txt", "old\n");
  const QFile::Permissions Mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
  // Owner read and write plus group read is 0640. Under the common umask 022 a new file would get
  // 0644, so a replacement that lost the old mode would show.
  QFile::setPermissions(Target, Mode);
  const QString Link = PathOf("link.txt");
  ASSERT_TRUE(QFile::link(Target, Link));
  Form->OpenFiles({Link});
  Type("new ");
  Trigger("SaveButton");
  EXPECT_TRUE(Dialogs->Errors.isEmpty());
  EXPECT_TRUE(QFileInfo(Link).isSymLink()) << "the link stays a link";
  EXPECT_EQ(ReadFile(Target), "new old\n") << "its target is replaced";
  // On Unix, permissions() also reports what the current user may do, as separate User bits. They
  // are masked out so that only owner, group and others are compared with Mode.
  const QFile::Permissions Bits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                  QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                  QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  EXPECT_EQ(QFile::permissions(Target) & Bits, Mode);
}

// The old copy of a large file is released on a thread of its own after the rename.
TEST_F(MainFormTest, ALargeFileIsReplacedWholeTimeAfterTime) {
  // Lines are added until the text reaches at least 5 MiB.
  std::string Text;
  for (int Line = 0; Text.size() < (std::size_t{5} << 20); ++Line)
    Text += "line " + std::to_string(Line) + " of a large file\n";
  const QString File = WriteFile("large.txt", Text);
  Form->OpenFiles({File});
  std::size_t Caret = 0;
  for (const std::string Typed : {"first ", "second "}) {
    Type(QString::fromStdString(Typed));
    Trigger("SaveButton");
    Text.insert(Caret, Typed);
    Caret += Typed.size();
    EXPECT_TRUE(Dialogs->Errors.isEmpty());
    const std::string Saved = ReadFile(File);
    // Compared whole, not through a diff of five megabytes.
    EXPECT_TRUE(Saved == Text) << "after typing " << Typed << ": " << Saved.size() << " bytes, "
                               << Text.size() << " expected, starting " << Saved.substr(0, 40);
  }
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"large.txt"});
}

TEST_F(MainFormTest, FilesRoundTripInTheirOwnEncodingAndLineEnds) {
  struct TCase {
    const char* Name;
    std::string Bytes;
    const char* Format;
  };
  // The first case has an empty line and no line end after "three", and neither may change. In
  // latin.txt the lone E9 is not valid UTF-8, so the file is taken as Windows-1252. Literals are
  // split before an "e" because a hex escape would take it as one more digit.
  const TCase Cases[] = {
      {"lf.txt", "one\ntwo\n\nthree", "  UTF-8  LF"},
      {"crlf.txt", "one\r\ntwo\r\n", "  UTF-8  CR LF"},
      {"cr.txt", "one\rtwo\r", "  UTF-8  CR"},
      {"utf8.txt",
       "Gr\xC3\xBC\xC3\x9F"
       "e \xE2\x82\xAC\n",
       "  UTF-8  LF"},
      {"bom.txt",
       "\xEF\xBB\xBF"
       "Gr\xC3\xBC\xC3\x9F"
       "e\r\n",
       "  UTF-8 BOM  CR LF"},
      {"latin.txt", "caf\xE9\n", "  Windows-1252  LF"},
  };
  for (const TCase& C : Cases) {
    const QString File = WriteFile(C.Name, C.Bytes);
    Form->OpenFiles({File});
    EXPECT_EQ(PanelText("EditorFormatPanel"), C.Format) << C.Name;
    // The page is changed and put back, so the bytes must survive an edit and its undo as well as
    // the loading.
    Type("z");
    Trigger("UndoButton");
    Trigger("SaveButton");
    EXPECT_EQ(ReadFile(File), C.Bytes) << C.Name;
  }
  EXPECT_TRUE(Dialogs->Errors.isEmpty());
  // Pages open in the order of the cases, so index 3 is utf8.txt.
  Tabs().setCurrentIndex(3);
  EXPECT_EQ(Editor().Text(), "Gr\xFC\xDF"
                             "e \x80\r\n")
      << "UTF-8 is edited as Windows-1252";
  // The letter is the single byte E9 in Windows-1252 but must reach the file as the UTF-8 pair C3
  // A9.
  Type("\u00e9");
  Trigger("SaveButton");
  EXPECT_EQ(ReadFile(PathOf("utf8.txt")), "\xC3\xA9Gr\xC3\xBC\xC3\x9F"
                                          "e \xE2\x82\xAC\n");
}

TEST_F(MainFormTest, ControlCharactersChangedByLoadingAreToldAndAskedAbout) {
  // The length is given because the string would otherwise end at the NUL, after "a".
  const QString File = WriteFile("nul.txt", std::string("a\0b\n", 4));
  Form->OpenFiles({File});
  EXPECT_TRUE(PanelText("FlashPanel").contains("1 control characters"))
      << PanelText("FlashPanel").toStdString();
  EXPECT_EQ(Editor().Text(), "a.b\r\n");
  // The page now holds a dot where the file has a NUL, so saving would alter a byte the user never
  // touched. That is why the save asks.
  Dialogs->Answers.push_back(QMessageBox::No);
  Trigger("SaveButton");
  ASSERT_EQ(Dialogs->Questions.size(), 1);
  EXPECT_TRUE(Dialogs->Questions.front().contains(File));
  EXPECT_EQ(ReadFile(File), std::string("a\0b\n", 4)) << "No leaves the file alone";
  Dialogs->Answers.push_back(QMessageBox::Yes);
  Trigger("SaveButton");
  EXPECT_EQ(ReadFile(File), "a.b\n");
  // With the answers used up, another question would also be reported as unexpected.
  Trigger("SaveButton");
  EXPECT_EQ(Dialogs->Questions.size(), 2) << "only the first save over the file asks";
}

TEST_F(MainFormTest, AFileWithCharactersOutsideWindows1252IsEditedAsUtf8) {
  // Neither the Chinese character nor the combining accent after "e" exists in Windows-1252.
  const QString File = WriteFile("cjk.txt", "\xE4\xB8\xAD and e\xCC\x81\n");
  Form->OpenFiles({File});
  EXPECT_FALSE(Editor().ReadOnly());
  EXPECT_EQ(Editor().CodePage(), TTextEncoding::UTF8);
  Type("\u2192");
  // Offsets count bytes. The arrow takes 0 to 2 and the Chinese character 3 to 5, so 4 falls
  // inside it and the caret goes to 3. The next character typed therefore lands between the two.
  Editor().SetSelection(4, 4);
  EXPECT_EQ(Editor().CaretOffset(), 3) << "a position inside a character is its start";
  Type("\u4e2d");
  Trigger("SaveButton");
  EXPECT_EQ(ReadFile(File), "\xE2\x86\x92\xE4\xB8\xAD\xE4\xB8\xAD and e\xCC\x81\n");
}

TEST_F(MainFormTest, AMostlyUtf8FileKeepsItsStrayBytes) {
  // Eight two-byte Greek letters outweigh one stray E9, so the file is still read as UTF-8. In
  // latin.txt above, where E9 is the only byte beyond ASCII, the same byte leads to Windows-1252.
  const std::string Bytes =
      "\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5\xCE\xB6\xCE\xB7\xCE\xB8 caf\xE9\n";
  const QString File = WriteFile("stray.txt", Bytes);
  Form->OpenFiles({File});
  EXPECT_TRUE(PanelText("FlashPanel").contains("1 bytes of the file are not UTF-8"))
      << PanelText("FlashPanel").toStdString();
  Type("\u03c9");
  Trigger("UndoButton");
  Trigger("SaveButton");
  EXPECT_EQ(ReadFile(File), Bytes);
}

TEST_F(MainFormTest, MixedLineEndsAreToldAndSavedInTheFirstForm) {
  // The first line end is LF, so the CR LF after "b" becomes LF on saving. This is only told: no
  // answer is queued, and a question would fail the test.
  const QString File = WriteFile("mixed.txt", "a\nb\r\nc\n");
  Form->OpenFiles({File});
  EXPECT_TRUE(PanelText("FlashPanel").contains("saved with LF"))
      << PanelText("FlashPanel").toStdString();
  Trigger("SaveButton");
  EXPECT_EQ(ReadFile(File), "a\nb\nc\n");
}

TEST_F(MainFormTest, SaveAsWritesTheNewFileAndRenamesTheTab) {
  const QString File = WriteFile("first.txt", "text\n");
  Form->OpenFiles({File});
  const QString Other = PathOf("second.txt");
  // The queued entry stands for the user's choice. With an empty queue the dialog would count as
  // cancelled.
  Dialogs->Saved.push_back(demo::TChosenFile{Other, 4});
  Trigger("SaveAs1");
  EXPECT_EQ(ReadFile(Other), "text\n");
  EXPECT_EQ(Tabs().tabText(0), "second.txt");
  EXPECT_EQ(Tabs().tabToolTip(0), Other);
  EXPECT_EQ(Form->Page(0).FFileName, Other);
}

TEST_F(MainFormTest, SaveAsHtmlAndRtfExportWithoutTouchingThePage) {
  const QString File = WriteFile("export.pas", "begin end.\n");
  Form->OpenFiles({File});
  // Makes the page differ from its file. The exports must contain this "x", which shows they come
  // from the page, and must leave the page modified and its undo steps in place.
  Type("x");
  const std::pair<const char*, const char*> Exports[] = {{"SaveAsHTML1", "<HTML><HEAD>"},
                                                         {"SaveAsRTF1", "{\\rtf1"}};
  for (auto [Command, Start] : Exports) {
    // The command's name serves as the file name, so the two exports do not overwrite each other.
    const QString Target = PathOf(QString::fromLatin1(Command));
    Dialogs->Saved.push_back(demo::TChosenFile{Target, 1});
    Trigger(Command);
    const std::string Written = ReadFile(Target);
    EXPECT_TRUE(Written.starts_with(Start)) << Written;
    EXPECT_NE(Written.find("xbegin"), std::string::npos) << Written;
    EXPECT_TRUE(Editor().Modified()) << Command << ": the page's own file was not saved";
    EXPECT_TRUE(Editor().CanUndo()) << Command;
  }
  EXPECT_EQ(ReadFile(File), "begin end.\n");
  EXPECT_EQ(Dialogs->Filters.front(), "HTML files|*.htm;*.html|All files|*.*");
}

TEST_F(MainFormTest, PrintChoosesAPrinterAndTheToolbarPrintsAtOnce) {
  Form->OpenFiles({WriteFile("print.pas", "unit Printed;\n")});
  const QString Pdf = PathOf("page.pdf");
  Dialogs->Printers = {Pdf};
  Trigger("Print1");
  EXPECT_GT(QFileInfo(Pdf).size(), 0);
  // Removed so that the next print has to create it again.
  ASSERT_TRUE(QFile::remove(Pdf));
  // The queue of printers is empty now, so a dialog opened here would count as cancelled and no
  // file would appear.
  Trigger("PrintButton");
  EXPECT_GT(QFileInfo(Pdf).size(), 0) << "on the printer chosen last, without a dialog";
  ASSERT_TRUE(QFile::remove(Pdf));
  Dialogs->Printers = {std::nullopt};
  Trigger("Print1");
  EXPECT_FALSE(QFile::exists(Pdf)) << "a cancelled print dialog prints nothing";
  Trigger("PrintSetup1");
  EXPECT_EQ(Dialogs->PageSetUps, 1);
  // The folder "missing" does not exist, so the PDF cannot be created. The single error expected
  // also shows that the earlier prints and the cancelled one reported nothing.
  Dialogs->Printers = {PathOf("missing/page.pdf")};
  Trigger("Print1");
  EXPECT_EQ(Dialogs->Errors.size(), 1) << "a printer that cannot print says so";
}

} // namespace
