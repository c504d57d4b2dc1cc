// TMainForm: the demonstration application's main window.
#pragma once

#include <QMainWindow>
#include <QStringList>

namespace orvik::demo {

class TMainForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TMainForm(QWidget* Parent = nullptr);

  // Opens each file of the list.
  void OpenFiles(const QStringList& Files);
  const QStringList& OpenedFiles() const { return FOpenedFiles; }

private:
  QStringList FOpenedFiles;
};

} // namespace orvik::demo
