// The primary selection: a lazily read offer on QClipboard's selection mode.
#include "qt/qt_primary_selection.h"

#include "qt/platform_text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace orvik {

namespace {
// Offers selected text on the clipboard's selection mode through a function that runs when a
// reader asks for text/plain. FOffered remembers the data handed over, and Owned compares it with
// what the clipboard holds now, before Offer clears or reuses it.
const QString PlainText = QStringLiteral("text/plain");

QClipboard* SelectionClipboard() {
  if (!QGuiApplication::instance()) return nullptr;
  QClipboard* Clipboard = QGuiApplication::clipboard();
  return Clipboard->supportsSelection() ? Clipboard : nullptr;
}
} // namespace

QStringList TSelectionMimeData::formats() const {
  return {PlainText};
}

QVariant TSelectionMimeData::retrieveData(const QString& MimeType, QMetaType) const {
  if (MimeType != PlainText || !FSource) return {};
  return PlatformText(FSource(), TTextEncoding::Windows1252);
}

bool TQtPrimarySelection::Owned() const {
  QClipboard* Clipboard = SelectionClipboard();
  return FOffered && Clipboard && Clipboard->mimeData(QClipboard::Selection) == FOffered;
}

void TQtPrimarySelection::Offer(std::function<std::string()> SelectedText) {
  QClipboard* Clipboard = SelectionClipboard();
  if (!Clipboard) return;
  if (!SelectedText) {
    // Clearing only an offer still owned leaves another program's selection in place.
    if (Owned()) Clipboard->clear(QClipboard::Selection);
    FOffered = nullptr;
  } else if (Owned()) {
    // The clipboard keeps the same data object; later reads call the new function.
    FOffered->SetSource(std::move(SelectedText));
  } else {
    FOffered = new TSelectionMimeData(std::move(SelectedText));
    Clipboard->setMimeData(FOffered, QClipboard::Selection);
  }
}

} // namespace orvik
