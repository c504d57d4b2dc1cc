// TYesDialogs: the main window's dialogs for benchmarks, answering every question with Yes
// (the corpus has control characters, so its first save asks), so that no dialog waits for a
// person.
#pragma once

#include "demo/form_dialogs.h"

namespace orvik::bench {

class TYesDialogs : public orvik::demo::TFormDialogs {
public:
  QMessageBox::StandardButton Ask(const QString&, QMessageBox::StandardButtons) override {
    return QMessageBox::Yes;
  }
  void Inform(const QString&) override {}
  void ShowError(const QString&) override {}
  std::optional<orvik::demo::TChosenFile> OpenFile(const QString&, int, const QString&) override {
    return {};
  }
  std::optional<orvik::demo::TChosenFile> SaveFile(const QString&, const QString&) override {
    return {};
  }
  void About(const QString&, const QString&) override {}
  bool ChoosePrinter(QPrinter&) override { return false; }
  bool SetUpPage(QPrinter&) override { return false; }
  bool EditProperties(orvik::TOrvikParser&) override { return false; }
};

} // namespace orvik::bench
