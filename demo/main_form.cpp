// TForm1: the window read from its form description, its menus, toolbar and status panels.
#include "demo/main_form.h"

#include "demo/guarded_application.h"
#include "demo/main_form_description.h"
#include "demo/spelling_dialog.h"
#include "demo/spelling_service.h"
#include "demo/toolbar_icons.h"
#include "demo/window_settings.h"
#include "editor/form_properties.h"
#include "qt/key_mapping.h"
#include "qt/system_colors.h"
#include "qt/windows1252.h"
#include "resources/stored_languages.h"
#include "runtime/format.h"
#include "runtime/strings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>

namespace orvik::demo {

namespace {

// Builds the main window and connects its parts. CreateActions makes the actions under fixed
// object names; the menus and the toolbar then find them by name and share them, and the toolbar
// also takes over menus made just before it. LoadForm next applies the stored form description to
// the window, its highlighters and the editor, which have to exist by then. While the window runs,
// user actions made by CreateActions go through Guard, and ShowFailure reports an exception in
// flight. On closing, the session is noted before the pages are closed and stored only if they all
// may close.
constexpr int InfoMilliseconds = 3000;
constexpr int StatusHeight = 19;
// Characters typed within this time of each other undo together.
constexpr std::int32_t TypingPause = 1500;

// The settings entry whose text, if there is one, replaces DefaultCharacterMap in the constructor.
const std::string CharacterMapValue = "Character map";

#if defined(Q_OS_WIN)
const QString DefaultCharacterMap = QStringLiteral("charmap.exe");
#else
const QString DefaultCharacterMap = QStringLiteral("gucharmap");
#endif

// Makes one sunken cell of the status row. A Width of 0 sets no fixed width, so the layout
// decides, as it does for the format and flash panels.
QLabel* Panel(QWidget* Parent, const char* Name, int Width) {
  auto* Label = new QLabel(Parent);
  Label->setObjectName(QLatin1String(Name));
  Label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label->setAutoFillBackground(true);
  if (Width > 0) Label->setFixedWidth(Width);
  return Label;
}

// The picture and title behind the editor while no file is open.
QWidget* IntroPanel(QWidget* Parent) {
  auto* Intro = new QWidget(Parent);
  Intro->setObjectName(QStringLiteral("IntroPanel"));
  auto* Layout = new QVBoxLayout(Intro);
  Layout->addStretch();
  auto* Picture = new QLabel(Intro);
  // Pictures come in whole scale factors, so the ratio is rounded: 1.25 + 0.5 is cut to 1, 1.5 +
  // 0.5 gives 2.
  Picture->setPixmap(IntroPicture(static_cast<int>(Parent->devicePixelRatioF() + 0.5)));
  Picture->setAlignment(Qt::AlignCenter);
  Layout->addWidget(Picture);
  auto* TitleRow = new QHBoxLayout;
  TitleRow->addStretch();
  auto* Badge = new QLabel(Intro);
  Badge->setPixmap(IntroBadge(static_cast<int>(Parent->devicePixelRatioF() + 0.5)));
  TitleRow->addWidget(Badge);
  auto* Title = new QLabel(QStringLiteral("Orvik"), Intro);
  QFont TitleFont = Intro->font();
  TitleFont.setPixelSize(27);
  TitleFont.setBold(true);
  Title->setFont(TitleFont);
  TitleRow->addWidget(Title);
  TitleRow->addStretch();
  Layout->addLayout(TitleRow);
  auto* Line = new QLabel(TForm1::tr("A syntax-highlighting text editor with its files in tabs. "
                                     "Open a file or start a new one."),
                          Intro);
  Line->setAlignment(Qt::AlignCenter);
  Layout->addWidget(Line);
  Layout->addStretch();
  return Intro;
}

} // namespace

// Takes over Dialogs; null stands for the Qt dialogs over this window. FDialogs is settled first
// because the callbacks installed further down reach the user through it.
TForm1::TForm1(std::unique_ptr<TFormDialogs> Dialogs, QWidget* Parent)
    : QMainWindow(Parent), FDialogs(std::move(Dialogs)),
      FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      FCharacterMap(DefaultCharacterMap) {
  if (const auto Saved = ReadWindowText(CharacterMapValue)) FCharacterMap = *Saved;
  if (!FDialogs) FDialogs = std::make_unique<TQtFormDialogs>(this);
  UseApplicationPalette();
  // Properties opens the options dialog through this window's dialogs.
  FOtherPropertiesDialog = SetPropertiesDialog(
      [this](TOrvikParser& Highlighter) { return FDialogs->EditProperties(Highlighter); });
  auto* Central = new QWidget(this);
  auto* Layout = new QVBoxLayout(Central);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);
  FTabControl1 = new QTabBar(Central);
  FTabControl1->setObjectName(QStringLiteral("TabControl1"));
  FTabControl1->setDocumentMode(true);
  FTabControl1->setExpanding(false);
  FTabControl1->setUsesScrollButtons(true);
  // A click on a tab leaves the keyboard with the editor.
  FTabControl1->setFocusPolicy(Qt::NoFocus);
  FOrvik1 = new TOrvikWidget(Central);
  FOrvik1->setObjectName(QStringLiteral("Orvik1"));
  FIntro = IntroPanel(Central);
  Layout->addWidget(FTabControl1);
  CreateDiskBar(Central);
  Layout->addWidget(FDiskBar);
  Layout->addWidget(FOrvik1, 1);
  Layout->addWidget(FIntro, 1);
  setCentralWidget(Central);
  setAcceptDrops(true);

