// TLinePainter: the rows of the view painted run by run from the lines' style codes.
#include "editor/line_painter.h"

#include "language/custom_parser.h"
#include "platform/glyphs.h"
#include "runtime/unicode_text.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace orvik {

namespace {
// Paints text rows on a canvas, for the screen through PaintRows and for paper through BeginPrint
// and PrintRow. BeginPass or BeginPrint must come first, since they fix the canvas, colours, font
// and clip column the other methods rely on. TakeLine then makes a line current, expanding tabs
// and UTF-8 characters into one entry per screen column, and DrawColumns cuts it into runs of
// equal style. FX marks where the drawn cells end, and FillRest paints from there to the row's
// right edge. Colours and fonts are remembered, so the device is told only of changes.
constexpr std::int32_t BufferStep = 2048;
// A tab never makes a line wider than this, whatever the tab settings ask for.
constexpr std::int32_t MaxVisualLength = 1 << 16;
constexpr int MarkGlyphX = 17;

// The highest set bit decides which icon shows: bits 1 and 2 together (6) give 2. Zero gives -1,
// so callers test for it first.
int HighestBit(std::uint32_t Bits) {
  return std::bit_width(Bits) - 1;
}
} // namespace

TLinePainter::TLinePainter(TOrvik& Editor)
    : FEditor(Editor), FGutterGlyphs(LoadGutterGlyphs()), FWrapGlyph(LoadWrapGlyph()),
      FPanOriginGlyph(LoadPanOriginGlyph()), FExpText(BufferStep), FExpStyles(BufferStep),
      FColMap(BufferStep + 1) {}

// Takes a snapshot of what stays fixed during one painting pass. The selection colours are also
// written back to the editor, from the active highlighter or else from the system colours.
void TLinePainter::BeginPass(TCanvas& DC) {
  TOrvik& E = FEditor;
  FDC = &DC;
  FHighlight = E.HasOption(orvSyntaxHighlight);
  if (const TCustomOrvikParser* Highlighter = E.ActiveHighlighter()) {
    E.FSelTextColor = static_cast<TColor>(Highlighter->Settings().SelTextColor);
    E.FSelTextBack = static_cast<TColor>(Highlighter->Settings().SelTextBack);
  } else {
    E.FSelTextColor = ColorToRGB(clHighlightText);
    E.FSelTextBack = ColorToRGB(clHighlight);
  }
  FSelText = E.FSelTextColor;
  FSelBack = E.FSelTextBack;
  // Without a visible gutter the cell stays null, and PaintRows takes that as the sign to skip the
  // gutter.
  FGutterCell.reset();
  if (E.FGutter > 0 && E.HasOption(orvShowGutter))
    FGutterCell = DC.CreateOffscreen(E.FGutter, E.FLineHeight);
  // An empty value equals no colour, so the first UseColors of the pass is sure to reach the
  // device.
  FDeviceText.reset();
  FDeviceBack.reset();
  const bool Focused = E.FHost && E.FHost->Focused();
  FSelStart = std::min(E.FSelAnchor, E.FCaretPos);
  FSelEnd = std::max(E.FSelAnchor, E.FCaretPos);
  FSelectionShown = FSelStart != FSelEnd && (Focused || !E.FHideSelection);
  FDefaultColors = {ColorToRGB(E.FDefaultTextColor), ColorToRGB(E.FDefaultBackColor)};
  FDefaultFont = E.FStyleSlots[0].Font;
  FDeviceFont = FDefaultFont;
  DC.SelectFont(FDefaultFont);
  FTextLeft = E.TextStart();
  FClientWidth = E.FHost ? E.FHost->ClientWidth() : DC.Width();
  FClientHeight = E.FHost ? E.FHost->ClientHeight() : DC.Height();
  // The first column that need not be drawn, with two to spare for cells cut by the edge. With 800
  // pixels, text from 40, cells of 8 and left column 10 it is 10 + 95 + 2 = 107.
  FClipColumn = E.FLeftColumn + std::max(0, FClientWidth - FTextLeft) / E.FCharWidth + 2;
}

