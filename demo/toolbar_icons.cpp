// Glyphs drawn with QPainter on a 20 x 20 grid, at twice the resolution for sharp scaling.
#include "demo/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace orvik::demo {

namespace {

constexpr int GlyphSize = 20;
// Device pixels per grid unit: a toolbar pixmap is 40 x 40 pixels and, with its ratio set to 2,
// still counts as 20 x 20.
constexpr int Scale = 2;

const QColor Outline(40, 40, 40);
const QColor Paper(255, 255, 255);
const QColor Folder(230, 190, 70);
const QColor Floppy(50, 90, 170);
const QColor Metal(150, 150, 160);
const QColor Arrow(30, 120, 50);
const QColor Board(170, 110, 50);
const QColor Ink(60, 60, 200);

// Outlines R with its top right corner cut off, then adds the two short lines of the fold. The
// outline uses the caller's pen, and the brush is left at Paper afterwards.
void PageShape(QPainter& P, QRectF R) {
  const qreal Fold = 4;
  QPainterPath Page;
  Page.moveTo(R.left(), R.top());
  Page.lineTo(R.right() - Fold, R.top());
  Page.lineTo(R.right(), R.top() + Fold);
  Page.lineTo(R.right(), R.bottom());
  Page.lineTo(R.left(), R.bottom());
  Page.closeSubpath();
  P.setBrush(Paper);
  P.drawPath(Page);
  P.drawLine(QPointF(R.right() - Fold, R.top()), QPointF(R.right() - Fold, R.top() + Fold));
  P.drawLine(QPointF(R.right() - Fold, R.top() + Fold), QPointF(R.right(), R.top() + Fold));
}

// Lines stand 3 units apart and every second one is 3 units shorter, as in running text: Count 3
// and Width 6 give lengths 6, 3 and 6. The caller's pen is restored at the end.
void TextLines(QPainter& P, qreal Left, qreal Top, int Count, qreal Width) {
  P.save();
  P.setPen(QPen(Ink, 1.2));
  for (int I = 0; I < Count; ++I)
    P.drawLine(QPointF(Left, Top + I * 3), QPointF(Left + Width - (I % 2) * 3, Top + I * 3));
  P.restore();
}

void CurvedArrow(QPainter& P, bool Right) {
  P.save();
  if (Right) {
    // Mirrors the left-pointing arrow about the middle of the grid, x becoming 20 - x, so the
    // head's corner at 2 lands on 18. The shift has to precede the flip, or the arrow would fall
    // left of the grid.
    P.translate(GlyphSize, 0);
    P.scale(-1, 1);
  }
  P.setPen(QPen(Arrow, 2.4, Qt::SolidLine, Qt::RoundCap));
  P.setBrush(Qt::NoBrush);
  QPainterPath Bow;
  Bow.moveTo(5, 9);
  Bow.cubicTo(9, 3, 17, 5, 16, 12);
  Bow.cubicTo(15.5, 15, 13, 16, 10, 16);
  P.drawPath(Bow);
  P.setPen(Qt::NoPen);
  P.setBrush(Arrow);
  P.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(9, 6.5), QPointF(4, 12)}));
  P.restore();
}

void IndentArrow(QPainter& P, bool Inward) {
  P.save();
  P.setPen(QPen(Outline, 1.6));
  for (int Row = 0; Row < 5; ++Row) {
    const qreal Y = 3.5 + Row * 3.2;
    // The first and last rows run the full width; the three between start at 9, which leaves the
    // space from 2 to 7 free for the arrow head.
    const qreal Left = (Row == 0 || Row == 4) ? 2 : 9;
    P.drawLine(QPointF(Left, Y), QPointF(18, Y));
  }
  P.setPen(Qt::NoPen);
  P.setBrush(Arrow);
  if (Inward)
    P.drawPolygon(QPolygonF({QPointF(2, 6.5), QPointF(7, 10), QPointF(2, 13.5)}));
  else
    P.drawPolygon(QPolygonF({QPointF(7, 6.5), QPointF(2, 10), QPointF(7, 13.5)}));
  P.restore();
}

