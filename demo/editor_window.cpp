// TEditorWindow: tabs of editor widgets, each with its file and its highlighter.
#include "demo/editor_window.h"

#include <QFileInfo>

namespace orvik::demo {

// Gives each file a tab with an editor of its own, handed its highlighter before the text is
// loaded. The highlighters belong to the window, so the editors must be deleted first.
TEditorWindow::TEditorWindow(QWidget* Parent) : QTabWidget(Parent) {
  setWindowTitle(QStringLiteral("Orvik"));
  setDocumentMode(true);
  resize(800, 600);
}

// Deleting a page also takes it out of the tab widget, so count() falls with each turn until none
// is left.
TEditorWindow::~TEditorWindow() {
  while (count() > 0) delete widget(0);
}

void TEditorWindow::OpenFiles(const QStringList& Files) {
  for (const QString& File : Files) {
    auto* Widget = new TOrvikWidget(this);
    try {
      Widget->Editor().SetParser(1, &FHighlighters.ForFile(File));
      Widget->Editor().LoadFromFile(File.toStdString());
    } catch (...) {
      // The widget has no tab yet; tabs of files opened earlier stay.
      delete Widget;
      throw;
    }
    setCurrentIndex(addTab(Widget, QFileInfo(File).fileName()));
  }
}

TOrvikWidget* TEditorWindow::EditorAt(int Index) const {
  return qobject_cast<TOrvikWidget*>(widget(Index));
}

} // namespace orvik::demo
