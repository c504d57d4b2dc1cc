// TOrvik's character grid: the cell size measured from the control's font, the visible
// columns and lines, and the advance array of every text output.
#include "editor/orvik.h"

namespace orvik {

namespace {
// Measures the character cell with two temporary fonts, divides the client area or the printed
// page into whole cells, and fills the advance array with the cell width.
constexpr std::int32_t MinAdvanceCount = 500;
constexpr std::int32_t ExtraAdvances = 8;
} // namespace

void TOrvik::RecalcMetrics() {
  FCharWidth = FallbackCharWidth;
  FLineHeight = FallbackLineHeight;
  if (TCanvas* Device = DeviceCanvas()) {
    TCanvas& DC = *Device;
    const TFontHandle Plain = CreateStyleFont(FFontName, FFontSize, 0, FPrinting);
    const TFontHandle Italic = CreateStyleFont(FFontName, FFontSize, fsItalic, FPrinting);
    const TFontHandle Previous = DC.SelectFont(Plain);
    FCharWidth = DC.TextWidth("WW") / 2;
    DC.SelectFont(Italic);
    const TTextMetric Metric = DC.TextMetrics();
    FLineHeight = Metric.Height + Metric.ExternalLeading;
    // The earlier font goes back in first, so that neither temporary font is deleted while
    // selected.
    DC.SelectFont(Previous);
    DC.DeleteFont(Plain);
    DC.DeleteFont(Italic);
    // A measured 0 would make the divisions below fail.
    if (FCharWidth <= 0) FCharWidth = FallbackCharWidth;
    if (FLineHeight <= 0) FLineHeight = FallbackLineHeight;
  }
  if (FPrinting) {
    const TCanvas& Page = *DeviceCanvas();
    FVisibleCols = std::max(0, Page.Width() - FGutter) / FCharWidth;
    FVisibleLines = Page.Height() / FLineHeight;
  } else {
    FVisibleCols = std::max(0, Width() - TextStart()) / FCharWidth;
    FVisibleLines = Height() / FLineHeight;
    // The wrap width can depend on FVisibleCols, so this comes after the count; printing leaves
    // the wrapping alone.
    FollowWrapWidth();
  }
  // 75 visible columns still get 500 advances, 600 get 608.
  FCharAdvances.assign(
      static_cast<std::size_t>(std::max(FVisibleCols + ExtraAdvances, MinAdvanceCount)),
      FCharWidth);
}

} // namespace orvik
