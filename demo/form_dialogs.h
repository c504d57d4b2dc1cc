// TFormDialogs: the questions, messages and file dialogs of the main window, behind one seam
// so that tests answer them instead of a person.
#pragma once

#include <QMessageBox>
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace orvik {
class TOrvikParser;
} // namespace orvik

namespace orvik::demo {

struct TChosenFile {
  QString FileName;
  // The chosen filter, counted from 1 in the filter text.
  int FilterIndex = 1;
};

class TFormDialogs {
public:
  virtual ~TFormDialogs() = default;

  // A confirmation with the given buttons; the answer is one of them.
  virtual QMessageBox::StandardButton Ask(const QString& Text,
                                          QMessageBox::StandardButtons Buttons) = 0;
  virtual void Inform(const QString& Text) = 0;
  virtual void ShowError(const QString& Text) = 0;
  // Filters are written "Name|*.a;*.b|Name|*.c"; none when the user cancels. The open dialog
  // starts with filter Selected (from 1) in Folder (none: the working folder).
  virtual std::optional<TChosenFile> OpenFile(const QString& Filter, int Selected,
                                              const QString& Folder) = 0;
  virtual std::optional<TChosenFile> SaveFile(const QString& Filter, const QString& Suggested) = 0;
  virtual void About(const QString& Title, const QString& Text) = 0;
  // The print dialog and the page set-up dialog of Printer; false when the user cancels.
  virtual bool ChoosePrinter(QPrinter& Printer) = 0;
  virtual bool SetUpPage(QPrinter& Printer) = 0;
  // The options dialog for Highlighter; true when the user accepted its changes.
  virtual bool EditProperties(TOrvikParser& Highlighter) = 0;
};

// The Qt message boxes and file dialogs, over Parent.
class TQtFormDialogs : public TFormDialogs {
public:
  explicit TQtFormDialogs(QWidget* Parent) : FParent(Parent) {}

  QMessageBox::StandardButton Ask(const QString& Text,
                                  QMessageBox::StandardButtons Buttons) override;
  void Inform(const QString& Text) override;
  void ShowError(const QString& Text) override;
  std::optional<TChosenFile> OpenFile(const QString& Filter, int Selected,
                                      const QString& Folder) override;
  std::optional<TChosenFile> SaveFile(const QString& Filter, const QString& Suggested) override;
  void About(const QString& Title, const QString& Text) override;
  bool ChoosePrinter(QPrinter& Printer) override;
  bool SetUpPage(QPrinter& Printer) override;
  bool EditProperties(TOrvikParser& Highlighter) override;

private:
  QWidget* FParent;
};

// "Pascal files|*.pas;*.inc" as Qt writes file-dialog filters: "Pascal files (*.pas *.inc)".
QStringList QtFileFilters(const QString& Filter);

} // namespace orvik::demo
