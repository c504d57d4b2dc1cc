// TQtCanvas: the canvas on a QPainter over a Qt paint device.
#pragma once

#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <memory>
#include <optional>
#include <vector>

namespace orvik {

// Fonts belong to the canvas and outlive the device it paints on, so that a host can keep one
// canvas for a widget and point it at a new back buffer when the widget is resized.
// Characters are shown through Windows-1252.
class TQtCanvas : public TCanvas {
public:
  // Without a device the canvas measures at 96 pixels per inch and draws nothing.
  explicit TQtCanvas(QPaintDevice* Device = nullptr);
  ~TQtCanvas() override;

  // Ends painting on the current device and begins on Device (none: detached).
  void SetDevice(QPaintDevice* Device);
  QPaintDevice* Device() const { return FDevice; }
  // Whether painting on the device began; a device that refuses a painter leaves it false.
  bool Painting() const { return FPainter.isActive(); }
  // The surface of a canvas made by CreateOffscreen; none for others.
  const QImage* OffscreenImage() const { return FOwnedImage.get(); }

  int Width() const override;
  int Height() const override;
  int PixelsPerInch() const override;

  TFontHandle CreateFont(const TLogFont& LogFont) override;
  void DeleteFont(TFontHandle Font) override;
  TFontHandle SelectFont(TFontHandle Font) override;
  int TextWidth(std::string_view Text) override;
  TTextMetric TextMetrics() override;

  void SetTextColor(TColor Color) override;
  void SetBackColor(TColor Color) override;
  void TextOut(int X, int Y, std::string_view Text, std::span<const int> Advances,
               const TRect* Opaque) override;
  void TextOutUtf8(int X, int Y, std::string_view Text, std::span<const int> Advances,
                   const TRect* Opaque) override;
  void DrawText(const TRect& Bounds, std::string_view Text, TTextAlign Align) override;
  void FillRect(const TRect& Rect, TColor Color) override;
  void SetPen(TPenStyle Style, TColor Color) override;
  void MoveTo(int X, int Y) override;
  void LineTo(int X, int Y) override;
  void DrawBitmap(int X, int Y, const TBitmap& Bitmap) override;
  void DrawBitmapTransparent(int X, int Y, const TBitmap& Bitmap, TColor Transparent) override;
  std::unique_ptr<TCanvas> CreateOffscreen(int Width, int Height) override;
  void CopyCanvas(int X, int Y, const TCanvas& Source) override;

private:
  struct TQtFont {
    QFont Font;
    QFontMetrics Metrics;
    QRawFont Raw;
  };

  TQtFont MakeFont(const QFont& Font) const;
  TQtFont& Selected();
  void DrawGlyphs(int X, int Y, std::string_view Text, std::span<const int> Advances);
  // A byte that is not UTF-8: a box of Width pixels with its value in small hexadecimal digits.
  void DrawByteBox(int X, int Y, int Width, std::uint8_t Byte);

  QPaintDevice* FDevice = nullptr;
  std::unique_ptr<QImage> FOwnedImage;
  QPainter FPainter;
  TQtFont FDefaultFont;
  std::vector<std::optional<TQtFont>> FFonts;
  TFontHandle FSelectedFont = NoFont;
  QColor FTextColor = Qt::black;
  QColor FBackColor = Qt::white;
  QPen FPen;
  QPoint FPenPos;
  // Reused by every text output, so that a run allocates nothing per character.
  QList<QChar> FChars;
  QList<quint32> FGlyphIndexes;
  QList<QPointF> FGlyphPositions;
};

} // namespace orvik