// Prepares for PrintRow, with no selection and no line decoration. DrawRun still subtracts the
// editor's FLeftColumn, so column 0 lands on TextLeft only while that is 0.
void TLinePainter::BeginPrint(TCanvas& DC, int TextLeft) {
  TOrvik& E = FEditor;
  FDC = &DC;
  FHighlight = E.HasOption(orvSyntaxHighlight);
  FSelectionShown = false;
  FDecoration = {};
  FDefaultColors = {ColorToRGB(E.FDefaultTextColor), ColorToRGB(E.FDefaultBackColor)};
  FDefaultFont = E.FStyleSlots[0].Font;
  FTextLeft = TextLeft;
  FClientWidth = DC.Width();
  FClientHeight = DC.Height();
  FClipColumn = std::max(0, FClientWidth - FTextLeft) / E.FCharWidth + 2;
  ForgetDeviceState();
}

// Needed whenever something else may have changed the canvas. The font is selected directly
// because UseFont would skip a font it believes is already set.
void TLinePainter::ForgetDeviceState() {
  FDeviceText.reset();
  FDeviceBack.reset();
  FDeviceFont = FDefaultFont;
  FDC->SelectFont(FDefaultFont);
}

// A row of the page: its cells from column 0, then the rest of the row in the default colours.
void TLinePainter::PrintRow(const TLineChars& Line, bool Tabs, int Y) {
  const TOrvik& E = FEditor;
  TakeLine(Line, Tabs);
  FRow = {FTextLeft, Y, FClientWidth, Y + E.FLineHeight};
  FX = FTextLeft;
  const std::int32_t M = PaintLength();
  // The paint length is one more than the columns to draw, so an empty line has length 1 and draws
  // no cells.
  if (M > 1) DrawColumns(0, M - 1, false);
  FillRest(false);
  UseFont(FDefaultFont);
}

void TLinePainter::PaintRows(TCanvas& DC) {
  TOrvik& E = FEditor;
  BeginPass(DC);
  if (!E.FLineList.Top().Node && E.FLineList.First()) E.RebuildTopNode();
  // A text of a single line is painted on every pass, whether or not its flags ask for it.
  const bool SingleLine = E.FLineList.First() && E.FLineList.First() == E.FLineList.Last();
  const TColor MarginColor = E.FEnabled ? FDefaultColors.Back : clSilver;
  TLineNode* Node = E.FLineList.Top().Node;
  std::int32_t Offset = E.FLineList.Top().Start;
  std::int32_t Line = E.FTopLine;
  for (int Y = 0; Y < FClientHeight; Y += E.FLineHeight, ++Line) {
    // A row below the text has no node and counts as due, so its gutter is painted too.
    bool Due = !Node || (Node->Flags & (lfPaint | lfRestyled | lfRescan)) ||
               E.StylesUnsettledAt(*Node, Offset);
    if (Due && FGutterCell) PaintGutterCell(Node, Y);
    if (E.FMargin > 0)
      DC.FillRect({FTextLeft - E.FMargin, Y, FTextLeft, Y + E.FLineHeight}, MarginColor);
    FRow = {FTextLeft, Y, FTextLeft + FClientWidth, Y + E.FLineHeight};
    FX = FTextLeft;
    if (!Node) {
      // Clears the decoration of the line above, whose colours would otherwise fill the empty
      // rows.
      FDecoration = {};
      UseFont(FDefaultFont);
      FillRow(false);
      DrawGuideLines();
      continue;
    }
    // A line held in several nodes is painted as a whole, and the call itself moves Node and
    // Offset past it.
    if (!Node->EndsRow()) {
      PaintSegmentedLineIfDue(Node, Offset, Line, Due);
      continue;
    }
    if (Due || SingleLine) {
      // Styles are settled before painting and the flags cleared after it; in the other order the
      // row would show old styles.
      E.SettleStylesForPaint(*Node, Offset, Line);
      PaintLine(*Node, Offset);
    }
    Node->Flags &= ~(lfPaint | lfRestyled | lfRescan);
    Offset += Node->Len;
    Node = Node->Next;
  }
  UseFont(FDefaultFont);
  // Drawn after all rows, so that no row paints over it.
  if (E.FMouse.Panning)
    DC.DrawBitmapTransparent(E.FMouse.PanOrigin.X, E.FMouse.PanOrigin.Y, FPanOriginGlyph,
                             ColorToRGB(clBtnFace));
  FGutterCell.reset();
  FDC = nullptr;
}

