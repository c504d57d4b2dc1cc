// Bitmaps written as rows of characters, one character per pixel, and a palette.
#pragma once

#include "platform/graphics.h"

#include <span>

namespace orvik {

struct TArtColor {
  char Key;
  TColor Color;
};

// One row per string, all of the same length; each character is looked up in Palette.
// Rows of different lengths or a character the palette lacks raise EConvertError.
TBitmap BitmapFromArt(std::span<const char* const> Rows, std::span<const TArtColor> Palette);

} // namespace orvik