  SetUpSpelling();
  CreateActions();
  CreateMenus();
  CreateToolbar();
  CreatePanels();
  LoadForm();
  // Comes after LoadForm, whose Left, Top, Width and Height would otherwise overwrite the restored
  // place.
  RestoreGeometry();

  FInfoTimer.setParent(this);
  FInfoTimer.setObjectName(QStringLiteral("FInfoTimer"));
  FInfoTimer.setInterval(InfoMilliseconds);
  FInfoTimer.setSingleShot(true);
  connect(&FInfoTimer, &QTimer::timeout, this, &TForm1::FInfoTimerTimer);
  SetUpRecovery();
  connect(FTabControl1, &QTabBar::currentChanged, this,
          [this](int Index) { Guard([&] { TabControl1Change(Index); }); });
  connect(FOrvik1, &TOrvikWidget::CharactersRefused, this, &TForm1::CharactersRefused);
  connect(FOrvik1, &TOrvikWidget::CommandFailed, this,
          [this](const QString& Message) { FDialogs->ShowError(Message); });
  // A change of the clipboard refreshes the window in the same way as a change of the text. The
  // clipboard outlives the window, so this is named as the context object, which ends the
  // connection when the window goes.
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          [this] { Guard([this] { Orvik1Change(); }); });
  // Under a plain QApplication the cast gives null and no report is set. The report captures this,
  // so the destructor has to take it back.
  if (auto* App = dynamic_cast<TGuardedApplication*>(QCoreApplication::instance()))
    App->SetFailureReport([this](const QString& Text) {
      FDialogs->ShowError(Text);
      Guard([this] { Orvik1Change(); });
    });
  // eventFilter watches the editor for keys that compete with shortcuts and the flash panel for a
  // click.
  FOrvik1->installEventFilter(this);
  FFlashPanel->installEventFilter(this);
  FOrvik1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FOrvik1, &QWidget::customContextMenuRequested, this, &TForm1::ShowContextMenu);
  Editor().SetTypingPause(TypingPause);
  // The notice carries no text, so the string searched for is fetched from the editor when the
  // notice comes.
  Editor().OnSearchNotice = [this](TSearchNotice Notice) {
    ShowSearchNotice(Notice, Editor().FindString());
  };
  Editor().OnMessageBox = [this](const std::string& Text) {
    FDialogs->Inform(Windows1252ToQString(Text));
  };
  // The window starts empty: only New and Open are there to use.
  ShowPages(false);
}

// Takes back what the constructor installed outside the window. Both the failure report and the
// properties callback capture this and would otherwise call into a destroyed window; the callback
// that was there before this window is put back in its place.
TForm1::~TForm1() {
  if (auto* App = dynamic_cast<TGuardedApplication*>(QCoreApplication::instance()))
    App->SetFailureReport(nullptr);
  SetPropertiesDialog(std::move(FOtherPropertiesDialog));
  // The editor goes before the highlighters it uses and the records whose logs it may hold.
  delete FOrvik1;
}

