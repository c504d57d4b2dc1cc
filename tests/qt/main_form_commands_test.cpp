// The main window's commands: the status they show, Quote block, Insert character with
// RunAndWait, characters the editor cannot hold, Read only, Properties, dropped files, About,
// and the pictures of the window.
#include "demo/run_and_wait.h"
#include "demo/screenshot.h"
#include "main_form_fixture.h"
#include "testing/memory_settings_store.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>
#include <QUrl>

using namespace orvik;
using namespace orvik::testing;

namespace {

TEST_F(MainFormTest, TheStatusFollowsTheEditor) {
  Form->OpenFiles({WriteFile("status.txt", "one\ntwo\n")});
  // Paste depends on the clipboard, so it is emptied to give the button a known starting state.
  QGuiApplication::clipboard()->clear();
  EXPECT_FALSE(Command("CutButton")->isEnabled());
  EXPECT_FALSE(Command("CopyButton")->isEnabled());
  EXPECT_FALSE(Command("PasteButton")->isEnabled());
  EXPECT_FALSE(Command("UndoButton")->isEnabled());
  Editor().SetSelection(4, 7);
  EXPECT_EQ(PanelText("CaretPosPanel"), "   2:   4");
  for (const char* Enabled : {"CutButton", "CopyButton", "IndentButton", "UndentButton"})
    EXPECT_TRUE(Command(Enabled)->isEnabled()) << Enabled;
  Trigger("CutButton");
  // The file was written with bare line feeds, but the editor's text has CR LF. Cutting "two"
  // leaves the break behind it, hence the empty second line.
  EXPECT_EQ(Editor().Text(), "one\r\n\r\n");
  EXPECT_TRUE(Command("PasteButton")->isEnabled());
  EXPECT_TRUE(Command("UndoButton")->isEnabled());
  EXPECT_EQ(PanelText("EditorModifiedPanel"), "Modified");
  Trigger("UndoButton");
  EXPECT_TRUE(Command("ReDoButton")->isEnabled());
  // Undoing the only change brings back the text as it was loaded, so the page no longer counts as
  // modified.
  EXPECT_EQ(PanelText("EditorModifiedPanel"), "");
  Trigger("Readonly2");
  EXPECT_TRUE(Editor().ReadOnly());
  EXPECT_EQ(PanelText("EditorInfoPanel"), "  Read only");
  // Something has to be selected here, or Cut and Delete would be disabled for want of a selection
  // and not because of the read-only state. Copy changes nothing and stays available.
  Editor().SetSelection(0, 3);
  for (const char* Disabled :
       {"CutButton", "PasteButton", "IndentButton", "Delete1", "Quoteblock1"})
    EXPECT_FALSE(Command(Disabled)->isEnabled()) << Disabled;
  EXPECT_TRUE(Command("CopyButton")->isEnabled());
  // The command is a toggle: read only has to be off again before the panel can show the overwrite
  // mode.
  Trigger("Readonly2");
  Editor().ToggleInsertMode();
  EXPECT_EQ(PanelText("EditorInfoPanel"), "    Overwrite");
}

TEST_F(MainFormTest, FlashShowsAMessageUntilItsTimerEnds) {
  Trigger("NewButton");
  // The second argument chooses the look: 0 gives white text on red, 1 gives a yellow background.
  Form->Flash("careful", 0);
  EXPECT_EQ(PanelText("FlashPanel"), "  careful");
  QTimer* Timer = Form->findChild<QTimer*>();
  auto* Panel = Form->findChild<QLabel*>("FlashPanel");
  EXPECT_EQ(Panel->palette().color(QPalette::Window), QColor(Qt::red));
  EXPECT_EQ(Panel->palette().color(QPalette::WindowText), QColor(Qt::white));
  Form->Flash("note", 1);
  EXPECT_EQ(Panel->palette().color(QPalette::Window), QColor(Qt::yellow));
  ASSERT_NE(Timer, nullptr);
  EXPECT_TRUE(Timer->isActive());
  EXPECT_EQ(Timer->interval(), 3000);
  // Emits the timer's signal by name, which runs what is connected to it without waiting the three
  // seconds.
  QMetaObject::invokeMethod(Timer, "timeout");
  EXPECT_EQ(PanelText("FlashPanel"), "");
}

TEST_F(MainFormTest, QuoteBlockPutsAMarkBeforeEachSelectedLine) {
  struct TCase {
    std::string Text;
    std::int32_t From, To;
    std::string Quoted;
  };
  // A line break counts as one position. In the second case the selection ends at 2, the very
  // start of "b", and that line is left alone. In the third it runs from inside "one" to inside
  // "two", and both lines get the mark at their start. The first shows that an empty line is
  // quoted too.
  const TCase Cases[] = {
      {"a\r\n\r\nc\r\n", 0, 6, ">a\r\n>\r\n>c\r\n"},
      {"a\r\nb\r\nc", 0, 2, ">a\r\nb\r\nc"},
      {"one\r\ntwo", 2, 6, ">one\r\n>two"},
      {"a\r\nb\r\n", 0, 6, ">a\r\n>b\r\n"},
  };
  Trigger("NewButton");
  // The mark is one character wide, so a step of 3 would show if quoting left a step of its own
  // behind.
  Editor().SetIndentStep(3);
  for (const TCase& C : Cases) {
    Editor().SetText(C.Text);
    Editor().SetSelection(C.From, C.To);
    Trigger("Quoteblock1");
    EXPECT_EQ(Editor().Text(), C.Quoted) << C.Text;
    EXPECT_EQ(Editor().IndentStep(), 3) << "the indent step comes back";
  }
}

TEST_F(MainFormTest, WordWrapWrapsTheEditorAndQuotingWrappedLinesQuotesEachLineOnce) {
  const std::string Long = "a line long enough to be wrapped at twenty columns";
  Form->OpenFiles({WriteFile("wrap.txt", Long + "\r\n" + Long + "\r\nend")});
  Editor().SetWrapAtColumn(20);
  QAction* Wrap = Command("Wordwrap2");
  ASSERT_TRUE(Wrap->isEnabled());
  Wrap->trigger();
  EXPECT_TRUE(Editor().WordWrap());
  EXPECT_TRUE(Wrap->isChecked());
  // Each long line has 50 characters and needs at least three rows of 20 columns, so with "end"
  // there are at least seven. LineCount counts wrapped rows while word wrap is on.
  EXPECT_GT(Editor().LineCount(), 6);
  const std::int32_t Wrapped = Editor().LineCount();

  Editor().SetIndentStep(3);
  // Covers both long lines and their breaks, 2 * 50 + 2 = 102 positions, and ends at the start of
  // "end", which therefore gets no mark.
  Editor().SetSelection(0, static_cast<std::int32_t>(2 * Long.size() + 2));
  Trigger("Quoteblock1");
  // One mark for each real line: had the wrapped rows been quoted, marks would stand in the middle
  // of the text.
  EXPECT_EQ(Editor().Text(), ">" + Long + "\r\n>" + Long + "\r\nend");
  EXPECT_TRUE(Editor().WordWrap()) << "word wrap comes back after the quoting";
  EXPECT_EQ(Editor().IndentStep(), 3);
  // The mark makes each line one character longer, which may push text into another row but cannot
  // save one.
  EXPECT_GE(Editor().LineCount(), Wrapped);

  Wrap->trigger();
  EXPECT_FALSE(Editor().WordWrap());
  EXPECT_EQ(Editor().LineCount(), 3);
  // Switched on elsewhere (the options of a highlighter), the mark follows.
  Editor().SetWordWrap(true);
  // The check mark has to come from the editor's state, because the command itself was not
  // triggered this time.
  EXPECT_TRUE(Wrap->isChecked());
}

TEST(RunAndWait, ResultsAndTheLastError) {
  struct TCase {
    const char* CommandLine;
    int Result;
    int LastError;
  };
  // A program that ran and returned a nonzero code fails with LastError set. One that cannot be
  // started, and an empty command line, fail as well but leave LastError at 0.
  const TCase Cases[] = {{"sh -c \"exit 3\"", demo::RunFailed, 8195},
                         {"sh -c \"exit 0\"", demo::RunSucceeded, 0},
                         {"/nonexistent/charmap", demo::RunFailed, 0},
                         {"", demo::RunFailed, 0}};
  for (const TCase& C : Cases) {
    const demo::TRunOutcome Outcome = demo::RunAndWait(QString::fromLatin1(C.CommandLine));
    EXPECT_EQ(Outcome.Result, C.Result) << C.CommandLine;
    EXPECT_EQ(Outcome.LastError, C.LastError) << C.CommandLine;
    // Reason is filled exactly when the run did not succeed.
    EXPECT_EQ(Outcome.Reason.isEmpty(), C.Result == demo::RunSucceeded) << C.CommandLine;
  }
}

TEST_F(MainFormTest, InsertCharacterReportsAMissingCharacterMapAndPastesOnlyANewChoice) {
  Form->OpenFiles({WriteFile("chars.txt", "text")});
  Form->SetCharacterMap(PathOf("no-such-charmap"));
  Trigger("Insertcharacter1");
  ASSERT_EQ(Dialogs->Errors.size(), 1);
  // Only the start is compared, as more text follows the line break.
  EXPECT_TRUE(Dialogs->Errors.front().startsWith("No character map installed -- error code 30\n"));
  QGuiApplication::clipboard()->setText("unchanged");
  // Stands in for a character map closed without copying: it ends successfully and leaves the
  // clipboard as it was.
  Form->SetCharacterMap("sh -c \"exit 0\"");
  Trigger("Insertcharacter1");
  EXPECT_EQ(Editor().Text(), "text") << "the clipboard did not change: nothing is pasted";
  Form->SetCharacterMap("sh -c \"exit 3\"");
  Trigger("Insertcharacter1");
  EXPECT_EQ(Form->LastRunError(), 8195);
  // The successful run in between added no error, so only the missing program and the failed exit
  // are counted.
  EXPECT_EQ(Dialogs->Errors.size(), 2);
  // The window has to take input again even after a run that failed.
  EXPECT_TRUE(Form->isEnabled());
}

TEST_F(MainFormTest, ANewPageTakesAnyCharacterTypedOrPasted) {
  Trigger("NewButton");
  EXPECT_EQ(Editor().CodePage(), TTextEncoding::UTF8);
  Type("a\u4e2d");
  QGuiApplication::clipboard()->setText("b\u0100\U0001F600");
  Trigger("PasteButton");
  // The text is held as UTF-8: three bytes for U+4E2D, two for U+0100, four for U+1F600. The
  // literal is split before the b because that letter is a hexadecimal digit and would be read as
  // part of the escape \xAD.
  EXPECT_EQ(Editor().Text(), "a\xE4\xB8\xAD"
                             "b\xC4\x80\xF0\x9F\x98\x80");
  // Positions count bytes on a UTF-8 page, so 0 to 4 takes "a" and the three bytes of the
  // character after it.
  Editor().SetSelection(0, 4);
  Trigger("CopyButton");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("a\u4e2d"));
}

