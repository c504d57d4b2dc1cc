// The font family a named font is drawn in.
#pragma once

#include <QString>

namespace orvik {

// Name when the system has that family, else the system's fixed-pitch font's family (as for
// "Courier New" on a desktop without it).
QString AvailableFontFamily(const QString& Name);

} // namespace orvik
