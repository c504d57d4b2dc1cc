// EWindowError: a failure the window reports in its own words, file names as the system
// spells them.
#pragma once

#include "runtime/exceptions.h"

#include <QString>

namespace orvik::demo {

class EWindowError : public Exception {
public:
  explicit EWindowError(const QString& Text) : Exception(Text.toStdString()), FText(Text) {}
  const QString& Text() const { return FText; }

private:
  QString FText;
};

// The message of any exception the window catches, as the user reads it.
QString MessageText(const Exception& Failure);

} // namespace orvik::demo