TEST_F(MainFormTest, CharactersOutsideAWindows1252PageAreRefused) {
  Trigger("NewButton");
  Editor().SetCodePage(TTextEncoding::Windows1252);
  Type("a\u4e2d");
  EXPECT_EQ(Editor().Text(), "a");
  EXPECT_TRUE(PanelText("FlashPanel").contains("\u4e2d"));
  QGuiApplication::clipboard()->setText("b\u0100c");
  Trigger("PasteButton");
  // A paste is taken whole or not at all: "b" and "c" exist in Windows-1252, yet neither gets in
  // beside the character that does not.
  EXPECT_EQ(Editor().Text(), "a") << "the pasted text is refused, not changed into '?'";
  EXPECT_TRUE(PanelText("FlashPanel").contains("\u0100"));
  Editor().SetSelection(0, 1);
  // The "a" is selected and the clipboard still holds the refused text, so the paste has to be
  // turned down before the selection is removed.
  QTest::keyClick(&Form->Orvik1(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Editor().Text(), "a") << "pasting from the keyboard neither deletes the selection";
  QGuiApplication::clipboard()->setText("\u00e9\u20ac");
  Trigger("PasteButton");
  // Both characters exist in Windows-1252, as the single bytes E9 and 80. The "a" is still
  // selected and is replaced.
  EXPECT_EQ(Editor().Text(), "\xE9\x80");
}

TEST_F(MainFormTest, PropertiesWithoutAHighlighterSaysSo) {
  Trigger("NewButton");
  Trigger("Properties1");
  EXPECT_EQ(Dialogs->Informations, QStringList{"No active parser"});
}

TEST_F(MainFormTest, PropertiesChangesReachTheEditorAndComeBackAtTheNextStart) {
  TMemorySettingsStore Store;
  // Declared after Store and so destroyed before it, which keeps the installed settings from
  // outliving the store they use.
  TScopedUserSettings Installed(Store);
  const std::string Key = "Software\\Orvik\\orvik\\Highlighters\\PascalParser";
  Form->OpenFiles({WriteFile("unit.pas", "{ note } begin")});
  // Follows the path the editor takes when drawing: the style value at the first character, which
  // lies inside the comment, goes through the style map to a slot, and the slot holds the colour.
  // This shows what reached the editor, not just what the highlighter was given.
  const auto CommentColour = [this] {
    const std::uint8_t Value = Editor().LineList().StyleAt(*Editor().LineByIndex(0).Node, 0);
    return Editor().StyleSlots()[Editor().StyleMap()[Value]].TextColor;
  };
  int Opened = 0;
  bool Accept = false;
  // Plays the user in the Properties dialog: it turns slot 5, the one for comments, red and then
  // accepts or cancels. Accept is captured by reference, so setting it below changes the answer of
  // the second run.
  Dialogs->Properties = [&](TOrvikParser& Highlighter) {
    ++Opened;
    EXPECT_EQ(Highlighter.Name(), "PascalParser");
    Highlighter.EditableStyleSlots()[5].TextColor = static_cast<std::uint32_t>(clRed);
    return Accept;
  };
  // Taken after the file is opened, so that writes made while opening it are not blamed on the
  // dialog.
  const int WritesBefore = Store.WriteCount();
  Trigger("Properties1");
  EXPECT_EQ(Opened, 1);
  EXPECT_EQ(Store.WriteCount(), WritesBefore) << "a cancelled dialog saves nothing";

  Accept = true;
  Trigger("Properties1");
  EXPECT_EQ(CommentColour(), static_cast<std::uint32_t>(clRed));
  EXPECT_TRUE(Store.ReadString(Key, "Highlighting - Object Pascal").has_value());
  EXPECT_TRUE(Store.ReadBinary(Key, "Key Assignments - Object Pascal").has_value());

  // A second window built on the same store stands for the next start of the program and has to
  // load the saved colours by itself.
  demo::TForm1 Later(std::make_unique<TScriptedDialogs>());
  EXPECT_EQ(Later.Highlighter("PascalParser")->GetStyleSlots()[5].TextColor,
            static_cast<std::uint32_t>(clRed));
  EXPECT_NE(Later.Highlighter("HTMLParser")->GetStyleSlots()[5].TextColor,
            static_cast<std::uint32_t>(clRed))
      << "each highlighter keeps its own key";
}

TEST(MainFormSettings, ADamagedSavedSettingIsIgnoredWithANotice) {
  TMemorySettingsStore Store;
  TScopedUserSettings Installed(Store);
  // Has to be written before the window is built, because the window reads the saved settings as
  // it is constructed.
  Store.WriteString("Software\\Orvik\\orvik\\Highlighters\\PascalParser",
                    "Highlighting - Object Pascal", "Kelvon4:1,2");
  auto Scripted = std::make_unique<TScriptedDialogs>();
  // The window takes ownership of the dialogs below. The reference still points to the same object
  // after the move and is good for as long as the window lives.
  TScriptedDialogs& Dialogs = *Scripted;
  demo::TForm1 Window(std::move(Scripted));
  EXPECT_EQ(Dialogs.Informations,
            QStringList{"The saved settings \"Highlighting - Object Pascal\" could not be read "
                        "at character 11 and were ignored."});
  // Nothing of the damaged value is kept: the highlighter has its default options.
  EXPECT_EQ(Window.Highlighter("PascalParser")->Settings().Options, DefaultLanguageOptions);
}

TEST_F(MainFormTest, DroppedFilesOpenInTabs) {
  Trigger("NewButton");
  ASSERT_TRUE(Editor().HasOption(orvProcessDroppedFiles));
  TStringList Files;
  Files.Add(WriteFile("one.pas", "begin end.").toStdString());
  Files.Add(WriteFile("two.txt", "two").toStdString());
  Files.Add(PathOf("missing.txt").toStdString());
  // Calls the handler directly, as the editor would after a drop, so no drag has to be simulated.
  Editor().OnFilesDropped(&Editor(), Files, TPoint{});
  // The new page is tab 0 and the dropped files follow in order. The missing file keeps a tab too,
  // the last one at index 3, which is also the current one.
  ASSERT_EQ(Form->PageCount(), 4);
  EXPECT_EQ(Tabs().tabText(1), "one.pas");
  EXPECT_EQ(Form->Page(1).FParserIndex, 1) << "the name chooses the highlighter";
  EXPECT_EQ(Tabs().tabText(2), "two.txt");
  EXPECT_EQ(Tabs().currentIndex(), 3);
  EXPECT_TRUE(Dialogs->Informations.isEmpty());
  ASSERT_EQ(Dialogs->Errors.size(), 1) << "the file that cannot be read is told about";
  EXPECT_TRUE(Dialogs->Errors[0].contains("missing.txt"));
  EXPECT_TRUE(Dialogs->Errors[0].contains("No such file")) << "and the system's reason";
  // Editor() follows the current tab, so the tab of two.txt has to be chosen before its text can
  // be read.
  Form->TabControl1().setCurrentIndex(2);
  EXPECT_EQ(Editor().Text(), "two");
}

TEST_F(MainFormTest, FilesDroppedBesideTheEditorReachItAsDroppedOutsideIt) {
  Trigger("NewButton");
  TPoint At;
  // Replaces the window's own handler, so no files are opened and the paths need not exist. The
  // names are joined into a single entry, which would also show a second call.
  Editor().OnFilesDropped = [&](TObject*, TStrings& Files, const TPoint& Point) {
    QStringList Names;
    for (int I = 0; I < Files.Count(); ++I) Names << QString::fromStdString(Files[I]);
    Dialogs->Informations << Names.join(u'\n');
    At = Point;
  };
  QMimeData Mime;
  Mime.setUrls({QUrl::fromLocalFile("/tmp/one.pas"), QUrl::fromLocalFile("/tmp/two.txt")});
  // On the tab bar, which takes no drops itself: the window does.
  QDragEnterEvent Enter({5, 5}, Qt::CopyAction, &Mime, Qt::LeftButton, Qt::NoModifier);
  // A drop is only valid after the drag has been accepted, so the enter event goes first.
  QCoreApplication::sendEvent(&Tabs(), &Enter);
  ASSERT_TRUE(Enter.isAccepted());
  QDropEvent Drop({5, 5}, Qt::CopyAction, &Mime, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&Tabs(), &Drop);
  EXPECT_EQ(Dialogs->Informations, QStringList{"/tmp/one.pas\n/tmp/two.txt"});
  // The drop was at (5, 5) on the tab bar, which means nothing in the editor's coordinates. The
  // handler gets (-1, -1) as the sign of a place outside the editor.
  EXPECT_EQ(At, (TPoint{-1, -1}));
}

TEST_F(MainFormTest, AboutNamesTheProgramItsVersionAndQt) {
  Trigger("About1");
  ASSERT_EQ(Dialogs->Informations.size(), 1);
  const QString About = Dialogs->Informations.front();
  EXPECT_TRUE(About.contains(ORVIK_VERSION));
  EXPECT_TRUE(About.contains(qVersion()));
  EXPECT_TRUE(About.contains("licence"));
}

TEST_F(MainFormTest, SpellCheckingIsOnTheToolbarAndInTheToolsMenu) {
  Trigger("NewButton");
  EXPECT_TRUE(Command("SpellButton")->isVisible());
  EXPECT_TRUE(Command("SpellButton")->isEnabled());
  EXPECT_TRUE(Command("CheckSpelling1")->isChecked());
}

TEST_F(MainFormTest, PascalSyntaxTakesTheColoursOfTheDelphiVersion) {
  TMemorySettingsStore Store;
  TScopedUserSettings Installed(Store);
  // The first field is the text colour and the letters at the end are the font style, so this
  // comment becomes colour 255 in bold italic.
  Store.WriteString("Software\\Borland\\Delphi\\3.0\\Highlight", "Comment", "255,16777215,BI");
  Form->OpenFiles({WriteFile("colours.pas", "{ note } begin")});
  const auto CommentSlot = [this] {
    const std::uint8_t Value = Editor().LineList().StyleAt(*Editor().LineByIndex(0).Node, 0);
    return Editor().StyleSlots()[Editor().StyleMap()[Value]];
  };
  // Makes sure the colour differs before the import, or the check after it would prove nothing.
  ASSERT_NE(CommentSlot().TextColor, 255u);
  Trigger("AsDelphi31");
  EXPECT_TRUE(Dialogs->Errors.isEmpty());
  EXPECT_EQ(CommentSlot().TextColor, 255u) << "the editor shows the imported colours at once";
  EXPECT_EQ(CommentSlot().FontStyle, fsBold | fsItalic);
  // The store has a key for 3.0 only, so asking for the 2.x colours has to end in an error.
  Trigger("AsDelphi21");
  EXPECT_EQ(Dialogs->Errors, QStringList{"Delphi 2.x is not installed"});
}

TEST(Screenshot, TheEmptyWindowAndOneWithThreeTabs) {
  const QImage Empty = demo::RenderScreenshot({});
  const QImage Three =
      demo::RenderScreenshot({QStringLiteral(ORVIK_TEST_DATA "/languages/html_tags.html"),
                              QStringLiteral(ORVIK_TEST_DATA "/languages/email_quotes.txt"),
                              QStringLiteral(ORVIK_TEST_DATA "/languages/pascal_comments.pas")});
  EXPECT_EQ(Empty.size(), QSize(772, 480)) << "the window's size from its form";
  EXPECT_EQ(Three.size(), Empty.size());
  int Blue = 0;
  for (int Y = 0; Y < Three.height(); ++Y)
    for (int X = 0; X < Three.width(); ++X) {
      const QColor P = Three.pixelColor(X, Y);
      // Counts clearly blue pixels instead of one exact colour, because the smoothed edges of
      // letters blend with the background.
      if (P.blue() > 160 && P.red() < 90 && P.green() < 90) ++Blue;
    }
  EXPECT_GT(Blue, 50) << "the Pascal comments are drawn in their colour";
  // A file that cannot be opened ends in an exception, not in a picture without it.
  EXPECT_THROW(demo::RenderScreenshot({QStringLiteral("/nonexistent/file.pas")}), Exception);
}

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
  for (const char* Option : {"--help", "--version"}) {
    QProcess Orvik;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // Without these variables Qt has no display to connect to, so the options have to be answered
    // before anything needs one.
    Environment.remove("QT_QPA_PLATFORM");
    Environment.remove("DISPLAY");
    Environment.remove("WAYLAND_DISPLAY");
    Orvik.setProcessEnvironment(Environment);
    Orvik.start(ORVIK_PATH, {Option});
    ASSERT_TRUE(Orvik.waitForFinished(60000)) << Option;
    EXPECT_EQ(Orvik.exitCode(), 0) << Option << Orvik.readAllStandardError().toStdString();
    const QString Output = QString::fromLocal8Bit(Orvik.readAllStandardOutput());
    if (QLatin1String(Option) == "--help")
      for (const char* Listed : {"--help", "--version", "--screenshot"})
        EXPECT_TRUE(Output.contains(Listed)) << Listed;
    else
      EXPECT_EQ(Output, "orvik " ORVIK_VERSION "\n");
  }
}

} // namespace

