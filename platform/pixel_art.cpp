// BitmapFromArt: decodes character rows through a palette.
#include "platform/pixel_art.h"

#include "runtime/format.h"

#include <algorithm>
#include <string_view>

namespace orvik {

// Builds a bitmap from text rows, taking the width from the first row and checking each row
// against it before its pixels are set. Colours go through SetPixel, so a system colour is stored
// as the RGB value it has at that moment. No rows give an empty bitmap.
TBitmap BitmapFromArt(std::span<const char* const> Rows, std::span<const TArtColor> Palette) {
  if (Rows.empty()) return {};
  int Width = static_cast<int>(std::string_view(Rows[0]).size());
  TBitmap Bitmap(Width, static_cast<int>(Rows.size()));
  for (std::size_t Y = 0; Y < Rows.size(); ++Y) {
    std::string_view Row(Rows[Y]);
    if (static_cast<int>(Row.size()) != Width)
      throw EConvertError(
          Format("Pixel art row %d is %d pixels wide, not %d", {Y, Row.size(), Width}));
    for (int X = 0; X < Width; ++X) {
      // The first matching entry wins when Palette holds a key twice.
      auto Entry =
          std::find_if(Palette.begin(), Palette.end(),
                       [Key = Row[X]](const TArtColor& Color) { return Color.Key == Key; });
      if (Entry == Palette.end())
        throw EConvertError(Format("Pixel art row %d uses the unknown colour key '%s'",
                                   {Y, std::string(1, Row[X])}));
      Bitmap.SetPixel(X, static_cast<int>(Y), Entry->Color);
    }
  }
  return Bitmap;
}

} // namespace orvik
