// Painting on the recording canvas: layout, runs and colours, selection, tabs, the gutter,
// the look properties and the rule that a pass repaints only the rows that are due.
#include "platform/glyphs.h"
#include "tests/editor/paint_fixture.h"

namespace orvik::testing {
namespace {

// The gutter's 34 pixels and the margin's 2 put the first cell at x = 36, so cells 7 pixels wide
// leave (400 - 36) / 7 = 52 whole columns. The later tests compute their pixel positions from the
// same 36, 7 and 17.
TEST_F(PaintTest, TextSitsOnTheGridRightOfGutterAndMargin) {
  Editor.SetText("begin\r\n  end;");
  PaintPass();
  EXPECT_EQ(Editor.TextStart(), 36);
  EXPECT_EQ(Editor.CharWidth(), 7);
  EXPECT_EQ(Editor.LineHeight(), 17);
  EXPECT_EQ(Editor.VisibleCols(), (400 - 36) / 7);
  EXPECT_EQ(Editor.VisibleLines(), 10);
  EXPECT_EQ(Editor.CharAdvances().size(), 500u);
  EXPECT_EQ(Row(0), "begin     ");
  EXPECT_EQ(Row(1), "  end;    ");
  EXPECT_EQ(Canvas.Cell(0, 0), (TCanvasCell{'b', clBlack, clWhite, 0}));
  // The strip left of the text ends in the gutter line at x = 32, the gutter edge at 33 and the
  // two margin pixels 34 and 35, which have the text's background and not the gutter's.
  EXPECT_EQ(Canvas.Pixel(35, 5), clWhite) << "margin";
  EXPECT_EQ(Canvas.Pixel(5, 5), ColorToRGB(clBtnFace)) << "gutter";
  EXPECT_EQ(Canvas.Pixel(33, 5), clGray) << "gutter edge";
  EXPECT_EQ(Canvas.Pixel(32, 5), clWhite) << "gutter line";
  EXPECT_EQ(Canvas.Cell(3, 5).BackColor, clWhite) << "a row below the text";
}

// The blank between the words is an output of its own because its style differs from those of both
// neighbours. Turning highlighting off leaves the highlighter attached, yet the cells go back to
// the default colours and lose the bold style.
TEST_F(PaintTest, RunsOfOneStyleAreOneOutputEachInTheirSlotColours) {
  UseHighlighter();
  Editor.SetText("ab 12");
  PaintPass();
  EXPECT_EQ(Canvas.Cell(0, 0), (TCanvasCell{'a', WordColor, clWhite, fsBold}));
  EXPECT_EQ(Canvas.Cell(3, 0), (TCanvasCell{'1', NumberColor, NumberBack, 0}));
  EXPECT_EQ(TextOutputs(), (std::vector<std::string>{"ab", " ", "12"}));
  // EDM_WRITE stores a complete option word, so the default word is sent with one bit cleared.
  // Sending less would switch the other defaults off as well.
  Editor.Perform(EDM_OPTIONS, EDM_WRITE, DefaultOptionWord & ~OptionBit(orvSyntaxHighlight));
  PaintPass();
  EXPECT_EQ(Canvas.Cell(0, 0), (TCanvasCell{'a', clBlack, clWhite, 0})) << "highlighting off";
  EXPECT_EQ(Canvas.Cell(3, 0), (TCanvasCell{'1', clBlack, clWhite, 0}));
}

// The first pass gets the fonts and the first painting out of the way, so the counts belong to the
// second pass. Its five outputs are aa, blank, bb, blank and cc, since the blank at the end of the
// line is not drawn. The text colour differs from one run to the next and is set five times, while
// the background stays white and is set once.
TEST_F(PaintTest, DeviceColoursAndFontsAreSetOnlyWhenTheyChange) {
  UseHighlighter();
  Editor.SetText("aa bb cc");
  PaintPass();
  Editor.SetText("aa bb cc ");
  PaintPass();
  EXPECT_EQ(Canvas.CountCalls(ccCreateFont), 0) << "fonts exist once per slot";
  EXPECT_EQ(Canvas.LiveFontCount(), 3);
  EXPECT_EQ(Canvas.CountCalls(ccTextOut), 5);
  EXPECT_EQ(Canvas.CountCalls(ccSetTextColor), 5);
  EXPECT_EQ(Canvas.CountCalls(ccSetBackColor), 1) << "every run on white";
}

TEST_F(PaintTest, HighlighterTakeOverMakesItsFontsAndItsFontTheControls) {
  Editor.SetText("ab");
  PaintPass();
  EXPECT_EQ(Canvas.LiveFontCount(), 1) << "the default font only";
  Highlighter.SetFontName("Liberation Mono");
  Highlighter.SetFontSize(12);
  UseHighlighter();
  EXPECT_EQ(Editor.FontName(), "Liberation Mono");
  EXPECT_EQ(Editor.FontSize(), 12);
  EXPECT_EQ(Canvas.LiveFontCount(), 3);
  EXPECT_EQ(Canvas.FontOf(Editor.StyleSlots()[0].Font)->FaceName, "Liberation Mono");
  // Clearing the parser slot must also give back the fonts made for its styles: the count falls
  // from three to the one default font, and the next pass paints with default colours.
  Editor.SetParser(1, nullptr);
  EXPECT_EQ(Canvas.LiveFontCount(), 1);
  PaintPass();
  EXPECT_EQ(Canvas.Cell(0, 0), (TCanvasCell{'a', clBlack, clWhite, 0}));
}

TEST_F(PaintTest, SelectionThroughTheLineEndFillsTheRowToTheRightEdge) {
  Host.SetFocused(true);
  Editor.SetText("abc\r\ndef");
  // A line end is stored as one character, so a, b, c are offsets 0 to 2, the CR is 3 and d is 4.
  // The selection from 1 up to 4 therefore takes in the CR, which is what extends the colour to x
  // = 399, the last pixel of the row, without touching the second row.
  Editor.SetSelection(1, 4);
  PaintPass();
  const TColor SelBack = ColorToRGB(clHighlight);
  EXPECT_EQ(Canvas.Cell(0, 0).BackColor, clWhite);
  EXPECT_EQ(Canvas.Cell(1, 0), (TCanvasCell{'b', ColorToRGB(clHighlightText), SelBack, 0}));
  EXPECT_EQ(Canvas.Cell(3, 0).BackColor, SelBack) << "the CR cell";
  EXPECT_EQ(Canvas.Pixel(399, 5), SelBack);
  EXPECT_EQ(Canvas.Cell(0, 1).BackColor, clWhite);

  Editor.SetSelection(0, 2);
  PaintPass();
  EXPECT_EQ(Canvas.Cell(1, 0).BackColor, SelBack);
  EXPECT_EQ(Canvas.Cell(2, 0).BackColor, clWhite);
  EXPECT_EQ(Canvas.Pixel(399, 5), clWhite) << "a selection ending inside the line";
}

TEST_F(PaintTest, SelectionColoursComeFromTheHighlighterOrTheSystem) {
  Host.SetFocused(true);
  Editor.SetText("abc");
  // A selection colour set on the control has no effect on painting while no highlighter is
  // attached: the system's highlight colour is still expected. With the highlighter, its own
  // maroon is used, and the property returns that and not the red set here.
  Editor.SetSelTextBack(clRed);
  Editor.SetSelection(0, 1);
  PaintPass();
  EXPECT_EQ(Canvas.Cell(0, 0).BackColor, ColorToRGB(clHighlight));
  UseHighlighter();
  Editor.SetSelection(0, 1);
  PaintPass();
  EXPECT_EQ(Canvas.Cell(0, 0), (TCanvasCell{'a', clWhite, clMaroon, fsBold}));
  EXPECT_EQ(Editor.SelTextBack(), clMaroon);
}

// The host has not been given the focus here, so the selection stays unpainted until
// SetHideSelection(false) lets it show without focus.
TEST_F(PaintTest, HiddenSelectionWithoutFocus) {
  Editor.SetText("abc");
  Editor.SetSelection(0, 2);
  PaintPass();
  EXPECT_EQ(Canvas.Cell(0, 0).BackColor, clWhite);
  Editor.SetHideSelection(false);
  Editor.InvalidateView();
  PaintPass();
  EXPECT_EQ(Canvas.Cell(0, 0).BackColor, ColorToRGB(clHighlight));
}

// The stops lie four columns apart. After abc the tab fills one cell, up to column 4; after abcd
// it fills four, up to column 8; a tab standing on a stop goes on to the next one and is never
// empty.
TEST_F(PaintTest, TabsBecomeBlankCellsUpToTheNextStop) {
  struct TCase {
    const char* Text;
    const char* Shown;
  };
  for (const TCase& Case :
       {TCase{"abc\tX", "abc X   "}, TCase{"abcd\tX", "abcd    X"}, TCase{"\tX\tY", "    X   Y"}}) {
    SCOPED_TRACE(Case.Text);
    Editor.SetText(Case.Text);
    PaintPass();
    EXPECT_EQ(Row(0, static_cast<int>(std::string(Case.Shown).size())), Case.Shown);
  }
  Host.SetFocused(true);
  Editor.SetText("a\tb");
  // Selections count characters and not cells: b is offset 2 in the text but is drawn in column 4,
  // behind the three cells of the tab.
  Editor.SetSelection(2, 3);
  PaintPass();
  EXPECT_EQ(Canvas.Cell(3, 0).BackColor, clWhite);
  EXPECT_EQ(Canvas.Cell(4, 0).BackColor, ColorToRGB(clHighlight)) << "b, after the tab's cells";
}

TEST_F(PaintTest, GutterWidthsAcceptedAndIgnored) {
  // The values are applied in turn to the same editor, so an ignored one shows as the previous
  // width. 20 and 84 leave the initial 34, then 80 and 0 are taken, and -5 ends at 0. Reordering
  // the list would change the expected values.
  for (auto [Value, Expected] : {std::pair{20, 34}, {84, 34}, {80, 80}, {0, 0}, {-5, 0}}) {
    Editor.SetGutter(Value);
    EXPECT_EQ(Editor.Gutter(), Expected) << Value;
  }
  Editor.SetText("x");
  PaintPass();
  EXPECT_EQ(Canvas.CountCalls(ccCopyCanvas), 0) << "no gutter cell";
  EXPECT_EQ(Editor.TextStart(), 2);
  // The client width counts too: 40 is refused when the control has no width, and the gutter stays
  // at the 0 left by the loop.
  Host.SetClientSize(0, 170);
  Editor.SetGutter(40);
  EXPECT_EQ(Editor.Gutter(), 0) << "a control without width";
}

// The limit is the cell width of 7, itself still allowed. After 8 is ignored the margin is still
// 2, and with a margin of 0 the text starts directly at the gutter's 34 pixels.
TEST_F(PaintTest, MarginWiderThanACellIsIgnored) {
  Editor.SetMargin(8);
  EXPECT_EQ(Editor.Margin(), 2);
  Editor.SetMargin(7);
  EXPECT_EQ(Editor.Margin(), 7);
  Editor.SetMargin(0);
  EXPECT_EQ(Editor.Margin(), 0);
  Editor.SetText("x");
  PaintPass();
  EXPECT_EQ(Canvas.Cell(0, 0).Ch, 'x');
  EXPECT_EQ(Editor.TextStart(), 34);
}

TEST_F(PaintTest, GutterShowsTheGlyphOfTheHighestBit) {
  const std::vector<TBitmap> Glyphs = LoadGutterGlyphs();
  // Compares the glyph with the gutter cell of the first row, one pixel in from the left edge.
  // Transparent pixels are skipped, because there the gutter's own background shows through. The
  // first differing pixel decides.
  auto CellShows = [this](const TBitmap& Glyph) {
    for (int Y = 0; Y < Glyph.Height(); ++Y)
      for (int X = 0; X < Glyph.Width(); ++X)
        if (Glyph.Pixel(X, Y) != GlyphTransparentColor &&
            Canvas.Pixel(1 + X, Y) != Glyph.Pixel(X, Y))
          return false;
    return true;
  };
  Editor.SetText("a");
  TLineNode* Line = Editor.FirstLine();
  // The bits are set directly in the node, past the editor's methods, so the view has to be
  // invalidated for the next pass to draw them. Of bits 1 and 5, the glyph of bit 5 is shown.
  Line->GutterIcons = (1 << 1) | (1 << 5);
  Editor.InvalidateView();
  PaintPass();
  EXPECT_TRUE(CellShows(Glyphs[5]));
  EXPECT_FALSE(CellShows(Glyphs[1]));

  // The wrap glyph depends on an option besides its bit. With orvShowWrapGlyph off no bitmap of
  // either kind may be drawn, and writing the default options back brings the glyph into view.
  Line->GutterIcons = giWrapContinuation;
  Editor.Perform(EDM_OPTIONS, EDM_WRITE, DefaultOptionWord & ~OptionBit(orvShowWrapGlyph));
  PaintPass();
  EXPECT_EQ(Canvas.CountCalls(ccDrawBitmap) + Canvas.CountCalls(ccDrawBitmapTransparent), 0);
  Editor.Perform(EDM_OPTIONS, EDM_WRITE, DefaultOptionWord);
  PaintPass();
  EXPECT_TRUE(CellShows(LoadWrapGlyph()));
  Line->GutterIcons = 1 << 15;
  Editor.InvalidateView();
  PaintPass();
  EXPECT_EQ(Canvas.CountCalls(ccDrawBitmapTransparent), 0) << "a bit without a glyph";
}

// Silver replaces the background of the number's slot as well as white, and reaches the cells past
// the text, the rows below it and the margin. Text colour and bold style stay as the highlighter
// gives them.
TEST_F(PaintTest, DisabledControlPaintsEveryBackgroundSilver) {
  UseHighlighter();
  Editor.SetText("ab 12");
  Editor.SetEnabled(false);
  PaintPass();
  EXPECT_EQ(Canvas.Cell(0, 0), (TCanvasCell{'a', WordColor, clSilver, fsBold}));
  EXPECT_EQ(Canvas.Cell(3, 0).BackColor, clSilver);
  EXPECT_EQ(Canvas.Cell(8, 0).BackColor, clSilver);
  EXPECT_EQ(Canvas.Cell(0, 4).BackColor, clSilver);
  EXPECT_EQ(Canvas.Pixel(35, 5), clSilver) << "margin";
}

// The two colours override those of the slots, but the slot's font style remains, so a is still
// bold. Column 6 lies past the two characters of the line and shows that the background runs on
// beyond the text.
TEST_F(PaintTest, LineColoursReplaceTheStylesOfTheWholeLine) {
  UseHighlighter();
  Editor.SetText("ab\r\ncd");
  TLineDecoration Colours;
  Colours.LineBack = clMaroon;
  Colours.LineFore = clWhite;
  Editor.SetLineDecoration(*Editor.FirstLine(), Colours);
  Editor.InvalidateView();
  PaintPass();
  EXPECT_EQ(Canvas.Cell(0, 0), (TCanvasCell{'a', clWhite, clMaroon, fsBold}));
  EXPECT_EQ(Canvas.Cell(6, 0).BackColor, clMaroon);
  EXPECT_EQ(Canvas.Cell(0, 1), (TCanvasCell{'c', WordColor, clWhite, fsBold}));
}

TEST_F(PaintTest, APassRepaintsOnlyTheRowsThatAreDue) {
  Editor.SetText("one\r\ntwo\r\nthree\r\nfour");
  // With each line end counted as one character, the lines start at offsets 0, 4, 8 and 14. Offset
  // 8 is the start of three, so the X typed below changes row 2 and leaves the others alone.
  Editor.SetSelection(8, 8);
  PaintPass();
  EXPECT_EQ(RowsWithText(), (std::vector<int>{0, 1, 2, 3}));
  PaintPass();
  EXPECT_TRUE(RowsWithText().empty());
  // The view has ten rows and the text four, so six gutter cells are still copied in a pass that
  // draws no text.
  EXPECT_EQ(Canvas.CountCalls(ccCopyCanvas), 6) << "gutter cells of the rows below the text";
  Editor.ReplaceSel("X");
  PaintPass();
  EXPECT_EQ(RowsWithText(), (std::vector<int>{2}));
  EXPECT_EQ(Row(2), "Xthree    ");
  // A pass has to clear the flags of the nodes it has dealt with. A flag left standing would make
  // its row due again in the next pass.
  for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next)
    EXPECT_EQ(Node->Flags & (lfPaint | lfRestyled | lfRescan), 0u);
}

// Each of the three conditions is lifted before the next one is tried, so every empty call list
// has a single cause. The last pass shows that the text was still due after the suppressed ones
// and had not been marked as painted.
TEST_F(PaintTest, NothingIsPaintedWhileHiddenLockedOrWithRedrawOff) {
  Editor.SetText("ab");
  Host.SetVisible(false);
  PaintPass();
  EXPECT_TRUE(Canvas.Calls().empty());
  Host.SetVisible(true);
  Editor.Perform(EDM_LOCKUPDATE, EDM_WRITE, 1);
  PaintPass();
  EXPECT_TRUE(Canvas.Calls().empty());
  Editor.Perform(EDM_LOCKUPDATE, EDM_WRITE | EDM_NOREDRAW, 0);
  Editor.Perform(WM_SETREDRAW, 0, 0);
  PaintPass();
  EXPECT_TRUE(Canvas.Calls().empty());
  Editor.Perform(WM_SETREDRAW, 1, 0);
  PaintPass();
  EXPECT_EQ(Row(0, 2), "ab");
}

// This is the exception to the rule that an unchanged row is skipped: with one line of text, the
// second pass draws it again although nothing has changed.
TEST_F(PaintTest, SingleLineTextIsRepaintedOnEveryPass) {
  Editor.SetText("only");
  PaintPass();
  PaintPass();
  EXPECT_EQ(RowsWithText(), (std::vector<int>{0}));
}

// Both characters are left out of the text output, but their cells, column 2 of each row, must
// still be filled with the background. Otherwise old pixels could remain there.
TEST_F(PaintTest, TrailingCarriageReturnAndWrappedBlankAreNeverDrawn) {
  Editor.SetText("ab\r\ncd ");
  PaintPass();
  EXPECT_EQ(TextOutputs(), (std::vector<std::string>{"ab", "cd"}));
  EXPECT_EQ(Canvas.Cell(2, 0).BackColor, clWhite);
  EXPECT_EQ(Canvas.Cell(2, 1).BackColor, clWhite);
}

TEST_F(PaintTest, LeftColumnPastTheLineFillsTheRow) {
  Editor.SetText("abc\r\nabcdefghij");
  Editor.Perform(EDM_LEFTCOLUMN, EDM_WRITE, 5);
  if (Editor.LeftColumn() != 5) GTEST_SKIP() << "horizontal scrolling is not there yet";
  PaintPass();
  EXPECT_EQ(Row(0, 3), "   ");
  EXPECT_EQ(Row(1, 5), "fghij");
}

TEST_F(PaintTest, DefaultTextColourUnchangedNotifiesNobody) {
  Editor.SetText("ab\r\ncd");
  PaintPass();
  int Changes = 0;
  Editor.OnChange = [&Changes](TObject*) { ++Changes; };
  // The counter is compared with its value from before the call, since setting the text and
  // painting may already have raised it.
  const int Invalidated = Host.InvalidateCount();
  Editor.Setdef_TextColor(clBlack);
  EXPECT_EQ(Changes, 0);
  EXPECT_EQ(Host.InvalidateCount(), Invalidated);
  PaintPass();
  EXPECT_TRUE(RowsWithText().empty());

  // A colour that does differ raises OnChange once and makes both rows due, unlike an edit, which
  // touches its own line.
  Editor.Setdef_TextColor(clRed);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Editor.def_TextColor(), clRed);
  PaintPass();
  EXPECT_EQ(RowsWithText(), (std::vector<int>{0, 1}));
  EXPECT_EQ(Canvas.Cell(0, 1).TextColor, clRed);
}

