// THotKeyBox: an edit box that takes the next key pressed in it as its shortcut.
#pragma once

#include "language/key_map.h"

#include <QLineEdit>

namespace orvik {

// Every key but a lone modifier, Enter and Escape becomes the shortcut, Backspace, Tab and
// Delete included, so that they can be assigned too; a box that accepts no modifiers drops the
// held Shift, Ctrl and Alt. The clear button removes the key.
class THotKeyBox : public QLineEdit {
  Q_OBJECT
public:
  explicit THotKeyBox(QWidget* Parent = nullptr);

  TShortCut HotKey() const { return FHotKey; }
  void SetHotKey(TShortCut Value);
  bool AcceptsModifiers() const { return FAcceptsModifiers; }
  void SetAcceptsModifiers(bool Value) { FAcceptsModifiers = Value; }

signals:
  // The box lost the focus, or its key was cleared.
  void Exited();

protected:
  bool event(QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;

private:
  TShortCut FHotKey = 0;
  bool FAcceptsModifiers = true;
};

} // namespace orvik
