// TQtPrinter: the printer interface on a QPrinter, its pages painted through a TQtCanvas.
#pragma once

#include "platform/printer.h"
#include "qt/qt_canvas.h"

#include <QPrinter>

namespace orvik {

// Prints on the QPrinter it is given, with that printer's settings (a PDF file when its output
// format is PDF). The printer outlives it.
class TQtPrinter : public TPrinter {
public:
  explicit TQtPrinter(QPrinter& Printer) : FPrinter(Printer) {}
  ~TQtPrinter() override;

  // Raises EPrinter when the printer cannot start a document (no printer, an output file that
  // cannot be written).
  void BeginDoc(const std::string& Title) override;
  void NewPage() override;
  void EndDoc() override;
  bool Printing() const override { return FPrinting; }
  TCanvas& Canvas() override { return FCanvas; }
  int PageNumber() const override { return FPageNumber; }

private:
  QPrinter& FPrinter;
  TQtCanvas FCanvas;
  bool FPrinting = false;
  int FPageNumber = 1;
};

} // namespace orvik
