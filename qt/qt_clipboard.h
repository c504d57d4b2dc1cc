// TQtClipboard: the clipboard on QClipboard, text through Windows-1252 and RTF by MIME type.
#pragma once

#include "platform/clipboard.h"

#include <QClipboard>
#include <QMimeData>
#include <QStringList>
#include <memory>

namespace orvik {

// CF_TEXT travels as Unicode text (text with characters outside Windows-1252 is refused with
// ECharactersRefused, so that a paste never turns them into '?'), "Rich Text Format" as "text/rtf"
// and under its Windows format name, other registered formats under their Windows names only. A
// block goes out up to its first NUL and comes back with a NUL appended; line ends pass as they
// are.
class TQtClipboard : public TClipboard {
public:
  explicit TQtClipboard(QClipboard::Mode Mode = QClipboard::Clipboard) : FMode(Mode) {}
  ~TQtClipboard() override;

  void Clear() override;
  void PutBlock(UINT Format, std::string_view Bytes) override;
  std::string GetBlock(UINT Format) override;
  bool HasFormat(UINT Format) override;

protected:
  // A bracket works on a copy of the clipboard's contents and publishes it when it closes.
  void BeginChange() override;
  void EndChange() override;

private:
  // The MIME types of Format, the one read first first; none for unknown formats.
  static QStringList MimeTypesOf(UINT Format);
  const QMimeData* Contents() const;

  QClipboard::Mode FMode;
  std::unique_ptr<QMimeData> FPending;
  bool FPendingChanged = false;
};

} // namespace orvik
