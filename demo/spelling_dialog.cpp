// The Spelling dialog: one misspelled word at a time, from the caret to the end and on from
// the start.
#include "demo/spelling_dialog.h"

#include "editor/orvik.h"
#include "qt/windows1252.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace orvik::demo {

// The editor is held by reference and must outlive the dialog. The dialog changes the text itself
// but leaves ignoring and adding words to the two callbacks.
TSpellingDialog::TSpellingDialog(TOrvik& Editor, TWordAction IgnoreAll, TWordAction Add,
                                 QWidget* Parent)
    : QDialog(Parent), FEditor(Editor), FIgnoreAll(std::move(IgnoreAll)), FAdd(std::move(Add)) {
  setObjectName(QStringLiteral("SpellingDialog"));
  setWindowTitle(tr("Spelling"));
  setModal(false);
  auto* Layout = new QGridLayout(this);
  FState = new QLabel(this);
  FState->setObjectName(QStringLiteral("SpellingState"));
  FMisspelled = new QLineEdit(this);
  FMisspelled->setObjectName(QStringLiteral("MisspelledWord"));
  FMisspelled->setReadOnly(true);
  FChangeTo = new QLineEdit(this);
  FChangeTo->setObjectName(QStringLiteral("ChangeTo"));
  FSuggestions = new QListWidget(this);
  FSuggestions->setObjectName(QStringLiteral("Suggestions"));
  const auto Button = [this](const QString& Caption, const char* Name,
                             void (TSpellingDialog::*Do)()) {
    auto* Result = new QPushButton(Caption, this);
    Result->setObjectName(QLatin1String(Name));
    // Without this, a button with the focus would become the default and take the Enter key from
    // Replace.
    Result->setAutoDefault(false);
    connect(Result, &QPushButton::clicked, this, Do);
    return Result;
  };
  FReplace = Button(tr("&Replace"), "ReplaceWord", &TSpellingDialog::Replace);
  FReplaceAll = Button(tr("Replace &all"), "ReplaceAllWords", &TSpellingDialog::ReplaceAll);
  FIgnore = Button(tr("&Ignore"), "IgnoreWord", &TSpellingDialog::Ignore);
  FIgnoreAllButton = Button(tr("I&gnore all"), "IgnoreAllWords", &TSpellingDialog::IgnoreAll);
  FAddButton = Button(tr("A&dd to dictionary"), "AddWord", &TSpellingDialog::Add);
  FReplace->setDefault(true);
  auto* Close = new QPushButton(tr("Close"), this);
  Close->setObjectName(QStringLiteral("CloseSpelling"));
  connect(Close, &QPushButton::clicked, this, &QDialog::close);
  Layout->addWidget(FState, 0, 0, 1, 2);
  Layout->addWidget(new QLabel(tr("Not in the dictionary:"), this), 1, 0);
  Layout->addWidget(FMisspelled, 2, 0);
  Layout->addWidget(new QLabel(tr("Change to:"), this), 3, 0);
  Layout->addWidget(FChangeTo, 4, 0);
  Layout->addWidget(FSuggestions, 5, 0, 3, 1);
  Layout->addWidget(FReplace, 2, 1);
  Layout->addWidget(FReplaceAll, 3, 1);
  Layout->addWidget(FIgnore, 4, 1);
  Layout->addWidget(FIgnoreAllButton, 5, 1);
  Layout->addWidget(FAddButton, 6, 1);
  Layout->addWidget(Close, 7, 1);
  // The current suggestion is copied into the edit line, so Replace and ReplaceAll read only that
  // line, whether its text was picked or typed.
  connect(FSuggestions, &QListWidget::currentTextChanged, FChangeTo, &QLineEdit::setText);
  connect(FSuggestions, &QListWidget::itemDoubleClicked, this, &TSpellingDialog::Replace);
}

void TSpellingDialog::Start() {
  // FStart is where the round began and, after the wrap, where it ends.
  FStart = FEditor.SelStart();
  FWrapped = false;
  ShowNext(FStart);
}

QString TSpellingDialog::Word() const {
  return FHasWord ? FMisspelled->text() : QString();
}

