// The glyph loaders: pixel art from resources/ decoded into bitmaps.
#include "platform/glyphs.h"

#include "platform/pixel_art.h"

namespace orvik {

namespace {
#include "resources/gutter_glyphs.inc"
#include "resources/pan_cursors.inc"
#include "resources/pan_origin.inc"
#include "resources/spin_arrows.inc"
#include "resources/wrap_glyph.inc"
} // namespace

// Decodes the pixel art compiled in from the resource includes into bitmaps, one loader per glyph
// or set. Each call decodes afresh through BitmapFromArt and returns bitmaps the caller owns, and
// the sets keep the order of their art arrays.
std::vector<TBitmap> LoadGutterGlyphs() {
  std::vector<TBitmap> Glyphs;
  Glyphs.reserve(GutterGlyphCount);
  for (const auto& Art : GutterArt) Glyphs.push_back(BitmapFromArt(Art, GutterPalette));
  return Glyphs;
}

TBitmap LoadWrapGlyph() {
  return BitmapFromArt(WrapArt, WrapPalette);
}

TBitmap LoadPanOriginGlyph() {
  return BitmapFromArt(PanOriginArt, PanOriginPalette);
}

std::vector<TBitmap> LoadPanCursors() {
  std::vector<TBitmap> Cursors;
  // Only a capacity hint: the number of cursors returned is that of the entries in PanCursorArt.
  Cursors.reserve(PanCursorCount);
  for (const auto& Art : PanCursorArt) Cursors.push_back(BitmapFromArt(Art, PanCursorPalette));
  return Cursors;
}

TBitmap LoadSpinUpGlyph() {
  return BitmapFromArt(SpinUpArt, SpinPalette);
}

TBitmap LoadSpinDownGlyph() {
  return BitmapFromArt(SpinDownArt, SpinPalette);
}

} // namespace orvik
