// TQtPrimarySelection: a control's selection offered as the platform's primary selection.
#pragma once

#include <QMimeData>
#include <QPointer>
#include <functional>
#include <string>

namespace orvik {

// Plain text that is read from its source only when someone asks for it.
class TSelectionMimeData : public QMimeData {
  Q_OBJECT
public:
  explicit TSelectionMimeData(std::function<std::string()> Source) : FSource(std::move(Source)) {}
  void SetSource(std::function<std::string()> Source) { FSource = std::move(Source); }
  QStringList formats() const override;

protected:
  QVariant retrieveData(const QString& MimeType, QMetaType Type) const override;

private:
  std::function<std::string()> FSource;
};

// Where the platform has a primary selection (X11, Wayland), the text offered stays there
// while the offer lasts; without one, offers change nothing.
class TQtPrimarySelection {
public:
  TQtPrimarySelection() = default;
  TQtPrimarySelection(const TQtPrimarySelection&) = delete;
  TQtPrimarySelection& operator=(const TQtPrimarySelection&) = delete;
  ~TQtPrimarySelection() { Offer({}); }

  // SelectedText gives the 8-bit text with CR LF line ends; an empty function withdraws.
  void Offer(std::function<std::string()> SelectedText);

private:
  // Whether the offer is still the platform's primary selection: another program may take it.
  bool Owned() const;
  // Deleted by the clipboard when something else replaces it.
  QPointer<TSelectionMimeData> FOffered;
};

} // namespace orvik
