// Texts swapped in and out of the editor whole: each comes back with its lines, bookmarks,
// marks, named positions and view, and goes on being edited as before.
#include "editor_fixture.h"

namespace orvik::testing {
namespace {

// SwapText exchanges the editor's whole content with a TEditorText, so a single Kept object holds
// whichever text is not shown, and each further swap brings the other back. The tests change one
// text, or the wrap settings, while the other is put away, and then check what returns. Numbered
// builds lines whose stored form ends in one CR.
std::string Numbered(int Count) {
  std::string Text;
  for (int I = 0; I < Count; ++I) Text += "line " + std::to_string(I) + "\r\n";
  return Text;
}

TEST_F(EditorTest, SwappedTextsKeepTheirLinesAnnotationsAndView) {
  Host.SetClientSize(400, 200);
  Load(Numbered(100));
  const std::string First = StoredText(Editor);
  const std::int32_t Line50 = Editor.LineByIndex(50).Start;
  Select(Line50 + 2, Line50 + 2);
  Editor.SetBookmark(3);
  // The mark starts at 10 and is 5 long, hence the end at 15 expected later.
  Editor.AddMark(10, 5, 1);
  Editor.NamedPositions().Add("here", 20);
  Editor.ScrollTo(0, 40);

  TEditorText Kept;
  Editor.SwapText(Kept);
  EXPECT_EQ(Editor.TextLength(), 0);
  EXPECT_EQ(Editor.FirstMark(), nullptr);
  EXPECT_EQ(Editor.NamedPositions().Count(), 0);
  EXPECT_EQ(Kept.TextLength(), static_cast<std::int32_t>(First.size()));
  Load("other\r\ntext");
  Type("x");
  Editor.SetBookmark(3);

  Editor.SwapText(Kept);
  ExpectListIsSound(Editor);
  EXPECT_EQ(StoredText(Editor), First);
  // The selection comes back at the start, not where it was left, whereas the top line is kept.
  EXPECT_EQ(Editor.SelAnchor(), 0);
  EXPECT_EQ(Editor.CaretOffset(), 0);
  EXPECT_EQ(Editor.TopLine(), 40);
  ASSERT_NE(Editor.FirstMark(), nullptr);
  EXPECT_EQ(Editor.FirstMark()->StartPos, 10);
  EXPECT_EQ(Editor.FirstMark()->EndPos, 15);
  EXPECT_EQ(Editor.NamedPositions().Position("here"), 20);
  Editor.GotoBookmark(3);
  EXPECT_EQ(Editor.CaretOffset(), Line50 + 2);
  Type("y");
  EXPECT_EQ(Editor.FirstMark()->StartPos, 10) << "the mark follows edits of its own text";

  Editor.SwapText(Kept);
  ExpectListIsSound(Editor);
  EXPECT_EQ(StoredText(Editor), "xother\rtext");
  Editor.GotoBookmark(3);
  EXPECT_EQ(Editor.CaretOffset(), 1);
  Editor.SwapText(Kept);
  EXPECT_EQ(Editor.LineByIndex(50).Node->Text, std::string("liyne 50\r"));
}

TEST_F(EditorTest, ATextWrappedOtherwiseIsLaidOutAgainWhenItIsShown) {
  Host.SetClientSize(400, 200);
  Editor.SetWordWrap(true);
  Editor.SetWrapAtColumn(40);
  Load("one two three four five six seven eight nine ten\r\n");
  const std::int32_t AtForty = Editor.LineCount();
  ASSERT_EQ(AtForty, 2);
  TEditorText Kept;
  Editor.SwapText(Kept);
  // The column changes while the wrapped text is put away, so its old line pieces no longer fit
  // when it returns.
  Editor.SetWrapAtColumn(20);
  Editor.SwapText(Kept);
  ExpectListIsSound(Editor);
  EXPECT_GT(Editor.LineCount(), AtForty) << "wrapped again at the new column";
  Editor.SwapText(Kept);
  Editor.SetWordWrap(false);
  Editor.SwapText(Kept);
  ExpectListIsSound(Editor);
  EXPECT_EQ(Editor.LineCount(), 1) << "word wrap off joins the pieces";
  EXPECT_EQ(StoredText(Editor), "one two three four five six seven eight nine ten\r");
}

} // namespace
} // namespace orvik::testing
