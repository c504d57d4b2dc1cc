// TForm1: the demonstration application's main window: one editor whose state is swapped per
// tab, with its menus, toolbar, status panels and file commands.
#pragma once

#include "demo/editing_file.h"
#include "demo/form_dialogs.h"
#include "demo/library_languages.h"
#include "demo/recovery_files.h"
#include "demo/window_shortcuts.h"
#include "highlighter/orvik_parser.h"
#include "highlighter/properties_dialog.h"
#include "qt/orvik_widget.h"
#include "runtime/form_description.h"

#include <QFileSystemWatcher>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

class QLabel;
class QPrinter;
class QTabBar;
class QToolButton;

namespace orvik::demo {

class TSpellingDialog;
class TSpellingService;

class TForm1 : public QMainWindow {
  Q_OBJECT
public:
  // The window as its form description lays it out; Dialogs answers its questions (the Qt
  // dialogs when null).
  explicit TForm1(std::unique_ptr<TFormDialogs> Dialogs = nullptr, QWidget* Parent = nullptr);
  ~TForm1() override;

  // A new tab for FileName ("<Untitled>" for a new file) highlighted by slot ParserIndex;
  // a file that cannot be read leaves its page empty and raises its error.
  void AddPage(const QString& FileName, std::int32_t ParserIndex);
  // Opens each file in a tab, highlighted by its extension; the errors of the files that
  // cannot be read are shown together, and their pages stay.
  void OpenFiles(const QStringList& Files);
  // Kind 0: white bold text on red; kind 1: black bold text on yellow; cleared after 3 s.
  void Flash(const QString& Text, int Kind);
  // Closes every page, asking about each modified one; false when the user kept one.
  bool CloseAllPages();
  // Offers the pages a stopped program left in recovery files (main_form_recovery.cpp).
  void OfferRecovery();
  // Recovery files on (the start, unless the user turned them off) or off, which removes the
  // pages' copies.
  void SetRecoveryEnabled(bool Enabled);
  // Writes the shown page's recovery files if its text changed since; Wait waits until every
  // recovery file asked for is on disk.
  void FlushRecovery(bool Wait = true);
  // Opens the files of the last session with their carets, unless the user turned that off.
  void RestoreSession();

