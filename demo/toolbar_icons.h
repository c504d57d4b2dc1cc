// The toolbar's glyphs and the pictures of the empty window, drawn in code.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace orvik::demo {

enum class TGlyph {
  New,
  Open,
  Save,
  Print,
  Cut,
  Copy,
  Paste,
  Undo,
  Redo,
  Undent,
  Indent,
  Spell,
  Syntax,
};

// The icon theme's icon for Glyph where the theme has one, else the drawn one.
QIcon ToolbarIcon(TGlyph Glyph);
// A 20 x 20 glyph with its own disabled look: grey, flat and lighter.
QIcon DrawnToolbarIcon(TGlyph Glyph);
// The picture shown while no file is open: a page of highlighted text; and the small one
// beside the title.
QPixmap IntroPicture(int DevicePixelRatio);
QPixmap IntroBadge(int DevicePixelRatio);

} // namespace orvik::demo
