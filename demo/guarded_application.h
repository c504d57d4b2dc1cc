// TGuardedApplication: the application object under which no exception from an event handler
// ends the program; what escapes a handler is reported and the event loop goes on.
#pragma once

#include <QApplication>
#include <functional>

namespace orvik::demo {

class TGuardedApplication : public QApplication {
public:
  TGuardedApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {}

  bool notify(QObject* Receiver, QEvent* Event) override;
  // Shows Text about a failure that escaped a handler (a message box until one is set).
  void SetFailureReport(std::function<void(const QString&)> Report) { FReport = std::move(Report); }

private:
  std::function<void(const QString&)> FReport;
};

// The message of the exception being handled, as the user reads it; only within a handler.
QString CurrentFailureText();

} // namespace orvik::demo
