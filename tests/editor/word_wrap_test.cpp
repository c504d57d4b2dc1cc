// Word wrap in the editor: the width it wraps at and what changes it, the override characters,
// switching on and off, the unwrapped text every interface sees, bookmarks and caret rows.
#include "editor/form_properties.h"
#include "editor/literal_search.h"
#include "editor/re_parser.h"
#include "editor_fixture.h"
#include "paint_fixture.h"
#include "tests/text/wrap_reference.h"
#include "text/ed_stream.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvik::testing {
namespace {

std::vector<TReferencePiece> FreshWrap(const TOrvik& Editor, std::size_t Width) {
  TReferenceLayout Layout;
  Layout.Width = Width;
  Layout.UseOverride = Editor.HasOption(orvWrapOverride);
  Layout.Override = Editor.WrapOverride();
  return ReferenceWrap(StoredText(Editor), Layout);
}

const std::string Paragraphs =
    "The quick brown fox jumps over the lazy dog and runs far away.\r\n"
    "\r\n"
    "> a quoted line that is much longer than any of the wrap widths used here\r\n"
    "short\r\n"
    "Pack my box with five dozen liquor jugs, then pack it again please.";

class WordWrapTest : public EditorTest {
protected:
  // A window Columns columns wide beside the gutter and the margin.
  void SizeColumns(int Columns) {
    Host.SetClientSize(Editor.TextStart() + Columns * Editor.CharWidth(), 400);
    Send(WM_SIZE);
  }
  void ExpectWrappedAt(std::size_t Width) {
    ExpectListIsSound(Editor);
    EXPECT_EQ(RowsOf(Editor.LineList()), FreshWrap(Editor, Width)) << "width " << Width;
  }
};

TEST_F(WordWrapTest, WrapsAtTheWindowWidthOrTheWrapColumn) {
  Load(Paragraphs);
  SizeColumns(10);
  Editor.SetWordWrap(true);
  EXPECT_EQ(Editor.WrapWidth(), 20) << "never below 20 columns";
  ExpectWrappedAt(20);
  SizeColumns(40);
  ExpectWrappedAt(36);
  Editor.SetWrapAtColumn(30);
  ExpectWrappedAt(30);
  // Wrapping at a column, the window's width no longer matters.
  SizeColumns(60);
  ExpectWrappedAt(30);
  Editor.SetWrapAtColumn(0);
  ExpectWrappedAt(56);
  // Cells of another width, as a font change makes them, re-wrap when they are measured.
  TRecordingCanvas Wide({640, 480, 14, 20, 96});
  Editor.SetCanvas(&Wide);
  Editor.RecalcMetrics();
  ExpectWrappedAt(static_cast<std::size_t>(Editor.VisibleCols() - 4));
  EXPECT_LT(Editor.VisibleCols(), 50);
}

TEST_F(WordWrapTest, AWrapColumnSetWhileWrapIsOffOnlyTakesEffectWhenItIsSwitchedOn) {
  TLetterDigitHighlighter Highlighter;
  Editor.SetParser(1, &Highlighter);
  Load(Paragraphs);
  const std::vector<TReferencePiece> Unwrapped = RowsOf(Editor.LineList());
  Editor.SetWrapAtColumn(25);
  EXPECT_EQ(RowsOf(Editor.LineList()), Unwrapped);
  EXPECT_EQ(Highlighter.FOwnSettings.WordWrapColumn, 25);
  Editor.SetWordWrap(true);
  ExpectWrappedAt(25);
}

TEST_F(WordWrapTest, TheFormStoresWordWrap) {
  ReadOrvikProperties(Editor,
                      ReadFormDescription("object Orvik1: TOrvik\n  WordWrap = True\nend\n"),
                      nullptr, nullptr);
  EXPECT_TRUE(Editor.WordWrap());
  EXPECT_TRUE(Editor.HasOption(orvWordWrap));
}

TEST_F(WordWrapTest, OverrideCharactersKeepTheirLinesWhole) {
  EXPECT_EQ(Editor.WrapOverride(), ":>|");
  Load(Paragraphs);
  Editor.SetWrapAtColumn(20);
  Editor.SetWordWrap(true);
  Editor.SetOptions(Editor.Options() | (1u << orvWrapOverride));
  ExpectWrappedAt(20);
  const TLinePos Quote = Editor.LineByIndex(Editor.Perform(EM_LINEFROMCHAR, 70, 0));
  EXPECT_EQ(Quote.Node->Text[0], '>');
  EXPECT_TRUE(Quote.Node->EndsWithCR()) << "the quoted line is one row however long";

  TLetterDigitHighlighter Highlighter;
  Editor.SetParser(1, &Highlighter);
  Editor.SetWordWrap(true);
  Editor.SetWrapAtColumn(20);
  Editor.SetOptions(Editor.Options() | (1u << orvWrapOverride));
  Editor.SetWrapOverride("\tTP#abcdefghijklmnopqrstuvwxyz");
  // A tab is in the set but not in what the property gives back.
  EXPECT_EQ(Editor.WrapOverride(), "#PTabcdefghijklmnopqrstuvwxyz");
  EXPECT_TRUE(Editor.WrapChars().Contains('\t'));
  EXPECT_EQ(reinterpret_cast<const TByteSet*>(Send(EDM_WRAPCHARS)), &Editor.WrapChars());
  EXPECT_EQ(Highlighter.FOwnSettings.WrapOverride.Get(), "\tTP#abcdefghijklmnop");
  // Now the pangrams stay whole and the quote is wrapped.
  ExpectWrappedAt(20);
  EXPECT_TRUE(Editor.FirstLine()->EndsWithCR());
  Editor.SetOptions(Editor.Options() & ~(1u << orvWrapOverride));
  ExpectWrappedAt(20);
}

TEST_F(WordWrapTest, SwitchingOffJoinsThePiecesAndOnAgainGivesTheSamePieces) {
  Load(Paragraphs + "\r\n" + std::string(5000, 'x'));
  const std::int32_t Loaded = Editor.LineCount();
  Editor.SetWrapAtColumn(24);
  Send(EDM_LEFTCOLUMN, EDM_WRITE, 30);
  ASSERT_EQ(Editor.LeftColumn(), 30);
  Editor.SetWordWrap(true);
  EXPECT_EQ(Editor.LeftColumn(), 0);
  const std::vector<TReferencePiece> Wrapped = RowsOf(Editor.LineList());
  EXPECT_EQ(Wrapped, FreshWrap(Editor, 24));
  std::size_t Widest = 0;
  for (const TReferencePiece& Row : Wrapped) Widest = std::max(Widest, Row.Text.size());
  EXPECT_EQ(Editor.MaxLineLength(), static_cast<std::int32_t>(Widest));
  EXPECT_EQ(Host.ScrollBar(SB_HORZ).Max, Editor.MaxLineLength()) << "the scroll range follows";
  Editor.SetWordWrap(false);
  // Every paragraph is one line again, the 5000 characters of the last one included.
  EXPECT_EQ(Editor.LineCount(), Loaded);
  EXPECT_EQ(Editor.MaxLineLength(), 5000);
  for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next)
    EXPECT_EQ(Node->GutterIcons, 0);
  Editor.SetWordWrap(true);
  EXPECT_EQ(RowsOf(Editor.LineList()), Wrapped);
}