// The cell is put together off screen and copied in one step, so a half-drawn gutter never shows.
// A row without a node gets the background alone.
void TLinePainter::PaintGutterCell(const TLineNode* Node, int Y) {
  TOrvik& E = FEditor;
  TCanvas& Cell = *FGutterCell;
  const int Width = E.FGutter;
  const int Height = E.FLineHeight;
  Cell.FillRect({0, 0, Width, Height}, ColorToRGB(clBtnFace));
  Cell.FillRect({Width - 2, 0, Width, Height}, clGray);
  if (Width > 9) {
    Cell.SetPen(psSolid, clWhite);
    Cell.MoveTo(Width - 2, 0);
    Cell.LineTo(Width - 2, Height);
  }
  if (Node) {
    std::uint32_t Icons = Node->GutterIcons;
    // The wrap icon is masked out before the highest bit is taken, so that when hidden it does not
    // displace another icon.
    if (!E.HasOption(orvShowWrapGlyph)) Icons &= ~std::uint32_t{giWrapContinuation};
    if (Icons != 0) {
      const int Glyph = HighestBit(Icons);
      if (Glyph == HighestBit(giWrapContinuation))
        Cell.DrawBitmap(1, 0, FWrapGlyph);
      else if (Glyph < GutterGlyphCount)
        Cell.DrawBitmapTransparent(1, 0, FGutterGlyphs[static_cast<std::size_t>(Glyph)],
                                   GlyphTransparentColor);
    }
    if ((Node->Flags & lfDecorated) != 0) {
      const std::uint32_t Marks = E.LineDecoration(*Node).MarkIcons;
      // GutterGlyphCount stands for no icon here, and the range test below then draws nothing.
      const int Glyph = Marks ? HighestBit(Marks) : GutterGlyphCount;
      if (Glyph < GutterGlyphCount)
        Cell.DrawBitmapTransparent(MarkGlyphX, 0, FGutterGlyphs[static_cast<std::size_t>(Glyph)],
                                   GlyphTransparentColor);
    }
  }
  FDC->CopyCanvas(0, Y, Cell);
}

void TLinePainter::PaintLine(TLineNode& Node, std::int32_t Offset) {
  TOrvik& E = FEditor;
  FDecoration = (Node.Flags & lfDecorated) ? E.LineDecoration(Node) : TLineDecoration{};
  TakeLine({Node.Text, E.FLineList.StylesOf(Node, FLineStyles), Node.Len}, Node.Flags & lfTabs);
  PaintTakenLine(Offset);
}

// No flag is set before the first due segment: the flags are cleared from there on.
void TLinePainter::PaintSegmentedLineIfDue(TLineNode*& Node, std::int32_t& Offset,
                                           std::int32_t Line, bool Due) {
  TOrvik& E = FEditor;
  const TLineSpan Span = E.FLineList.Span(*Node);
  // Due speaks for the first node only; the loop looks through the remaining ones until one needs
  // painting.
  TLineNode* FirstDue = Due ? Node : nullptr;
  std::int32_t At = Offset;
  for (TLineNode* Segment = Node; !FirstDue; Segment = Segment->Next) {
    if ((Segment->Flags & (lfPaint | lfRestyled | lfRescan)) || E.StylesUnsettledAt(*Segment, At))
      FirstDue = Segment;
    if (Segment == Span.Last) break;
    At += Segment->Len;
  }
  if (FirstDue) {
    // One due node repaints the whole line, because its text and styles are drawn as one piece.
    PaintSegmentedLine(*Node, Offset, Line);
    for (TLineNode* Segment = FirstDue;; Segment = Segment->Next) {
      Segment->Flags &= ~(lfPaint | lfRestyled | lfRescan);
      if (Segment == Span.Last) break;
    }
  }
  // Both are the caller's variables: PaintRows goes on with the next line even when nothing was
  // painted.
  Node = Span.Last->Next;
  Offset += Span.Len;
}