  TOrvikWidget& Orvik1() { return *FOrvik1; }
  TOrvik& Editor() { return FOrvik1->Editor(); }
  QTabBar& TabControl1() { return *FTabControl1; }
  int PageCount() const { return static_cast<int>(FPages.size()); }
  // The page shown in the editor, -1 for none.
  int ShownPage() const { return FShownPage; }
  const TEditingFile& Page(int Index) const { return *FPages.at(static_cast<std::size_t>(Index)); }
  bool PageModified(int Index);
  TOrvikParser* Highlighter(std::string_view Name) const;
  // Spell checking (main_form_spelling.cpp): the editor's context menu, with the spelling items
  // for the word at At first, the last one shown, the Spelling dialog once opened, and the
  // shown page's dictionary.
  void ShowContextMenu(const QPoint& At);
  QMenu* LastContextMenu() const { return FLastContextMenu; }
  TSpellingDialog* SpellingDialog() const;
  void SetPageDictionary(const std::string& Language);
  // The program Insert character runs (the user's setting "Character map" of the window, or
  // the platform's own), and the last error its last run left.
  const QString& CharacterMap() const { return FCharacterMap; }
  void SetCharacterMap(const QString& CommandLine) { FCharacterMap = CommandLine; }
  int LastRunError() const { return FLastRunError; }

protected:
  void closeEvent(QCloseEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  // A new desktop palette gives the editor's system colours its values; coming back to the
  // front checks the files on disk again.
  void changeEvent(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  // Files dropped anywhere on the window outside the editor reach it as dropped outside its
  // client area (main_form_drops.cpp).
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;

private:
  // The form (main_form.cpp).
  void LoadForm();
  bool ReadFormProperty(const TFormProperty& Property);
  void CreateActions();
  void CreateMenus();
  void CreateToolbar();
  void CreatePanels();
  // An action of the window; it gets those of Keys that the key map leaves to it.
  QAction* NewAction(const char* Name, const QString& Caption, QList<QKeySequence> Keys = {},
                     int SameCommand = -1);
  // The window's shortcuts fitted to the key map the editor uses now.
  void FitShortcutsToKeyMap();
  void FocusEditor();
  // Runs Handler; whatever it throws is shown in the error box and the window goes on.
  template <typename THandler> void Guard(THandler&& Handler) noexcept {
    try {
      Handler();
    } catch (...) {
      ShowFailure();
    }
  }
  // Shows the failure being handled; only within a catch.
  void ShowFailure() noexcept;

  // Pages (main_form_pages.cpp).
  void SavePage(TEditingFile& Page);
  void RestorePage(TEditingFile& Page);
  void ShowPages(bool Shown);
  void AcceptDroppedFiles();
  void TabControl1Change(int Index);
  // Makes page Index the one the editor shows, its tab the selected one.
  void ShowPage(int Index);
  // Selects a tab without swapping pages.
  void SelectTab(int Index);
  void ClosePage1Click();
  // Asks about a modified page and saves it on Yes; false when it must stay.
  bool MayClose(int Index);
  void RemovePage(int Index);
  void StepTab(int Step);
  void Orvik1FilesDropped(TStrings& FileList);

  // Memory between runs (main_form_session.cpp).
  void RestoreGeometry();
  void ReopenFiles1Click();
  void RecoveryFiles1Click();
  void NoteRecentFile(const QString& FileName);
  void FillRecentMenu(const QStringList& Recent);
  QStringList SessionLines() const;
  void KeepSession(const QStringList& Lines, const QByteArray& Geometry);

  // Files (main_form_files.cpp).
  void NewButtonClick();
  void OpenButtonClick();
  void SaveButtonClick();
  void SaveAsClick();
  // Saves the shown page, asking for a name when it has none or AskName is set; false when
  // nothing was written.
  bool SaveShownPage(bool AskName);
  bool WritePage(TEditingFile& Page, const QString& FileName);
  // Save As HTML and Save As RTF: the shown page exported to a file the user names; the page
  // stays as it was, modified or not.
  void ExportShownPage(TSaveFormat Export);
  // Print: the print dialog, then the shown page on the printer chosen; the toolbar's Print
  // prints at once on the printer chosen last; Print Setup sets up its pages.
  void Print1Click();
  void PrintButtonClick();
  void PrintSetup1Click();
  void PrintShownPage();
  // Reads Page's file into the editor; KeepUndo makes it one step of the page's history.
  void LoadPageFile(TEditingFile& Page, bool KeepUndo = false);

  // Files changed on disk by others (main_form_disk.cpp).
  void CreateDiskBar(QWidget* Parent);
  // Watches Page's file from the state it has now on disk, as the page read or wrote it.
  void NoteOnDisk(TEditingFile& Page);
  void StopWatching(const QString& FileName);
  // Compares each page's file with its stamp, marking the pages whose file changed.
  void CheckDisk();
  void ShowDiskState();
  void ReloadShownPage();
  void KeepShownPage();
  // Asks before a save over a file that changed since the page read or wrote it.
  bool MayOverwrite(const TEditingFile& Page, const QString& FileName);
  void UpdateTabText(int Index);

  // Recovery files (main_form_recovery.cpp).
  void SetUpRecovery();
  void NoteTextEdited();
  // Writes the shown page's recovery files when its text changed since they were written.
  void WriteRecovery();
  void DropRecovery(TEditingFile& Page);
  void OpenRecovered(const TRecoveredFile& File);

  // Status (main_form_status.cpp).
  void Orvik1Change();
  void FInfoTimerTimer();
  // The shown page's load notice stays in the flash panel until a click dismisses it.
  void ShowPageNotice();
  void DismissPageNotice();
  void PaintFlashPanel(const QString& Text, int Kind);
  void ClearFlashPanel();

  // Commands of the Edit and Tools menus and the language menu (main_form_commands.cpp).
  void UndoButtonClick();
  void ReDoButtonClick();
  void CutButtonClick();
  void CopyButtonClick();
  void PasteButtonClick();
  void Delete1Click();
  void SelectAll1Click();
  void RegularExpressions1Click();

  // Search (main_form_search.cpp).
  void Find1Click();
  void Replace1Click();
  void FindNext1Click();
  void ShowAll1Click();
  // srRegExpr while Regular Expressions is checked, else 0.
  std::uint32_t SearchFlags() const;
  // What a search found, or did not, said in the flash panel: the one place the dialogs and
  // Find Next tell it.
  void ShowSearchNotice(TSearchNotice Notice, const std::string& Text);
  void Wordwrap2Click();
  void Readonly2Click();
  void Quoteblock1Click();
  void Insertcharacter1Click();
  void Properties1Click();
  void UndentButtonClick();
  void IndentButtonClick();
  // The shown page takes the language ParserIndex (a form slot or a library language).
  void SetLanguage(std::int32_t ParserIndex);
  // The editor highlights in language ParserIndex.
  void ActivateLanguage(std::int32_t ParserIndex);
  // The Pascal highlighter takes the Delphi IDE's colours of that major version.
  void ImportDelphiColors(char Version);
  void AboutClick();
  void CharactersRefused(const QString& Characters);

  // Spell checking (main_form_spelling.cpp).
  void SetUpSpelling();
  std::string PageDictionary(const TEditingFile& Page) const;
  // The editor checks Page with its dictionary, when checking is on.
  void UseSpelling(TEditingFile& Page);
  void CheckSpelling1Click();
  void SpellButtonClick();
  void AddSpellingItems(QMenu& Menu, TPoint At);
  // Word, in the text's encoding, ignored until the program ends or added to the user's list.
  void IgnoreWord(const std::string& Word);
  void AddWord(const std::string& Word);

  std::unique_ptr<TFormDialogs> FDialogs;
  // The options dialog the highlighters opened before this window took them over.
  TPropertiesDialog FOtherPropertiesDialog;
  std::vector<std::unique_ptr<TOrvikParser>> FParsers;
  TLibraryHighlighters FLibrary;
  TOrvikWidget* FOrvik1 = nullptr;
  QTabBar* FTabControl1 = nullptr;
  QFileSystemWatcher FWatcher;
  QWidget* FDiskBar = nullptr;
  QLabel* FDiskBarText = nullptr;
  QAction* FReloadAction = nullptr;
  QWidget* FIntro = nullptr;
  QWidget* FEditorStatusPanel = nullptr;
  QLabel* FCaretPosPanel = nullptr;
  QLabel* FEditorModifiedPanel = nullptr;
  QLabel* FEditorInfoPanel = nullptr;
  QLabel* FEditorFormatPanel = nullptr;
  QLabel* FFlashPanel = nullptr;
  QTimer FInfoTimer;
  QMenu* FEditMenu = nullptr;
  QMenu* FSearchMenu = nullptr;
  QMenu* FToolsMenu = nullptr;
  QMenu* FLanguagePopUp = nullptr;
  QMenu* FContextPopUp = nullptr;
  QMenu* FRecentMenu = nullptr;
  QAction* FReopenAction = nullptr;
  QAction* FRecoveryAction = nullptr;
  QToolButton* FSyntaxButton = nullptr;
  // Actions shown only while a page is open.
  std::vector<QAction*> FPageActions;
  TWindowShortcuts FShortcuts;

  std::unique_ptr<TSpellingService> FSpelling;
  TSpellingDialog* FSpellingDialog = nullptr;
  QAction* FCheckSpellingAction = nullptr;
  QPointer<QMenu> FLastContextMenu;

  std::unique_ptr<TRecoverySession> FRecovery;
  QTimer FRecoveryTimer;
  bool FRecoveryEnabled = true;
  std::vector<std::unique_ptr<TEditingFile>> FPages;
  int FShownPage = -1;
  bool FSwitchingTabs = false;
  std::string FLastSearch;
  std::uint32_t FLastSearchFlags = 0;
  std::unique_ptr<QPrinter> FPrinter;
  QString FCharacterMap;
  int FLastRunError = 0;
  bool FRunningProgram = false;
};

} // namespace orvik::demo
