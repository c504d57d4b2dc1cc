// TQtFindDialog: the non-modal Find and Replace dialogs made with Qt widgets.
#pragma once

#include "platform/find_dialog.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvik {

// Find what, Replace with (Replace only), Match whole word only, Match case, Wrap around, the
// direction
// (hidden by frHideUpDown), and the buttons Find Next, Replace, Replace All (Replace only) and
// Cancel, which hides the dialog.
class TQtFindDialog : public QDialog, public TFindDialog {
public:
  TQtFindDialog(bool Replace, QWidget* Parent);

  std::string FindText() const override;
  void SetFindText(const std::string& Text) override;
  std::string ReplaceText() const override;
  TFindOptions Options() const override;
  void SetOptions(TFindOptions Options) override;
  void Show() override;
  void Close() override { hide(); }

  QPushButton* FindNextButton() const { return FFindNext; }
  QPushButton* ReplaceButton() const { return FReplace; }
  QPushButton* ReplaceAllButton() const { return FReplaceAll; }
  QLineEdit* FindEdit() const { return FFindEdit; }
  QLineEdit* ReplaceEdit() const { return FReplaceEdit; }

private:
  void Press(TFindOptions Button);

  QLineEdit* FFindEdit;
  QLineEdit* FReplaceEdit = nullptr;
  QCheckBox* FWholeWord;
  QCheckBox* FMatchCase;
  QCheckBox* FWrapAround;
  QGroupBox* FDirection;
  QRadioButton* FUp;
  QRadioButton* FDown;
  QPushButton* FFindNext;
  QPushButton* FReplace = nullptr;
  QPushButton* FReplaceAll = nullptr;
  TFindOptions FPressed = 0;
  bool FHideUpDown = false;
};

} // namespace orvik