void TLinePainter::PaintSegmentedLine(TLineNode& First, std::int32_t Offset, std::int32_t Line) {
  TOrvik& E = FEditor;
  FDecoration = (First.Flags & lfDecorated) ? E.LineDecoration(First) : TLineDecoration{};
  const TLineSpan Span = E.FLineList.Span(First);
  // In UTF-8 a column need not equal a byte index, so such a line is copied from its start, as one
  // with tabs is.
  const bool Tabs = Span.Tabs || E.FCodePage == TTextEncoding::UTF8;
  const std::int32_t Len = Span.Len;
  // No column lies left of its character's index, so the characters up to the last column
  // that shows are enough; without tabs a column is its index, and those left of the view
  // are not needed either.
  const std::int32_t To = std::min(Len, FClipColumn + 2);
  // A line of 5000 characters without tabs, with left column 100 and clip column 180, copies only
  // characters 100 to 181.
  const std::int32_t From = Tabs ? 0 : std::min(E.FLeftColumn, To);
  FSegmentText.resize(static_cast<std::size_t>(To - From));
  FSegmentStyles.resize(static_cast<std::size_t>(To - From));
  // One node without styles makes the whole line go without, since the copied style buffer would
  // have a gap.
  bool Styled = true;
  TLinePos Shown = From > 0 ? E.FLineList.Locate(Offset + From) : TLinePos{&First, Line, Offset};
  std::int32_t At = Shown.Start;
  for (TLineNode* Node = Shown.Node; At - Offset < To; Node = Node->Next) {
    // A and B bound the part of this node that falls in [From, To), counted from the line's start.
    // When they do not overlap the node is passed over.
    const std::int32_t A = std::max(From, At - Offset);
    const std::int32_t B = std::min(To, At - Offset + Node->Len);
    if (A < B) {
      E.SettleStylesForPaint(*Node, At, Line);
      const std::int32_t Skip = A - (At - Offset);
      const auto Count = static_cast<std::size_t>(B - A);
      std::memcpy(FSegmentText.data() + (A - From), Node->Text + Skip, Count);
      const std::uint8_t* Styles = E.FLineList.StylesOf(*Node, FLineStyles);
      Styled = Styled && Styles;
      if (Styles) std::memcpy(FSegmentStyles.data() + (A - From), Styles + Skip, Count);
    }
    At += Node->Len;
  }
  TakeLine({FSegmentText.data(), Styled ? FSegmentStyles.data() : nullptr, To - From}, Tabs);
  // TakeLine counted from the start of the copy. Adding From turns the lengths back into columns
  // of the whole line, and FBase is what later indexing into FText and FStyles subtracts.
  FBase = From;
  FSourceLength += From;
  FVisualLength += From;
  PaintTakenLine(Offset);
}

void TLinePainter::PaintTakenLine(std::int32_t Offset) {
  TOrvik& E = FEditor;
  // The horizontal extent is learned while painting, from the expanded width rather than the byte
  // count.
  E.FLineList.WidenMaxLineLength(FVisualLength);
  const std::int32_t M = PaintLength();
  const std::int32_t F = E.FLeftColumn;
  std::int32_t S = FSelStart - Offset;
  std::int32_t Eo = FSelEnd - Offset;
  if (FSelectionShown) {
    S = VisualColumn(S);
    Eo = VisualColumn(Eo);
  }
  // True when the selection touches the line, including the column after its last character, where
  // a selected line end shows. For "abc" at offset 10 and a selection from 12 to 20, S is 2, Eo is
  // 10 and M is 4, so columns 2 to 4 are passed on.
  if (FSelectionShown && ((S < 1 && Eo > 0) || (S >= 0 && S < M))) {
    PaintSelectedLine(std::max(S, 0), std::min(Eo, M), M);
  } else if (F >= M - 1) {
    FillRow(false);
  } else {
    DrawColumns(F, M - 1, false);
    FillRest(false);
  }
  // Marks, wavy lines and guide lines follow the text because they are drawn over its cells.
  UseFont(FDefaultFont);
  if (E.FirstMark()) DrawMarks(Offset, FSourceLength);
  if (!E.FMisspellings.Marks().empty()) DrawMisspellings(Offset, FSourceLength);
  DrawGuideLines();
}

// The part of a mark that lies in this row, one pixel short of its bottom. With text from 40,
// cells of 8, no scrolling and a line at 10 that runs past the mark, a mark from 12 to 15 spans x
// 56 to 80. For a mark scrolled out to the left, Right may be less than Left.
TRect TLinePainter::MarkRect(std::int32_t Offset, std::int32_t End, std::int32_t From,
                             std::int32_t To) const {
  const TOrvik& E = FEditor;
  const std::int32_t F = E.FLeftColumn;
  TRect R{FRow.Left, FRow.Top, FRow.Right, FRow.Bottom - 1};
  if (From > Offset && From < End) {
    const std::int32_t Column = VisualColumn(From - Offset);
    if (Column > F) R.Left = FTextLeft + (Column - F) * E.FCharWidth;
  }
  std::int32_t EndColumn = FVisualLength - 1;
  if (To < End) EndColumn = std::min(VisualColumn(To - Offset), EndColumn);
  R.Right = FTextLeft + (EndColumn - F) * E.FCharWidth;
  return R;
}

