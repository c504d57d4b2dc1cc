// The Qt cursor of each cursor shape the control asks for.
#pragma once

#include "platform/window_host.h"

#include <QCursor>

namespace orvik {

// The system's shapes map to Qt's; the panning cursors are drawn from their own artwork.
// Shapes without a counterpart show the arrow.
QCursor QtCursorOf(TCursor Cursor);

} // namespace orvik
