// The editor text coloured for a terminal with 24-bit colour escape sequences.
#pragma once

#include "editor/orvik.h"

#include <ostream>

namespace orvscript {

// Each run whose style slot looks other than the default slot gets its bold, italic and
// underline and those of its colours that differ from the default slot's; runs in the
// default look get no escape codes. A line that set any ends with a reset.
// Characters are written in UTF-8 from Windows-1252, control characters other than the tab
// in caret notation (ESC as "^["), so that the text cannot send the terminal commands.
void WriteAnsi(const orvik::TOrvik& Editor, std::ostream& Out);

} // namespace orvscript