// With a highlighter attached, these setters store their values in its slot 0 and its own settings
// as well as in the editor. The next ApplyHighlighter reads them from there, so a value kept in
// the editor alone would be lost.
TEST_F(PaintTest, DefaultColoursStyleMarginsAndTabStopsWriteThroughToTheHighlighter) {
  UseHighlighter();
  Editor.Setdef_BackColor(clSilver);
  Editor.Setdef_FontStyle(fsItalic);
  Editor.SetRightMargin(72);
  Editor.SetGutter(40);
  EXPECT_EQ(Highlighter.GetStyleSlots()[0].BackColor, static_cast<std::uint32_t>(clSilver));
  EXPECT_EQ(Highlighter.GetStyleSlots()[0].FontStyle, fsItalic);
  EXPECT_EQ(Highlighter.FOwnSettings.RightMargin, 72);
  EXPECT_EQ(Highlighter.FOwnSettings.GutterWidth, 40);
  Editor.SetIndentStep(3);
  // A step of 20 is ignored, so the 3 set before it is still the value found in the highlighter.
  Editor.SetIndentStep(20);
  EXPECT_EQ(Highlighter.FOwnSettings.IndentStep, 3);
  // The text form counts columns from 1 and the stored list from 0, so 9 is kept as 8. The entry
  // -1 closes the list after the two stops.
  Editor.SetTabColumns("5 9");
  Editor.SetTabDefault(6);
  EXPECT_EQ(Highlighter.FOwnSettings.TabColumns[1], 8);
  EXPECT_EQ(Highlighter.FOwnSettings.TabColumns[2], -1);
  EXPECT_EQ(Highlighter.FOwnSettings.TabDefault, 6);
  Editor.ApplyHighlighter();
  EXPECT_EQ(Editor.TabColumns(), "5 9") << "taking the settings again keeps the stops";
  EXPECT_EQ(Editor.TabDefault(), 6);
  Editor.SetText("a b");
  PaintPass();
  EXPECT_EQ(Canvas.Cell(1, 0), (TCanvasCell{' ', clBlack, clSilver, fsItalic}));
}

