// TRecordingPrinter: each ended page kept as a copy of the canvas it was drawn on.
#include "testing/recording_printer.h"

namespace orvik {

void TRecordingPrinter::BeginDoc(const std::string& Title) {
  if (FPrinting) throw EPrinter("Printing in progress");
  FPrinting = true;
  FTitle = Title;
  FPages.clear();
  FCanvas.ClearSurface();
}

void TRecordingPrinter::NewPage() {
  if (!FPrinting) throw EPrinter("Printer is not currently printing");
  if (FFailAtPage && PageNumber() + 1 == *FFailAtPage) throw EPrinter("The printer failed");
  FPages.push_back(FCanvas);
  FCanvas.ClearSurface();
}

void TRecordingPrinter::EndDoc() {
  if (!FPrinting) return;
  FPages.push_back(FCanvas);
  FCanvas.ClearSurface();
  FPrinting = false;
  ++FDocuments;
}

} // namespace orvik