// Works in grid units, so the caller scales the painter first. Pen, brush and font are left as the
// glyph last set them; both callers use a fresh painter for each glyph.
void Draw(QPainter& P, TGlyph Glyph) {
  P.setPen(QPen(Outline, 1));
  switch (Glyph) {
  case TGlyph::New:
    PageShape(P, QRectF(4.5, 1.5, 11, 17));
    break;
  case TGlyph::Open: {
    // The darker back with its tab goes first, and the slanted front is painted over its lower
    // part.
    P.setBrush(Folder.darker(115));
    P.drawPolygon(QPolygonF({QPointF(1.5, 4.5), QPointF(7, 4.5), QPointF(8.5, 6.5),
                             QPointF(16.5, 6.5), QPointF(16.5, 16.5), QPointF(1.5, 16.5)}));
    P.setBrush(Folder);
    P.drawPolygon(
        QPolygonF({QPointF(4, 9.5), QPointF(19, 9.5), QPointF(16.5, 16.5), QPointF(1.5, 16.5)}));
    break;
  }
  case TGlyph::Save:
    P.setBrush(Floppy);
    P.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
    P.setBrush(Paper);
    P.drawRect(QRectF(5.5, 2.5, 9, 6));
    P.setBrush(Metal);
    P.drawRect(QRectF(6.5, 12.5, 7, 5));
    break;
  case TGlyph::Print:
    P.setBrush(Paper);
    // Painting order gives the depth: the sheet going in, the body over its lower edge, then the
    // printed sheet over the body.
    P.drawRect(QRectF(5.5, 1.5, 9, 7));
    P.setBrush(Metal);
    P.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
    P.setBrush(Paper);
    P.drawRect(QRectF(5.5, 12.5, 9, 6));
    TextLines(P, 7, 15, 2, 6);
    break;
  case TGlyph::Cut:
    P.setPen(QPen(Outline, 1.6));
    P.drawLine(QPointF(6, 1.5), QPointF(13, 13));
    P.drawLine(QPointF(14, 1.5), QPointF(7, 13));
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(QColor(200, 40, 40), 1.8));
    P.drawEllipse(QPointF(5.5, 15.5), 3, 3);
    P.drawEllipse(QPointF(14.5, 15.5), 3, 3);
    break;
  case TGlyph::Copy:
    PageShape(P, QRectF(1.5, 1.5, 10, 13));
    // The second page is filled, so it hides the part of the first that it overlaps.
    PageShape(P, QRectF(8.5, 5.5, 10, 13));
    TextLines(P, 10.5, 10, 3, 6);
    break;
  case TGlyph::Paste:
    P.setBrush(Board);
    P.drawRoundedRect(QRectF(2.5, 2.5, 13, 16), 1.5, 1.5);
    P.setBrush(Metal);
    P.drawRect(QRectF(6.5, 1.5, 5, 3));
    PageShape(P, QRectF(8.5, 7.5, 10, 11));
    TextLines(P, 10.5, 11, 3, 5);
    break;
  case TGlyph::Undo:
  case TGlyph::Redo:
    CurvedArrow(P, Glyph == TGlyph::Redo);
    break;
  case TGlyph::Undent:
  case TGlyph::Indent:
    IndentArrow(P, Glyph == TGlyph::Indent);
    break;
  case TGlyph::Spell: {
    QFont Font(QStringLiteral("Arial"));
    // The size is in the painter's units, not the screen's: 9 units become 18 pixels in the
    // toolbar pixmap.
    Font.setPixelSize(9);
    Font.setBold(true);
    P.setFont(Font);
    P.setPen(Ink);
    P.drawText(QRectF(0, 0, GlyphSize, 11), Qt::AlignCenter, QStringLiteral("ABC"));
    P.setPen(QPen(Arrow, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.drawPolyline(QPolygonF({QPointF(5, 14), QPointF(8.5, 17.5), QPointF(16, 10.5)}));
    break;
  }
  case TGlyph::Syntax: {
    PageShape(P, QRectF(2.5, 1.5, 15, 17));
    const QColor Colours[] = {QColor(0, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0),
                              QColor(200, 0, 0)};
    for (int Row = 0; Row < 4; ++Row) {
      P.setPen(QPen(Colours[Row], 1.6));
      const qreal Y = 6 + Row * 3;
      // The remainders vary both ends like indented code: the rows start at 5, 7, 5, 7 and end at
      // 13, 12, 11, 13.
      P.drawLine(QPointF(5 + (Row % 2) * 2, Y), QPointF(13 - (Row % 3), Y));
    }
    break;
  }
  }
}

QPixmap Render(TGlyph Glyph) {
  QPixmap Pixmap(GlyphSize * Scale, GlyphSize * Scale);
  // A new pixmap's contents are undefined until filled; the transparent ground also lets the
  // toolbar show through around the glyph.
  Pixmap.fill(Qt::transparent);
  QPainter P(&Pixmap);
  P.setRenderHint(QPainter::Antialiasing);
  P.scale(Scale, Scale);
  Draw(P, Glyph);
  P.end();
  // Set only after painting. A painter opened on a pixmap that already has the ratio scales by it
  // itself, and the scale above would then count twice.
  Pixmap.setDevicePixelRatio(Scale);
  return Pixmap;
}

QPixmap Disabled(const QPixmap& Normal) {
  // This format keeps colours not multiplied by alpha, so the loop can change grey and alpha
  // independently, one 32-bit value per pixel.
  QImage Image = Normal.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int Y = 0; Y < Image.height(); ++Y) {
    auto* Row = reinterpret_cast<QRgb*>(Image.scanLine(Y));
    for (int X = 0; X < Image.width(); ++X) {
      // Lifts the grey into the upper half of the range: black becomes 128 and white 128 + 127 =
      // 255, so the sum cannot overflow. Halving the alpha fades opaque pixels from 255 to 127.
      const int Grey = 128 + qGray(Row[X]) / 2;
      Row[X] = qRgba(Grey, Grey, Grey, qAlpha(Row[X]) / 2);
    }
  }
  QPixmap Pixmap = QPixmap::fromImage(Image);
  // With the same ratio as the normal picture, the disabled one takes the same room in the button.
  Pixmap.setDevicePixelRatio(Normal.devicePixelRatio());
  return Pixmap;
}

