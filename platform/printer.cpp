// The printer the program installed.
#include "platform/printer.h"

namespace orvik {

namespace {
TPrinter* Installed = nullptr;
} // namespace

TPrinter* CurrentPrinter() {
  return Installed;
}

TPrinter* SetCurrentPrinter(TPrinter* Printer) {
  TPrinter* Previous = Installed;
  Installed = Printer;
  return Previous;
}

} // namespace orvik
