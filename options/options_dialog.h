// TOptionsDialog: the "Editor Options" dialog that edits a highlighter's options, margins, tab
// stops, font, element colours and styles and key assignments in place, with a live preview.
#pragma once

#include "language/key_map.h"
#include "language/language_settings.h"
#include "language/style_slot.h"

#include <QDialog>
#include <QPoint>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace orvik {

class THotKeyBox;
class TOrvik;
class TOrvikParser;
class TOrvikWidget;
class TSpinButton;
class TTabListbox;
class TsyColorGrid;

// The controls carry the names the code gives them (objectName), for example "DispWrapBox".
// While the dialog is open the highlighter's style slots and settings hold the edited values;
// OK keeps them and copies the key table and the font back, Cancel restores the backups.
class TOptionsDialog : public QDialog {
  Q_OBJECT
public:
  // The element list's entry for the selection colours.
  static constexpr int SelectedTextElement = 0x4000;

  explicit TOptionsDialog(QWidget* Parent = nullptr);
  ~TOptionsDialog() override;

  TOrvikParser* Highlighter() const { return FHighlighter; }
  void SetHighlighter(TOrvikParser* Value) { FHighlighter = Value; }
  // Shows the dialog modally for Highlighter; true when OK was pressed.
  bool Execute();
  // What Execute does before it shows the dialog: the preview takes the highlighter, the
  // backups are made and the key list is filled. Then show() runs the dialog without a loop.
  void Begin();

  TOrvik& PreviewEditor();
  TOrvikWidget& PreviewWidget() const { return *FPreview; }
  const TKeyMap& KeyTable() const { return FKeyTable; }

  // Runs the dialog for every highlighter whose properties are edited from now on.
  static void Install();

  // OK keeps the changes and copies the keys and the font back; anything else restores.
  void done(int Result) override;

protected:
  void showEvent(QShowEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  // Building the pages.
  void CreateOptionsPage(QWidget* Page);
  void CreateHighlightingPage(QWidget* Page);
  void CreateKeyAssignmentsPage(QWidget* Page);

  // Filling the controls from the data, and the end of the dialog.
  void FormShow();
  void Accept();
  void Finish(bool Accepted);
  TLanguageSettings& Settings();

  // The Options page.
  void SHIFTSelectBoxClick(QCheckBox* Box);
  void ShowOptionWord(std::uint32_t Word);
  void LeftBorderWidthBoxChange(QLineEdit* Box);
  void ParaSpinButtonClick(int Tag, int Step);
  // Each takes its box's value; false when the value was refused (and told about).
  bool WrapColumnBoxExit();
  bool IndentStepBoxExit();
  bool TabColumnsBoxExit();
  bool DeftabBoxExit();
  // The value still being typed in the box that has the focus, taken as leaving it would.
  bool TakeFocusedBox();
  // Leaving Box with a text the preview refuses: the error box, then Restore.
  template <typename Apply, typename Restore>
  bool TakeBoxText(QLineEdit* Box, Apply&& Take, Restore&& Undo);

  // The Highlighting page.
  void FillElements();
  void SynElementsBoxClick();
  void ApplyColors();
  void UseBoldBoxClick(QCheckBox* Box);
  void RefreshPreview();
  void FontNameBoxChange(const QString& Name);
  void FontSizeBoxChange(const QString& Size);
  void PreviewMouseDown(int X, int Y);
  int SelectedElement() const;
  // The style slot of the selected element; none for "Selected text" or no selection.
  TStyleSlot* SelectedSlot();

  // The Key assignments page.
  void FillKeyList();
  void SetKeyTabs();
  QString KeyLine(const TKeyMapEntry& Entry) const;
  void ShowKeys();
  void ccHotKey1Exit();

  TOrvikParser* FHighlighter = nullptr;
  bool FUpdating = false;
  bool FShown = false;
  // Between Begin and the end of the dialog.
  bool FBegun = false;
  QPoint FLastClick{0, 0};
  TKeyMap FKeyTable{};
  TStyleSlots FSlotBackup{};
  TLanguageSettings FSettingsBackup{};
  std::string FFontNameBackup;
  std::int32_t FFontSizeBackup = 0;

  QTabWidget* FPages = nullptr;
  QPushButton* FOkButton = nullptr;
  QPushButton* FCancelButton = nullptr;
  std::vector<QCheckBox*> FOptionBoxes;
  QCheckBox* FTabColBox = nullptr;
  QLineEdit* FLeftBorderWidthBox = nullptr;
  QLineEdit* FRightMarginWidthBox = nullptr;
  QLineEdit* FIndentStepBox = nullptr;
  QLineEdit* FWrapColumnBox = nullptr;
  QLineEdit* FTabColumnsBox = nullptr;
  QLineEdit* FDeftabBox = nullptr;
  TSpinButton* FGutterSpin = nullptr;
  TSpinButton* FMarginSpin = nullptr;
  QLineEdit* FLangNameBox = nullptr;
  QListWidget* FSynElementsBox = nullptr;
  TsyColorGrid* FColorGrid = nullptr;
  std::vector<QCheckBox*> FAttributeBoxes;
  QComboBox* FFontNameBox = nullptr;
  QComboBox* FFontSizeBox = nullptr;
  TOrvikWidget* FPreview = nullptr;
  TTabListbox* FKeyList = nullptr;
  QLineEdit* FCurrentCommand = nullptr;
  THotKeyBox* FHotKey1 = nullptr;
  THotKeyBox* FHotKey2 = nullptr;
};

} // namespace orvik
