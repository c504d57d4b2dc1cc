// THotKeyBox: keys to shortcuts, shown as their text.
#include "options/hot_key_box.h"

#include "options/shortcut_text.h"
#include "qt/key_mapping.h"
#include "runtime/messages.h"

#include <QKeyEvent>

namespace orvik {

THotKeyBox::THotKeyBox(QWidget* Parent) : QLineEdit(Parent) {
  setContextMenuPolicy(Qt::NoContextMenu);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  // Every key is a key to assign, so the box's clear button is the way to remove one.
  setClearButtonEnabled(true);
  connect(this, &QLineEdit::textChanged, this, [this](const QString& Text) {
    if (!Text.isEmpty() || FHotKey == 0) return;
    FHotKey = 0;
    emit Exited();
  });
}

void THotKeyBox::SetHotKey(TShortCut Value) {
  FHotKey = Value;
  setText(ShortCutToText(Value));
}

bool THotKeyBox::event(QEvent* Event) {
  // Tab is a key to assign here, not a way out of the box.
  if (Event->type() == QEvent::KeyPress) {
    auto* Key = static_cast<QKeyEvent*>(Event);
    if (Key->key() == Qt::Key_Tab || Key->key() == Qt::Key_Backtab) {
      keyPressEvent(Key);
      return true;
    }
  }
  return QLineEdit::event(Event);
}

void THotKeyBox::keyPressEvent(QKeyEvent* Event) {
  // Enter and Escape stay the dialog's.
  if (Event->key() == Qt::Key_Escape || Event->key() == Qt::Key_Return ||
      Event->key() == Qt::Key_Enter) {
    Event->ignore();
    return;
  }
  Event->accept();
  const std::uint16_t VirtualKey = VirtualKeyOf(Event->key());
  if (VirtualKey == 0 || VirtualKey == VK_SHIFT || VirtualKey == VK_CONTROL ||
      VirtualKey == VK_MENU)
    return;
  SetHotKey(ShortCut(VirtualKey, FAcceptsModifiers ? ShiftStateOf(Event->modifiers()) : 0));
}

void THotKeyBox::focusOutEvent(QFocusEvent* Event) {
  QLineEdit::focusOutEvent(Event);
  emit Exited();
}

} // namespace orvik
