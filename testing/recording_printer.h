// TRecordingPrinter: an in-memory printer whose pages are recording canvases of a fixed size.
#pragma once

#include "platform/printer.h"
#include "testing/recording_canvas.h"

#include <optional>
#include <string>
#include <vector>

namespace orvik {

class TRecordingPrinter : public TPrinter {
public:
  explicit TRecordingPrinter(const TRecordingCanvasOptions& Page) : FCanvas(Page) {}

  void BeginDoc(const std::string& Title) override;
  void NewPage() override;
  void EndDoc() override;
  bool Printing() const override { return FPrinting; }
  TCanvas& Canvas() override { return FCanvas; }
  const TRecordingCanvas& PageCanvas() const { return FCanvas; }
  int PageNumber() const override { return static_cast<int>(FPages.size()) + 1; }

  // Makes the call to NewPage that starts page Page raise EPrinter (none: never).
  void FailAtPage(std::optional<int> Page) { FFailAtPage = Page; }

  // The pages of the last document, each as it was when it ended.
  const std::vector<TRecordingCanvas>& Pages() const { return FPages; }
  const std::string& Title() const { return FTitle; }
  int DocumentCount() const { return FDocuments; }

private:
  TRecordingCanvas FCanvas;
  std::vector<TRecordingCanvas> FPages;
  std::string FTitle;
  std::optional<int> FFailAtPage;
  bool FPrinting = false;
  int FDocuments = 0;
};

} // namespace orvik
