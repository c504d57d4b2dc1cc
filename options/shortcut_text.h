// The text of a shortcut as the platform writes it ("Ctrl+K", "Shift+Ctrl+Z").
#pragma once

#include "language/key_map.h"

#include <QString>

namespace orvik {

// Empty for no key; a key without a name of its own is written by its code ("Key 186").
QString ShortCutToText(TShortCut ShortCut);

} // namespace orvik
