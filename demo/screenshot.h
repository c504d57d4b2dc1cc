// The offscreen picture of one file in the editor, for the documentation and the tests.
#pragma once

#include <QImage>
#include <QString>

namespace orvik::demo {

constexpr int ScreenshotWidth = 800;
constexpr int ScreenshotHeight = 600;

// The editor window with File open, 800 x 600 pixels, drawn without showing it on screen;
// a file that cannot be read raises its error.
QImage RenderScreenshot(const QString& File);

} // namespace orvik::demo
