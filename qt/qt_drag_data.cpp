// Drag data between QMimeData and the control's TDataObject.
#include "qt/qt_drag_data.h"

#include "qt/platform_text.h"
#include "qt/windows1252.h"

#include <QDir>
#include <QUrl>

namespace orvik {

namespace {
// Gives the control the text of a drag as UTF-16 or Windows-1252 up to its first NUL, offers the
// control's own text to other programs, and lists dragged local files. DataObjectOf chooses the
// object the control reads.
QString TextUpToNul(const QMimeData* Data) {
  QString Text = Data->text();
  const qsizetype Nul = Text.indexOf(QChar(0));
  return Nul < 0 ? Text : Text.left(Nul);
}
} // namespace

std::optional<std::u16string> TQtDataObject::UnicodeText() const {
  if (!HasUnicodeText()) return std::nullopt;
  return TextUpToNul(FData).toStdU16String();
}

std::optional<std::string> TQtDataObject::AnsiText() const {
  if (!HasAnsiText()) return std::nullopt;
  return QStringToWindows1252(TextUpToNul(FData));
}

// The control's data object offers Unicode only for a UTF-8 text, whose bytes it carries.
TOrvikMimeData::TOrvikMimeData(const TDataObject& Source) : FSource(&Source) {
  const TTextEncoding CodePage =
      Source.HasUnicodeText() ? TTextEncoding::UTF8 : TTextEncoding::Windows1252;
  // A source without text leaves the MIME data without text too.
  if (std::optional<std::string> Text = Source.AnsiText()) setText(PlatformText(*Text, CodePage));
}

std::unique_ptr<TDroppedFiles> DroppedFilesOf(const QMimeData* Data, TPoint Point) {
  if (!Data || !Data->hasUrls()) return nullptr;
  auto Files = std::make_unique<TDroppedFiles>();
  for (const QUrl& Url : Data->urls()) {
    // One URL that is not a local file rejects the whole drag, so no partial list is returned.
    if (!Url.isLocalFile()) return nullptr;
    Files->FileNames.Add(QDir::toNativeSeparators(Url.toLocalFile()).toStdString());
  }
  Files->Point = Point;
  return Files;
}

const TDataObject& DataObjectOf(const QMimeData* Data, TQtDataObject& Wrapper) {
  auto* Own = qobject_cast<const TOrvikMimeData*>(Data);
  // A drag that began in a control of this program yields its original object, without a round
  // trip through Unicode; once that source is gone, the wrapper serves.
  return Own && Own->Source() ? *Own->Source() : Wrapper;
}

} // namespace orvik
