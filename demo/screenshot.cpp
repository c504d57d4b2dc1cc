// The offscreen picture of the editor window with one file.
#include "demo/screenshot.h"

#include "demo/editor_window.h"

#include <QCoreApplication>

namespace orvik::demo {

QImage RenderScreenshot(const QString& File) {
  TEditorWindow Window;
  Window.setAttribute(Qt::WA_DontShowOnScreen);
  Window.resize(ScreenshotWidth, ScreenshotHeight);
  Window.OpenFiles({File});
  Window.show();
  QCoreApplication::processEvents();
  return Window.grab().toImage();
}

} // namespace orvik::demo
