// TPrinter: the printer a document goes to, one page after the other.
#pragma once

#include "platform/canvas.h"
#include "runtime/exceptions.h"

#include <string>

namespace orvik {

// What a printer raises when it cannot start, go on or finish a document.
ORVIK_EXCEPTION_CLASS(EPrinter, Exception);

// Between BeginDoc and EndDoc the canvas is the current page: its size is the printable page
// in device pixels and its fonts are made at the printer's resolution.
class TPrinter {
public:
  virtual ~TPrinter() = default;

  // Starts a document of the given title on page 1.
  virtual void BeginDoc(const std::string& Title) = 0;
  // Ends the current page and starts the next.
  virtual void NewPage() = 0;
  // Ends the last page and the document; a document that failed is ended as far as it got.
  virtual void EndDoc() = 0;
  virtual bool Printing() const = 0;
  virtual TCanvas& Canvas() = 0;
  // 1 on the first page.
  virtual int PageNumber() const = 0;
};

// The printer the program chose, which the control prints on; none until one is installed.
TPrinter* CurrentPrinter();
// Installs Printer (none: no printer) and returns the one it replaces.
TPrinter* SetCurrentPrinter(TPrinter* Printer);

} // namespace orvik
