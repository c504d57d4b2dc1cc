// The window's spell checking: a dictionary per page, the context menu of a misspelled word,
// the Spelling dialog behind the Spell button, and the words ignored or added.
#include "demo/main_form.h"
#include "demo/spelling_dialog.h"
#include "demo/spelling_service.h"
#include "qt/windows1252.h"

#include <QAction>
#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QStandardPaths>

namespace orvik::demo {

namespace {

// The locale's name as the C library reads it (LC_ALL, LC_MESSAGES, LANG), else Qt's.
std::string LocaleName() {
  // The first variable that is set and not empty wins: with LC_ALL empty and LANG=de_DE the loop
  // passes over LC_ALL, and de_DE is the result unless LC_MESSAGES has a value.
  for (const char* Name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const QByteArray Value = qgetenv(Name); !Value.isEmpty()) return Value.toStdString();
  return QLocale::system().name().toStdString();
}

// A word of the text (Windows-1252) in UTF-8, as the word list and the dictionaries keep it.
std::string WordInUtf8(const std::string& Word) {
  // A word that does not convert comes back as an empty string, whatever the conversion had
  // already put into Converted.
  std::string Converted;
  return ConvertWord(Word, TWordEncoding::Windows1252, TWordEncoding::UTF8, Converted)
             ? Converted
             : std::string();
}

} // namespace

void TForm1::SetUpSpelling() {
  const QString Data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // The other methods here use FSpelling without testing it, so this has to run before a page is
  // checked or a context menu is built.
  FSpelling = std::make_unique<TSpellingService>(
      FindDictionaries(DictionaryFolders()), (Data + "/Orvik/words").toStdString(), LocaleName());
}

std::string TForm1::PageDictionary(const TEditingFile& Page) const {
  // An empty FDictionary means that the page has no choice of its own. The default is looked up at
  // each call and not stored in the page.
  return Page.FDictionary.empty() ? FSpelling->DefaultLanguage() : Page.FDictionary;
}

// The checker goes to Editor(), whichever page is passed, so callers pass the shown page. With the
// action off, Checker stays null, which is how SpellButtonClick recognises an editor without
// checking.
void TForm1::UseSpelling(TEditingFile& Page) {
  TSpellChecker* Checker = nullptr;
  if (FCheckSpellingAction->isChecked()) {
    Checker = FSpelling->CheckerFor(PageDictionary(Page));
    // Said once per page, in the status bar: the page is usable without checking.
    if (!FSpelling->Problem().empty() && !Page.FSpellingProblemShown) {
      Page.FSpellingProblemShown = true;
      // Kind 1 paints the panel as a notice; 0 would paint it as a failure.
      Flash(QString::fromStdString(FSpelling->Problem()), 1);
    }
  }
  Editor().SetSpellChecker(Checker);
}

void TForm1::SetPageDictionary(const std::string& Language) {
  if (FShownPage < 0) return;
  TEditingFile& Page = *FPages[static_cast<std::size_t>(FShownPage)];
  Page.FDictionary = Language;
  // The flag is cleared so that a problem with the newly chosen dictionary is reported too, even
  // if the page has already shown one for its previous dictionary.
  Page.FSpellingProblemShown = false;
  UseSpelling(Page);
}

void TForm1::CheckSpelling1Click() {
  if (FShownPage >= 0) UseSpelling(*FPages[static_cast<std::size_t>(FShownPage)]);
  // The dialog steps through the editor's misspellings, so it is closed when checking goes off.
  // Closing only hides it, and SpellButtonClick can show the same dialog again.
  if (!FCheckSpellingAction->isChecked() && FSpellingDialog) FSpellingDialog->close();
}

void TForm1::IgnoreWord(const std::string& Word) {
  FSpelling->Ignore(WordInUtf8(Word));
  // The text has not changed, only the verdict on a word, so the editor must be told to check
  // again.
  Editor().RecheckSpelling();
}

void TForm1::AddWord(const std::string& Word) {
  try {
    FSpelling->Add(WordInUtf8(Word));
  } catch (const Exception& Error) {
    // A word that could not be added leaves the verdicts as they were, so the error is shown and
    // the recheck is skipped.
    FDialogs->ShowError(QString::fromStdString(Error.what()));
    return;
  }
  Editor().RecheckSpelling();
}

void TForm1::SpellButtonClick() {
  if (FShownPage < 0) return;
  // An editor without a checker gets one more attempt, which takes in the present state of the
  // action. If there is still none, the message depends on the cause: the service's problem when
  // checking is on, a hint at the menu when it is off.
  if (!Editor().SpellChecker()) {
    UseSpelling(*FPages[static_cast<std::size_t>(FShownPage)]);
    if (!Editor().SpellChecker()) {
      FDialogs->Inform(FCheckSpellingAction->isChecked()
                           ? QString::fromStdString(FSpelling->Problem())
                           : tr("Spelling is not checked: Tools > Check spelling is off."));
      return;
    }
  }
  // The dialog is made at the first use and kept, with the window as its parent. Its two callbacks
  // lead back to IgnoreWord and AddWord, so the dialog and the context menu change the word list
  // in the same way.
  if (!FSpellingDialog) {
    FSpellingDialog = new TSpellingDialog(
        Editor(), [this](const std::string& Word) { Guard([&] { IgnoreWord(Word); }); },
        [this](const std::string& Word) { Guard([&] { AddWord(Word); }); }, this);
  }
  FSpellingDialog->show();
  FSpellingDialog->raise();
  // Each click starts a new round from the present selection, even when the dialog was already
  // open.
  FSpellingDialog->Start();
}

TSpellingDialog* TForm1::SpellingDialog() const {
  return FSpellingDialog;
}

void TForm1::AddSpellingItems(QMenu& Menu, TPoint At) {
  TWordSpan Word;
  const std::int32_t Pos = Editor().OffsetFromPoint(At);
  // Word is filled in only when MisspellingAt succeeds, so everything that uses it stays inside
  // this block.
  if (Editor().SpellChecker() && Editor().MisspellingAt(Pos, Word)) {
    const std::vector<std::string> Suggestions = Editor().SpellingSuggestions(Word);
    for (const std::string& Suggestion : Suggestions) {
      QAction* Action = Menu.addAction(Windows1252ToQString(Suggestion));
      Action->setObjectName(QStringLiteral("Suggestion"));
      QFont Bold = Action->font();
      Bold.setBold(true);
      Action->setFont(Bold);
      // The menu is shown with popup, which returns at once, so the action runs after this method
      // has ended. Word and Suggestion are therefore captured by value.
      connect(Action, &QAction::triggered, this,
              [this, Word, Suggestion] { Guard([&] { Editor().ReplaceWord(Word, Suggestion); }); });
    }
    if (Suggestions.empty()) Menu.addAction(tr("(no suggestions)"))->setEnabled(false);
    const std::string Text = Editor().WordText(Word);
    QAction* Ignore = Menu.addAction(tr("Ignore"));
    Ignore->setObjectName(QStringLiteral("IgnoreWord"));
    connect(Ignore, &QAction::triggered, this, [this, Text] { Guard([&] { IgnoreWord(Text); }); });
    QAction* Add = Menu.addAction(tr("Add to dictionary"));
    Add->setObjectName(QStringLiteral("AddWord"));
    connect(Add, &QAction::triggered, this, [this, Text] { Guard([&] { AddWord(Text); }); });
  }
  // The dictionary choice does not depend on a misspelled word or on checking being on; it needs
  // only a shown page and at least one dictionary.
  if (FShownPage < 0 || FSpelling->Dictionaries().empty()) return;
  QMenu* Languages = Menu.addMenu(tr("Dictionary"));
  Languages->setObjectName(QStringLiteral("DictionaryMenu"));
  // An action group is exclusive by default, so one language at a time carries the mark. The
  // submenu owns the group.
  auto* Group = new QActionGroup(Languages);
  const std::string Current = PageDictionary(*FPages[static_cast<std::size_t>(FShownPage)]);
  for (const TDictionaryFiles& Dictionary : FSpelling->Dictionaries()) {
    QAction* Action = Languages->addAction(QString::fromStdString(Dictionary.Language));
    Action->setObjectName(QStringLiteral("Dictionary_") +
                          QString::fromStdString(Dictionary.Language));
    Action->setCheckable(true);
    // Current is the dictionary in effect, so the default is marked for a page that has chosen
    // none. Setting the mark does not emit triggered, so building the menu changes no page.
    Action->setChecked(Dictionary.Language == Current);
    Group->addAction(Action);
    connect(Action, &QAction::triggered, this, [this, Language = Dictionary.Language] {
      Guard([&] { SetPageDictionary(Language); });
    });
  }
  Menu.addSeparator();
}

void TForm1::ShowContextMenu(const QPoint& At) {
  // A menu of its own each time: the spelling items depend on the word under the pointer.
  auto* Menu = new QMenu(this);
  Menu->setObjectName(QStringLiteral("EditorContextMenu"));
  // The menu must outlive this method because popup does not wait; it deletes itself once closed.
  Menu->setAttribute(Qt::WA_DeleteOnClose);
  Guard([&] { AddSpellingItems(*Menu, {At.x(), At.y()}); });
  // These actions are shared, not handed over: the menu does not become their owner, so they
  // survive its deletion and can go into the next one.
  Menu->addActions(FContextPopUp->actions());
  FLastContextMenu = Menu;
  Menu->popup(FOrvik1->mapToGlobal(At));
}

} // namespace orvik::demo
