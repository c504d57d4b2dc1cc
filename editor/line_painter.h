// TLinePainter: one paint pass over the rows of the view, with the buffers it keeps between passes.
#pragma once

#include "editor/orvik.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

// The characters of a line or of a piece of one; Styles is null when it has none.
struct TLineChars {
  const char* Text = nullptr;
  const std::uint8_t* Styles = nullptr;
  std::int32_t Len = 0;
};

class TLinePainter {
public:
  explicit TLinePainter(TOrvik& Editor);

  // Printing: rows of text at x = TextLeft on DC, without selection, marks or line colours.
  void BeginPrint(TCanvas& DC, int TextLeft);
  void PrintRow(const TLineChars& Line, bool Tabs, int Y);
  // After others drew on the device: its colours and font are no longer known.
  void ForgetDeviceState();

  // Paints every row of the view on DC in the order gutter, margin, text, guide lines: the
  // lines that are due, the gutter cells of due rows and the margin of every row; then, while
  // panning, the origin mark.
  void PaintRows(TCanvas& DC);

private:
  struct TColors {
    TColor Text;
    TColor Back;
  };

  void BeginPass(TCanvas& DC);
  void PaintGutterCell(const TLineNode* Node, int Y);
  void PaintLine(TLineNode& Node, std::int32_t Offset);
  // A line kept in segments, painted when any of its segments is due (Due: its first is);
  // moves Node and Offset to the next line.
  void PaintSegmentedLineIfDue(TLineNode*& Node, std::int32_t& Offset, std::int32_t Line, bool Due);
  // A line kept in segments: the characters that can show gathered from its nodes.
  void PaintSegmentedLine(TLineNode& First, std::int32_t Offset, std::int32_t Line);
  void PaintTakenLine(std::int32_t Offset);
  void PaintSelectedLine(std::int32_t S, std::int32_t E, std::int32_t PaintLength);
  void TakeLine(const TLineChars& Line, bool Tabs);
  void ExpandTabs(const TLineChars& Line);
  void ExpandCharacters(const TLineChars& Line);
  static bool HoldsHighBytes(const TLineChars& Line);
  // The column after a tab at Col; Stop walks the tab stops along a line.
  std::int32_t TabEnd(std::int32_t Col, std::size_t& Stop) const;
  // Room for Columns expanded columns and a column map of Len characters.
  void GrowExpanded(std::int32_t Columns, std::int32_t Len);
  void TakeExpanded(const TLineChars& Line, std::int32_t Columns);
  std::int32_t PaintLength() const;
  std::int32_t VisualColumn(std::int32_t Index) const;
  // Draws the visual columns [From, To) at the drawing position and moves it on.
  void DrawColumns(std::int32_t From, std::int32_t To, bool Selected);
  void DrawRun(std::int32_t From, std::int32_t Count, std::uint8_t Code, bool Selected);
  void DrawCharacters(std::int32_t From, std::int32_t Count, int X, const TRect& Cells);
  // Fills the row from the drawing position to its right edge.
  void FillRest(bool Selected);
  void FillRow(bool Selected);
  // The underline of the text offsets [From, To) in the row of the line at Offset..End.
  TRect MarkRect(std::int32_t Offset, std::int32_t End, std::int32_t From, std::int32_t To) const;
  void DrawMarks(std::int32_t Offset, std::int32_t Len);
  void DrawMisspellings(std::int32_t Offset, std::int32_t Len);
  void DrawGuideLines();
  void DrawGuideLine(std::int32_t Column, TPenStyle Pen);
  TColors RunColors(const TStyleSlot* Slot, bool Selected) const;
  void UseColors(const TColors& Colors);
  void UseFont(TFontHandle Font);

  TOrvik& FEditor;
  std::vector<TBitmap> FGutterGlyphs;
  TBitmap FWrapGlyph;
  TBitmap FPanOriginGlyph;

  // Display buffers: the tab-expanded characters and styles of a line, and the visual column
  // of each source character (one more entry for the visual length).
  std::vector<char> FExpText;
  std::vector<std::uint8_t> FExpStyles;
  // The style bytes of the line being painted.
  std::vector<std::uint8_t> FLineStyles;
  // The characters and styles gathered from the segments of a line, from column FBase on.
  std::vector<char> FSegmentText;
  std::vector<std::uint8_t> FSegmentStyles;
  std::int32_t FBase = 0;
  std::vector<std::int32_t> FColMap;
  const char* FText = nullptr;
  const std::uint8_t* FStyles = nullptr;
  std::int32_t FSourceLength = 0;
  std::int32_t FVisualLength = 0;
  bool FExpanded = false;
  // A UTF-8 line with characters above ASCII: each expanded column's character is found
  // through FExpSource, the index of its first byte in FSourceText, or one of these.
  static constexpr std::int32_t SingleByteCell = -1;
  static constexpr std::int32_t CoveredCell = -2;
  bool FCharacters = false;
  std::vector<std::int32_t> FExpSource;
  const char* FSourceText = nullptr;
  // The bytes and advances of the run being drawn.
  std::string FRunBytes;
  std::vector<int> FRunAdvances;

  // The state of one pass.
  TCanvas* FDC = nullptr;
  std::unique_ptr<TCanvas> FGutterCell;
  std::optional<TColor> FDeviceText;
  std::optional<TColor> FDeviceBack;
  TFontHandle FDeviceFont = NoFont;
  TFontHandle FDefaultFont = NoFont;
  TColors FDefaultColors{clBlack, clWhite};
  TColor FSelText = clWhite;
  TColor FSelBack = clBlack;
  bool FHighlight = false;
  bool FSelectionShown = false;
  std::int32_t FSelStart = 0;
  std::int32_t FSelEnd = 0;
  int FTextLeft = 0;
  int FClientWidth = 0;
  int FClientHeight = 0;
  // The first column past the right edge: columns from there on are not output.
  std::int32_t FClipColumn = 0;
  TRect FRow;
  int FX = 0;
  TLineDecoration FDecoration;
};

} // namespace orvik