// The freedesktop icon names of the glyphs; none where the theme names no such icon.
const char* ThemeIconName(TGlyph Glyph) {
  switch (Glyph) {
  case TGlyph::New:
    return "document-new";
  case TGlyph::Open:
    return "document-open";
  case TGlyph::Save:
    return "document-save";
  case TGlyph::Print:
    return "document-print";
  case TGlyph::Cut:
    return "edit-cut";
  case TGlyph::Copy:
    return "edit-copy";
  case TGlyph::Paste:
    return "edit-paste";
  case TGlyph::Undo:
    return "edit-undo";
  case TGlyph::Redo:
    return "edit-redo";
  case TGlyph::Undent:
    return "format-indent-less";
  case TGlyph::Indent:
    return "format-indent-more";
  case TGlyph::Spell:
    return "tools-check-spelling";
  case TGlyph::Syntax:
    return nullptr;
  }
  return nullptr;
}

} // namespace

QIcon ToolbarIcon(TGlyph Glyph) {
  // A glyph without a theme name, such as Syntax, and a name the current theme lacks both fall
  // through to the drawn icon.
  if (const char* Name = ThemeIconName(Glyph))
    if (QIcon::hasThemeIcon(QLatin1String(Name))) return QIcon::fromTheme(QLatin1String(Name));
  return DrawnToolbarIcon(Glyph);
}

QIcon DrawnToolbarIcon(TGlyph Glyph) {
  const QPixmap Normal = Render(Glyph);
  QIcon Icon;
  Icon.addPixmap(Normal, QIcon::Normal);
  Icon.addPixmap(Disabled(Normal), QIcon::Disabled);
  return Icon;
}

QPixmap IntroPicture(int DevicePixelRatio) {
  constexpr int Width = 220, Height = 150;
  QPixmap Pixmap(Width * DevicePixelRatio, Height * DevicePixelRatio);
  // Here the ratio is set before the painter opens, so all coordinates below are in the 220 x 150
  // logical size whatever the ratio is.
  Pixmap.setDevicePixelRatio(DevicePixelRatio);
  Pixmap.fill(Qt::transparent);
  QPainter P(&Pixmap);
  P.setRenderHint(QPainter::Antialiasing);
  P.setPen(QPen(Outline, 1.5));
  P.setBrush(QColor(250, 250, 250));
  P.drawRoundedRect(QRectF(1, 1, Width - 2, Height - 2), 6, 6);
  P.setBrush(QColor(210, 215, 225));
  P.drawRect(QRectF(1, 1, 28, Height - 2));
  const QColor Runs[] = {QColor(0, 0, 0),   QColor(0, 0, 255), QColor(0, 128, 0),
                         QColor(255, 0, 0), QColor(0, 0, 0),   QColor(128, 0, 128)};
  for (int Row = 0; Row < 11; ++Row) {
    // Rows 1, 5 and 9 are indented by 16, which gives the bars the look of nested code.
    qreal X = 38 + (Row % 4 == 1 ? 16 : 0);
    const qreal Y = 14 + Row * 12;
    for (int Run = 0; Run < 3 && X < Width - 20; ++Run) {
      // A fixed pattern instead of random lengths, so each call paints the same picture. The
      // lengths are 18 to 54 in steps of 9: row 0, run 1 gives 13 % 5 = 3, hence 45.
      const qreal Length = 18 + ((Row * 7 + Run * 13) % 5) * 9;
      P.setPen(QPen(Runs[(Row + Run) % 6], 4, Qt::SolidLine, Qt::RoundCap));
      // A run may start anywhere below 200 but is cut at 206, which keeps it inside the frame.
      P.drawLine(QPointF(X, Y), QPointF(std::min<qreal>(X + Length, Width - 14), Y));
      X += Length + 10;
    }
  }
  return Pixmap;
}

QPixmap IntroBadge(int DevicePixelRatio) {
  constexpr int Size = 32;
  QPixmap Pixmap(Size * DevicePixelRatio, Size * DevicePixelRatio);
  Pixmap.setDevicePixelRatio(DevicePixelRatio);
  Pixmap.fill(Qt::transparent);
  QPainter P(&Pixmap);
  P.setRenderHint(QPainter::Antialiasing);
  // Enlarges the 20-unit grid to 32, a factor of 1.6; without the cast the integer division would
  // give 1.
  P.scale(Size / static_cast<qreal>(GlyphSize), Size / static_cast<qreal>(GlyphSize));
  Draw(P, TGlyph::Syntax);
  return Pixmap;
}

} // namespace orvik::demo
