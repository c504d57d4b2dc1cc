// orvik: the demonstration application's main block.
#include "demo/editor_window.h"
#include "demo/print_file.h"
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
  const QCommandLineOption Print(
      QStringLiteral("print"),
      QStringLiteral("Prints FILE on the default printer, or into OUT.pdf with --pdf, and exits."),
      QStringLiteral("FILE"));
  Parser.addOption(Print);
  const QCommandLineOption Pdf(QStringLiteral("pdf"),
                               QStringLiteral("With --print: writes the pages to OUT.pdf."),
                               QStringLiteral("OUT.pdf"));
  Parser.addOption(Pdf);
  Parser.addPositionalArgument(QStringLiteral("files"),
                               QStringLiteral("Files to open, one tab each."),
                               QStringLiteral("[FILE...]"));
  Parser.process(App);
  const QStringList Files = Parser.positionalArguments();

  try {
    if (Parser.isSet(Pdf) && !Parser.isSet(Print)) {
      std::fputs("orvik: --pdf goes with --print FILE\n", stderr);
      return 2;
    }
    if (Parser.isSet(Print)) {
      if (!Files.isEmpty()) {
        std::fputs("orvik: --print takes one FILE and no others\n", stderr);
        return 2;
      }
      orvik::demo::PrintFile(Parser.value(Print), Parser.value(Pdf));
      return 0;
    }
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