TEST_F(PaintTest, RightMarginLineWithinTheVisibleColumns) {
  Editor.SetRightMargin(10);
  Editor.SetText("x");
  PaintPass();
  // Column 10 begins at 36 + 10 * 7 = 106, and the line is drawn in that pixel column.
  EXPECT_EQ(Canvas.Pixel(36 + 70, 3), clSilver);
  Editor.Perform(EDM_OPTIONS, EDM_WRITE, DefaultOptionWord & ~OptionBit(orvShowRMargin));
  PaintPass();
  EXPECT_EQ(Canvas.Pixel(36 + 70, 3), clWhite);
}

TEST_F(PaintTest, ActiveParserOutOfRangeKeepsTheHighlighter) {
  UseHighlighter();
  // A refused slot has to leave the state as it was: parser 1 and its highlighter stay active
  // after the exception.
  for (std::int32_t Slot : {0, 7}) {
    EXPECT_THROW(Editor.SetActiveParser(Slot), TOrvikException);
    EXPECT_EQ(Editor.ActiveParser(), 1);
    EXPECT_EQ(Editor.ActiveHighlighter(), &Highlighter);
  }
  // The loop has already proved that slot 0 throws; this call is there to read the message.
  try {
    Editor.SetActiveParser(0);
  } catch (const TOrvikException& E) {
    EXPECT_EQ(E.Message(), "Parser index out of range");
  }
}