// Works in a fixed order: the window's own properties, the highlighters, then the editor. The
// editor's properties refer to highlighters by name and Highlighter searches FParsers for them, so
// FParsers has to be filled first. A form property that ReadFormProperty does not accept throws
// EFormError, so a wrong entry in the description shows at start and is not passed over.
void TForm1::LoadForm() {
  const TFormObject& Form = MainFormDescription();
  for (const TFormProperty& Property : Form.Properties)
    if (!ReadFormProperty(Property))
      throw EFormError(Format("%s.%s: the form has no such property", {Form.Name, Property.Name}));
  for (const TFormObject& Child : Form.Children) {
    // Children of other classes are skipped here; the editor is fetched by its name below.
    if (!SameText(Child.ClassName, "TOrvikParser")) continue;
    FParsers.push_back(ReadFormHighlighter(
        Child, [this](const std::string& Text) { FDialogs->Inform(Windows1252ToQString(Text)); }));
  }
  const TFormObject* Editor1 = Form.FindChild("Orvik1");
  if (!Editor1) throw EFormError("The form has no Orvik1");
  Editor().BeginLoading();
  ReadOrvikProperties(
      Editor(), *Editor1,
      [this](std::string_view Name) -> TCustomOrvikParser* { return Highlighter(Name); },
      [this](const TFormProperty& Property) { return ReadFormProperty(Property); });
  // Closes what BeginLoading opened. The highlighters get their own Loaded only after the editor's
  // properties have been read.
  Editor().Loaded();
  for (const auto& Parser : FParsers) Parser->Loaded();
}

// The form's own properties and the editor's layout, menu and event bindings.
bool TForm1::ReadFormProperty(const TFormProperty& Property) {
  // Serves the form and the editor alike. False means that the name is unknown here, or that the
  // value is not the one this window is built for; for the form's own properties LoadForm turns it
  // into an exception.
  const std::string& Name = Property.Name;
  auto Integer = [&] { return static_cast<int>(Property.Integer); };
  // Each of these four changes one coordinate and passes the present value of the other, so they
  // may stand in any order in the description.
  if (SameText(Name, "Left")) {
    move(Integer(), y());
  } else if (SameText(Name, "Top")) {
    move(x(), Integer());
  } else if (SameText(Name, "Width")) {
    resize(Integer(), height());
  } else if (SameText(Name, "Height")) {
    resize(width(), Integer());
  } else if (SameText(Name, "Caption")) {
    setWindowTitle(Windows1252ToQString(Property.Text));
  } else if (SameText(Name, "Align")) {
    // Nothing is set: the layout already gives the editor the space that is left, so the value is
    // only compared with what the window does anyway. PopupMenu is treated alike.
    return Property.Text == "alClient";
  } else if (SameText(Name, "PopupMenu")) {
    return Property.Text == "ContextPopUp";
  } else if (SameText(Name, "OnChange")) {
    // The description binds an event by the name of its method, and C++ cannot find a method by
    // name at run time. The one expected name is compared and the handler is connected by hand.
    if (Property.Text != "Orvik1Change") return false;
    Editor().OnChange = [this](TObject*) { Orvik1Change(); };
  } else if (SameText(Name, "OnFilesDropped")) {
    if (Property.Text != "Orvik1FilesDropped") return false;
    Editor().OnFilesDropped = [this](TObject*, TStrings& Files, const TPoint&) {
      Orvik1FilesDropped(Files);
    };
  } else {
    return false;
  }
  return true;
}

// Null when no highlighter has that name. FParsers keeps the ownership, so callers must not delete
// the result.
TOrvikParser* TForm1::Highlighter(std::string_view Name) const {
  for (const auto& Parser : FParsers)
    if (SameText(Parser->Name(), Name)) return Parser.get();
  return nullptr;
}

