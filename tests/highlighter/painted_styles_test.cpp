// What the window shows under the Pascal highlighter: after edits, undo, redo and jumps of the
// view, with word wrap off and on, every painted line carries the styles of a full highlight
// of the text.
#include "editor/orvik.h"
#include "highlighter/orvik_parser.h"
#include "testing/memory_window_host.h"
#include "testing/recording_canvas.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace orvik::testing {
namespace {

std::string PascalLines(int Count) {
  const char* Pieces[] = {"procedure Step(var N: Integer);",
                          "begin",
                          "  N := N + 1; // count",
                          "  Name := 'it''s';",
                          "  { a note }",
                          "end;"};
  std::string Text;
  for (int I = 0; I < Count; ++I) Text += std::string(Pieces[I % 6]) + "\r\n";
  return Text;
}

class PaintedStylesTest : public ::testing::Test {
protected:
  PaintedStylesTest() {
    Parser.SetScript(ORVIK_SOURCE_DIR "/demo/languages/pascal.orv");
    Parser.CompileScript();
    Editor.SetHost(&Host);
    Editor.SetCanvas(&Canvas);
    Editor.Perform(WM_SIZE, 0, 0);
    Host.SetFocused(true);
  }

  void Load(const std::string& Text) {
    Editor.SetText(Text);
    Editor.SetParser(1, &Parser);
    Wrap(Editor);
  }
  // Word wrap at WrapColumn, when that is not 0; the highlighter's options switch it off.
  void Wrap(TOrvik& Target) const {
    if (WrapColumn == 0) return;
    Target.SetWrapAtColumn(WrapColumn);
    Target.SetWordWrap(true);
  }
  void Press(std::uint16_t Key, TShiftState Shift = 0, int Times = 1) {
    for (int I = 0; I < Times; ++I) {
      std::uint16_t K = Key;
      Editor.KeyDown(K, Shift);
    }
  }
  void Type(const std::string& Chars) {
    for (char C : Chars) Editor.KeyPress(C);
  }

  // Paints, then compares the styles of every row on the screen with a fresh editor's full
  // highlight of the same text.
  void ExpectPaintedLinesAsAFullHighlight() {
    Editor.Paint();
    TOrvik Fresh(nullptr);
    Fresh.SetText(Editor.Text());
    Fresh.SetParser(1, &Parser);
    Wrap(Fresh);
    Fresh.RescanAll();
    ASSERT_EQ(Editor.LineCount(), Fresh.LineCount()) << "the lines are laid out alike";
    const TLineNode* Shown = Editor.FirstLine();
    const TLineNode* Want = Fresh.FirstLine();
    for (int I = 0; I < Editor.TopLine() && Shown; ++I, Shown = Shown->Next, Want = Want->Next) {
    }
    for (int Row = 0; Row < Editor.VisibleLines() && Shown; ++Row) {
      ASSERT_NE(Shown->Styles, 0u) << "row " << Row;
      std::vector<std::uint8_t> Got(Shown->Len), Expected(Want->Len);
      Editor.LineList().ReadStyles(*Shown, Got.data());
      Fresh.LineList().ReadStyles(*Want, Expected.data());
      EXPECT_EQ(Got, Expected) << "line " << Editor.TopLine() + Row << ": "
                               << std::string(Shown->Text, Shown->Len);
      Shown = Shown->Next;
      Want = Want->Next;
    }
  }
  void ExpectCaretInView() {
    const auto Line = Editor.Perform(EM_LINEFROMCHAR, static_cast<WPARAM>(Editor.CaretOffset()), 0);
    EXPECT_GE(Line, Editor.TopLine());
    EXPECT_LT(Line, Editor.TopLine() + Editor.VisibleLines());
  }

  // Random edits anywhere, replacing up to MaxSelected characters, each followed by a look at
  // a random part of the text.
  void RandomEditsAndJumps(std::int32_t MaxSelected) {
    const std::vector<std::string> Pieces = {"{",  "}",    "(*",    "*)",      "'",
                                             "//", "\r\n", "begin", "x := 1;", "{ c }"};
    for (unsigned Seed = 1; Seed <= 4; ++Seed) {
      SCOPED_TRACE(Seed);
      std::mt19937 Random(Seed);
      const auto Pick = [&](std::int32_t Count) {
        return std::uniform_int_distribution<std::int32_t>(0, Count - 1)(Random);
      };
      Load(PascalLines(600));
      for (int Edit = 0; Edit < 40; ++Edit) {
        SCOPED_TRACE("edit " + std::to_string(Edit));
        const std::int32_t Start = Pick(Editor.TextLength() + 1);
        Editor.SetSelection(Start, std::min(Start + Pick(MaxSelected + 1), Editor.TextLength()));
        Editor.SetSelText(
            Pieces[static_cast<std::size_t>(Pick(static_cast<std::int32_t>(Pieces.size())))]);
        Editor.Perform(EDM_TOPLINE, EDM_WRITE, Pick(Editor.LineCount()));
        ExpectPaintedLinesAsAFullHighlight();
        if (HasFailure()) return;
      }
    }
  }