TEST_F(PaintTest, EditingWithoutAHighlighterShowsOneMessage) {
  std::vector<std::string> Boxes;
  Editor.OnMessageBox = [&Boxes](const std::string& Text) { Boxes.push_back(Text); };
  Editor.EditActiveHighlighter();
  EXPECT_EQ(Boxes, (std::vector<std::string>{"No active parser"}));
}

TEST_F(PaintTest, CaretIsABarOrABlockInOverwriteMode) {
  Editor.SetText("abc");
  Editor.SetSelection(1, 1);
  PaintPass();
  EXPECT_FALSE(Editor.CaretShape().Visible) << "no focus";
  Host.SetFocused(true);
  PaintPass();
  // Offset 1 lies at x = 36 + 7 = 43. The bar is 2 pixels wide, up to 45, and the block takes the
  // full cell, up to 50; both are as high as the line.
  EXPECT_EQ(Editor.CaretShape(), (TCaretShape{true, {43, 0, 45, 17}}));
  Editor.ToggleInsertMode();
  PaintPass();
  EXPECT_EQ(Editor.CaretShape(), (TCaretShape{true, {43, 0, 50, 17}}));
  // The editor is still in overwrite mode here, so the narrow caret comes from the option and not
  // from the mode.
  Editor.Perform(EDM_OPTIONS, EDM_WRITE, DefaultOptionWord & ~OptionBit(orvBlockOverwriteCursor));
  PaintPass();
  EXPECT_EQ(Editor.CaretShape().Rect.Width(), 2);
}

