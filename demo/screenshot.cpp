// The offscreen picture of the main window: its dialogs answer without a person.
#include "demo/screenshot.h"

#include "demo/main_form.h"
#include "demo/window_error.h"

#include <QCoreApplication>

namespace orvik::demo {

namespace {
// No question is answered yes, and an error stops the picture.
class TBatchDialogs : public TFormDialogs {
public:
  QMessageBox::StandardButton Ask(const QString&, QMessageBox::StandardButtons) override {
    return QMessageBox::No;
  }
  void Inform(const QString&) override {}
  void ShowError(const QString& Text) override { throw EWindowError(Text); }
  std::optional<TChosenFile> OpenFile(const QString&, int, const QString&) override {
    return std::nullopt;
  }
  std::optional<TChosenFile> SaveFile(const QString&, const QString&) override {
    return std::nullopt;
  }
  void About(const QString&, const QString&) override {}
  bool ChoosePrinter(QPrinter&) override { return false; }
  bool SetUpPage(QPrinter&) override { return false; }
  bool EditProperties(TOrvikParser&) override { return false; }
};
} // namespace

QImage RenderScreenshot(const QStringList& Files) {
  TForm1 Window(std::make_unique<TBatchDialogs>());
  Window.setAttribute(Qt::WA_DontShowOnScreen);
  Window.show();
  Window.OpenFiles(Files);
  QCoreApplication::processEvents();
  const QImage Picture = Window.grab().toImage();
  Window.CloseAllPages();
  return Picture;
}

} // namespace orvik::demo
