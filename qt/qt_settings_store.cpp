// TQtSettingsStore: keys mapped to QSettings files and groups, names escaped, errors raised.
#include "qt/qt_settings_store.h"

#include "qt/windows1252.h"

#include <QSettings>
#include <QStringList>

namespace orvik {

namespace {
// Keeps strings and byte arrays in QSettings, converting text between Windows-1252 and QString on
// the way. Each operation opens its own QSettings through Open, which maps the key to a place in
// the platform's store and returns null when the key names none. Value names go through EscapeName
// when read or written and through UnescapeName when listed. A read returns nothing for a missing
// value or one of another type, while a failed write raises ESettingsError.
QString EscapeName(const std::string& Name) {
  QString Escaped;
  for (QChar C : Windows1252ToQString(Name)) {
    // QSettings treats both slashes as group separators, so a name holding one would land in a
    // subgroup; "%" is escaped too, so that decoding is unambiguous. "A/B" becomes "A%2FB".
    if (C == u'%' || C == u'/' || C == u'\\')
      Escaped += QStringLiteral("%%1").arg(C.unicode(), 2, 16, QChar(u'0')).toUpper();
    else
      Escaped += C;
  }
  return Escaped;
}

std::string UnescapeName(const QString& Name) {
  QString Plain;
  for (qsizetype I = 0; I < Name.size(); ++I) {
    bool Hex = false;
    // A "%" without two characters after it, or whose next two do not read as a hex number, is
    // kept as it stands.
    const int Code =
        I + 2 < Name.size() && Name[I] == u'%' ? Name.mid(I + 1, 2).toInt(&Hex, 16) : 0;
    if (Hex) {
      Plain += QChar(Code);
      I += 2;
    } else {
      Plain += Name[I];
    }
  }
  return QStringToWindows1252(Plain);
}

#ifndef Q_OS_WIN
QStringList KeyParts(const std::string& Key) {
  // Skipping empty parts makes leading, trailing and doubled backslashes harmless.
  QStringList Parts = Windows1252ToQString(Key).split(u'\\', Qt::SkipEmptyParts);
  if (!Parts.isEmpty() && Parts.front().compare(u"Software", Qt::CaseInsensitive) == 0)
    Parts.removeFirst();
  return Parts;
}
#endif
} // namespace

std::unique_ptr<QSettings> TQtSettingsStore::Open(const std::string& Key) {
#ifdef Q_OS_WIN
  if (Key.empty()) return nullptr;
  auto Settings = std::make_unique<QSettings>(
      QStringLiteral("HKEY_CURRENT_USER\\") + Windows1252ToQString(Key), QSettings::NativeFormat);
#else
  QStringList Parts = KeyParts(Key);
  // A key of just "Software" has no parts left and opens nothing.
  if (Parts.isEmpty()) return nullptr;
  const QString Organization = Parts.takeFirst();
  // "Software\A\B\C\D" gives organization A, application B and group "C/D"; "A" alone serves as
  // both organization and application.
  const QString Application = Parts.isEmpty() ? Organization : Parts.takeFirst();
  auto Settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                              Organization, Application);
  if (!Parts.isEmpty()) Settings->beginGroup(Parts.join(u'/'));
#endif
  // With fallbacks on, reads would also find values from the organization-wide and system-wide
  // settings, which do not belong to this key.
  Settings->setFallbacksEnabled(false);
  return Settings;
}

bool TQtSettingsStore::KeyExists(const std::string& Key) const {
  const auto Settings = Open(Key);
  // A key counts as existing only while it holds a value or a subgroup.
  return Settings && (!Settings->childKeys().isEmpty() || !Settings->childGroups().isEmpty());
}

std::vector<std::string> TQtSettingsStore::ValueNames(const std::string& Key) const {
  std::vector<std::string> Names;
  if (const auto Settings = Open(Key))
    for (const QString& Name : Settings->childKeys()) Names.push_back(UnescapeName(Name));
  return Names;
}

std::optional<std::string> TQtSettingsStore::ReadString(const std::string& Key,
                                                        const std::string& Name) const {
  const auto Settings = Open(Key);
  if (!Settings) return std::nullopt;
  // A missing value comes back as an invalid QVariant and takes the default branch.
  const QVariant Value = Settings->value(EscapeName(Name));
  switch (Value.typeId()) {
  case QMetaType::QString:
    return QStringToWindows1252(Value.toString());
  case QMetaType::QStringList:
    // A hand-written line with commas that are not quoted reads as a list of its pieces.
    return QStringToWindows1252(Value.toStringList().join(u','));
  default:
    return std::nullopt;
  }
}

std::optional<std::vector<std::uint8_t>>
TQtSettingsStore::ReadBinary(const std::string& Key, const std::string& Name) const {
  const auto Settings = Open(Key);
  if (!Settings) return std::nullopt;
  const QVariant Value = Settings->value(EscapeName(Name));
  // The type is checked first because toByteArray would also convert a string.
  if (Value.typeId() != QMetaType::QByteArray) return std::nullopt;
  const QByteArray Bytes = Value.toByteArray();
  return std::vector<std::uint8_t>(Bytes.begin(), Bytes.end());
}

void TQtSettingsStore::Write(const std::string& Key, const std::string& Name,
                             const QVariant& Value) {
  const auto Settings = Open(Key);
  if (!Settings) throw ESettingsError("Cannot write to the settings key \"" + Key + "\"");
  Settings->setValue(EscapeName(Name), Value);
  // setValue may only change the copy in memory; sync writes it out, so that status can show a
  // failure.
  Settings->sync();
  if (Settings->status() != QSettings::NoError)
    throw ESettingsError("Cannot write to the settings key \"" + Key + "\"");
}

void TQtSettingsStore::WriteString(const std::string& Key, const std::string& Name,
                                   const std::string& Value) {
  Write(Key, Name, Windows1252ToQString(Value));
}

void TQtSettingsStore::WriteBinary(const std::string& Key, const std::string& Name,
                                   const std::vector<std::uint8_t>& Value) {
  Write(Key, Name,
        QByteArray(reinterpret_cast<const char*>(Value.data()),
                   static_cast<qsizetype>(Value.size())));
}

} // namespace orvik
