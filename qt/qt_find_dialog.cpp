// TQtFindDialog: the dialog's widgets, and its buttons turned into the dialog's events.
#include "qt/qt_find_dialog.h"

#include "qt/windows1252.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace orvik {

// Builds the widgets of a find or replace dialog and carries its state as a set of option flags.
// SetOptions spreads the flags over the check boxes and radio buttons, and Options gathers them
// again together with the button pressed last. A click on Find Next, Replace or Replace All goes
// through Press, which records the button before it fires the event, so a handler can read Options
// and the texts. The replace widgets exist only when Replace is true; their pointers are otherwise
// null, which ReplaceText and the enabling code allow for.
TQtFindDialog::TQtFindDialog(bool Replace, QWidget* Parent) : QDialog(Parent) {
  setWindowTitle(Replace ? "Replace" : "Find");
  setModal(false);
  auto* Fields = new QGridLayout;
  FFindEdit = new QLineEdit;
  auto* FindLabel = new QLabel("Fi&nd what:");
  FindLabel->setBuddy(FFindEdit);
  Fields->addWidget(FindLabel, 0, 0);
  Fields->addWidget(FFindEdit, 0, 1);
  if (Replace) {
    FReplaceEdit = new QLineEdit;
    auto* ReplaceLabel = new QLabel("Re&place with:");
    ReplaceLabel->setBuddy(FReplaceEdit);
    Fields->addWidget(ReplaceLabel, 1, 0);
    Fields->addWidget(FReplaceEdit, 1, 1);
  }
  FWholeWord = new QCheckBox("Match &whole word only");
  FMatchCase = new QCheckBox("Match &case");
  FWrapAround = new QCheckBox("Wrap ar&ound");
  FDirection = new QGroupBox("Direction");
  FUp = new QRadioButton("&Up");
  FDown = new QRadioButton("&Down");
  // The layout makes both radio buttons children of the group box, so checking one unchecks the
  // other and hiding the box hides both.
  auto* Directions = new QHBoxLayout(FDirection);
  Directions->addWidget(FUp);
  Directions->addWidget(FDown);
  auto* Choices = new QHBoxLayout;
  auto* Checks = new QVBoxLayout;
  Checks->addWidget(FWholeWord);
  Checks->addWidget(FMatchCase);
  Checks->addWidget(FWrapAround);
  Choices->addLayout(Checks);
  Choices->addWidget(FDirection);

  auto* Buttons = new QVBoxLayout;
  FFindNext = new QPushButton("&Find Next");
  FFindNext->setDefault(true);
  Buttons->addWidget(FFindNext);
  connect(FFindNext, &QPushButton::clicked, this, [this] { Press(frFindNext); });
  if (Replace) {
    FReplace = new QPushButton("&Replace");
    FReplaceAll = new QPushButton("Replace &All");
    Buttons->addWidget(FReplace);
    Buttons->addWidget(FReplaceAll);
    connect(FReplace, &QPushButton::clicked, this, [this] { Press(frReplace); });
    connect(FReplaceAll, &QPushButton::clicked, this, [this] { Press(frReplaceAll); });
  }
  auto* Cancel = new QPushButton("Cancel");
  Buttons->addWidget(Cancel);
  Buttons->addStretch();
  // Hiding keeps the dialog alive with its texts and choices for the next Show.
  connect(Cancel, &QPushButton::clicked, this, &QDialog::hide);

  auto* Left = new QVBoxLayout;
  Left->addLayout(Fields);
  Left->addLayout(Choices);
  Left->addStretch();
  // The widgets were created without a parent; this layout hands them to the dialog, which then
  // deletes them.
  auto* Layout = new QHBoxLayout(this);
  Layout->addLayout(Left);
  Layout->addLayout(Buttons);

  // Nothing to find, nothing to press.
  const auto Enable = [this] {
    const bool HasText = !FFindEdit->text().isEmpty();
    for (QPushButton* Button : {FFindNext, FReplace, FReplaceAll})
      if (Button) Button->setEnabled(HasText);
  };
  connect(FFindEdit, &QLineEdit::textChanged, this, Enable);
  // textChanged reports changes only, so the buttons of the still empty field are disabled by
  // hand.
  Enable();
  // F3 finds the next match while the dialog has the focus, as it does in the editor.
  auto* FindAgain = new QShortcut(QKeySequence(Qt::Key_F3), this);
  connect(FindAgain, &QShortcut::activated, this, [this] {
    if (FFindNext->isEnabled()) FFindNext->click();
  });
}

std::string TQtFindDialog::FindText() const {
  return QStringToWindows1252(FFindEdit->text());
}

void TQtFindDialog::SetFindText(const std::string& Text) {
  FFindEdit->setText(Windows1252ToQString(Text));
}

std::string TQtFindDialog::ReplaceText() const {
  return FReplaceEdit ? QStringToWindows1252(FReplaceEdit->text()) : std::string();
}

TFindOptions TQtFindDialog::Options() const {
  return FPressed | (FDown->isChecked() ? frDown : 0) | (FHideUpDown ? frHideUpDown : 0) |
         (FMatchCase->isChecked() ? frMatchCase : 0) | (FWholeWord->isChecked() ? frWholeWord : 0) |
         (FWrapAround->isChecked() ? frWrapAround : 0);
}

void TQtFindDialog::SetOptions(TFindOptions Options) {
  // Only the button flags are kept here; Options returns them until the next press replaces them.
  FPressed = Options & (frFindNext | frReplace | frReplaceAll);
  FHideUpDown = Options & frHideUpDown;
  (Options & frDown ? FDown : FUp)->setChecked(true);
  FMatchCase->setChecked(Options & frMatchCase);
  FWholeWord->setChecked(Options & frWholeWord);
  FWrapAround->setChecked(Options & frWrapAround);
  // The radio buttons keep their state while hidden, so Options still reports the direction.
  FDirection->setVisible(!FHideUpDown);
}

void TQtFindDialog::Show() {
  show();
  raise();
  activateWindow();
  // With the old text selected, typing replaces it at once.
  FFindEdit->setFocus();
  FFindEdit->selectAll();
}

void TQtFindDialog::Press(TFindOptions Button) {
  FPressed = Button;
  // Replace and Replace All share OnReplace; its handler tells them apart by the flag in Options.
  const TEvent<>& Event = Button == frFindNext ? OnFind : OnReplace;
  if (Event) Event();
}

} // namespace orvik
