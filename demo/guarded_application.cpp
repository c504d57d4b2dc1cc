// TGuardedApplication: every event's handlers run inside one catch.
#include "demo/guarded_application.h"

#include "demo/window_error.h"

#include <QMessageBox>
#include <cstdio>

namespace orvik::demo {

// Catches what escapes an event handler, turns it into text for stderr and the user, and lets the
// event loop go on. CurrentFailureText rethrows the exception in flight to sort it by type, so a
// call with none in flight would end the program.
QString CurrentFailureText() {
  try {
    throw;
  } catch (const Exception& Failure) {
    return MessageText(Failure);
  } catch (const std::exception& Failure) {
    return QString::fromLocal8Bit(Failure.what());
  } catch (...) {
    return QStringLiteral("An unknown failure");
  }
}

bool TGuardedApplication::notify(QObject* Receiver, QEvent* Event) {
  try {
    return QApplication::notify(Receiver, Event);
  } catch (...) {
    const QString Text = CurrentFailureText();
    std::fprintf(stderr, "orvik: %s\n", Text.toLocal8Bit().constData());
    // Showing the failure can throw as well, and that must not leave notify either.
    try {
      if (FReport)
        FReport(Text);
      else
        QMessageBox::critical(activeWindow(), applicationDisplayName(), Text);
    } catch (...) {
      std::fputs("orvik: the failure could not be shown\n", stderr);
    }
    return false;
  }
}

} // namespace orvik::demo