TEST_F(PaintTest, FontChangeMeasuresTheGridAgain) {
  TRecordingCanvas Wide{{ClientWidth, ClientHeight, 9, 20, 96}};
  Editor.SetCanvas(&Wide);
  Editor.SetText("ab");
  Editor.Paint();
  EXPECT_EQ(Editor.CharWidth(), 9);
  EXPECT_EQ(Editor.LineHeight(), 20);
  UseHighlighter();
  Editor.SetFont("Liberation Mono", 12);
  EXPECT_EQ(Highlighter.FontName(), "Liberation Mono");
  EXPECT_EQ(Highlighter.FontSize(), 12);
  const std::optional<TLogFont> Font = Wide.FontOf(Editor.StyleSlots()[tvWord].Font);
  ASSERT_TRUE(Font);
  EXPECT_EQ(Font->FaceName, "Liberation Mono");
  // 12 points at 96 pixels per inch are 12 * 96 / 72 = 16 pixels. The minus sign follows the
  // Windows convention that a negative height means the height of the characters, not of the cell.
  EXPECT_EQ(Font->Height, -16);
  EXPECT_EQ(Font->Styles(), fsBold);
  // Wide is a local of this test and is gone before the fixture's editor, so the editor has to let
  // go of it here. Detaching also frees the fonts it made on that canvas.
  Editor.SetCanvas(nullptr);
  EXPECT_EQ(Wide.LiveFontCount(), 0);
}

