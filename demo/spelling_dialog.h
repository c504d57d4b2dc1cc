// TSpellingDialog: the non-modal dialog that walks the misspelled words from the caret, each
// selected in the editor, with Replace, Replace all, Ignore, Ignore all and Add.
#pragma once

#include "spelling/word_scanner.h"

#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orvik {
class TOrvik;
}

namespace orvik::demo {

class TSpellingDialog : public QDialog {
  Q_OBJECT
public:
  // What the window does for Ignore all and Add, given the word in the text's encoding.
  using TWordAction = std::function<void(const std::string&)>;
  TSpellingDialog(TOrvik& Editor, TWordAction IgnoreAll, TWordAction Add, QWidget* Parent);

  // Walks from the caret again.
  void Start();
  // The word shown, empty when the walk is done.
  QString Word() const;

private:
  // Shows the first misspelled word from From on, going on from the text's start once.
  void ShowNext(std::int32_t From);
  void ShowDone();
  void Replace();
  void ReplaceAll();
  void Ignore();
  void IgnoreAll();
  void Add();

  TOrvik& FEditor;
  TWordAction FIgnoreAll;
  TWordAction FAdd;
  TWordSpan FWord;
  bool FHasWord = false;
  // Where the walk began, and whether it went on from the start of the text.
  std::int32_t FStart = 0;
  bool FWrapped = false;
  QLabel* FState = nullptr;
  QLineEdit* FMisspelled = nullptr;
  QLineEdit* FChangeTo = nullptr;
  QListWidget* FSuggestions = nullptr;
  QPushButton* FReplace = nullptr;
  QPushButton* FReplaceAll = nullptr;
  QPushButton* FIgnore = nullptr;
  QPushButton* FIgnoreAllButton = nullptr;
  QPushButton* FAddButton = nullptr;
};

} // namespace orvik::demo
