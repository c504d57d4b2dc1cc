// The glyphs of the editor's gutter, wrapped lines and panning origin, the panning cursors,
// and the spin arrows.
#pragma once

#include "platform/graphics.h"

#include <vector>

namespace orvik {

constexpr int GutterGlyphCount = 14;
constexpr int GutterGlyphWidth = 15;
constexpr int GutterGlyphHeight = 16;

// The colour in which gutter glyphs are drawn transparently.
constexpr TColor GlyphTransparentColor = clMaroon;

// Bookmark tiles "0" to "9", a red stop sign, a grey stop sign, a black arrow to the right
// and a grey tile with a red cross, in that order.
std::vector<TBitmap> LoadGutterGlyphs();
// The 15x16 mark of a wrapped line's continuation pieces, on the button face: drawn opaquely.
TBitmap LoadWrapGlyph();
// The 32x32 panning origin mark, drawn with the button face transparent.
TBitmap LoadPanOriginGlyph();
constexpr int PanCursorCount = 9;
constexpr int PanCursorSize = 32;
// Where each panning cursor points: the centre of its ring.
constexpr TPoint PanCursorHotSpot{16, 16};
// The panning cursors, standing still and then moving north, north-east, east and on
// clockwise to north-west, drawn with maroon see-through.
std::vector<TBitmap> LoadPanCursors();
// The 7x4 arrows of a spin button's up and down halves, drawn with the button face
// transparent.
TBitmap LoadSpinUpGlyph();
TBitmap LoadSpinDownGlyph();

} // namespace orvik
