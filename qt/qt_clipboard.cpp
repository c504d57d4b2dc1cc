// TQtClipboard: blocks to and from QMimeData.
#include "qt/qt_clipboard.h"

#include "qt/platform_text.h"
#include "qt/windows1252.h"

#include <QGuiApplication>

namespace orvik {

namespace {
// Maps the control's clipboard formats to MIME types and moves their blocks through QMimeData.
// Clear and PutBlock edit a pending copy between Open and Close, and EndChange publishes it if it
// was marked as changed. Reads prefer the pending copy while there is one, so a change can be read
// back before it is published.
QString WindowsFormatMime(const std::string& Name) {
  return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"")
      .arg(Windows1252ToQString(Name));
}

std::string_view UpToNul(std::string_view Bytes) {
  // Without a NUL, find returns npos and substr keeps the whole block.
  return Bytes.substr(0, Bytes.find('\0'));
}

QClipboard* SystemClipboard() {
  // QGuiApplication's clipboard needs an application object; without one the callers get null and
  // must check for it.
  return QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr;
}
} // namespace

TQtClipboard::~TQtClipboard() = default;

QStringList TQtClipboard::MimeTypesOf(UINT Format) {
  if (Format == CF_TEXT || Format == CF_UNICODETEXT) return {QStringLiteral("text/plain")};
  std::optional<std::string> Name = ClipboardFormatName(Format);
  if (!Name) return {};
  if (Format == RegisterClipboardFormat(CF_RTF_NAME))
    return {QStringLiteral("text/rtf"), WindowsFormatMime(*Name)};
  return {WindowsFormatMime(*Name)};
}

const QMimeData* TQtClipboard::Contents() const {
  if (FPending) return FPending.get();
  QClipboard* Clipboard = SystemClipboard();
  return Clipboard ? Clipboard->mimeData(FMode) : nullptr;
}

void TQtClipboard::BeginChange() {
  FPending = std::make_unique<QMimeData>();
  FPendingChanged = false;
  QClipboard* Clipboard = SystemClipboard();
  const QMimeData* Current = Clipboard ? Clipboard->mimeData(FMode) : nullptr;
  if (!Current) return;
  // Publishing replaces the clipboard's whole contents, so the formats already there are copied in
  // to survive when a block is added.
  for (const QString& Mime : Current->formats()) FPending->setData(Mime, Current->data(Mime));
}

void TQtClipboard::EndChange() {
  // Moving FPending out sends reads back to the system clipboard, even when nothing is published.
  std::unique_ptr<QMimeData> Changed = std::move(FPending);
  QClipboard* Clipboard = SystemClipboard();
  // The clipboard takes ownership of the data, hence the release; an unchanged copy is simply
  // dropped.
  if (FPendingChanged && Clipboard) Clipboard->setMimeData(Changed.release(), FMode);
  FPendingChanged = false;
}

void TQtClipboard::Clear() {
  Open();
  // Throws away the copy made on opening, so that empty contents are published.
  FPending = std::make_unique<QMimeData>();
  FPendingChanged = true;
  Close();
}

void TQtClipboard::PutBlock(UINT Format, std::string_view Bytes) {
  QStringList Mimes = MimeTypesOf(Format);
  if (Mimes.isEmpty()) return;
  Open();
  std::string_view Content = UpToNul(Bytes);
  if (Format == CF_TEXT || Format == CF_UNICODETEXT) {
    // Both text formats end up as the same plain text, so the later of two puts replaces the
    // earlier.
    FPending->setText(PlatformText(Content, Format == CF_UNICODETEXT ? TTextEncoding::UTF8
                                                                     : TTextEncoding::Windows1252));
  } else {
    QByteArray Data(Content.data(), static_cast<qsizetype>(Content.size()));
    for (const QString& Mime : Mimes) FPending->setData(Mime, Data);
  }
  FPendingChanged = true;
  Close();
}

std::string TQtClipboard::GetBlock(UINT Format) {
  const QMimeData* Data = Contents();
  if (!Data) return {};
  // An empty text comes back as a single NUL, while a missing text gives an empty string.
  if (Format == CF_UNICODETEXT) return Data->hasText() ? Data->text().toStdString() + '\0' : "";
  if (Format == CF_TEXT) {
    if (!Data->hasText()) return {};
    const QString Text = Data->text();
    const QString Outside = FirstOutsideWindows1252(Text);
    if (!Outside.isEmpty()) throw ECharactersRefused(Outside);
    return QStringToWindows1252(Text) + '\0';
  }
  for (const QString& Mime : MimeTypesOf(Format))
    if (Data->hasFormat(Mime)) {
      QByteArray Block = Data->data(Mime);
      // Cutting at the first NUL before adding one leaves exactly one: "ab\0cd" comes back as
      // "ab\0".
      return std::string(UpToNul(std::string_view(Block.constData(), Block.size()))) + '\0';
    }
  return {};
}

bool TQtClipboard::HasFormat(UINT Format) {
  const QMimeData* Data = Contents();
  if (!Data) return false;
  if (Format == CF_TEXT || Format == CF_UNICODETEXT) return Data->hasText();
  for (const QString& Mime : MimeTypesOf(Format))
    if (Data->hasFormat(Mime)) return true;
  return false;
}

} // namespace orvik
