// TEditorWindow: the simple window of the demonstration: one editor per file, in tabs.
#pragma once

#include "demo/demo_highlighters.h"
#include "qt/orvik_widget.h"

#include <QStringList>
#include <QTabWidget>

namespace orvik::demo {

class TEditorWindow : public QTabWidget {
  Q_OBJECT
public:
  explicit TEditorWindow(QWidget* Parent = nullptr);
  // The editors go before the highlighters they use.
  ~TEditorWindow() override;

  // Opens each file in an editor of its own, highlighted by its extension; a file that
  // cannot be read raises its error.
  void OpenFiles(const QStringList& Files);
  TOrvikWidget* EditorAt(int Index) const;

private:
  TDemoHighlighters FHighlighters;
};

} // namespace orvik::demo
