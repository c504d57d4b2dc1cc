// Printing: the page layout on a recording printer of a fixed page size, the rows that lines
// are cut into, the colours, and the screen state rebuilt after a job, also after a failure.
#include "paint_fixture.h"
#include "testing/recording_printer.h"
#include "tests/environment_setting.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Turns an option's number into its bit, so that sets can be built with | and reduced with & ~.
constexpr TOrvikOptions Opt(TOrvikOption O) {
  return TOrvikOptions{1} << O;
}
constexpr TOrvikOptions AllPrintOptions = Opt(orvSyntaxHighlight) | Opt(orvPrintWrap) |
                                          Opt(orvPrintLineNos) | Opt(orvPrintFilename) |
                                          Opt(orvPrintDate) | Opt(orvPrintPageNos);

// Pages of 340 x 400 pixels in cells of 10 x 20: 30 columns beside the gutter, 20 rows. The
// screen's cells are 7 x 17, so a row or column in the printer's cells shows which metrics
// were used.
class PrintingTest : public PaintTest {
protected:
  static constexpr int Cw = 10;
  static constexpr int Lh = 20;

  // Fixes the printed date, which would otherwise change with each run: 86400 seconds after the
  // epoch is 1970-01-02 00:00. The environment belongs to the whole process, so the destructor
  // resets it.
  PrintingTest() { orvik::testing::SetEnvironment("SOURCE_DATE_EPOCH", "86400"); }
  ~PrintingTest() override { orvik::testing::SetEnvironment("SOURCE_DATE_EPOCH", nullptr); }

  // The title is what the header shows and what the print job is named.
  void Load(const std::string& Bytes) {
    Editor.SetText(Bytes);
    Editor.SetDocumentTitle("doc.pas");
  }
  // SetOptions replaces the whole set, so an option that a test does not name is off during the
  // job, on the screen as well.
  void PrintWith(TOrvikOptions Options) {
    Editor.SetOptions(Options);
    Editor.Print(Printer);
  }
  // The recorded pages are those of the latest job, so a test that prints in a loop starts again
  // at index 0. A page that was not printed throws here.
  const TRecordingCanvas& Page(std::size_t Index) const { return Printer.Pages().at(Index); }
  // The text drawn with DrawText on a page, by alignment.
  static std::vector<std::string> Drawn(const TRecordingCanvas& Page, TTextAlign Align) {
    std::vector<std::string> Texts;
    for (const TCanvasCall& Call : Page.Calls())
      if (Call.Kind == ccDrawText && Call.Align == Align) Texts.push_back(Call.Text);
    return Texts;
  }
  // The first row of the page with a glyph in the column, or -1.
  static int FirstRowWithText(const TRecordingCanvas& Page, int Column) {
    // Twenty rows are the whole page: 400 pixels at 20 each.
    for (int Row = 0; Row < 20; ++Row)
      if (Page.Cell(Column, Row).Ch) return Row;
    return -1;
  }

  TRecordingPrinter Printer{{340, 400, Cw, Lh, 300}};
};

// With line numbers, the number is right-aligned in six columns from column 2, then come a colon
// and three blanks: 2 + 6 + 1 + 3 = 12.
TEST_F(PrintingTest, TextStartsTwelveOrSixCharacterWidthsFromTheEdge) {
  struct Case {
    TOrvikOptions Options;
    int TextColumn;
    const char* Before;
  };
  const Case Cases[] = {{AllPrintOptions, 12, "       1:   "},
                        {AllPrintOptions & ~Opt(orvPrintLineNos), 6, "      "}};
  for (const Case& C : Cases) {
    Load("first\r\nsecond");
    PrintWith(C.Options);
    ASSERT_EQ(Printer.Pages().size(), 1u);
    EXPECT_EQ(Page(0).RowText(4, C.TextColumn, 6), "first ");
    EXPECT_EQ(Page(0).RowText(5, C.TextColumn, 6), "second");
    EXPECT_EQ(Page(0).RowText(4, 0, C.TextColumn), C.Before);
  }
}