  // Keys typed at random places inside a token of Opener ... Closer that spans thousands of
  // lines, between code before and after it; after each the view shows the edited line, now and
  // then another part of the text.
  void KeysInsideALongToken(const char* Script, const std::string& Opener,
                            const std::string& Closer, const std::vector<std::string>& Pieces) {
    Parser.SetScript(std::string(ORVIK_SOURCE_DIR "/demo/languages/") + Script);
    Parser.CompileScript();
    std::string Text = "x := 1;\r\n" + Opener + " start\r\n";
    for (int Line = 0; Line < 3000; ++Line)
      Text += "  words of the long token " + std::to_string(Line) + "\r\n";
    Text += Closer + " after\r\ny := 2;\r\n";
    for (unsigned Seed = 1; Seed <= 3; ++Seed) {
      SCOPED_TRACE(Seed);
      std::mt19937 Random(Seed);
      const auto Pick = [&](std::int32_t Count) {
        return std::uniform_int_distribution<std::int32_t>(0, Count - 1)(Random);
      };
      Load(Text);
      Editor.RescanAll();
      for (int Edit = 0; Edit < 60; ++Edit) {
        SCOPED_TRACE("edit " + std::to_string(Edit));
        const std::int32_t Line = 1 + Pick(Editor.LineCount() - 1);
        const std::int32_t Start =
            std::min(static_cast<std::int32_t>(Editor.Perform(EM_LINEINDEX, Line, 0)) + Pick(12),
                     Editor.TextLength());
        Editor.SetSelection(Start, Start);
        if (Pick(4) == 0)
          Press(VK_BACK, 0, 1 + Pick(3));
        else
          Type(Pieces[static_cast<std::size_t>(Pick(static_cast<std::int32_t>(Pieces.size())))]);
        Editor.Perform(EDM_TOPLINE, EDM_WRITE,
                       Pick(5) == 0 ? Pick(Editor.LineCount()) : std::max(Line - 10, 0));
        ExpectPaintedLinesAsAFullHighlight();
        if (HasFailure()) return;
      }
    }
  }

  std::uint16_t WrapColumn = 0;
  TOrvikParser Parser{nullptr};
  TRecordingCanvas Canvas;
  TMemoryWindowHost Host;
  TOrvik Editor{nullptr};
};

TEST_F(PaintedStylesTest, UndoAndRedoOfAChangeAboveTheViewShowItsStylesAndCaret) {
  Load(PascalLines(400));
  ExpectPaintedLinesAsAFullHighlight();
  Editor.SetSelStart(Editor.Perform(EM_LINEINDEX, 3, 0));
  Type("(*");
  for (int Page = 0; Page < 4; ++Page) {
    Press(VK_NEXT);
    ExpectPaintedLinesAsAFullHighlight();
  }
  ASSERT_GT(Editor.TopLine(), 100);
  Editor.Undo();
  Editor.Undo();
  ExpectCaretInView();
  ExpectPaintedLinesAsAFullHighlight();
  Press(VK_NEXT, 0, 4);
  ExpectPaintedLinesAsAFullHighlight();
  Editor.Redo();
  Editor.Redo();
  ExpectCaretInView();
  ExpectPaintedLinesAsAFullHighlight();
  Press(VK_NEXT, 0, 4);
  ExpectPaintedLinesAsAFullHighlight();
}

// A pass that ends before the styles below it are settled leaves those lines to be redone
// whenever they come into view, however far away.
TEST_F(PaintedStylesTest, JumpsPastAnUnsettledPassShowTheNewStyles) {
  Load(PascalLines(2000));
  Press(VK_END, ssCtrl);
  ExpectPaintedLinesAsAFullHighlight();
  Press(VK_HOME, ssCtrl);
  Editor.SetSelText("(*");
  Press(VK_END, ssCtrl);
  ExpectPaintedLinesAsAFullHighlight();
  Editor.Perform(EM_LINESCROLL, 0, -1000);
  ExpectPaintedLinesAsAFullHighlight();
  Press(VK_HOME, ssCtrl);
  Press(VK_DELETE, 0, 2);
  Editor.Perform(EM_LINESCROLL, 0, 1500);
  ExpectPaintedLinesAsAFullHighlight();
}

// Random edits anywhere, each followed by a look at a random part of the text.
TEST_F(PaintedStylesTest, RandomEditsAndJumpsShowAFullHighlight) {
  RandomEditsAndJumps(0);
}

// Wrapped, the pieces of a line are lines of their own: restyled as they are cut and joined.
TEST_F(PaintedStylesTest, RandomEditsAndJumpsWithWordWrapShowAFullHighlight) {
  WrapColumn = 20;
  RandomEditsAndJumps(30);
  WrapColumn = 27;
  Editor.SetWrapAtColumn(WrapColumn);
  ExpectPaintedLinesAsAFullHighlight();
  Editor.SetWordWrap(false);
  WrapColumn = 0;
  ExpectPaintedLinesAsAFullHighlight();
}

// A key inside a comment or string of thousands of lines restyles a few of them: the pass takes
// the token up at the line before the key. What shows equals a full highlight however the key
// ends the token early, opens another or takes its end away.
TEST_F(PaintedStylesTest, KeysInsideALongCommentShowAFullHighlight) {
  KeysInsideALongToken("pascal.orv", "{", "}", {"a", "}", "{", "\r", "(*", "*)", "'", "x := 1;"});
  KeysInsideALongToken("pascal.orv", "(*", "*)", {"a", "*", ")", "*)", "(*", "}", "\r", "b c"});
}

TEST_F(PaintedStylesTest, KeysInsideALongStringShowAFullHighlight) {
  KeysInsideALongToken("python.orv", "\"\"\"", "\"\"\"",
                       {"a", "\"", "\"\"", "\"\"\"", "'''", "#", "\r", "\\", "x = 1"});
}

} // namespace
} // namespace orvik::testing
