// TOrvik's fonts: one per style slot in use, made once on the canvas the control paints or
// prints on.
#include "editor/orvik.h"
#include "platform/printer.h"

namespace orvik {

// Makes a font for slot 0 and for each other defined slot, on the printer's canvas while printing
// and else on the control's. CreateStyleFonts remembers that canvas in FFontCanvas, because
// FreeStyleFonts must delete the handles where they were made. It overwrites the handles it finds,
// so FreeStyleFonts has to run before fonts are made again.
TFontHandle TOrvik::CreateStyleFont(const std::string& Face, std::int32_t Size, TFontStyles Style,
                                    bool ForPrinter) {
  TCanvas* Device = ForPrinter && FPrinting ? DeviceCanvas() : FCanvas;
  if (!Device) return NoFont;
  TLogFont LogFont;
  // Points become device pixels: size 10 at 96 pixels per inch gives -13. As in a Windows LOGFONT,
  // the minus asks for character height, not cell height.
  LogFont.Height = -MulDiv(Size, Device->PixelsPerInch(), 72);
  LogFont.Weight = (Style & fsBold) ? FW_BOLD : FW_DONTCARE;
  LogFont.Italic = (Style & fsItalic) != 0;
  LogFont.Underline = (Style & fsUnderline) != 0;
  LogFont.StrikeOut = (Style & fsStrikeOut) != 0;
  LogFont.FaceName = Face;
  return Device->CreateFont(LogFont);
}

void TOrvik::CreateStyleFonts(const TStyleSlots* Source) {
  FAnyHyperlink = false;
  TFontStyles DefaultStyle = FFontStyle;
  if (Source) {
    if (Source != &FStyleSlots) FStyleSlots = *Source;
    FDefaultTextColor = static_cast<TColor>(FStyleSlots[0].TextColor);
    FDefaultBackColor = static_cast<TColor>(FStyleSlots[0].BackColor);
    DefaultStyle = FStyleSlots[0].FontStyle;
  } else {
    FDefaultTextColor = clBlack;
    FDefaultBackColor = clWhite;
  }
  FFontCanvas = DeviceCanvas();
  FStyleSlots[0].Font = CreateStyleFont(FFontName, FFontSize, DefaultStyle, FPrinting);
  for (std::size_t I = 1; I < FStyleSlots.size(); ++I) {
    TStyleSlot& Slot = FStyleSlots[I];
    Slot.Font = NoFont;
    if (!Slot.Defined) continue;
    Slot.Font = CreateStyleFont(FFontName, FFontSize, Slot.FontStyle, FPrinting);
    if (Slot.Hyperlink) FAnyHyperlink = true;
  }
  // Without a canvas the slots hold NoFont, and the fonts count as not made.
  FStyleFontsMade = FFontCanvas != nullptr;
}

TCanvas* TOrvik::DeviceCanvas() const {
  return FPrinting && FPrinter ? &FPrinter->Canvas() : FCanvas;
}

void TOrvik::FreeStyleFonts() {
  for (TStyleSlot& Slot : FStyleSlots) {
    if (FFontCanvas && Slot.Font != NoFont) FFontCanvas->DeleteFont(Slot.Font);
    Slot.Font = NoFont;
  }
  FFontCanvas = nullptr;
  FStyleFontsMade = false;
}

} // namespace orvik