void TLinePainter::DrawMarks(std::int32_t Offset, std::int32_t Len) {
  TOrvik& E = FEditor;
  const std::int32_t End = Offset + Len;
  if (E.FLeftColumn >= FVisualLength) return;
  for (TMark* Mark = E.FirstMark(); Mark; Mark = Mark->Next) {
    // Skips marks that end before the line or start after it; those that only touch an end are
    // kept.
    if (Mark->StartPos > End || Mark->EndPos < Offset) continue;
    const TRect R = MarkRect(Offset, End, Mark->StartPos, Mark->EndPos);
    if (E.OnDrawMark)
      E.OnDrawMark(&E, *FDC, R, Mark);
    else
      E.DrawDefaultMark(*FDC, R);
  }
}

void TLinePainter::DrawMisspellings(std::int32_t Offset, std::int32_t Len) {
  TOrvik& E = FEditor;
  const std::int32_t End = Offset + Len;
  if (E.FLeftColumn >= FVisualLength) return;
  for (const TWordSpan& Word : E.FMisspellings.MarksIn(Offset, End)) {
    const TRect R = MarkRect(Offset, End, Word.Start, Word.Start + Word.Length);
    if (R.Right > R.Left) E.DrawWavyLine(*FDC, R, E.FMisspellingColor);
  }
}

// S and E are the selection's columns, clipped to 0 and M. Up to three stretches follow: plain,
// selected, plain. For "abcdef" with S 2, E 4 and M 7 they are 0 to 2, 2 to 4 and 4 to 6, then the
// rest of the row in plain colours.
void TLinePainter::PaintSelectedLine(std::int32_t S, std::int32_t E, std::int32_t M) {
  const std::int32_t F = FEditor.FLeftColumn;
  std::int32_t P = F;
  if (F < M - 1 && F < S) {
    DrawColumns(F, S, false);
    P = S;
  }
  if (F < M - 1) {
    if (E < M && P < E) {
      DrawColumns(P, E, true);
      P = E;
    } else if (E == M && P < E) {
      // A selection that reaches M takes in the line end, so the rest of the row is filled in
      // selection colours as well.
      DrawColumns(P, M - 1, true);
      FillRest(true);
      return;
    }
  } else if (P < E || E == M) {
    // The view is scrolled past the drawn text, so only background is left, and it is selected if
    // the selection extends beyond the left column or takes in the line end.
    FillRow(true);
    return;
  }
  if (P < M - 1) DrawColumns(P, M - 1, false);
  FillRest(false);
}

// The columns up to the paint length less one are drawn: a final CR or blank never is.
std::int32_t TLinePainter::PaintLength() const {
  const std::int32_t N = FVisualLength;
  // "abc" gives 4 and draws columns 0 to 2; "abc" with a final CR also gives 4, leaving the CR
  // out. The test against FBase keeps an empty line from reading before its text.
  const bool EndsUndrawn =
      N > FBase && (FText[N - 1 - FBase] == '\r' || FText[N - 1 - FBase] == ' ');
  return EndsUndrawn ? N : N + 1;
}

// Text and styles are pointed at, not copied, so the line and the expansion buffers must stay as
// they are until it is painted. UTF-8 lines of plain ASCII avoid the costlier character path.
void TLinePainter::TakeLine(const TLineChars& Line, bool Tabs) {
  FCharacters = FEditor.FCodePage == TTextEncoding::UTF8 && HoldsHighBytes(Line);
  if (FCharacters) {
    ExpandCharacters(Line);
    return;
  }
  if (Tabs) {
    ExpandTabs(Line);
    return;
  }
  FBase = 0;
  FText = Line.Text;
  FStyles = Line.Styles;
  FSourceLength = Line.Len;
  FVisualLength = Line.Len;
  FExpanded = false;
}