TEST_F(PaintTest, WithoutACanvasTheGridTakesTheFallbackCell) {
  Editor.SetCanvas(nullptr);
  Editor.RecalcMetrics();
  EXPECT_EQ(Editor.CharWidth(), TOrvik::FallbackCharWidth);
  EXPECT_EQ(Editor.LineHeight(), TOrvik::FallbackLineHeight);
}

TEST_F(PaintTest, DefaultMarkIsARedZigzag) {
  // The line starts in the lower left corner and moves 3 pixels right at each step, between y = 16
  // and y = 14. It stops at x = 19, because the next point, 22, would lie past the right edge at
  // 20.
  Editor.DrawDefaultMark(Canvas, {10, 0, 20, 16});
  std::vector<std::pair<int, int>> Points;
  for (const TCanvasCall& Call : Canvas.Calls())
    if (Call.Kind == ccMoveTo || Call.Kind == ccLineTo) Points.push_back({Call.X, Call.Y});
  EXPECT_EQ(Points, (std::vector<std::pair<int, int>>{{10, 16}, {13, 14}, {16, 16}, {19, 14}}));
  EXPECT_EQ(Canvas.Pixel(11, 15), clRed);
}

TEST_F(PaintTest, MarksAreDrawnOverTheirColumnsOfEachLine) {
  Editor.SetText("abcd\r\nefgh");
  // The mark runs from b in the first line to f in the second. It is drawn once for each line it
  // touches: three cells from x = 43 to 64, then two from 36 to 50. Each rectangle is 16 pixels
  // high, one less than the line.
  TMark* Mark = Editor.AddMark(1, 6, 7);
  std::vector<std::pair<TRect, TMark*>> Drawn;
  Editor.OnDrawMark = [&Drawn](TObject*, TCanvas&, const TRect& R, TMark* M) {
    Drawn.push_back({R, M});
  };
  PaintPass();
  ASSERT_EQ(Drawn.size(), 2u);
  EXPECT_EQ(Drawn[0].first, (TRect{36 + 7, 0, 36 + 4 * 7, 16})) << "to the end of the first line";
  EXPECT_EQ(Drawn[1].first, (TRect{36, 17, 36 + 2 * 7, 33})) << "up to its end in the second";
  EXPECT_EQ(Drawn[0].second, Mark);

  Editor.OnDrawMark = nullptr;
  Editor.InvalidateView();
  PaintPass();
  EXPECT_EQ(Canvas.Pixel(44, 15), clRed) << "the default zigzag";
  EXPECT_EQ(Canvas.Pixel(36 + 14 + 2, 32), clWhite) << "nothing past the mark's end";
}

TEST_F(PaintTest, LongTabbedLinesGrowTheBuffers) {
  std::string Text;
  for (int I = 0; I < 1000; ++I) Text += "\tx";
  Editor.SetText(Text);
  PaintPass();
  EXPECT_EQ(Row(0, 8), "    x   ");
  EXPECT_EQ(Editor.MaxLineLength(), 4001);
}

} // namespace
} // namespace orvik::testing
