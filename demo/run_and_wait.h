// RunAndWait: starts a program, without a shell, and waits for it to end.
#pragma once

#include <QString>

namespace orvik::demo {

// Results of 32 and above count as success.
constexpr int RunFailed = 30;
constexpr int RunSucceeded = 32;
// A program that ends with a code other than 0 leaves that code plus this as the last error.
constexpr int ExitCodeErrorBase = 8192;

struct TRunOutcome {
  int Result = RunFailed;
  int LastError = 0;
  // Why the run failed, for the user; empty on success.
  QString Reason;
};

// CommandLine is the program followed by its arguments, split as QProcess::splitCommand
// does (quotes group words; nothing is expanded). Events keep being processed while the
// program runs, so the caller's windows still repaint.
TRunOutcome RunAndWait(const QString& CommandLine);

} // namespace orvik::demo