TEST_F(WordWrapTest, LoadingSavingCopyingAndUndoSeeTheUnwrappedText) {
  const std::string Bytes = Paragraphs + "\r\n\tindented\ttabs\tacross\tthe\twidth\r\n";
  TOrvik Plain(nullptr);
  TMemoryStream In;
  In.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
  In.SetPosition(0);
  Plain.LoadFromStream(In);
  Editor.SetWrapAtColumn(20);
  Editor.SetWordWrap(true);
  Load(Bytes);
  ExpectWrappedAt(20);
  ASSERT_GT(Editor.LineCount(), Plain.LineCount() + 5);
  EXPECT_EQ(StoredText(Editor), StoredText(Plain));
  EXPECT_EQ(Editor.Text(), Bytes);
  EXPECT_EQ(Save(sfTEXT), Bytes);
  std::string Unix;
  for (char C : Bytes)
    if (C != '\r') Unix += C;
  EXPECT_EQ(Save(sfUNIX), Unix);
  TEdStream Stream(Editor.LineList());
  Stream.SetStart(Editor.FirstLine(), 0, 0);
  std::string Read(static_cast<std::size_t>(Editor.TextLength()), '\0');
  EXPECT_EQ(Stream.Read(Read.data(), Editor.TextLength()), Editor.TextLength());
  EXPECT_EQ(Read, StoredText(Plain));

  // A selection across pieces and a line break, copied.
  Select(10, 80);
  EXPECT_EQ(Editor.SelText(), Bytes.substr(10, 72));
  EXPECT_EQ(Editor.SelLength(), 72);
  Editor.CopyToClipboard();
  EXPECT_EQ(Host.MemoryClipboard().GetBlock(CF_TEXT).c_str(), Bytes.substr(10, 72));

  // Typing reflows the paragraph; undo gives the text and its rows back.
  const std::vector<TReferencePiece> Before = RowsOf(Editor.LineList());
  Select(4, 4);
  Type("very very ");
  ExpectWrappedAt(20);
  EXPECT_NE(RowsOf(Editor.LineList()), Before);
  while (Editor.CanUndo()) Editor.Undo();
  EXPECT_EQ(Editor.Text(), Bytes);
  EXPECT_EQ(RowsOf(Editor.LineList()), Before);
  while (Editor.CanRedo()) Editor.Redo();
  ExpectWrappedAt(20);
  EXPECT_EQ(Editor.Text().substr(0, 14), "The very very ");
}

