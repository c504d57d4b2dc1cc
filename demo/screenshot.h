// The offscreen picture of the main window, for the documentation and the tests.
#pragma once

#include <QImage>
#include <QStringList>

namespace orvik::demo {

// The main window at the size its form gives, with Files open in tabs (none: the empty
// window), the last one shown, drawn without showing it on screen; a file that cannot be
// read raises its error.
QImage RenderScreenshot(const QStringList& Files);

} // namespace orvik::demo
