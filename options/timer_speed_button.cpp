// TTimerSpeedButton: its repeat timer, glyph states and the focus rectangle.
#include "options/timer_speed_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <qdrawutil.h>

namespace orvik {

// Turns a held mouse press into a series of clicked signals and paints the button in its current
// state. The press starts the timer, RepeatTick emits while isDown() holds, and the release stops
// it. The button takes no focus itself; its owner switches the rectangle through SetFocused.
TTimerSpeedButton::TTimerSpeedButton(QWidget* Parent) : QAbstractButton(Parent) {
  setFocusPolicy(Qt::NoFocus);
}

void TTimerSpeedButton::SetFocused(bool Value) {
  if (Value == FFocused) return;
  FFocused = Value;
  update();
}

void TTimerSpeedButton::SetGlyph(const QImage& Value) {
  FGlyph = Value;
  update();
}

void TTimerSpeedButton::SetNumGlyphs(int Value) {
  // At least 1, because GlyphForState divides by it.
  FNumGlyphs = std::max(1, Value);
  update();
}

void TTimerSpeedButton::mousePressEvent(QMouseEvent* Event) {
  // The base class sets isDown() and must go first; a press it does not accept, such as the right
  // button, starts no timer.
  QAbstractButton::mousePressEvent(Event);
  if (!FAutoRepeat || !isDown()) return;
  if (!FTimer) {
    FTimer = new QTimer(this);
    connect(FTimer, &QTimer::timeout, this, &TTimerSpeedButton::RepeatTick);
  }
  // Also restores the long first delay, since RepeatTick left the interval at 100.
  FTimer->start(RepeatDelay);
}

void TTimerSpeedButton::mouseReleaseEvent(QMouseEvent* Event) {
  // Stopped before the base class emits the final click, so a slow or modal handler gets no
  // repeats meanwhile.
  if (FTimer) FTimer->stop();
  QAbstractButton::mouseReleaseEvent(Event);
}

void TTimerSpeedButton::RepeatTick() {
  FTimer->setInterval(RepeatInterval);
  // Dragging off the button only pauses the repeats: the timer runs on and clicks resume when the
  // pointer returns.
  if (!isDown()) return;
  try {
    emit clicked(false);
  } catch (...) {
    // A handler that throws ends the series instead of failing again at each tick.
    FTimer->stop();
    throw;
  }
}

QImage TTimerSpeedButton::GlyphForState() const {
  if (FGlyph.isNull() || FNumGlyphs == 1) return FGlyph;
  const int Width = FGlyph.width() / FNumGlyphs;
  int State = 0;
  if (!isEnabled() && FNumGlyphs > 1)
    State = 1;
  else if (isDown() && FNumGlyphs > 2)
    State = 2;
  // In a strip of 3 images 48 pixels wide, the pressed one starts at 2 * 16 = 32. With 2 images a
  // pressed button keeps the normal one.
  return FGlyph.copy(State * Width, 0, Width, FGlyph.height());
}

void TTimerSpeedButton::paintEvent(QPaintEvent*) {
  QPainter Painter(this);
  const QRect Frame = rect();
  qDrawWinButton(&Painter, Frame, palette(), isDown(), &palette().brush(QPalette::Button));
  const QPoint Shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
  const QImage Image = GlyphForState();
  if (!Image.isNull()) {
    const QPoint Origin((width() - Image.width()) / 2, (height() - Image.height()) / 2);
    Painter.drawImage(Origin + Shift, Image);
  }
  if (FFocused) {
    QStyleOptionFocusRect Option;
    Option.initFrom(this);
    Option.rect = Frame.adjusted(3, 3, -3, -3).translated(Shift);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Option, &Painter, this);
  }
}

} // namespace orvik