// Gives the action an object name, by which CreateMenus and CreateToolbar find it. The keys are
// not set on the action here but handed to FShortcuts, which fits them to the editor's key map
// later; SameCommand is the editor command with the same effect, or -1. Adding the action to the
// window lets its shortcut work even when it stands in no menu, as with NextTab.
QAction* TForm1::NewAction(const char* Name, const QString& Caption, QList<QKeySequence> Keys,
                           int SameCommand) {
  auto* Action = new QAction(Caption, this);
  Action->setObjectName(QLatin1String(Name));
  if (!Keys.isEmpty()) FShortcuts.Add(Action, std::move(Keys), SameCommand);
  addAction(Action);
  return Action;
}

// Works from the key map the editor has at the moment, so a change of the map calls for another
// run.
void TForm1::FitShortcutsToKeyMap() {
  FShortcuts.Apply(Editor().KeyMap());
}

void TForm1::CreateActions() {
  // Handler is a method of the form or of a base class, such as QWidget::close, or a lambda that
  // takes the form; std::invoke calls each of them with this. It is copied into the connection, so
  // the caller's temporary may go.
  const auto Connect = [this](const char* Name, const QString& Caption, auto Handler,
                              QList<QKeySequence> Keys = {}, int SameCommand = -1) {
    QAction* Action = NewAction(Name, Caption, std::move(Keys), SameCommand);
    connect(Action, &QAction::triggered, this,
            [this, Handler] { Guard([&] { std::invoke(Handler, this); }); });
    return Action;
  };
  // A platform may bind several keys to a standard action or none. With none the list is empty and
  // NewAction registers nothing with FShortcuts.
  const auto Standard = [](QKeySequence::StandardKey Key) {
    return QKeySequence::keyBindings(Key);
  };
  const auto Keys = [](QKeyCombination Key) { return QList<QKeySequence>{QKeySequence(Key)}; };
  Connect("NewButton", tr("&New"), &TForm1::NewButtonClick, Standard(QKeySequence::New));
  Connect("OpenButton", tr("&Open..."), &TForm1::OpenButtonClick, Standard(QKeySequence::Open));
  Connect("SaveButton", tr("&Save"), &TForm1::SaveButtonClick, Standard(QKeySequence::Save));
  Connect("SaveAs1", tr("Save &As..."), &TForm1::SaveAsClick, Standard(QKeySequence::SaveAs));
  Connect("SaveAsHTML1", tr("Save As &HTML"), [](TForm1* Form) { Form->ExportShownPage(sfHTML); });
  Connect("SaveAsRTF1", tr("Save As &RTF"), [](TForm1* Form) { Form->ExportShownPage(sfRTF); });
  Connect("Print1", tr("&Print"), &TForm1::Print1Click, Standard(QKeySequence::Print));
  Connect("PrintSetup1", tr("Print Set&up"), &TForm1::PrintSetup1Click);
  Connect("ClosePage1", tr("&Close"), &TForm1::ClosePage1Click,
          Standard(QKeySequence::Close) << QKeySequence(Qt::CTRL | Qt::Key_F4));
  Connect("Exit1", tr("&Quit"), &QWidget::close, Standard(QKeySequence::Quit));
  Connect("PrintButton", tr("Print"), &TForm1::PrintButtonClick);
  Connect("UndoButton", tr("&Undo"), &TForm1::UndoButtonClick, Keys(Qt::CTRL | Qt::Key_Z), caUNDO);
  Connect("ReDoButton", tr("&Redo"), &TForm1::ReDoButtonClick,
          Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), caREDO);
  Connect("CutButton", tr("Cu&t"), &TForm1::CutButtonClick, Keys(Qt::CTRL | Qt::Key_X), caCUT);
  Connect("CopyButton", tr("&Copy"), &TForm1::CopyButtonClick, Keys(Qt::CTRL | Qt::Key_C), caCOPY);
  Connect("PasteButton", tr("&Paste"), &TForm1::PasteButtonClick, Keys(Qt::CTRL | Qt::Key_V),
          caPASTE);
  Connect("Delete1", tr("&Delete"), &TForm1::Delete1Click, Keys(Qt::CTRL | Qt::Key_Delete));
  Connect("SelectAll1", tr("Select &All"), &TForm1::SelectAll1Click, Keys(Qt::CTRL | Qt::Key_A));
  Connect("Find1", tr("&Find"), &TForm1::Find1Click, Keys(Qt::CTRL | Qt::Key_F));
  Connect("Replace1", tr("&Replace"), &TForm1::Replace1Click, Keys(Qt::CTRL | Qt::Key_R));
  Connect("FindNext1", tr("Find &Next"), &TForm1::FindNext1Click, Keys(Qt::Key_F3));
  Connect("ShowAll1", tr("&Show All"), &TForm1::ShowAll1Click);
  Connect("RegularExpressions1", tr("Regular Expressions"), &TForm1::RegularExpressions1Click)
      ->setCheckable(true);
  Connect("Wordwrap2", tr("Word wrap"), &TForm1::Wordwrap2Click)->setCheckable(true);
  Connect("Readonly2", tr("Read only"), &TForm1::Readonly2Click)->setCheckable(true);
  // Ctrl+Q is the key map's: it starts the go-to-bookmark chords.
  Connect("Quoteblock1", tr("Quote block"), &TForm1::Quoteblock1Click,
          Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Q));
  Connect("Insertcharacter1", tr("Insert character"), &TForm1::Insertcharacter1Click);
  FReopenAction = Connect("ReopenFiles1", tr("Reopen files at start"), &TForm1::ReopenFiles1Click);
  FReopenAction->setCheckable(true);
  // setChecked does not emit triggered, so giving the starting state does not run
  // ReopenFiles1Click. The same holds for the other check marks set here.
  FReopenAction->setChecked(true);
  FRecoveryAction = Connect("RecoveryFiles1", tr("Keep recovery files of unsaved pages"),
                            &TForm1::RecoveryFiles1Click);
  FRecoveryAction->setCheckable(true);
  FRecoveryAction->setChecked(true);
  Connect("About1", tr("&About..."), &TForm1::AboutClick);
  Connect("AsDelphi21", tr("As Delphi 2"), [](TForm1* Form) { Form->ImportDelphiColors('2'); });
  Connect("AsDelphi31", tr("As Delphi 3"), [](TForm1* Form) { Form->ImportDelphiColors('3'); });
  Connect("Properties1", tr("Properties"), &TForm1::Properties1Click);
  Connect("UndentButton", tr("Undent"), &TForm1::UndentButtonClick);
  Connect("IndentButton", tr("Indent"), &TForm1::IndentButtonClick);
  // After Replace, so that Replace keeps Ctrl+R where reloading is Ctrl+R too. Reloading keeps
  // the page's undo history, which brings the text back.
  Connect("ReloadFile1", tr("Re&load"), &TForm1::ReloadShownPage, Standard(QKeySequence::Refresh));
  const std::pair<const char*, const char*> Languages[] = {
      {"Hi1", "Pascal"},    {"HTML1", "HTML"},
      {"CC1", "C / C++"},   {"JavaScript1", "JavaScript"},
      {"eMail1", "e-Mail"}, {"Plaintext1", "Plain text"}};
  // Matches Languages entry by entry. C / C++ is slot 3, e-Mail 4 and Plain text 5; JavaScript,
  // between them, has no slot of the form and takes its number from the library, 7 or higher, or 0
  // if the library lacks it.
  const std::int32_t Slots[] = {1, 2, 3, LibraryLanguageNumber("javascript"), 4, 5};
  for (std::size_t I = 0; I < std::size(Languages); ++I) {
    Connect(Languages[I].first, tr(Languages[I].second),
            [Slot = Slots[I]](TForm1* Form) { Form->SetLanguage(Slot); });
  }
  QAction* Next =
      NewAction("NextTab", tr("Next tab"),
                {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::Key_Tab)});
  connect(Next, &QAction::triggered, this, [this] { Guard([this] { StepTab(1); }); });
  // Qt usually reports Shift+Tab as Backtab, so the chord is listed in both forms.
  QAction* Previous = NewAction("PreviousTab", tr("Previous tab"),
                                {QKeySequence(Qt::CTRL | Qt::Key_PageUp),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
  connect(Previous, &QAction::triggered, this, [this] { Guard([this] { StepTab(-1); }); });

  // The toolbar's caption is the short one.
  Connect("SpellButton", tr("&Spelling..."), &TForm1::SpellButtonClick, Keys(Qt::Key_F7))
      ->setIconText(tr("Spell"));
  FCheckSpellingAction =
      Connect("CheckSpelling1", tr("Check spelling"), &TForm1::CheckSpelling1Click);
  FCheckSpellingAction->setCheckable(true);
  FCheckSpellingAction->setChecked(true);
  // Stands last so that the keys of all the actions above are covered.
  FitShortcutsToKeyMap();
}

// Needs the actions of CreateActions: findChild gives null for a name that does not exist yet. An
// action is not copied into a menu, so one that stands in several places has the same check mark
// and enabled state in each.
void TForm1::CreateMenus() {
  const auto A = [this](const char* Name) { return findChild<QAction*>(QLatin1String(Name)); };
  // A null among the names stands for a separator.
  const auto Fill = [&](QMenu* Menu, std::initializer_list<const char*> Names) {
    for (const char* Name : Names)
      if (Name)
        Menu->addAction(A(Name));
      else
        Menu->addSeparator();
  };
  QMenu* File = menuBar()->addMenu(tr("&File"));
  Fill(File, {"NewButton", "OpenButton"});
  FRecentMenu = File->addMenu(tr("Open &Recent"));
  FRecentMenu->setObjectName(QStringLiteral("RecentMenu"));
  Fill(File, {"ReloadFile1", nullptr, "SaveButton", "SaveAs1", nullptr, "SaveAsHTML1", "SaveAsRTF1",
              nullptr, "Print1", "PrintSetup1", nullptr, "ClosePage1", "Exit1"});
  // Kept in a member, like the search and tools menus, because CreateToolbar adds the three to
  // FPageActions.
  FEditMenu = menuBar()->addMenu(tr("&Edit"));
  Fill(FEditMenu, {"UndoButton", "ReDoButton", nullptr, "CutButton", "CopyButton", "PasteButton",
                   "Delete1", nullptr, "SelectAll1"});
  FSearchMenu = menuBar()->addMenu(tr("&Search"));
  Fill(FSearchMenu,
       {"Find1", "Replace1", "FindNext1", nullptr, "RegularExpressions1", nullptr, "ShowAll1"});
  FToolsMenu = menuBar()->addMenu(tr("&Tools"));
  Fill(FToolsMenu, {"Wordwrap2", "Readonly2", nullptr, "Quoteblock1", "Insertcharacter1", nullptr,
                    "SpellButton", "CheckSpelling1"});
  QMenu* Pascal = FToolsMenu->addMenu(tr("Pascal syntax"));
  Fill(Pascal, {"AsDelphi21", "AsDelphi31"});
  FToolsMenu->addSeparator();
  FToolsMenu->addAction(FReopenAction);
  FToolsMenu->addAction(FRecoveryAction);
  QMenu* Help = menuBar()->addMenu(tr("&Help"));
  Fill(Help, {"About1"});
  // Has no place in the menu bar; CreateToolbar hangs it on the Syntax button, so it has to be
  // made before that runs.
  FLanguagePopUp = new QMenu(this);
  FLanguagePopUp->setObjectName(QStringLiteral("LanguagePopUp"));
  Fill(FLanguagePopUp, {"Hi1", "HTML1", "CC1", "JavaScript1", "eMail1", "Plaintext1"});
  // Every language of the library, in its own submenu: the list is long.
  QMenu* Library = FLanguagePopUp->addMenu(QStringLiteral("More languages"));
  Library->setObjectName(QStringLiteral("LibraryLanguages"));
  for (const TStoredLanguage& Language : StoredLanguages()) {
    // Title and Name are passed with their lengths, as their characters need not end in a zero.
    QAction* Action = Library->addAction(
        QString::fromUtf8(Language.Title.data(), static_cast<qsizetype>(Language.Title.size())));
    // The prefix keeps these object names apart from those of CreateActions, which findChild
    // searches too.
    Action->setObjectName(
        QStringLiteral("Language_") +
        QString::fromUtf8(Language.Name.data(), static_cast<qsizetype>(Language.Name.size())));
    // The number is worked out now and copied, so the loop's Language is not needed when the
    // action fires.
    connect(Action, &QAction::triggered, this,
            [this, Number = LibraryLanguageNumber(Language.Name)] { SetLanguage(Number); });
  }
  FContextPopUp = new QMenu(this);
  FContextPopUp->setObjectName(QStringLiteral("ContextPopUp"));
  Fill(FContextPopUp, {"UndoButton", "ReDoButton", nullptr, "CutButton", "CopyButton",
                       "PasteButton", "Delete1", nullptr, "SelectAll1", nullptr, "Wordwrap2",
                       "Readonly2", nullptr, "Properties1", nullptr, "ClosePage1"});
}

// Fills the toolbar and gathers in FPageActions what is of use only with a page open. New and Open
// stay out of that list, since they are the way out of an empty window. Runs after CreateMenus,
// whose menus it uses.
void TForm1::CreateToolbar() {
  auto* Toolbar971 = addToolBar(tr("Main toolbar"));
  Toolbar971->setObjectName(QStringLiteral("Toolbar971"));
  Toolbar971->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  Toolbar971->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  Toolbar971->setIconSize(QSize(20, 20));
  QFont Captions = Toolbar971->font();
  Captions.setBold(true);
  Toolbar971->setFont(Captions);
  // A null name marks a separator; the glyph beside it is not used.
  const std::pair<const char*, TGlyph> Buttons[] = {{"NewButton", TGlyph::New},
                                                    {"OpenButton", TGlyph::Open},
                                                    {"SaveButton", TGlyph::Save},
                                                    {"PrintButton", TGlyph::Print},
                                                    {nullptr, TGlyph::New},
                                                    {"CutButton", TGlyph::Cut},
                                                    {"CopyButton", TGlyph::Copy},
                                                    {"PasteButton", TGlyph::Paste},
                                                    {nullptr, TGlyph::New},
                                                    {"UndoButton", TGlyph::Undo},
                                                    {"ReDoButton", TGlyph::Redo},
                                                    {nullptr, TGlyph::New},
                                                    {"UndentButton", TGlyph::Undent},
                                                    {"IndentButton", TGlyph::Indent},
                                                    {nullptr, TGlyph::New},
                                                    {"SpellButton", TGlyph::Spell},
                                                    {nullptr, TGlyph::New}};
  for (const auto& [Name, Glyph] : Buttons) {
    if (!Name) {
      // Separators are gathered too, so that they can go along with the buttons they divide.
      FPageActions.push_back(Toolbar971->addSeparator());
      continue;
    }
    QAction* Action = findChild<QAction*>(QLatin1String(Name));
    Action->setIcon(ToolbarIcon(Glyph));
    Toolbar971->addAction(Action);
    // The bar creates the button when the action is added, so it can be asked for only now.
    if (auto* Button = qobject_cast<QToolButton*>(Toolbar971->widgetForAction(Action)))
      Button->setMinimumWidth(40);
    // Wrapped in string_view to compare the text; two plain character pointers would compare by
    // address.
    if (std::string_view(Name) != "NewButton" && std::string_view(Name) != "OpenButton")
      FPageActions.push_back(Action);
  }
  FSyntaxButton = new QToolButton(Toolbar971);
  FSyntaxButton->setObjectName(QStringLiteral("SyntaxButton"));
  FSyntaxButton->setText(tr("Syntax"));
  FSyntaxButton->setIcon(ToolbarIcon(TGlyph::Syntax));
  FSyntaxButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  FSyntaxButton->setMenu(FLanguagePopUp);
  FSyntaxButton->setPopupMode(QToolButton::MenuButtonPopup);
  FSyntaxButton->setMinimumWidth(51);
  // The main part opens the language menu too.
  connect(FSyntaxButton, &QToolButton::clicked, FSyntaxButton, &QToolButton::showMenu);
  // addWidget wraps the button in an action. Qt shows and hides a toolbar's widget through that
  // action, so the action is what goes into the list, not the button.
  FPageActions.push_back(Toolbar971->addWidget(FSyntaxButton));
  // A menu is represented by its menu action, so the three whole menus join the same list as
  // single buttons.
  for (QMenu* Menu : {FEditMenu, FSearchMenu, FToolsMenu})
    FPageActions.push_back(Menu->menuAction());
}

// Puts the panels into one widget, so that the status bar holds a single item with its own
// spacing. The first three panels have fixed widths, the format panel takes what it needs, and the
// flash panel gets the rest through its stretch factor of 1.
void TForm1::CreatePanels() {
  FEditorStatusPanel = new QWidget(this);
  FEditorStatusPanel->setObjectName(QStringLiteral("EditorStatusPanel"));
  auto* Row = new QHBoxLayout(FEditorStatusPanel);
  Row->setContentsMargins(0, 0, 0, 0);
  Row->setSpacing(2);
  FCaretPosPanel = Panel(FEditorStatusPanel, "CaretPosPanel", 89);
  FEditorModifiedPanel = Panel(FEditorStatusPanel, "EditorModifiedPanel", 96);
  FEditorInfoPanel = Panel(FEditorStatusPanel, "EditorInfoPanel", 91);
  FEditorFormatPanel = Panel(FEditorStatusPanel, "EditorFormatPanel", 0);
  FFlashPanel = Panel(FEditorStatusPanel, "FlashPanel", 0);
  // With digits of equal width the position does not jitter as the caret moves.
  FCaretPosPanel->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  for (QLabel* Label : {FCaretPosPanel, FEditorModifiedPanel, FEditorInfoPanel, FEditorFormatPanel})
    Row->addWidget(Label);
  Row->addWidget(FFlashPanel, 1);
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(FEditorStatusPanel, 1);
  // 19 + 4 = 23 pixels, whatever the panels show, so a message does not change the height left for
  // the editor.
  statusBar()->setFixedHeight(StatusHeight + 4);
}

// To be called from within a catch block, because CurrentFailureText rethrows the exception in
// flight. The dialog and the refresh may throw in turn; since an exception leaving a noexcept
// function ends the program, the last catch takes everything and writes a line to stderr.
void TForm1::ShowFailure() noexcept {
  try {
    FDialogs->ShowError(CurrentFailureText());
    Orvik1Change();
  } catch (...) {
    std::fputs("orvik: a failure could not be shown\n", stderr);
  }
}

// With no page shown FShownPage is negative, and the focus stays where it is.
void TForm1::FocusEditor() {
  if (FShownPage >= 0) FOrvik1->setFocus(Qt::OtherFocusReason);
}

void TForm1::changeEvent(QEvent* Event) {
  QMainWindow::changeEvent(Event);
  if (Event->type() == QEvent::PaletteChange || Event->type() == QEvent::ApplicationPaletteChange) {
    // The new colours are taken over before the repaint is asked for.
    UseApplicationPalette();
    FOrvik1->update();
  }
  // Back from another program, which may have written the files without a watcher telling.
  if (Event->type() == QEvent::ActivationChange && isActiveWindow()) Guard([this] { CheckDisk(); });
}

void TForm1::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  FocusEditor();
}