// Searching reads the text, not its rows: a match across the cut between two pieces, and
// anchors that stand only at the real line breaks.
TEST_F(WordWrapTest, SearchFindsTheSameOffsetsWithWordWrapOnAsOff) {
  Load(Paragraphs);
  const auto Find = [this](std::string_view Literal, std::string_view Expression) {
    TEdStream Cursor(Editor.LineList());
    Cursor.SetStart(Editor.FirstLine(), 0, 0);
    TSkipTable Table;
    Table.Prepare(Literal, false);
    const std::int32_t At = FindLiteral(Cursor, Editor.TextLength(), Table);
    TREParser Parser;
    EXPECT_TRUE(Parser.CompilePattern(Expression));
    std::vector<std::int32_t> Matches;
    Cursor.SetStart(Editor.FirstLine(), 0, 0);
    while (Parser.SearchFrom(&Cursor, true)) Matches.push_back(Parser.RecordedPos(0));
    return std::pair{At, Matches};
  };
  const auto Unwrapped = Find("fox jumps", "^[A-Za-z]|[a-z] $|\\.$");
  ASSERT_EQ(Unwrapped.first, 16);
  ASSERT_GE(Unwrapped.second.size(), 3u);
  Editor.SetWrapAtColumn(20);
  Editor.SetWordWrap(true);
  ASSERT_EQ(Editor.Lines().Get(0), "The quick brown fox ");
  EXPECT_EQ(Find("fox jumps", "^[A-Za-z]|[a-z] $|\\.$"), Unwrapped);
}

TEST_F(WordWrapTest, ABookmarkOnAContinuationLineGoesToItsParagraphAndFindsItsCharacter) {
  Load(Paragraphs);
  Editor.SetWrapAtColumn(20);
  Editor.SetWordWrap(true);
  ASSERT_TRUE(Editor.IsContinuationLine(2));
  const TOrvik::TParagraphLines Paragraph = Editor.ParagraphLines(2);
  EXPECT_EQ(Paragraph.First, 0);
  EXPECT_EQ(Paragraph.Start, 0);
  EXPECT_EQ(Paragraph.Length, 63);
  EXPECT_EQ(Paragraph.Count, Editor.Perform(EM_LINEFROMCHAR, 63, 0));
  EXPECT_FALSE(Editor.IsContinuationLine(Paragraph.Count));

  const std::int32_t Pos = Editor.Perform(EM_LINEINDEX, 2, 0) + 3;
  Select(Pos, Pos);
  Editor.SetBookmark(3);
  EXPECT_EQ(Editor.FirstLine()->GutterIcons, 1u << 3);
  EXPECT_EQ(Editor.LineByIndex(2).Node->GutterIcons, giWrapContinuation);
  Select(0, 0);
  Editor.GotoBookmark(3);
  EXPECT_EQ(Editor.CaretOffset(), Pos);
  // Laid out at another width, the bookmark still finds its character.
  Editor.SetWrapAtColumn(33);
  Select(0, 0);
  Editor.GotoBookmark(3);
  EXPECT_EQ(Editor.CaretOffset(), Pos);
  // Set again from another piece of the paragraph, it goes away.
  Select(Pos - 20, Pos - 20);
  Editor.SetBookmark(3);
  for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next)
    EXPECT_FALSE(Node->GutterIcons & giBookmarkMask);
}

