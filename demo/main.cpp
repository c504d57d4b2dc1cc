// orvik: the demonstration application's main block.
#include <QApplication>
#include <QCommandLineParser>

#include "demo/main_window.h"

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QApplication::setApplicationName(QStringLiteral("orvik"));
  QApplication::setApplicationVersion(QStringLiteral(ORVIK_VERSION));

  QCommandLineParser Parser;
  Parser.setApplicationDescription(
      QStringLiteral("Orvik, a syntax-highlighting text editor with tabbed files."));
  Parser.addHelpOption();
  Parser.addVersionOption();
  Parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Files to open, one tab each."),
                               QStringLiteral("[FILE...]"));
  Parser.process(App);

  orvik::demo::TMainForm MainForm;
  MainForm.OpenFiles(Parser.positionalArguments());
  MainForm.show();
  return App.exec();
}
