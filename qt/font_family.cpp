// A missing font family replaced by the system's fixed font instead of whatever the font
// matcher would substitute, which may be proportional.
#include "qt/font_family.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace orvik {

QString AvailableFontFamily(const QString& Name) {
  if (!Name.isEmpty() && QFontDatabase::hasFamily(Name)) return Name;
  return QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
}

} // namespace orvik
