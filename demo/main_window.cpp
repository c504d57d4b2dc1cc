// TMainForm: the demonstration application's main window.
#include "demo/main_window.h"

namespace orvik::demo {

TMainForm::TMainForm(QWidget* Parent) : QMainWindow(Parent) {
  setWindowTitle(QStringLiteral("TOrvik demonstration application."));
  resize(800, 600);
}

void TMainForm::OpenFiles(const QStringList& Files) {
  FOpenedFiles += Files;
}

} // namespace orvik::demo
