// Cursor shapes to QCursor; the panning cursors made once from their pixel art.
#include "qt/qt_cursors.h"

#include "platform/glyphs.h"
#include "qt/qt_image.h"

#include <QPixmap>
#include <vector>

namespace orvik {

namespace {
// Turns cursor shapes into QCursor objects: panning shapes index a table drawn from artwork, the
// rest go through a switch. The table is built on first use, because a QPixmap needs the GUI
// application to exist.
const std::vector<QCursor>& PanCursors() {
  static const std::vector<QCursor> Cursors = [] {
    std::vector<QCursor> Made;
    for (const TBitmap& Art : LoadPanCursors())
      Made.emplace_back(QPixmap::fromImage(ToQImage(Art, GlyphTransparentColor)),
                        PanCursorHotSpot.X, PanCursorHotSpot.Y);
    return Made;
  }();
  return Cursors;
}
} // namespace

QCursor QtCursorOf(TCursor Cursor) {
  // The artwork must come in the order of the panning constants, one picture for each, since the
  // offset from crPanStart is the index.
  if (Cursor >= crPanStart && Cursor <= crPanNorthWest) return PanCursors()[Cursor - crPanStart];
  switch (Cursor) {
  case crIBeam:
    return Qt::IBeamCursor;
  case crHSplit:
    return Qt::SplitHCursor;
  case crHandPoint:
    return Qt::PointingHandCursor;
  default:
    return Qt::ArrowCursor;
  }
}

} // namespace orvik
