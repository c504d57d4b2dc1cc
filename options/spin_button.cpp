// TSpinButton: the layout of its two halves, their default arrows, focus and keys.
#include "options/spin_button.h"

#include "platform/glyphs.h"
#include "qt/qt_image.h"

#include <QKeyEvent>

namespace orvik {

// Joins two auto-repeating buttons into one control and passes their clicks on as UpClick and
// DownClick. Mouse, repeat timer and keyboard all end in a button's clicked signal, so listeners
// need just these two signals. FFocusedButton remembers the half that Space clicks, and that half
// shows the focus rectangle while the control has the focus.
TSpinButton::TSpinButton(QWidget* Parent)
    : QWidget(Parent), FUpButton(MakeButton()), FDownButton(MakeButton()),
      FFocusedButton(FUpButton) {
  setMinimumWidth(MinimumWidth);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetUpGlyph({});
  SetDownGlyph({});
  connect(FUpButton, &QAbstractButton::clicked, this, &TSpinButton::UpClick);
  connect(FDownButton, &QAbstractButton::clicked, this, &TSpinButton::DownClick);
  resize(20, 25);
}

TTimerSpeedButton* TSpinButton::MakeButton() {
  auto* Button = new TTimerSpeedButton(this);
  Button->SetAutoRepeat(true);
  // Uses pressed rather than clicked, so the focus moves once at the start of a hold and not at
  // each repeat.
  connect(Button, &QAbstractButton::pressed, this, [this, Button] { ButtonPressed(Button); });
  return Button;
}

void TSpinButton::SetTabStop(bool Value) {
  setFocusPolicy(Value ? Qt::StrongFocus : Qt::NoFocus);
}

void TSpinButton::SetUpGlyph(const QImage& Value) {
  SetGlyphOf(*FUpButton, Value, LoadSpinUpGlyph);
}

void TSpinButton::SetDownGlyph(const QImage& Value) {
  SetGlyphOf(*FDownButton, Value, LoadSpinDownGlyph);
}

// The default arrow is a single image, hence the count of 1. A caller's image leaves the count
// alone, so a strip needs its number set separately.
void TSpinButton::SetGlyphOf(TTimerSpeedButton& Button, const QImage& Value,
                             TBitmap (*DefaultArrow)()) {
  if (!Value.isNull()) {
    Button.SetGlyph(Value);
    return;
  }
  Button.SetGlyph(ToQImage(DefaultArrow(), ColorToRGB(clBtnFace)));
  Button.SetNumGlyphs(1);
}

void TSpinButton::resizeEvent(QResizeEvent*) {
  const int UpHeight = height() / 2;
  FUpButton->setGeometry(0, 0, width(), UpHeight);
  // At height 25 the upper half covers rows 0 to 11 and the lower one rows 11 to 24.
  FDownButton->setGeometry(0, UpHeight - 1, width(), height() - UpHeight + 1);
}

bool TSpinButton::CanFocus(const QWidget* Widget) {
  return Widget->isEnabled() && Widget->isVisible() && (Widget->focusPolicy() & Qt::TabFocus);
}

void TSpinButton::ButtonPressed(TTimerSpeedButton* Button) {
  // Chosen before setFocus, so that focusInEvent marks the half just pressed.
  if (CanFocus(this) && Button != FFocusedButton) SetFocusedButton(Button);
  if (FFocusControl && CanFocus(FFocusControl) && !FFocusControl->hasFocus())
    FFocusControl->setFocus(Qt::MouseFocusReason);
  else if (CanFocus(this) && !hasFocus())
    setFocus(Qt::MouseFocusReason);
}

// Clears the old half first, which also makes a call with the same half come out right.
void TSpinButton::SetFocusedButton(TTimerSpeedButton* Button) {
  FFocusedButton->SetFocused(false);
  FFocusedButton = Button;
  if (hasFocus()) FFocusedButton->SetFocused(true);
}

void TSpinButton::keyPressEvent(QKeyEvent* Event) {
  switch (Event->key()) {
  case Qt::Key_Space:
    // Emitting clicked directly bypasses pressed and so ButtonPressed; that is why the arrow keys
    // select their half themselves.
    emit FFocusedButton->clicked(false);
    break;
  case Qt::Key_Up:
    SetFocusedButton(FUpButton);
    emit FUpButton->clicked(false);
    break;
  case Qt::Key_Down:
    SetFocusedButton(FDownButton);
    emit FDownButton->clicked(false);
    break;
  default:
    QWidget::keyPressEvent(Event);
  }
}

void TSpinButton::focusInEvent(QFocusEvent* Event) {
  FFocusedButton->SetFocused(true);
  QWidget::focusInEvent(Event);
}

void TSpinButton::focusOutEvent(QFocusEvent* Event) {
  FFocusedButton->SetFocused(false);
  QWidget::focusOutEvent(Event);
}

} // namespace orvik
