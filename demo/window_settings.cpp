// The window's values: texts in the store's 8-bit strings, lists and bytes as binary values
// (a list as its UTF-8 lines), so that any file name comes back as it was.
#include "demo/window_settings.h"

#include "platform/settings_store.h"
#include "qt/windows1252.h"

#include <QtGlobal>

namespace orvik::demo {

namespace {
const std::string WindowSettingsKey = "Software\\Orvik\\orvik\\Main window";

// Runs one write against the user's store and turns a settings error into a logged warning and
// false. Only ESettingsError is caught; any other exception passes on to the caller.
template <typename TWrite> bool Write(const std::string& Name, TWrite&& WriteValue) {
  TSettingsStore* Store = UserSettings();
  if (!Store) return false;
  try {
    WriteValue(*Store);
    return true;
  } catch (const ESettingsError& Failure) {
    qWarning("orvik: the setting \"%s\" could not be kept: %s", Name.c_str(),
             Failure.Message().c_str());
    return false;
  }
}
} // namespace

std::optional<QString> ReadWindowText(const std::string& Name) {
  const TSettingsStore* Store = UserSettings();
  if (!Store) return std::nullopt;
  const auto Value = Store->ReadString(WindowSettingsKey, Name);
  // A missing value stays distinct from a stored empty text, which comes back as an empty QString.
  if (!Value) return std::nullopt;
  return Windows1252ToQString(*Value);
}

QByteArray ReadWindowBytes(const std::string& Name) {
  const TSettingsStore* Store = UserSettings();
  if (!Store) return {};
  const auto Value = Store->ReadBinary(WindowSettingsKey, Name);
  if (!Value) return {};
  // This constructor copies the bytes, so the result outlives Value. A missing value and an empty
  // one both come back as an empty array.
  return QByteArray(reinterpret_cast<const char*>(Value->data()),
                    static_cast<qsizetype>(Value->size()));
}

QStringList ReadWindowList(const std::string& Name) {
  const QByteArray Bytes = ReadWindowBytes(Name);
  if (Bytes.isEmpty()) return {};
  // Empty lines are dropped, so a list written as "a", "", "b" is read back as "a" and "b".
  return QString::fromUtf8(Bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool WriteWindowText(const std::string& Name, const QString& Value) {
  return Write(Name, [&](TSettingsStore& Store) {
    Store.WriteString(WindowSettingsKey, Name, QStringToWindows1252(Value));
  });
}

bool WriteWindowBytes(const std::string& Name, const QByteArray& Value) {
  return Write(Name, [&](TSettingsStore& Store) {
    Store.WriteBinary(WindowSettingsKey, Name,
                      std::vector<std::uint8_t>(Value.begin(), Value.end()));
  });
}

bool WriteWindowList(const std::string& Name, const QStringList& Value) {
  // The line feed is the separator and is not escaped: an entry that contains one is read back as
  // two.
  return WriteWindowBytes(Name, Value.join(QLatin1Char('\n')).toUtf8());
}

} // namespace orvik::demo