// A key the editor's key map binds reaches the editor, whatever the window's shortcuts are.
bool TForm1::eventFilter(QObject* Watched, QEvent* Event) {
  // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes the key
  // arrive as an ordinary key press, so a chord starting with Ctrl+Q gets to the editor. A
  // negative command means that the key map does not bind the key, and the window's shortcuts get
  // their turn.
  if (Watched == FOrvik1 && Event->type() == QEvent::ShortcutOverride &&
      KeyMapCommand(Editor().KeyMap(), PressedShortCut(*static_cast<QKeyEvent*>(Event))) >= 0) {
    Event->accept();
    return true;
  }
  // The click dismisses the notice but is not consumed; it goes on to the base class.
  if (Watched == FFlashPanel && Event->type() == QEvent::MouseButtonPress) DismissPageNotice();
  return QMainWindow::eventFilter(Watched, Event);
}

void TForm1::closeEvent(QCloseEvent* Event) {
  // Session and geometry are read while the pages are still open, since CloseAllPages would leave
  // nothing to list. They are stored only once closing is agreed, so a close that is called off
  // leaves the session kept earlier untouched.
  const QStringList Session = SessionLines();
  const QByteArray Geometry = saveGeometry();
  // FRunningProgram is tested first: while it is set, the close is refused without CloseAllPages
  // being called.
  if (FRunningProgram || !CloseAllPages()) {
    Event->ignore();
    return;
  }
  KeepSession(Session, Geometry);
  Event->accept();
}

} // namespace orvik::demo