namespace {

// What a finished run left behind: its exit code and its two output streams, kept apart so that
// tests can tell normal output from complaints.
struct TRun {
  int ExitCode;
  QString Output, Errors;
};

// Runs the program without any display.
TRun RunHeadless(const QStringList& Arguments) {
  QProcess Orvik;
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  for (const char* Name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    Environment.remove(Name);
  Orvik.setProcessEnvironment(Environment);
  Orvik.start(ORVIK_PATH, Arguments);
  // Not an ASSERT, because those return without a value and cannot be used in a function that
  // returns one. A run that takes longer than a minute is noted as a failure and its result is
  // still handed back.
  EXPECT_TRUE(Orvik.waitForFinished(60000)) << Arguments.join(' ').toStdString();
  return {Orvik.exitCode(), QString::fromLocal8Bit(Orvik.readAllStandardOutput()),
          QString::fromLocal8Bit(Orvik.readAllStandardError())};
}

TEST(CommandLine, WindowSystemOptionsAreQtsAndAWrongOneNeedsNoDisplay) {
  // Qt's own options come with one dash and may take a value, either as the next argument, as with
  // "x.qss", or after an equals sign. They have to be accepted before the program's own options
  // are read. An unknown option ends with code 2 and prints nothing to the normal output.
  const struct {
    QStringList Arguments;
    int ExitCode;
    QString Output, ErrorPart;
  } Runs[] = {
      {{"-reverse", "--version"}, 0, "orvik " ORVIK_VERSION "\n", ""},
      {{"-stylesheet", "x.qss", "--version"}, 0, "orvik " ORVIK_VERSION "\n", ""},
      {{"-style=fusion", "-v"}, 0, "orvik " ORVIK_VERSION "\n", ""},
      {{"--no-such-option"}, 2, "", "Unknown option 'no-such-option'"},
      {{"-x"}, 2, "", "Unknown option 'x'"},
  };
  for (const auto& Run : Runs) {
    const TRun Result = RunHeadless(Run.Arguments);
    const std::string Which = Run.Arguments.join(' ').toStdString();
    EXPECT_EQ(Result.ExitCode, Run.ExitCode) << Which << Result.Errors.toStdString();
    EXPECT_EQ(Result.Output, Run.Output) << Which;
    // An empty ErrorPart is contained in any text, so the successful runs pass here whatever Qt
    // writes to the error stream.
    EXPECT_TRUE(Result.Errors.contains(Run.ErrorPart)) << Which << Result.Errors.toStdString();
  }
}

TEST(CommandLine, PrintingWithoutAPrinterSaysHowToPrintToPdf) {
  // The message only appears on a system without printers, and with one installed the run would
  // really print.
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
  QTemporaryDir Folder;
  QFile File(Folder.filePath("page.txt"));
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write("text\n");
  // Closing writes out the buffered text, which the other process could otherwise miss.
  File.close();
  const TRun Result = RunHeadless({"--print", File.fileName()});
  // A failure while doing the work ends with code 1, unlike the 2 of a wrong command line.
  EXPECT_EQ(Result.ExitCode, 1);
  EXPECT_TRUE(Result.Errors.contains("There is no printer")) << Result.Errors.toStdString();
  EXPECT_TRUE(Result.Errors.contains("--pdf OUT.pdf")) << Result.Errors.toStdString();
}

} // namespace
