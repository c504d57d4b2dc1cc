// TQtCanvas: fonts by face, pixel size and style; runs placed glyph by glyph on the grid.
#include "qt/qt_canvas.h"

#include "qt/font_family.h"
#include "qt/qt_image.h"
#include "qt/windows1252.h"
#include "runtime/unicode_text.h"
#include "runtime/utf8.h"

#include <QGlyphRun>
#include <algorithm>

namespace orvik {

namespace {
// Carries out the control's drawing and measuring calls on a QPainter that stays open on the
// current device until SetDevice ends it. Fonts live in a table addressed by handle, and text
// calls use the selected entry or the default font. Text output fills the opaque rectangle first,
// then places characters by the caller's advances: as glyph runs where the face has the glyphs,
// through drawText elsewhere. An offscreen canvas owns its image, which CopyCanvas draws onto
// another canvas.
constexpr int UnmeasuredPixelsPerInch = 96;
constexpr int DefaultPixelSize = 13;
// Larger fonts than this are drawn at this size; no device needs more.
constexpr int LargestPixelSize = 4096;

QFont FontOf(const TLogFont& LogFont) {
  QFont Font(AvailableFontFamily(Windows1252ToQString(LogFont.FaceName)));
  Font.setStyleHint(QFont::TypeWriter);
  // The sign of the height is ignored: -16 and 16 both give 16 pixels, and 0 gives 13.
  int Pixels = LogFont.Height == 0 ? DefaultPixelSize : std::abs(LogFont.Height);
  Font.setPixelSize(std::clamp(Pixels, 1, LargestPixelSize));
  // Qt's weights run from 1 to 1000, so other values are pulled into that range.
  Font.setWeight(LogFont.Weight == FW_DONTCARE
                     ? QFont::Normal
                     : static_cast<QFont::Weight>(std::clamp(LogFont.Weight, 1, 1000)));
  Font.setItalic(LogFont.Italic);
  Font.setUnderline(LogFont.Underline);
  Font.setStrikeOut(LogFont.StrikeOut);
  return Font;
}

QRect ToQRect(const TRect& Rect) {
  return QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
}
} // namespace

// MakeFont reads FDevice, which is declared before FDefaultFont and so is already null here. The
// font is first measured without a device, and again when SetDevice runs.
TQtCanvas::TQtCanvas(QPaintDevice* Device) : FDefaultFont(MakeFont(FontOf({}))) {
  SetPen(psSolid, clBlack);
  SetDevice(Device);
}

TQtCanvas::~TQtCanvas() {
  // The painter must end while its device still exists, so a host's device has to outlive the
  // canvas or be detached before it goes.
  SetDevice(nullptr);
}

TQtCanvas::TQtFont TQtCanvas::MakeFont(const QFont& Font) const {
  return {Font, FDevice ? QFontMetrics(Font, FDevice) : QFontMetrics(Font),
          QRawFont::fromFont(Font)};
}

void TQtCanvas::SetDevice(QPaintDevice* Device) {
  // An active painter cannot begin on another device. The new painter also starts with default
  // settings, which is why the text and line methods set their pen and font before drawing.
  if (FPainter.isActive()) FPainter.end();
  FDevice = Device;
  if (FDevice) FPainter.begin(FDevice);
  // Metrics depend on the device, so the fonts are measured again. They are replaced in place,
  // which keeps handles and the selection valid; deleted slots stay empty.
  FDefaultFont = MakeFont(FDefaultFont.Font);
  for (auto& Font : FFonts)
    if (Font) Font = MakeFont(Font->Font);
}

int TQtCanvas::Width() const {
  return FDevice ? FDevice->width() : 0;
}

int TQtCanvas::Height() const {
  return FDevice ? FDevice->height() : 0;
}

int TQtCanvas::PixelsPerInch() const {
  return FDevice ? FDevice->logicalDpiY() : UnmeasuredPixelsPerInch;
}

TFontHandle TQtCanvas::CreateFont(const TLogFont& LogFont) {
  FFonts.push_back(MakeFont(FontOf(LogFont)));
  // A handle is the font's index plus one: the first font, at index 0, gets handle 1.
  return static_cast<TFontHandle>(FFonts.size());
}

void TQtCanvas::DeleteFont(TFontHandle Font) {
  if (Font == NoFont || Font > FFonts.size()) return;
  // The slot is emptied rather than erased, because erasing it would shift the fonts behind it
  // away from their handles.
  FFonts[Font - 1].reset();
  // Falling back to the default font keeps Selected from dereferencing an empty slot.
  if (FSelectedFont == Font) FSelectedFont = NoFont;
}

// Returns the previous selection, so that the caller can restore it. An unknown or deleted handle
// leaves the selection alone and returns NoFont.
TFontHandle TQtCanvas::SelectFont(TFontHandle Font) {
  if (Font != NoFont && (Font > FFonts.size() || !FFonts[Font - 1])) return NoFont;
  return std::exchange(FSelectedFont, Font);
}

TQtCanvas::TQtFont& TQtCanvas::Selected() {
  return FSelectedFont == NoFont ? FDefaultFont : *FFonts[FSelectedFont - 1];
}

int TQtCanvas::TextWidth(std::string_view Text) {
  return Selected().Metrics.horizontalAdvance(Windows1252ToQString(Text));
}

TTextMetric TQtCanvas::TextMetrics() {
  const QFontMetrics& Metrics = Selected().Metrics;
  return {.Height = Metrics.height(),
          .Ascent = Metrics.ascent(),
          .ExternalLeading = std::max(Metrics.leading(), 0)};
}

void TQtCanvas::SetTextColor(TColor Color) {
  FTextColor = ToQColor(Color);
}

void TQtCanvas::SetBackColor(TColor Color) {
  FBackColor = ToQColor(Color);
}

void TQtCanvas::TextOut(int X, int Y, std::string_view Text, std::span<const int> Advances,
                        const TRect* Opaque) {
  if (!Painting()) return;
  // The fill comes before the check for empty text, so a call without text can still clear a
  // rectangle.
  if (Opaque && !Opaque->IsEmpty()) FPainter.fillRect(ToQRect(*Opaque), FBackColor);
  if (!Text.empty()) DrawGlyphs(X, Y, Text, Advances);
}

// ASCII goes out in glyph runs as 8-bit text does; every other character is drawn whole at its
// cell, so that the font's shaping and fallback place its marks and find its glyphs.
void TQtCanvas::TextOutUtf8(int X, int Y, std::string_view Text, std::span<const int> Advances,
                            const TRect* Opaque) {
  if (!Painting()) return;
  if (Opaque && !Opaque->IsEmpty()) FPainter.fillRect(ToQRect(*Opaque), FBackColor);
  if (Text.empty() || Advances.empty()) return;
  // Advances go by byte, not by character, and bytes past the end of the list reuse its last
  // width.
  const auto AdvanceAt = [&](std::size_t I) { return Advances[std::min(I, Advances.size() - 1)]; };
  const TQtFont& Font = Selected();
  const qreal Baseline = Y + Font.Metrics.ascent();
  int GlyphX = X;
  int AsciiX = X;
  std::size_t AsciiStart = 0;
  // Draws the pending ASCII bytes from AsciiStart up to End. Clamping the start keeps subspan in
  // range: with 3 advances and a run starting at byte 5, the run gets the last advance alone.
  const auto FlushAscii = [&](std::size_t End) {
    if (End > AsciiStart)
      DrawGlyphs(AsciiX, Y, Text.substr(AsciiStart, End - AsciiStart),
                 Advances.subspan(std::min(AsciiStart, Advances.size() - 1)));
  };
  // For "aéb" at X 0 with advances 8, 8, 0, 8: "a" stays pending, "é" flushes it at 0 and is drawn
  // at 8 with width 8 + 0, then "b" starts a new run at 16, flushed after the loop.
  for (std::size_t I = 0; I < Text.size();) {
    const std::size_t End = NextCharacterBoundary(Text, I);
    int Width = 0;
    for (std::size_t K = I; K < End; ++K) Width += AdvanceAt(K);
    const auto Lead = static_cast<std::uint8_t>(Text[I]);
    // An ASCII byte whose boundary lies further on, as with a combining mark after it, is not
    // taken here but drawn whole with what follows.
    if (End == I + 1 && Lead < 0x80) {
      I = End;
      GlyphX += Width;
      continue;
    }
    FlushAscii(I);
    if (!Utf8UnitAt(Text, I).Valid) {
      DrawByteBox(GlyphX, Y, Width, Lead);
    } else {
      FPainter.setPen(FTextColor);
      FPainter.setFont(Font.Font);
      FPainter.drawText(QPointF(GlyphX, Baseline),
                        QString::fromUtf8(Text.data() + I, static_cast<qsizetype>(End - I)));
    }
    GlyphX += Width;
    I = End;
    AsciiStart = I;
    AsciiX = GlyphX;
  }
  FlushAscii(Text.size());
}

void TQtCanvas::DrawByteBox(int X, int Y, int Width, std::uint8_t Byte) {
  const TQtFont& Font = Selected();
  const int Height = Font.Metrics.height();
  const QRect Box(X + 1, Y + 1, std::max(Width - 2, 1), std::max(Height - 2, 1));
  FPainter.setPen(FTextColor);
  FPainter.setBrush(Qt::NoBrush);
  // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height, so
  // it is shrunk to keep the frame inside Box.
  FPainter.drawRect(Box.adjusted(0, 0, -1, -1));
  QFont Small = Font.Font;
  // Two fifths of the line height, so a height of 20 gives 8 pixel digits, but never below 5.
  Small.setPixelSize(std::max(Height * 2 / 5, 5));
  Small.setUnderline(false);
  FPainter.setFont(Small);
  const QString Value = QStringLiteral("%1").arg(Byte, 2, 16, QLatin1Char('0')).toUpper();
  FPainter.drawText(Box, Qt::AlignCenter, Value);
}

void TQtCanvas::DrawGlyphs(int X, int Y, std::string_view Text, std::span<const int> Advances) {
  TQtFont& Font = Selected();
  auto Size = static_cast<qsizetype>(Text.size());
  FChars.resize(Size);
  FGlyphIndexes.resize(Size);
  FGlyphPositions.resize(Size);
  qreal Baseline = Y + Font.Metrics.ascent();
  qreal GlyphX = X;
  qsizetype Count = 0;
  for (std::size_t I = 0; I < Text.size(); ++I) {
    auto Byte = static_cast<unsigned char>(Text[I]);
    QChar Ch(Windows1252ToUnicode(Byte));
    // Control bytes draw nothing but still move GlyphX by their advance. The buffers are therefore
    // filled up to Count, which may be less than Size.
    if (Byte >= 32) {
      FChars[Count] = Ch;
      FGlyphPositions[Count] = QPointF(GlyphX, Baseline);
      ++Count;
    }
    // Without advances the font's own widths place the characters; otherwise the last advance
    // serves the bytes beyond the list.
    GlyphX += Advances.empty() ? Font.Metrics.horizontalAdvance(Ch)
                               : Advances[std::min(I, Advances.size() - 1)];
  }
  if (Count == 0) return;

  int GlyphCount = static_cast<int>(Count);
  bool Mapped = Font.Raw.isValid() &&
                Font.Raw.glyphIndexesForChars(FChars.constData(), GlyphCount, FGlyphIndexes.data(),
                                              &GlyphCount) &&
                GlyphCount == Count;
  FPainter.setPen(FTextColor);
  FPainter.setFont(Font.Font);
  // Characters the face lacks are drawn one by one, so that Qt can find them in another face.
  qsizetype Kept = 0;
  for (qsizetype I = 0; I < Count; ++I) {
    // Glyph index 0 stands for a missing glyph. Kept never passes I, so packing the lists in place
    // overwrites no entry still to be read.
    if (Mapped && FGlyphIndexes[I] != 0) {
      FGlyphIndexes[Kept] = FGlyphIndexes[I];
      FGlyphPositions[Kept] = FGlyphPositions[I];
      ++Kept;
    } else {
      FPainter.drawText(FGlyphPositions[I], QString(FChars[I]));
    }
  }
  if (Kept == 0) return;
  // Underline and strike-out run from the glyph run's origin: put it at the first glyph.
  QPointF Origin = FGlyphPositions[0];
  // drawGlyphRun adds Origin to the positions, so glyphs at 20 and 28 become 0 and 8. Origin is a
  // copy and survives the change to the first entry.
  for (qsizetype I = 0; I < Kept; ++I) FGlyphPositions[I] -= Origin;
  QGlyphRun Run;
  Run.setRawFont(Font.Raw);
  Run.setGlyphIndexes(FGlyphIndexes.first(Kept));
  Run.setPositions(FGlyphPositions.first(Kept));
  Run.setUnderline(Font.Font.underline());
  Run.setStrikeOut(Font.Font.strikeOut());
  FPainter.drawGlyphRun(Origin, Run);
}

void TQtCanvas::DrawText(const TRect& Bounds, std::string_view Text, TTextAlign Align) {
  if (!Painting() || Bounds.IsEmpty()) return;
  Qt::Alignment Horizontal = Align == taRightJustify ? Qt::AlignRight
                             : Align == taCenter     ? Qt::AlignHCenter
                                                     : Qt::AlignLeft;
  FPainter.setPen(FTextColor);
  FPainter.setFont(Selected().Font);
  FPainter.drawText(ToQRect(Bounds),
                    static_cast<int>(Horizontal | Qt::AlignTop) | Qt::TextSingleLine,
                    Windows1252ToQString(Text));
}

void TQtCanvas::FillRect(const TRect& Rect, TColor Color) {
  if (Painting() && !Rect.IsEmpty()) FPainter.fillRect(ToQRect(Rect), ToQColor(Color));
}

void TQtCanvas::SetPen(TPenStyle Style, TColor Color) {
  // A flat cap leaves the end point of a line uncovered and does not spill into the gaps of the
  // dotted pattern, which paints one pixel and skips one.
  FPen = QPen(ToQColor(Color), 1, Qt::SolidLine, Qt::FlatCap);
  if (Style == psDot) FPen.setDashPattern({1, 1});
}

void TQtCanvas::MoveTo(int X, int Y) {
  FPenPos = QPoint(X, Y);
}

void TQtCanvas::LineTo(int X, int Y) {
  QPoint End(X, Y);
  if (Painting() && End != FPenPos) {
    FPainter.setPen(FPen);
    FPainter.drawLine(FPenPos, End);
  }
  // The position moves even when nothing was painted, so the next LineTo starts from the right
  // place.
  FPenPos = End;
}

void TQtCanvas::DrawBitmap(int X, int Y, const TBitmap& Bitmap) {
  if (Painting() && !Bitmap.Empty()) FPainter.drawImage(X, Y, ToQImage(Bitmap));
}

void TQtCanvas::DrawBitmapTransparent(int X, int Y, const TBitmap& Bitmap, TColor Transparent) {
  if (Painting() && !Bitmap.Empty()) FPainter.drawImage(X, Y, ToQImage(Bitmap, Transparent));
}

std::unique_ptr<TCanvas> TQtCanvas::CreateOffscreen(int Width, int Height) {
  // A width or height of zero or less yields a canvas without an image, which measures but does
  // not draw. Fonts are not shared: handles from this canvas do not carry over.
  auto Offscreen = std::make_unique<TQtCanvas>();
  if (Width > 0 && Height > 0) {
    Offscreen->FOwnedImage = std::make_unique<QImage>(Width, Height, QImage::Format_RGB32);
    Offscreen->FOwnedImage->fill(Qt::white);
    // Gives the image this canvas's resolution, 96 per inch becoming 3780 per metre. It must be
    // set before SetDevice, which measures the fonts against it.
    int DotsPerMeter = qRound(PixelsPerInch() / 0.0254);
    Offscreen->FOwnedImage->setDotsPerMeterX(DotsPerMeter);
    Offscreen->FOwnedImage->setDotsPerMeterY(DotsPerMeter);
    Offscreen->SetDevice(Offscreen->FOwnedImage.get());
  }
  return Offscreen;
}

void TQtCanvas::CopyCanvas(int X, int Y, const TCanvas& Source) {
  const auto* Offscreen = dynamic_cast<const TQtCanvas*>(&Source);
  if (!Offscreen) throw EInvalidGraphicOperation("Cannot copy from a canvas of another kind");
  // A source that paints on a host's device owns no image and is skipped without an error.
  if (!Painting() || !Offscreen->FOwnedImage) return;
  // Copying onto itself goes through a deep copy, so that the painter does not read pixels it is
  // overwriting.
  if (Offscreen == this)
    FPainter.drawImage(X, Y, FOwnedImage->copy());
  else
    FPainter.drawImage(X, Y, *Offscreen->FOwnedImage);
}

} // namespace orvik
