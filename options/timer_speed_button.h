// TTimerSpeedButton: a flat push button with a glyph that can repeat its click while held.
#pragma once

#include <QAbstractButton>
#include <QImage>

class QTimer;

namespace orvik {

// A held button with auto-repeat clicks once after 400 ms and then every 100 ms, as long as it
// stays pressed; releasing it stops the repeats (and, over the button, clicks once more).
class TTimerSpeedButton : public QAbstractButton {
  Q_OBJECT
public:
  static constexpr int RepeatDelay = 400;
  static constexpr int RepeatInterval = 100;

  explicit TTimerSpeedButton(QWidget* Parent = nullptr);

  bool AutoRepeat() const { return FAutoRepeat; }
  void SetAutoRepeat(bool Value) { FAutoRepeat = Value; }
  // Draws a focus rectangle inset by 3 pixels.
  bool Focused() const { return FFocused; }
  void SetFocused(bool Value);

  // A strip of NumGlyphs images side by side: normal, disabled, pressed.
  const QImage& Glyph() const { return FGlyph; }
  void SetGlyph(const QImage& Value);
  int NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int Value);

  // The repeat timer; null until the button was first pressed with auto-repeat.
  QTimer* RepeatTimer() const { return FTimer; }

protected:
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;

private:
  void RepeatTick();
  QImage GlyphForState() const;

  QTimer* FTimer = nullptr;
  bool FAutoRepeat = false;
  bool FFocused = false;
  QImage FGlyph;
  int FNumGlyphs = 1;
};

} // namespace orvik