TEST_F(PrintingTest, HeaderRulesAndFooterFrameTheText) {
  Load("x");
  PrintWith(AllPrintOptions);
  const TRecordingCanvas& P = Page(0);
  EXPECT_EQ(Drawn(P, taLeftJustify), std::vector<std::string>{"doc.pas"});
  EXPECT_EQ(Drawn(P, taRightJustify), std::vector<std::string>{"1970-01-02 - 00:00"});
  EXPECT_EQ(Drawn(P, taCenter), std::vector<std::string>{"- 1 -"});
  for (const TCanvasCall& Call : P.Calls())
    if (Call.Kind == ccDrawText) {
      // Title, date and page number share the same left edge, two characters in; only their
      // alignment sets them apart.
      EXPECT_EQ(Call.Rect.Left, 2 * Cw);
    }
  // The rules run from x = 20 to x = 319, leaving two characters of margin on either side. The
  // header rule is at y = 60, and the first text row follows at y = 80.
  EXPECT_EQ(P.Pixel(2 * Cw, 3 * Lh), clBlack) << "header rule";
  EXPECT_EQ(P.Pixel(340 - 2 * Cw - 1, 3 * Lh), clBlack);
  EXPECT_EQ(P.Pixel(2 * Cw - 1, 3 * Lh), clWhite);
  EXPECT_EQ(P.Pixel(2 * Cw, 400 - 3 * Lh), clBlack) << "footer rule";
  EXPECT_EQ(FirstRowWithText(P, 12), 4);
}

TEST_F(PrintingTest, WithoutTitleAndDateThereIsNoHeaderRuleAndTextStartsAtRowTwo) {
  Load("x");
  PrintWith(Opt(orvPrintPageNos));
  const TRecordingCanvas& P = Page(0);
  EXPECT_EQ(P.Pixel(2 * Cw, 3 * Lh), clWhite);
  EXPECT_EQ(FirstRowWithText(P, 6), 2);
  EXPECT_EQ(Drawn(P, taCenter), std::vector<std::string>{"- 1 -"});
  EXPECT_EQ(P.Pixel(2 * Cw, 400 - 3 * Lh), clBlack);
  Load("x");
  // With no option set there is neither header nor footer, so no DrawText and no line may appear.
  PrintWith(0);
  EXPECT_EQ(Page(0).CountCalls(ccDrawText), 0);
  EXPECT_EQ(Page(0).CountCalls(ccLineTo), 0);
}

// With page numbers a page holds the rows from y = 4 lh while y < PH - 5 lh: 11 rows; without,
// while y < PH - 2 lh: 14 rows.
TEST_F(PrintingTest, PagesBreakAtTheLastTextRowAndNoEmptyPageFollows) {
  struct Case {
    TOrvikOptions Options;
    int Lines;
    std::size_t Pages;
    int RowsOnPage;
  };
  // Twenty-two lines fill two pages of 11 exactly and must not open a third; one more line does.
  // Without page numbers, 28 lines fill two pages of 14.
  const Case Cases[] = {{AllPrintOptions, 22, 2, 11},
                        {AllPrintOptions, 23, 3, 11},
                        {AllPrintOptions & ~Opt(orvPrintPageNos), 28, 2, 14}};
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Lines);
    std::string Text;
    // The last line gets no break, which would otherwise leave one more, empty line after it and
    // spoil the exact fit.
    for (int I = 1; I <= C.Lines; ++I)
      Text += "line" + std::to_string(I) + (I < C.Lines ? "\r\n" : "");
    Load(Text);
    PrintWith(C.Options);
    ASSERT_EQ(Printer.Pages().size(), C.Pages);
    // The number of the line that opens the second page: 12 after a page of 11 rows, 15 after one
    // of 14.
    const int Next = C.RowsOnPage + 1;
    EXPECT_EQ(Page(1).RowText(4, 2, 7), Format("%6d:", {Next}));
    EXPECT_EQ(Page(1).RowText(4, 12, 6), "line" + std::to_string(Next));
    EXPECT_EQ(Page(0).RowText(4 + C.RowsOnPage - 1, 12, 6), "line" + std::to_string(C.RowsOnPage));
    if (C.Options & Opt(orvPrintPageNos)) {
      EXPECT_EQ(Drawn(Page(1), taCenter), std::vector<std::string>{"- 2 -"});
    }
  }
}