// Searches to the end of the text, then once from the beginning up to FStart. With FStart at 50
// and misspellings at 10 and 70, it shows 70, wraps and shows 10; the next search finds 70 again,
// which is not below 50, and the round is complete.
void TSpellingDialog::ShowNext(std::int32_t From) {
  TWordSpan Found;
  bool Any = FEditor.NextMisspelling(From, Found);
  if (Any && FWrapped && Found.Start >= FStart) Any = false;
  // A round that began at 0 has covered the whole text already and does not wrap.
  if (!Any && !FWrapped && FStart > 0) {
    FWrapped = true;
    Any = FEditor.NextMisspelling(0, Found) && Found.Start < FStart;
  }
  if (!Any) return ShowDone();
  FWord = Found;
  FHasWord = true;
  FEditor.SetSelection(Found.Start, Found.Start + Found.Length);
  const QString Word = Windows1252ToQString(FEditor.WordText(Found));
  FMisspelled->setText(Word);
  FSuggestions->clear();
  for (const std::string& Suggestion : FEditor.SpellingSuggestions(Found))
    FSuggestions->addItem(Windows1252ToQString(Suggestion));
  // Selecting the first row fills the edit line through the connection made in the constructor.
  // Without suggestions the word itself is put there, ready to be corrected by hand.
  if (FSuggestions->count() > 0)
    FSuggestions->setCurrentRow(0);
  else
    FChangeTo->setText(Word);
  FState->setText(FWrapped ? tr("Continued from the start of the text.") : QString());
  for (QPushButton* Button : {FReplace, FReplaceAll, FIgnore, FIgnoreAllButton, FAddButton})
    Button->setEnabled(true);
}

void TSpellingDialog::ShowDone() {
  // The slots for the word test this flag, so a call that comes after the end of the round does
  // nothing.
  FHasWord = false;
  FMisspelled->clear();
  FChangeTo->clear();
  FSuggestions->clear();
  FState->setText(tr("The spelling check is complete."));
  for (QPushButton* Button : {FReplace, FReplaceAll, FIgnore, FIgnoreAllButton, FAddButton})
    Button->setEnabled(false);
}

void TSpellingDialog::Replace() {
  if (!FHasWord) return;
  // The text is converted first because the editor's offsets count Windows-1252 characters of one
  // byte each; the size in UTF-8 could differ.
  const std::string Text = QStringToWindows1252(FChangeTo->text());
  FEditor.ReplaceWord(FWord, Text);
  const auto Moved = static_cast<std::int32_t>(Text.size()) - FWord.Length;
  // After the wrap the replaced word lies before FStart, so the end of the round moves with the
  // text. Replacing a word of 7 characters by one of 3 moves FStart from 40 to 36.
  if (FStart > FWord.Start) FStart += Moved;
  // The search goes on behind the new text, so the replacement itself is not offered for checking.
  ShowNext(FWord.Start + static_cast<std::int32_t>(Text.size()));
}

void TSpellingDialog::ReplaceAll() {
  if (!FHasWord) return;
  const std::string Word = FEditor.WordText(FWord);
  FEditor.ReplaceMisspelled(Word, QStringToWindows1252(FChangeTo->text()));
  // Shorter replacements can leave the old position beyond the end of the text. If the word stood
  // at 90 and the text now has 80 characters, the search starts at 80.
  ShowNext(std::min(FWord.Start, FEditor.TextLength()));
}

void TSpellingDialog::Ignore() {
  // Nothing is recorded: only this occurrence is passed over, and the same word is shown again
  // where it next appears.
  if (FHasWord) ShowNext(FWord.Start + FWord.Length);
}

void TSpellingDialog::IgnoreAll() {
  if (!FHasWord) return;
  FIgnoreAll(FEditor.WordText(FWord));
  // The search starts at the word itself, not behind it, because the word is now expected to pass.
  ShowNext(FWord.Start);
}

void TSpellingDialog::Add() {
  if (!FHasWord) return;
  FAdd(FEditor.WordText(FWord));
  // If the word could not be added, AddWord has shown the error and returned, and the same word is
  // found here again, so the user can choose something else.
  ShowNext(FWord.Start);
}

} // namespace orvik::demo
