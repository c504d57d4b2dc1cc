// TSpinButton: a pair of auto-repeating arrow buttons that nudge a number up or down.
#pragma once

#include "options/timer_speed_button.h"
#include "platform/graphics.h"

#include <QPointer>
#include <QWidget>

namespace orvik {

// The up button takes the top half and the down button the rest, sharing one pixel row. Space
// clicks the focused half; the Up and Down arrows focus and click their half. A press moves the
// focus to FocusControl when that takes the focus by tabbing.
class TSpinButton : public QWidget {
  Q_OBJECT
public:
  static constexpr int MinimumWidth = 15;

  explicit TSpinButton(QWidget* Parent = nullptr);

  // Taking the focus by tabbing: off by default.
  bool TabStop() const { return focusPolicy() & Qt::TabFocus; }
  void SetTabStop(bool Value);
  // The widget the focus moves to when an arrow is pressed; cleared when it is destroyed.
  QWidget* FocusControl() const { return FFocusControl; }
  void SetFocusControl(QWidget* Value) { FFocusControl = Value; }

  // A null image gives the half its default arrow.
  QImage UpGlyph() const { return FUpButton->Glyph(); }
  void SetUpGlyph(const QImage& Value);
  QImage DownGlyph() const { return FDownButton->Glyph(); }
  void SetDownGlyph(const QImage& Value);
  int UpNumGlyphs() const { return FUpButton->NumGlyphs(); }
  void SetUpNumGlyphs(int Value) { FUpButton->SetNumGlyphs(Value); }
  int DownNumGlyphs() const { return FDownButton->NumGlyphs(); }
  void SetDownNumGlyphs(int Value) { FDownButton->SetNumGlyphs(Value); }

  TTimerSpeedButton* UpButton() const { return FUpButton; }
  TTimerSpeedButton* DownButton() const { return FDownButton; }
  TTimerSpeedButton* FocusedButton() const { return FFocusedButton; }

signals:
  void UpClick();
  void DownClick();

protected:
  void resizeEvent(QResizeEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;

private:
  TTimerSpeedButton* MakeButton();
  void ButtonPressed(TTimerSpeedButton* Button);
  void SetFocusedButton(TTimerSpeedButton* Button);
  static bool CanFocus(const QWidget* Widget);
  static void SetGlyphOf(TTimerSpeedButton& Button, const QImage& Value, TBitmap (*DefaultArrow)());

  TTimerSpeedButton* FUpButton;
  TTimerSpeedButton* FDownButton;
  TTimerSpeedButton* FFocusedButton;
  QPointer<QWidget> FFocusControl;
};

} // namespace orvik
