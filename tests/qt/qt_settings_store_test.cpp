// TQtSettingsStore: the store contract over QSettings files in a scratch folder, and where a
// key's values land.
#include "qt/qt_settings_store.h"
#include "tests/testing/settings_store_contract.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace orvik;

namespace {

// QSettings writes its user files below a scratch folder while a host lives.
struct TQtHost {
  // QSettings paths are process-wide and apply to objects made afterwards, so a host has to exist
  // before a test opens settings. Folder is declared first, which means its path is ready when
  // this body runs.
  TQtHost() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Folder.path());
  }
  TSettingsStore& Store() { return Qt; }
  TSettingsStore& Reopened() {
    // A newly built store takes the place of a program restart: it has to find the values through
    // QSettings rather than in the first store's members.
    Later = TQtSettingsStore();
    return Later;
  }

  QTemporaryDir Folder;
  TQtSettingsStore Qt;
  TQtSettingsStore Later;
};

} // namespace

namespace orvik {
// Typed suites are instantiated in the namespace that defines them, hence the short return to
// orvik.
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, SettingsStoreContract, TQtHost);
} // namespace orvik

namespace {

TEST(QtSettingsStore, KeyNamesTheOrganizationTheApplicationAndTheGroup) {
  TQtHost Host;
  // Below Software the parts become organization Orvik, application orvik and group
  // Highlighters/Pascal, which gives the file Orvik/orvik.conf.
  Host.Store().WriteString("Software\\Orvik\\orvik\\Highlighters\\Pascal", "Value", "1");
#ifndef Q_OS_WIN
  QSettings File(QDir(Host.Folder.path()).filePath(QStringLiteral("Orvik/orvik.conf")),
                 QSettings::IniFormat);
  EXPECT_EQ(File.value(QStringLiteral("Highlighters/Pascal/Value")).toString(), "1");
#endif
  // An empty key has no organization or application to name a file by.
  EXPECT_THROW(Host.Store().WriteString("", "Value", "1"), ESettingsError);
}

TEST(QtSettingsStore, AHandWrittenLineWithPlainCommasReadsAsOneString) {
  TQtHost Host;
#ifndef Q_OS_WIN
  QFile File(QDir(Host.Folder.path()).filePath(QStringLiteral("Orvik/orvik.conf")));
  // QFile creates the file but not its folder, so the folder has to be made before the open.
  QDir().mkpath(QDir(Host.Folder.path()).filePath(QStringLiteral("Orvik")));
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  // QSettings splits an unquoted value at its commas into a list, here "Kelvon4:1", "2" and "3";
  // the store has to give it back as one string.
  File.write("[Highlighters]\nText=Kelvon4:1,2,3\n");
  File.close();
  EXPECT_EQ(Host.Store().ReadString("Software\\Orvik\\orvik\\Highlighters", "Text"),
            "Kelvon4:1,2,3");
#endif
}

} // namespace
