// orvik: the demonstration application's main block.
#include "demo/editor_window.h"
#include "demo/screenshot.h"
#include "platform/exceptions.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QApplication::setApplicationName(QStringLiteral("orvik"));
  QApplication::setApplicationVersion(QStringLiteral(ORVIK_VERSION));

  QCommandLineParser Parser;
  Parser.setApplicationDescription(
      QStringLiteral("Orvik, a syntax-highlighting text editor with tabbed files."));
  Parser.addHelpOption();
  Parser.addVersionOption();
  const QCommandLineOption Screenshot(
      QStringLiteral("screenshot"),
      QStringLiteral("Writes the editor showing FILE, 800 x 600 pixels, to OUT.png and exits."),
      QStringLiteral("OUT.png"));
  Parser.addOption(Screenshot);
  Parser.addPositionalArgument(QStringLiteral("files"),
                               QStringLiteral("Files to open, one tab each."),
                               QStringLiteral("[FILE...]"));
  Parser.process(App);
  const QStringList Files = Parser.positionalArguments();

  try {
    if (Parser.isSet(Screenshot)) {
      if (Files.size() != 1) {
        std::fputs("orvik: --screenshot takes exactly one FILE\n", stderr);
        return 2;
      }
      const QString Out = Parser.value(Screenshot);
      if (!orvik::demo::RenderScreenshot(Files.front()).save(Out)) {
        std::fprintf(stderr, "orvik: cannot write %s\n", Out.toLocal8Bit().constData());
        return 1;
      }
      return 0;
    }
    orvik::demo::TEditorWindow Window;
    Window.OpenFiles(Files);
    Window.show();
    return App.exec();
  } catch (const orvik::Exception& E) {
    std::fprintf(stderr, "orvik: %s\n", E.Message().c_str());
    return 1;
  }
}