// No text output at all means that not even a line number is printed; the three DrawText calls are
// the title, the date and the page number.
TEST_F(PrintingTest, AnEmptyTextPrintsOnePageWithHeaderAndFooter) {
  Load("");
  PrintWith(AllPrintOptions);
  ASSERT_EQ(Printer.Pages().size(), 1u);
  EXPECT_EQ(Page(0).CountCalls(ccTextOut), 0);
  EXPECT_EQ(Page(0).CountCalls(ccDrawText), 3);
  EXPECT_EQ(Printer.Title(), "doc.pas");
}

// The print width is 30 - 12 - 1 = 17 columns with line numbers; continuation rows have none.
TEST_F(PrintingTest, WrappedRowsBreakAfterBlanksAndCutLongWords) {
  // In 17 columns the first line breaks after "cccc ", because "dddd" would end at column 19. The
  // word of 20 letters has no blank and is cut into 17 and 3. The last line has exactly 17 and
  // must not leave an empty row behind.
  Load("aaaa bbbb cccc dddd eeee\r\n" + std::string(20, 'x') + "\r\nfits exactly 17ch");
  PrintWith(AllPrintOptions);
  const TRecordingCanvas& P = Page(0);
  const std::vector<std::string> Rows = {"aaaa bbbb cccc   ", "dddd eeee        ",
                                         "xxxxxxxxxxxxxxxxx", "xxx              ",
                                         "fits exactly 17ch"};
  for (int I = 0; I < 5; ++I) EXPECT_EQ(P.RowText(4 + I, 12, 17), Rows[I]) << I;
  EXPECT_EQ(P.RowText(5, 2, 7), "       ");
  EXPECT_EQ(P.RowText(6, 2, 7), "     2:");
  EXPECT_EQ(P.RowText(7, 2, 7), "       ");
  EXPECT_EQ(P.RowText(8, 2, 7), "     3:");
  EXPECT_EQ(FirstRowWithText(P, 12), 4);
  EXPECT_EQ(P.RowText(9, 0, 30), std::string(30, ' ')) << "nothing after the last line";
}

// The editor's word wrap stays as it is, not wrapped again at the page's width: each of its
// pieces is a printed line with a number of its own.
TEST_F(PrintingTest, WordWrappedPiecesArePrintedLinesOfTheirOwn) {
  // The first paragraph has 54 characters. At the wrap width of 48 it breaks before "jjjj", which
  // would end at 49, so the editor holds two pieces and "next".
  Load("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk\r\nnext");
  Editor.SetWordWrap(true);
  PaintPass();
  ASSERT_EQ(Editor.WrapWidth(), 48);
  ASSERT_EQ(Editor.LineCount(), 3);
  // Both screen options have to be named here, as PrintWith would otherwise switch them off before
  // printing and the checks of the wrap at the end would fail.
  PrintWith(AllPrintOptions | Opt(orvWordWrap) | Opt(orvShowGutter));
  const TRecordingCanvas& P = Page(0);
  const std::vector<std::string> Rows = {"aaaa bbbb cccc   ", "dddd eeee ffff   ",
                                         "gggg hhhh iiii   ", "jjjj kkkk        ",
                                         "next             "};
  // The first piece takes three rows of 17 columns and is numbered on the first of them only.
  // "jjjj kkkk" continues the paragraph but is a piece of its own, so it gets number 2.
  const std::vector<std::string> Numbers = {"     1:", "       ", "       ", "     2:", "     3:"};
  for (std::size_t I = 0; I < Rows.size(); ++I) {
    EXPECT_EQ(P.RowText(4 + static_cast<int>(I), 12, 17), Rows[I]) << I;
    EXPECT_EQ(P.RowText(4 + static_cast<int>(I), 2, 7), Numbers[I]) << I;
  }
  EXPECT_EQ(Editor.WrapWidth(), 48);
  EXPECT_EQ(Editor.LineCount(), 3);
}

