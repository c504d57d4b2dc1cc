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
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QTranslator>
#include <algorithm>
#include <cstdio>

namespace {

// Reads the command line, then prints a file, renders a screenshot or runs the window. The
// arguments are parsed twice, with TOptions describing the options for both passes: first under a
// short-lived QCoreApplication, which answers help, version and mistakes and finds out whether a
// display is needed, then under the real application. WithoutWindowSystemOptions filters the
// arguments before each pass. A wrong command line exits with 2, a failure caught in main with 1.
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

// The window system's own options, and whether each takes a value. The window system takes
// them out of the arguments; the parse that runs before it starts leaves them out too, so that
// "-reverse" is not read as "-r -e -v ...".
constexpr std::pair<const char*, bool> WindowSystemOptions[] = {{"platform", true},
                                                                {"platformpluginpath", true},
                                                                {"platformtheme", true},
                                                                {"plugin", true},
                                                                {"qwindowgeometry", true},
                                                                {"qwindowicon", true},
                                                                {"qwindowtitle", true},
                                                                {"reverse", false},
                                                                {"session", true},
                                                                {"display", true},
                                                                {"geometry", true},
                                                                {"style", true},
                                                                {"stylesheet", true},
                                                                {"widgetcount", false},
                                                                {"nograb", false},
                                                                {"dograb", false},
                                                                {"sync", false},
                                                                {"title", true},
                                                                {"name", true},
                                                                {"visual", true},
                                                                {"ncols", true},
                                                                {"cmap", false},
                                                                {"qmljsdebugger", true}};

// Leaves out the options of WindowSystemOptions, written with one dash or two, together with their
// values. From "orvik -style fusion a.txt" it keeps "orvik" and "a.txt"; "-style=fusion" carries
// its value along, so just that one argument goes.
QStringList WithoutWindowSystemOptions(const QStringList& Arguments) {
  QStringList Kept;
  for (qsizetype I = 0; I < Arguments.size(); ++I) {
    const QString& Argument = Arguments[I];
    if (Argument == QLatin1String("--")) {
      // After "--" everything is a file name, even "-style", so the rest is kept unread. The "--"
      // stays in as well, because the parser needs it for the same reason.
      Kept << Arguments.mid(I);
      break;
    }
    QString Name = Argument;
    if (Name.startsWith(QLatin1String("--")))
      Name.remove(0, 2);
    else if (Name.startsWith(QLatin1Char('-')))
      Name.remove(0, 1);
    else {
      // No dash: the program's name, a file, or the value of an option that was kept.
      Kept << Argument;
      continue;
    }
    const qsizetype Equals = Name.indexOf(QLatin1Char('='));
    // Looks up "style=fusion" as "style".
    const QString Bare = Equals < 0 ? Name : Name.left(Equals);
    const auto Known =
        std::find_if(std::begin(WindowSystemOptions), std::end(WindowSystemOptions),
                     [&](const auto& Option) { return Bare == QLatin1String(Option.first); });
    // Unknown names are kept, so that a misspelt option is reported by the parser and does not
    // vanish here.
    if (Known == std::end(WindowSystemOptions)) {
      Kept << Argument;
      continue;
    }
    if (Known->second && Equals < 0) ++I;
  }
  return Kept;
}

// Qt's own texts (its buttons and dialogs) in the user's language, where Qt has them.
void LoadQtTranslations(QCoreApplication& App, QTranslator& Texts) {
  if (Texts.load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    App.installTranslator(&Texts);
}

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
  // Carries the first parse's finding out of the block, because the platform has to be settled
  // before the real application starts.
  bool Headless = false;
  {
    // Help, the version and a wrong option need no display: they are answered before the
    // window system starts. The window system's own options are left to it.
    QCoreApplication Probe(argc, argv);
    Name(Probe);
    QCommandLineParser Parser;
    Options.AddTo(Parser);
    // parse only records a mistake, where process would print it and exit by itself; the wording
    // and the exit code are chosen here.
    if (!Parser.parse(WithoutWindowSystemOptions(Probe.arguments()))) {
      WriteTo(stderr, QStringLiteral("orvik: %1\nTry 'orvik --help'.\n").arg(Parser.errorText()));
      return 2;
    }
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
  // A platform already set in the environment wins. The variable has to be set before App is
  // constructed, which is when Qt reads it.
  if (Headless && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");

  // Qt allows one application object at a time, so the probe's block has to be closed before this
  // line.
  orvik::demo::TGuardedApplication App(argc, argv);
  Name(App);
  // Installing does not hand over ownership, so the translator lives in main, as long as the
  // application uses it.
  QTranslator QtTexts;
  LoadQtTranslations(App, QtTexts);
  QGuiApplication::setDesktopFileName(orvik::demo::DesktopFileName());
  QApplication::setWindowIcon(orvik::demo::ProgramIcon());
  QCommandLineParser Parser;
  Options.AddTo(Parser);
  if (!Parser.parse(WithoutWindowSystemOptions(App.arguments()))) {
    WriteTo(stderr, QStringLiteral("orvik: %1\nTry 'orvik --help'.\n").arg(Parser.errorText()));
    return 2;
  }
  const QStringList Files = Parser.positionalArguments();
  orvik::TQtSettingsStore Settings;
  // Set before the window or a print job is created. Settings stands outside the try block and so
  // outlives Window.
  orvik::SetUserSettings(&Settings);
  try {
    // The parser cannot say that one option needs another, so combinations are checked by hand.
    // With both --print and --screenshot given, printing wins, as it is tested first.
    if (Parser.isSet(Options.Pdf) && !Parser.isSet(Options.Print)) {
      WriteTo(stderr, QStringLiteral("orvik: --pdf goes with --print FILE\n"));
      return 2;
    }
    if (Parser.isSet(Options.Print)) {
      // The file to print is the value of --print itself, so a positional argument is one file too
      // many.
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
                       // Where the session manager allows no interaction, nothing is asked and the
                       // log-out goes on. Otherwise a false from CloseAllPages stops it, just as
                       // it stops closeEvent.
                       if (Manager.allowsInteraction() && !Window.CloseAllPages()) Manager.cancel();
                     });
    Window.show();
    Window.RestoreSession();
    // Files from the command line are opened after the session has been restored.
    Window.OpenFiles(Files);
    // What a program that stopped left unsaved is offered back.
    Window.OfferRecovery();
    // Exceptions from event handlers end in App's notify. The catch below is for those thrown
    // before the loop runs: while the window is built, files are opened, or a print or screenshot
    // is made.
    return App.exec();
  } catch (const orvik::Exception& Failure) {
    WriteTo(stderr, QStringLiteral("orvik: %1\n").arg(orvik::demo::MessageText(Failure)));
    return 1;
  }
}