bool TLinePainter::HoldsHighBytes(const TLineChars& Line) {
  for (std::int32_t J = 0; J < Line.Len; ++J)
    if (static_cast<unsigned char>(Line.Text[J]) >= 0x80) return true;
  return false;
}

// The column after a tab at Col. Stop is kept by the caller along the line, so passed stops are
// not looked at again. Past the last stop the default applies: with FTabDefault 8, column 10 goes
// to 8 + 10 - 2 = 16. The clamp makes a tab advance at least one column.
std::int32_t TLinePainter::TabEnd(std::int32_t Col, std::size_t& Stop) const {
  const TOrvik& E = FEditor;
  while (Stop < E.FTabStops.size() && E.FTabStops[Stop] > 0 && E.FTabStops[Stop] <= Col) ++Stop;
  const std::int32_t Next = Stop < E.FTabStops.size() && E.FTabStops[Stop] >= 0
                                ? E.FTabStops[Stop]
                                : E.FTabDefault + Col - Col % E.FTabDefault;
  return std::clamp(Next, Col + 1, std::max(Col + 1, MaxVisualLength));
}

void TLinePainter::GrowExpanded(std::int32_t Columns, std::int32_t Len) {
  if (FColMap.size() < static_cast<std::size_t>(Len) + 1)
    FColMap.resize(static_cast<std::size_t>(Len) + 1);
  if (FExpText.size() < static_cast<std::size_t>(Columns)) {
    // Sizes go up in whole steps, so 3000 columns get 4096. The buffers never shrink, and growing
    // may move them, which is why TakeExpanded sets FText only at the end.
    const std::size_t Size = (static_cast<std::size_t>(Columns) / BufferStep + 1) * BufferStep;
    FExpText.resize(Size);
    FExpStyles.resize(Size);
  }
  if (FCharacters && FExpSource.size() < FExpText.size()) FExpSource.resize(FExpText.size());
}

// FColMap records the column of each source character. With tabs every 8 columns, "a", tab, "b"
// start at 0, 1 and 8, and the line is 9 columns wide.
void TLinePainter::ExpandTabs(const TLineChars& Node) {
  const std::int32_t Len = Node.Len;
  GrowExpanded(0, Len);
  std::int32_t Col = 0;
  std::size_t Stop = 0;
  for (std::int32_t J = 0; J < Len; ++J) {
    FColMap[static_cast<std::size_t>(J)] = Col;
    const char Ch = Node.Text[J];
    const std::uint8_t Code = Node.Styles ? Node.Styles[J] : 0;
    const std::int32_t Next = Ch == '\t' ? TabEnd(Col, Stop) : Col + 1;
    GrowExpanded(Next, Len);
    const char Shown = Ch == '\t' ? ' ' : Ch;
    for (; Col < Next; ++Col) {
      FExpText[static_cast<std::size_t>(Col)] = Shown;
      FExpStyles[static_cast<std::size_t>(Col)] = Code;
    }
  }
  TakeExpanded(Node, Col);
}

// A UTF-8 line: each character takes its cells, all of them in the style of its first byte;
// the first cell of a character above ASCII names where its bytes start.
void TLinePainter::ExpandCharacters(const TLineChars& Node) {
  const std::int32_t Len = Node.Len;
  const std::string_view Text(Node.Text, static_cast<std::size_t>(Len));
  GrowExpanded(0, Len);
  std::int32_t Col = 0;
  std::size_t Stop = 0;
  for (std::int32_t J = 0; J < Len;) {
    const char Ch = Node.Text[J];
    const std::uint8_t Code = Node.Styles ? Node.Styles[J] : 0;
    auto End = static_cast<std::int32_t>(NextCharacterBoundary(Text, static_cast<std::size_t>(J)));
    const bool Single = End == J + 1 && static_cast<unsigned char>(Ch) < 0x80;
    const std::int32_t Next = Ch == '\t' ? TabEnd(Col, Stop)
                              : Single   ? Col + 1
                                         : Col + CharacterCells(Text, static_cast<std::size_t>(J),
                                                                static_cast<std::size_t>(End));
    GrowExpanded(Next, Len);
    const std::int32_t Start = J;
    // Every byte of a character maps to the same column, so a position inside it is shown at its
    // first cell.
    for (; J < End; ++J) FColMap[static_cast<std::size_t>(J)] = Col;
    // The underscore is never drawn, as DrawCharacters fetches the real bytes; it keeps
    // PaintLength from taking the cell for a blank or CR.
    const char Shown = Ch == '\t' ? ' ' : Single ? Ch : '_';
    for (const std::int32_t First = Col; Col < Next; ++Col) {
      FExpText[static_cast<std::size_t>(Col)] = Shown;
      FExpStyles[static_cast<std::size_t>(Col)] = Code;
      FExpSource[static_cast<std::size_t>(Col)] = Single         ? SingleByteCell
                                                  : Col == First ? Start
                                                                 : CoveredCell;
    }
  }
  TakeExpanded(Node, Col);
}

