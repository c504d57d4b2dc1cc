// orvik: the demonstration application's main block.
#include "demo/guarded_application.h"
#include "demo/main_form.h"
#include "demo/print_file.h"
#include "demo/program_icon.h"
#include "demo/screenshot.h"
#include "demo/window_error.h"
#include "qt/qt_settings_store.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSessionManager>
#include <cstdio>

namespace {

struct TOptions {
  QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("Shows these options and exits.")};
  QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Shows the version and exits.")};
  QCommandLineOption Screenshot{
      QStringLiteral("screenshot"),
      QStringLiteral("Writes a picture of the window with the FILEs open (none: the empty "
                     "window) to OUT.png and exits; needs no display."),
      QStringLiteral("OUT.png")};
  QCommandLineOption Print{
      QStringLiteral("print"),
      QStringLiteral("Prints FILE on the default printer, or into OUT.pdf with --pdf, and exits; "
                     "needs no display."),
      QStringLiteral("FILE")};
  QCommandLineOption Pdf{QStringLiteral("pdf"),
                         QStringLiteral("With --print: writes the pages to OUT.pdf."),
                         QStringLiteral("OUT.pdf")};

  void AddTo(QCommandLineParser& Parser) const {
    Parser.setApplicationDescription(
        QStringLiteral("Orvik, a syntax-highlighting text editor with its files in tabs."));
    Parser.addOptions({Help, Version, Screenshot, Print, Pdf});
    Parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("Files to open, one tab each."),
                                 QStringLiteral("[FILE...]"));
  }
};

void WriteTo(std::FILE* To, const QString& Text) {
  std::fputs(Text.toLocal8Bit().constData(), To);
}

void Name(QCoreApplication& App) {
  App.setOrganizationName(QStringLiteral("Orvik"));
  App.setApplicationName(QStringLiteral("orvik"));
  App.setApplicationVersion(QStringLiteral(ORVIK_VERSION));
}

} // namespace

int main(int argc, char** argv) {
  const TOptions Options;
  bool Headless = false;
  {
    // Help and the version need no display: they are answered before the window system
    // starts. The window system's own options are left to it.
    QCoreApplication Probe(argc, argv);
    Name(Probe);
    QCommandLineParser Parser;
    Options.AddTo(Parser);
    Parser.parse(Probe.arguments());
    if (Parser.isSet(Options.Help)) {
      WriteTo(stdout, Parser.helpText());
      return 0;
    }
    if (Parser.isSet(Options.Version)) {
      WriteTo(stdout, QStringLiteral("orvik %1\n").arg(QStringLiteral(ORVIK_VERSION)));
      return 0;
    }
    Headless = Parser.isSet(Options.Screenshot) || Parser.isSet(Options.Print);
  }
  if (Headless && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");

  orvik::demo::TGuardedApplication App(argc, argv);
  Name(App);
  QGuiApplication::setDesktopFileName(orvik::demo::DesktopFileName());
  QApplication::setWindowIcon(orvik::demo::ProgramIcon());
  QCommandLineParser Parser;
  Options.AddTo(Parser);
  if (!Parser.parse(App.arguments())) {
    WriteTo(stderr, QStringLiteral("orvik: %1\nTry 'orvik --help'.\n").arg(Parser.errorText()));
    return 2;
  }
  const QStringList Files = Parser.positionalArguments();
  orvik::TQtSettingsStore Settings;
  orvik::SetUserSettings(&Settings);
  try {
    if (Parser.isSet(Options.Pdf) && !Parser.isSet(Options.Print)) {
      WriteTo(stderr, QStringLiteral("orvik: --pdf goes with --print FILE\n"));
      return 2;
    }
    if (Parser.isSet(Options.Print)) {
      if (!Files.isEmpty()) {
        WriteTo(stderr, QStringLiteral("orvik: --print takes one FILE and no others\n"));
        return 2;
      }
      orvik::demo::PrintFile(Parser.value(Options.Print), Parser.value(Options.Pdf));
      return 0;
    }
    if (Parser.isSet(Options.Screenshot)) {
      const QString Out = Parser.value(Options.Screenshot);
      if (!orvik::demo::RenderScreenshot(Files).save(Out)) {
        WriteTo(stderr, QStringLiteral("orvik: cannot write %1\n").arg(Out));
        return 1;
      }
      return 0;
    }
    orvik::demo::TForm1 Window;
    // A desktop that logs out asks the same questions as closing the window.
    QObject::connect(&App, &QGuiApplication::commitDataRequest, &Window,
                     [&Window](QSessionManager& Manager) {
                       if (Manager.allowsInteraction() && !Window.CloseAllPages()) Manager.cancel();
                     });
    Window.show();
    Window.RestoreSession();
    Window.OpenFiles(Files);
    // What a program that stopped left unsaved is offered back.
    Window.OfferRecovery();
    return App.exec();
  } catch (const orvik::Exception& Failure) {
    WriteTo(stderr, QStringLiteral("orvik: %1\n").arg(orvik::demo::MessageText(Failure)));
    return 1;
  }
}
