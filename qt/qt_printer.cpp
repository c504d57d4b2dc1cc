// TQtPrinter: a document is a QPainter session on the QPrinter; each new page is the printer's.
#include "qt/qt_printer.h"

#include "qt/windows1252.h"

namespace orvik {

namespace {
// Attaches the canvas to the printer from BeginDoc to EndDoc and turns failures into EPrinter
// messages that name the printer or the PDF file. NewPage needs a document in progress, while
// EndDoc without one does nothing.
std::string PrinterName(const QPrinter& Printer) {
  if (Printer.outputFormat() == QPrinter::PdfFormat)
    return "'" + Printer.outputFileName().toStdString() + "'";
  return Printer.printerName().isEmpty() ? "the default printer"
                                         : "'" + Printer.printerName().toStdString() + "'";
}
} // namespace

TQtPrinter::~TQtPrinter() {
  FCanvas.SetDevice(nullptr);
}

void TQtPrinter::BeginDoc(const std::string& Title) {
  if (FPrinting) throw EPrinter("Printing in progress");
  if (!FPrinter.isValid()) throw EPrinter("There is no printer to print on");
  FPrinter.setDocName(Windows1252ToQString(Title));
  FCanvas.SetDevice(&FPrinter);
  // Detaching after a failed start leaves FPrinting false, so BeginDoc can be called again.
  if (!FCanvas.Painting()) {
    FCanvas.SetDevice(nullptr);
    throw EPrinter("Printing on " + PrinterName(FPrinter) + " could not start");
  }
  FPrinting = true;
  FPageNumber = 1;
}

void TQtPrinter::NewPage() {
  if (!FPrinting) throw EPrinter("Printer is not currently printing");
  // A failure leaves the page number as it was and the document open, so EndDoc is still needed.
  if (!FPrinter.newPage()) throw EPrinter("Printing on " + PrinterName(FPrinter) + " failed");
  ++FPageNumber;
}

void TQtPrinter::EndDoc() {
  if (!FPrinting) return;
  // The flag is cleared before anything can throw, so a failed document does not block the next
  // BeginDoc.
  FPrinting = false;
  FCanvas.SetDevice(nullptr);
  if (FPrinter.printerState() == QPrinter::Error)
    throw EPrinter("Printing on " + PrinterName(FPrinter) + " failed");
}

} // namespace orvik
