// TBitmap to QImage, opaque or with a transparent colour.
#include "qt/qt_image.h"

namespace orvik {

namespace {
// Copies a TBitmap pixel by pixel into a 32-bit QImage, with a callable that turns each TColor
// into a QRgb. The callable alone decides whether a pixel is opaque or transparent.
QRgb ToQRgb(TColor Color) {
  TColor RGBColor = ColorToRGB(Color);
  return qRgb(GetRValue(RGBColor), GetGValue(RGBColor), GetBValue(RGBColor));
}

template <typename PixelOf>
QImage Convert(const TBitmap& Bitmap, QImage::Format Format, PixelOf Pixel) {
  QImage Image(Bitmap.Width(), Bitmap.Height(), Format);
  for (int Y = 0; Y < Bitmap.Height(); ++Y) {
    // The cast relies on Format having 32 bits per pixel, as both callers' formats do.
    auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(Y));
    for (int X = 0; X < Bitmap.Width(); ++X) Line[X] = Pixel(Bitmap.Pixel(X, Y));
  }
  return Image;
}
} // namespace

QColor ToQColor(TColor Color) {
  return QColor(ToQRgb(Color));
}

QImage ToQImage(const TBitmap& Bitmap) {
  return Convert(Bitmap, QImage::Format_RGB32, ToQRgb);
}

QImage ToQImage(const TBitmap& Bitmap, TColor Transparent) {
  // The key is resolved once, before the loop, and then compared with the pixels as the bitmap
  // returns them.
  TColor Key = ColorToRGB(Transparent);
  return Convert(Bitmap, QImage::Format_ARGB32,
                 [Key](TColor Pixel) { return Pixel == Key ? qRgba(0, 0, 0, 0) : ToQRgb(Pixel); });
}

} // namespace orvik
