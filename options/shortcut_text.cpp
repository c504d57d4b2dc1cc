// Shortcut texts through QKeySequence, with the modifiers of the shortcut's bits.
#include "options/shortcut_text.h"

#include "qt/key_mapping.h"

#include <QKeySequence>

namespace orvik {

QString ShortCutToText(TShortCut ShortCut) {
  const auto VirtualKey = static_cast<std::uint16_t>(ShortCut & 0xFF);
  if (VirtualKey == 0) return {};
  Qt::KeyboardModifiers Modifiers;
  if (ShortCut & scShift) Modifiers |= Qt::ShiftModifier;
  if (ShortCut & scCtrl) Modifiers |= Qt::ControlModifier;
  if (ShortCut & scAlt) Modifiers |= Qt::AltModifier;
  const auto Text = [Modifiers](int Key) {
    return QKeySequence(QKeyCombination(Modifiers, static_cast<Qt::Key>(Key)))
        .toString(QKeySequence::NativeText);
  };
  if (const int Key = QtKeyOf(VirtualKey)) return Text(Key);
  // The modifiers as they would stand before a key, then the code.
  return Text(Qt::Key_A).chopped(1) + QStringLiteral("Key %1").arg(VirtualKey);
}

} // namespace orvik
