// TOrvik printing: the whole text cut into rows, paged with header, footer and line numbers,
// and painted by the screen's line painter with the printer's fonts and metrics.
#include "editor/line_painter.h"
#include "platform/printer.h"
#include "runtime/date_stamp.h"
#include "runtime/format.h"
#include "text/word_wrap.h"

#include <cstring>
#include <vector>

namespace orvik {

// One print job's pages: the row position, the page limits and the line counter.
class TPagePrinter {
public:
  TPagePrinter(TOrvik& Editor, TCanvas& DC)
      : FEditor(Editor), FDC(DC), FPainter(Editor), FCharWidth(Editor.FCharWidth),
        FLineHeight(Editor.FLineHeight), FLineNumbers(Editor.HasOption(orvPrintLineNos)),
        FTextX((FLineNumbers ? 12 : 6) * FCharWidth),
        FPrintWidth(Editor.FVisibleCols - FTextX / FCharWidth - 1) {}

  void Run();

private:
  void PrintLine(const TLineNode& First);
  TLineChars LineChars(const TLineNode& First);
  void Row(const TLineChars& Chars, bool Tabs, bool Numbered);
  void StartPage();
  void DrawHeaderAndFooter();

  TOrvik& FEditor;
  TCanvas& FDC;
  TLinePainter FPainter;
  const int FCharWidth;
  const int FLineHeight;
  const bool FLineNumbers;
  const int FTextX;
  const std::int32_t FPrintWidth;
  const TDateStamp FStamp = DocumentStamp();
  // The top of the next row; 0 when the next row starts a page.
  int FY = 0;
  int FLimit = 0;
  bool FFirstPage = true;
  std::int32_t FCounter = 1;
  // The style bytes of the line being printed, and the characters and style bytes gathered
  // from a line of segments.
  std::vector<std::uint8_t> FStyles;
  std::vector<char> FText;
  std::vector<std::uint8_t> FLineStyles;
};

void TPagePrinter::Run() {
  FEditor.RescanAll();
  FPainter.BeginPrint(FDC, FTextX);
  for (const TLineNode* Node = FEditor.FirstLine(); Node;
       Node = FEditor.LineList().LineEnd(*Node).Next)
    PrintLine(*Node);
  if (FFirstPage) StartPage();
}

// Without print wrapping the line is one row, clipped at the page's edge; with it, rows of the
// print width, the line's carriage return never one of its own.
void TPagePrinter::PrintLine(const TLineNode& First) {
  const TLineChars Line = LineChars(First);
  const std::int32_t N = Line.Len;
  const std::uint8_t* Styles = Line.Styles;
  bool Tabs = false;
  for (const TLineNode* Node = &First; !Tabs; Node = Node->Next) {
    Tabs = (Node->Flags & lfTabs) != 0;
    if (Node->EndsRow()) break;
  }
  if (!FEditor.HasOption(orvPrintWrap)) {
    Row(Line, Tabs, true);
  } else {
    const TTabRule TabRule = FEditor.TabRule();
    for (std::int32_t Offset = 0; Offset < N;) {
      const std::int32_t K = PieceLength(Line.Text, N, Offset, FPrintWidth, Tabs, TabRule);
      const char* Text = Line.Text + Offset;
      const bool PieceTabs = Tabs && std::memchr(Text, '\t', static_cast<std::size_t>(K));
      Row({Text, Styles ? Styles + Offset : nullptr, K}, PieceTabs, Offset == 0);
      Offset += K;
    }
  }
  if (FLineNumbers) ++FCounter;
}

// The characters and styles of the line that starts with First; a line of segments is
// gathered from them.
TLineChars TPagePrinter::LineChars(const TLineNode& First) {
  const TLineList& Lines = FEditor.FLineList;
  if (First.EndsRow()) return {First.Text, Lines.StylesOf(First, FStyles), First.Len};
  const auto Len = static_cast<std::size_t>(Lines.LineLength(First));
  FText.resize(Len);
  FLineStyles.resize(Len);
  bool Styled = true;
  std::size_t At = 0;
  for (const TLineNode* Node = &First;; Node = Node->Next) {
    std::memcpy(FText.data() + At, Node->Text, Node->Len);
    Styled = Styled && Lines.ReadStyles(*Node, FLineStyles.data() + At);
    At += Node->Len;
    if (Node->EndsRow()) break;
  }
  return {FText.data(), Styled ? FLineStyles.data() : nullptr, static_cast<std::int32_t>(Len)};
}

void TPagePrinter::Row(const TLineChars& Chars, bool Tabs, bool Numbered) {
  if (FY == 0) StartPage();
  if (Numbered && FLineNumbers) {
    FDC.SetTextColor(clBlack);
    FDC.SetBackColor(clWhite);
    FDC.TextOut(2 * FCharWidth, FY, Format("%6d:", {FCounter}), FEditor.FCharAdvances, nullptr);
    FPainter.ForgetDeviceState();
  }
  FPainter.PrintRow(Chars, Tabs, FY);
  FY += FLineHeight;
  if (FY >= FLimit) FY = 0;
}

void TPagePrinter::StartPage() {
  if (!FFirstPage) FEditor.FPrinter->NewPage();
  FFirstPage = false;
  FY = 2 * FLineHeight;
  FLimit = FDC.Height() - 2 * FLineHeight;
  DrawHeaderAndFooter();
  FPainter.ForgetDeviceState();
}

void TPagePrinter::DrawHeaderAndFooter() {
  const TOrvik& E = FEditor;
  const bool Title = E.HasOption(orvPrintFilename);
  const bool Date = E.HasOption(orvPrintDate);
  const bool PageNumbers = E.HasOption(orvPrintPageNos);
  if (!Title && !Date && !PageNumbers) return;
  const int Cw = FCharWidth;
  const int Lh = FLineHeight;
  const int Width = FDC.Width();
  const int Height = FDC.Height();
  FDC.SetTextColor(clBlack);
  FDC.SetBackColor(clWhite);
  FDC.SetPen(psSolid, clBlack);
  const TRect Header{2 * Cw, Lh, Width - 2 * Cw, 2 * Lh};
  if (Title) FDC.DrawText(Header, E.FDocumentTitle, taLeftJustify);
  if (Date) FDC.DrawText(Header, FStamp.Date + " - " + FStamp.Time, taRightJustify);
  if (Title || Date) {
    FDC.MoveTo(2 * Cw, 3 * Lh);
    FDC.LineTo(Width - 2 * Cw, 3 * Lh);
    FY = 4 * Lh;
  }
  if (PageNumbers) {
    const TRect Footer{2 * Cw, Height - 2 * Lh, Width - 2 * Cw, Height - Lh};
    FDC.DrawText(Footer, Format("- %d -", {E.FPrinter->PageNumber()}), taCenter);
    FDC.MoveTo(2 * Cw, Height - 3 * Lh);
    FDC.LineTo(Width - 2 * Cw, Height - 3 * Lh);
    FLimit = Height - 5 * Lh;
  }
}

void TOrvik::PrintPages(TCanvas& DC) {
  if (!FPrinter) return;
  TPagePrinter(*this, DC).Run();
}

void TOrvik::Print() {
  TPrinter* Printer = CurrentPrinter();
  if (!Printer) throw EPrinter("There is no printer to print on");
  Print(*Printer);
}

void TOrvik::Print(TPrinter& Printer) {
  const std::int32_t KeptLeftColumn = FLeftColumn;
  FreeStyleFonts();
  FPrinting = true;
  FPrinter = &Printer;
  try {
    Printer.BeginDoc(FDocumentTitle);
    RecalcMetrics();
    CreateStyleFonts(&FStyleSlots);
    FLeftColumn = 0;
    PaintLines(Printer.Canvas(), true);
    Printer.EndDoc();
  } catch (...) {
    if (Printer.Printing()) {
      try {
        Printer.EndDoc();
      } catch (...) {
        // The first failure is the one reported.
      }
    }
    EndPrinting(KeptLeftColumn);
    throw;
  }
  EndPrinting(KeptLeftColumn);
}

void TOrvik::EndPrinting(std::int32_t KeptLeftColumn) {
  FreeStyleFonts();
  FPrinting = false;
  FPrinter = nullptr;
  FLeftColumn = KeptLeftColumn;
  RecalcMetrics();
  if (FCanvas) CreateStyleFonts(&FStyleSlots);
  MarkLinesForRepaint(FirstLine());
  FFullRepaint = true;
  FChangeFlags |= crLayout;
  Changed();
  Paint();
}

} // namespace orvik