void TLinePainter::TakeExpanded(const TLineChars& Node, std::int32_t Columns) {
  // The extra entry gives the column just after the last character, so the line's end can be
  // looked up like any other index.
  FColMap[static_cast<std::size_t>(Node.Len)] = Columns;
  FSourceText = Node.Text;
  FBase = 0;
  FText = FExpText.data();
  FStyles = Node.Styles ? FExpStyles.data() : nullptr;
  FSourceLength = Node.Len;
  FVisualLength = Columns;
  FExpanded = true;
}

// Indexes outside the line keep their distance from it: with 3 characters in 9 columns, index 5
// becomes 11, and negative ones stay as they are.
std::int32_t TLinePainter::VisualColumn(std::int32_t Index) const {
  if (!FExpanded || Index < 0) return Index;
  if (Index > FSourceLength) return Index + FVisualLength - FSourceLength;
  return FColMap[static_cast<std::size_t>(Index)];
}

void TLinePainter::DrawColumns(std::int32_t From, std::int32_t To, bool Selected) {
  const std::int32_t CharWidth = FEditor.FCharWidth;
  const std::int32_t Shown = std::min(To, FClipColumn);
  if (!FStyles) {
    if (From < Shown) DrawRun(From, Shown - From, 0, Selected);
  } else {
    // Neighbouring columns of one style code go out in one call: codes 0 0 3 3 3 make two runs.
    std::int32_t Start = From;
    while (Start < Shown) {
      const std::uint8_t Code = FStyles[Start - FBase];
      std::int32_t End = Start + 1;
      while (End < Shown && FStyles[End - FBase] == Code) ++End;
      DrawRun(Start, End - Start, Code, Selected);
      Start = End;
    }
  }
  // Counted from To even if drawing stopped at the clip column, so that FillRest begins after the
  // line's real end.
  FX = FTextLeft + (To - FEditor.FLeftColumn) * CharWidth;
}

void TLinePainter::DrawRun(std::int32_t From, std::int32_t Count, std::uint8_t Code,
                           bool Selected) {
  const TOrvik& E = FEditor;
  const TStyleSlot* Slot = FStyles ? &E.FStyleSlots[E.FStyleMap[Code]] : nullptr;
  UseColors(RunColors(Slot, Selected));
  if (FHighlight) UseFont(Slot && Slot->Font != NoFont ? Slot->Font : FDefaultFont);
  const int X = FTextLeft + (From - E.FLeftColumn) * E.FCharWidth;
  const TRect Cells{X, FRow.Top, X + Count * E.FCharWidth, FRow.Bottom};
  if (FCharacters) {
    DrawCharacters(From, Count, X, Cells);
    return;
  }
  std::int32_t Output = Count;
  const char* Chars = FText + (From - FBase);
  // A control character at the end of the run is left out of the output, while Cells still spans
  // its column.
  if (static_cast<std::uint8_t>(Chars[Count - 1]) < 32) --Output;
  FDC->TextOut(X, FRow.Top, {Chars, static_cast<std::size_t>(Output)}, E.FCharAdvances, &Cells);
}

