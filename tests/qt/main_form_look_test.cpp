// The main window's look on the desktop: the palette's colours in the editor, the fonts it has,
// and the empty window naming the program.
#include "main_form_fixture.h"
#include "qt/font_family.h"

#include <QFontDatabase>
#include <QFontInfo>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Installs Palette for the application while it lives.
class TScopedPalette {
public:
  // The old palette is copied before the new one is set. Events are then processed so that the
  // widgets have taken the change before a test reads colours or pixels.
  explicit TScopedPalette(const QPalette& Palette) : FSaved(QApplication::palette()) {
    QApplication::setPalette(Palette);
    QCoreApplication::processEvents();
  }
  ~TScopedPalette() {
    QApplication::setPalette(FSaved);
    QCoreApplication::processEvents();
  }

private:
  QPalette FSaved;
};

TEST_F(MainFormTest, ADarkPaletteGivesADarkEditorWhereTheLanguageUsesSystemColours) {
  Trigger("NewButton");
  Type("some text");
  // Reads one pixel in the middle of the first line, 30 character widths from the text's start.
  // "some text" is nine characters long, so the spot is plain background. The image is fetched
  // anew on every call.
  const auto Background = [this] {
    const QImage Screen = Form->Orvik1().Screen();
    return QColor(
        Screen.pixel(Editor().TextStart() + 30 * Editor().CharWidth(), Editor().LineHeight() / 2));
  };
  const QColor Light = Background();
  {
    QPalette Dark = QApplication::palette();
    Dark.setColor(QPalette::Base, QColor(30, 30, 34));
    Dark.setColor(QPalette::Text, QColor(220, 220, 220));
    Dark.setColor(QPalette::Window, QColor(45, 45, 48));
    Dark.setColor(QPalette::Button, QColor(45, 45, 48));
    // Lives until the end of this block, so the checks after it see the light palette again.
    const TScopedPalette Installed(Dark);
    EXPECT_EQ(Background(), QColor(30, 30, 34));
    // Counts light pixels in the first four character cells, which hold "some". The background's
    // grey value is about 30 and the text colour's 220, so 150 separates them and leaves out the
    // darker edges of smoothed letters.
    int Bright = 0;
    const QImage Screen = Form->Orvik1().Screen();
    for (int X = Editor().TextStart(); X < Editor().TextStart() + 4 * Editor().CharWidth(); ++X)
      for (int Y = 0; Y < Editor().LineHeight(); ++Y)
        if (qGray(Screen.pixel(X, Y)) > 150) ++Bright;
    EXPECT_GT(Bright, 10) << "the text is light on the dark background";
    // The flash panel takes deeper shades with light text.
    for (const int Kind : {0, 1}) {
      Form->Flash(QStringLiteral("note"), Kind);
      const QPalette Flash = Form->findChild<QLabel*>("FlashPanel")->palette();
      EXPECT_LT(Flash.color(QPalette::Window).lightness(), 100) << Kind;
      EXPECT_GT(Flash.color(QPalette::WindowText).lightness(), 200) << Kind;
    }
  }
  // The note is shown again after the palette is restored, so the panel must choose its colour for
  // the light desktop.
  Form->Flash(QStringLiteral("note"), 1);
  EXPECT_EQ(Form->findChild<QLabel*>("FlashPanel")->palette().color(QPalette::Window),
            QColor(Qt::yellow));
  EXPECT_EQ(Background(), Light) << "the desktop's light palette comes back";
}

TEST(FontFamily, AMissingFamilyFallsBackToTheSystemsFixedFont) {
  // QFontInfo gives the family really in use, since the system's fixed font may be named by an
  // alias.
  const QString Fixed = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
  EXPECT_EQ(AvailableFontFamily("No Such Font Family 0x7f"), Fixed);
  EXPECT_EQ(AvailableFontFamily(""), Fixed);
  const QStringList Families = QFontDatabase::families();
  ASSERT_FALSE(Families.isEmpty());
  EXPECT_EQ(AvailableFontFamily(Families.front()), Families.front());
}

TEST_F(MainFormTest, TheEmptyWindowNamesTheProgram) {
  EXPECT_EQ(Form->windowTitle(), "Orvik, a syntax-highlighting text editor");
  // On the list, contains() wants a label that is exactly "Orvik". On the joined text it looks for
  // a part, so a stale name is found inside a longer sentence too.
  QStringList Texts;
  for (QLabel* Label : Form->findChild<QWidget*>("IntroPanel")->findChildren<QLabel*>())
    Texts << Label->text();
  EXPECT_TRUE(Texts.contains("Orvik"));
  const QString All = Texts.join(' ');
  EXPECT_TRUE(All.contains("text editor")) << All.toStdString();
  for (const char* Stale : {"TOrvik", "Delphi", "C++ Builder", "component"})
    EXPECT_FALSE(All.contains(Stale)) << Stale;
}

} // namespace
