// The desktop's colours as the editor's system colours.
#pragma once

#include "platform/graphics.h"

class QPalette;

namespace orvik {

// Window and its text from the palette's base and text, the selection from its highlight,
// the button face from its button colour.
TSystemColors SystemColorsOf(const QPalette& Palette);
// Installs the application palette's colours; call again when the palette changes.
void UseApplicationPalette();

} // namespace orvik
