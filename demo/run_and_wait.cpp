// RunAndWait on QProcess: the program's end or its failure to start ends the wait.
#include "demo/run_and_wait.h"

#include <QEventLoop>
#include <QProcess>

namespace orvik::demo {

// Starts a program, keeps a nested event loop running until it ends or fails to start, and sorts
// the result into a TRunOutcome. Result keeps its failure default unless the program exits
// normally with code 0.
TRunOutcome RunAndWait(const QString& CommandLine) {
  TRunOutcome Outcome;
  QStringList Arguments = QProcess::splitCommand(CommandLine);
  if (Arguments.isEmpty()) {
    Outcome.Reason = QStringLiteral("no program named");
    return Outcome;
  }
  QProcess Process;
  Process.setProgram(Arguments.takeFirst());
  Process.setArguments(Arguments);
  Process.setProcessChannelMode(QProcess::ForwardedChannels);
  QEventLoop Wait;
  QObject::connect(&Process, &QProcess::finished, &Wait, &QEventLoop::quit);
  // A crash is reported here too, but finished follows it, so only a failed start has to end the
  // wait.
  QObject::connect(&Process, &QProcess::errorOccurred, &Wait, [&](QProcess::ProcessError Error) {
    if (Error == QProcess::FailedToStart) Wait.quit();
  });
  Process.start();
  // If start has already failed, its quit came before the loop ran and had no effect; exec would
  // then wait forever.
  if (Process.state() != QProcess::NotRunning || Process.error() != QProcess::FailedToStart)
    Wait.exec();
  if (Process.error() == QProcess::FailedToStart) {
    Outcome.Reason =
        Process.program() + QStringLiteral(" could not be started: ") + Process.errorString();
  } else if (Process.exitStatus() != QProcess::NormalExit) {
    Outcome.Reason = Process.program() + QStringLiteral(" ended abnormally");
  } else if (Process.exitCode() != 0) {
    // Exit code 3 gives 8195.
    Outcome.LastError = Process.exitCode() + ExitCodeErrorBase;
    Outcome.Reason =
        Process.program() + QStringLiteral(" ended with code %1").arg(Process.exitCode());
  } else {
    Outcome.Result = RunSucceeded;
  }
  return Outcome;
}

} // namespace orvik::demo
