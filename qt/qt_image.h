// TBitmap to QImage: how the in-core bitmaps and glyphs reach Qt.
#pragma once

#include "platform/graphics.h"

#include <QImage>

namespace orvik {

QColor ToQColor(TColor Color);
// An opaque RGB32 image of Bitmap.
QImage ToQImage(const TBitmap& Bitmap);
// An ARGB32 image of Bitmap in which the pixels of the colour Transparent have no alpha.
QImage ToQImage(const TBitmap& Bitmap, TColor Transparent);

} // namespace orvik
