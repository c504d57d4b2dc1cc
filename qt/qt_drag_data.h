// The data of a drag on Qt: a QMimeData read as a TDataObject, and the QMimeData a control's
// own drag carries.
#pragma once

#include "platform/drag_drop.h"
#include "platform/window_host.h"

#include <QMimeData>
#include <memory>

namespace orvik {

// A drag from anywhere: its text offered in Unicode and, as the platform would convert it,
// in Windows-1252.
class TQtDataObject : public TDataObject {
public:
  explicit TQtDataObject(const QMimeData* Data) : FData(Data) {}

  bool HasUnicodeText() const override { return FData && FData->hasText(); }
  bool HasAnsiText() const override { return HasUnicodeText(); }
  std::optional<std::u16string> UnicodeText() const override;
  std::optional<std::string> AnsiText() const override;

private:
  const QMimeData* FData;
};

// What a control's drag puts on the platform: the source's text as plain text, and the source
// itself while its drag runs, so that a drop in this program reaches the very object dragged.
class TOrvikMimeData : public QMimeData {
  Q_OBJECT
public:
  explicit TOrvikMimeData(const TDataObject& Source);
  const TDataObject* Source() const { return FSource; }
  // The drag has ended and its source is gone; the text stays.
  void Detach() { FSource = nullptr; }

private:
  const TDataObject* FSource;
};

// The files a drag carries, full names in drop order, dropped at Point; none when it carries
// no files or anything but local ones.
std::unique_ptr<TDroppedFiles> DroppedFilesOf(const QMimeData* Data, TPoint Point);

// The drag's data as the control sees it: the dragged object for a drag of this program's own,
// else Wrapper over Data.
const TDataObject& DataObjectOf(const QMimeData* Data, TQtDataObject& Wrapper);

} // namespace orvik