TEST_F(PrintingTest, WithoutPrintWrapALongLineIsClippedAtThePageEdge) {
  Load(std::string(40, 'y') + "\r\nnext");
  PrintWith(AllPrintOptions & ~Opt(orvPrintWrap));
  const TRecordingCanvas& P = Page(0);
  // The page is 34 columns wide and the text starts at 12, so 22 of the 40 letters show. That is
  // beyond the 17 columns at which wrapping would have cut.
  EXPECT_EQ(P.RowText(4, 12, 22), std::string(22, 'y'));
  EXPECT_EQ(P.RowText(5, 12, 4), "next");
  EXPECT_EQ(P.RowText(5, 2, 7), "     2:");
}

TEST_F(PrintingTest, ColoursAsOnTheScreenOnlyWithSyntaxHighlighting) {
  UseHighlighter();
  for (const bool Highlight : {true, false}) {
    Load("word 12");
    PrintWith(Highlight ? AllPrintOptions : AllPrintOptions & ~Opt(orvSyntaxHighlight));
    const TCanvasCell Word = Page(0).Cell(12, 4);
    // The text starts at column 12 and the "1" of "word 12" is its sixth character, hence column
    // 17.
    const TCanvasCell Number = Page(0).Cell(17, 4);
    EXPECT_EQ(Word.Ch, 'w');
    EXPECT_EQ(Word.TextColor, Highlight ? WordColor : clBlack);
    EXPECT_EQ(Word.Style, Highlight ? fsBold : 0);
    EXPECT_EQ(Number.TextColor, Highlight ? NumberColor : clBlack);
    EXPECT_EQ(Number.BackColor, Highlight ? NumberBack : clWhite);
    EXPECT_EQ(Page(0).Cell(2, 4).TextColor, clBlack) << "line numbers in black";
  }
}

TEST_F(PrintingTest, TheScreenIsRebuiltAfterPrintingAndAfterAFailure) {
  UseHighlighter();
  std::string Text;
  // Thirty lines need more than two pages at 11 rows each, so that the failure set for page 2
  // really happens, in the middle of the job.
  for (int I = 0; I < 30; ++I) Text += "line\r\n";
  Load(Text);
  PaintPass();
  const int ScreenFonts = Canvas.LiveFontCount();
  // Wipes what the first pass painted, so that the rows read after the job can only come from a
  // repaint by Print itself.
  Canvas.ClearSurface();
  ASSERT_GT(ScreenFonts, 0);
  for (const bool Fail : {false, true}) {
    SCOPED_TRACE(Fail);
    Printer.FailAtPage(Fail ? std::optional<int>(2) : std::nullopt);
    Editor.SetOptions(AllPrintOptions);
    if (Fail)
      EXPECT_THROW(Editor.Print(Printer), EPrinter);
    else
      EXPECT_NO_THROW(Editor.Print(Printer));
    EXPECT_FALSE(Printer.Printing()) << "the document is ended";
    EXPECT_FALSE(Editor.Printing());
    EXPECT_EQ(Printer.PageCanvas().LiveFontCount(), 0) << "the printer's fonts are freed";
    EXPECT_EQ(Canvas.LiveFontCount(), ScreenFonts);
    // The screen's cells are 7 x 17 and the printer's 10 x 20, so metrics left over from the job
    // would show here.
    EXPECT_EQ(Editor.CharWidth(), 7);
    EXPECT_EQ(Editor.LineHeight(), 17);
    EXPECT_EQ(Editor.VisibleLines(), ClientHeight / 17);
    // Sets the grid by hand instead of calling PaintPass, which would paint the screen itself and
    // hide a missing repaint.
    Canvas.SetCellOrigin({Editor.TextStart(), 0});
    EXPECT_EQ(Row(0, 4), "line") << "the screen is painted again";
    EXPECT_EQ(Row(9, 4), "line");
    Canvas.ClearSurface();
  }
}

TEST_F(PrintingTest, PrintWithoutAPrinterRaises) {
  Load("x");
  // Print without an argument uses the current printer, which is shared by the whole program. The
  // earlier one is kept and put back at the end, because the fixture's Printer is gone after the
  // test.
  TPrinter* Previous = SetCurrentPrinter(nullptr);
  EXPECT_THROW(Editor.Print(), EPrinter);
  SetCurrentPrinter(&Printer);
  Editor.Print();
  EXPECT_EQ(Printer.DocumentCount(), 1);
  SetCurrentPrinter(Previous);
}

} // namespace