TEST_F(WordWrapTest, ResizingKeepsTheTextAtTheTopAndAVisibleCaretInView) {
  std::string Text;
  for (int I = 0; I < 80; ++I) Text += "paragraph " + std::to_string(I) + " " + Paragraphs + "\r\n";
  Load(Text);
  SizeColumns(40);
  Editor.SetWordWrap(true);
  const auto LineOf = [&](std::int32_t Pos) {
    return static_cast<std::int32_t>(Send(EM_LINEFROMCHAR, static_cast<WPARAM>(Pos)));
  };
  const auto CaretShown = [&] {
    const std::int32_t Line = LineOf(Editor.CaretOffset());
    return Line >= Editor.TopLine() && Line < Editor.TopLine() + Editor.VisibleLines();
  };
  Editor.SetTopLine(180);
  const std::int32_t TopText = Editor.LineIndex(180);
  const std::int32_t NearTop = Editor.LineIndex(181) + 3;
  struct TCase {
    const char* Name;
    std::int32_t Caret;
    bool TopTextStays;
  };
  const TCase Cases[] = {
      {"caret near the top", NearTop, true},
      {"caret on the last row in view", Editor.LineIndex(180 + Editor.VisibleLines() - 1) + 3,
       false},
      {"caret out of view", 0, true},
  };
  for (const TCase& C : Cases) {
    for (const int Columns : {60, 25, 90, 33}) {
      SCOPED_TRACE(std::string(C.Name) + ", " + std::to_string(Columns) + " columns");
      SizeColumns(40);
      Select(C.Caret, C.Caret);
      Editor.SetTopLine(LineOf(TopText));
      const bool WasShown = CaretShown();
      SizeColumns(Columns);
      ExpectWrappedAt(static_cast<std::size_t>(Columns - 4));
      EXPECT_EQ(CaretShown(), WasShown);
      if (C.TopTextStays) {
        EXPECT_EQ(Editor.TopLine(), LineOf(TopText));
      }
    }
  }
}

TEST_F(WordWrapTest, TheCaretStaysOnTheWrappedRowItMovesTo) {
  // Rows of the first paragraph at width 20: "The quick brown fox ", "jumps over the lazy ",
  // "dog and runs far ", "away.\r".
  Load(Paragraphs);
  Editor.SetWrapAtColumn(20);
  Editor.SetWordWrap(true);
  ASSERT_EQ(Editor.Lines().Get(2), "dog and runs far ");
  Select(0, 0);
  Editor.ExecuteCommand(caLINEEND, false);
  EXPECT_EQ(Editor.CaretOffset(), 19) << "before the blank that ends the row";
  EXPECT_EQ(Editor.Perform(EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 0);
  // Down from column 19 into the shorter third row ends on that row, not the one below.
  Select(20 + 19, 20 + 19);
  Editor.ExecuteCommand(caDOWN, false);
  EXPECT_EQ(Editor.Perform(EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 2);
  EXPECT_EQ(Editor.CaretOffset(), 40 + 16);
  Editor.ExecuteCommand(caDOWN, false);
  EXPECT_EQ(Editor.Perform(EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 3);
}

// Delete line takes the whole paragraph, from whichever of its rows the caret is on.
TEST_F(WordWrapTest, DeleteLineTakesTheWholeWrappedParagraph) {
  const std::string First = Paragraphs.substr(0, Paragraphs.find('\n') + 1);
  const std::string Quoted =
      "> a quoted line that is much longer than any of the wrap widths used here\r\n";
  // Offsets count a line break as one character (CR), as the control stores it.
  const std::int32_t QuotedAt = static_cast<std::int32_t>(First.size() - 1) + 1;
  struct TCase {
    std::int32_t Caret;
    std::string Gone;
  };
  for (const TCase& C : {TCase{0, First}, TCase{25, First}, TCase{60, First},
                         TCase{QuotedAt + 30, Quoted}, TCase{QuotedAt + 72, Quoted}}) {
    Load(Paragraphs);
    Editor.SetWrapAtColumn(20);
    Editor.SetWordWrap(true);
    Select(C.Caret, C.Caret);
    Editor.ExecuteCommand(caDELETELINE, false);
    std::string Expected = Paragraphs;
    Expected.erase(Expected.find(C.Gone), C.Gone.size());
    EXPECT_EQ(Editor.Text(), Expected) << "caret at " << C.Caret;
    ExpectWrappedAt(20);
  }
}

} // namespace
} // namespace orvik::testing