// A wide character cut by the run's left end shows as blank cells; control characters (the
// final CR) draw nothing.
void TLinePainter::DrawCharacters(std::int32_t From, std::int32_t Count, int X,
                                  const TRect& Cells) {
  const std::int32_t CharWidth = FEditor.FCharWidth;
  FRunBytes.clear();
  FRunAdvances.clear();
  for (std::int32_t Col = From; Col < From + Count; ++Col) {
    const std::int32_t Source = FExpSource[static_cast<std::size_t>(Col - FBase)];
    // Covered cells were drawn with the character's first cell, unless the run itself begins in
    // the middle of it.
    if (Source == CoveredCell && Col > From) continue;
    if (Source < 0) {
      const char Ch = Source == CoveredCell ? ' ' : FText[Col - FBase];
      if (static_cast<unsigned char>(Ch) < 32) continue;
      FRunBytes += Ch;
      FRunAdvances.push_back(CharWidth);
      continue;
    }
    const std::string_view Line(FSourceText, static_cast<std::size_t>(FSourceLength));
    const std::size_t End = NextCharacterBoundary(Line, static_cast<std::size_t>(Source));
    FRunBytes.append(Line.substr(static_cast<std::size_t>(Source), End - Source));
    FRunAdvances.push_back(CharWidth * CharacterCells(Line, static_cast<std::size_t>(Source), End));
    // There is one advance per byte: the first carries the full width and the others zero. Three
    // bytes in two cells of 8 pixels give 16, 0, 0.
    FRunAdvances.resize(FRunBytes.size(), 0);
  }
  FDC->TextOutUtf8(X, FRow.Top, FRunBytes, FRunAdvances, &Cells);
}

void TLinePainter::FillRest(bool Selected) {
  if (FX < FRow.Right) {
    const TColors Colors = RunColors(nullptr, Selected);
    // With the text scrolled out to the left FX lies before the row, and the fill starts at the
    // row's edge.
    FDC->FillRect({std::max(FX, FRow.Left), FRow.Top, FRow.Right, FRow.Bottom}, Colors.Back);
  }
}

void TLinePainter::FillRow(bool Selected) {
  FX = FRow.Left;
  FillRest(Selected);
}

// Slot is null for the default colours.
TLinePainter::TColors TLinePainter::RunColors(const TStyleSlot* Slot, bool Selected) const {
  // The first case that fits wins: selection, highlighting off, style colours, line decoration. A
  // LineBack of -1 means no decoration, and printing ignores it. A disabled editor then overrides
  // the background of every case.
  TColors Colors;
  if (Selected)
    Colors = {FSelText, FSelBack};
  else if (!FHighlight)
    Colors = {clBlack, clWhite};
  else if (FDecoration.LineBack == -1 || FEditor.FPrinting)
    Colors = Slot ? TColors{ColorToRGB(static_cast<TColor>(Slot->TextColor)),
                            ColorToRGB(static_cast<TColor>(Slot->BackColor))}
                  : FDefaultColors;
  else
    Colors = {ColorToRGB(FDecoration.LineFore), ColorToRGB(FDecoration.LineBack)};
  if (!FEditor.FEnabled) Colors.Back = clSilver;
  return Colors;
}

// Works only while all colour changes go through here; after any other change ForgetDeviceState
// has to run.
void TLinePainter::UseColors(const TColors& Colors) {
  if (FDeviceText != Colors.Text) {
    FDC->SetTextColor(Colors.Text);
    FDeviceText = Colors.Text;
  }
  if (FDeviceBack != Colors.Back) {
    FDC->SetBackColor(Colors.Back);
    FDeviceBack = Colors.Back;
  }
}

void TLinePainter::UseFont(TFontHandle Font) {
  if (Font == FDeviceFont) return;
  FDC->SelectFont(Font);
  FDeviceFont = Font;
}

void TLinePainter::DrawGuideLines() {
  const TOrvik& E = FEditor;
  if (E.HasOption(orvShowRMargin)) DrawGuideLine(E.FRightMargin, psSolid);
  if (E.HasOption(orvWordWrap) && E.HasOption(orvShowWrapColumn) && E.FWrapAtColumn != 0)
    DrawGuideLine(E.FWrapAtColumn, psDot);
}

// A line over the row at the left edge of column Column, when that column is in view.
void TLinePainter::DrawGuideLine(std::int32_t Column, TPenStyle Pen) {
  const TOrvik& E = FEditor;
  const std::int32_t Shown = Column - E.FLeftColumn;
  // Columns are counted from the left edge of the view: column 80 with left column 10 is shown at
  // 70, provided more than 70 columns are visible.
  if (Shown < 0 || Shown >= E.FVisibleCols) return;
  const int X = FTextLeft + Shown * E.FCharWidth;
  FDC->SetPen(Pen, clSilver);
  FDC->MoveTo(X, FRow.Top);
  FDC->LineTo(X, FRow.Bottom);
}

} // namespace orvik
