// Clipboard: copy, cut and paste through the window's clipboard, and read-only control.
#include "editor_fixture.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Copy, cut and paste run both as direct calls and as window messages against the host's in-memory
// clipboard, and the tests then compare the raw CF_TEXT block with the editor's text. Blocks hold
// CR LF breaks and end in a NUL, while the stored text has a single CR per break, so offsets and
// block lengths differ. Expected blocks are built with an explicit length, because a plain literal
// would lose its closing NUL.
class ClipboardTest : public EditorTest {
protected:
  std::string ClipText() { return Host.MemoryClipboard().GetBlock(CF_TEXT); }
  void PutText(const std::string& Block) { Host.MemoryClipboard().PutBlock(CF_TEXT, Block); }
};

TEST_F(ClipboardTest, CopyPutsTheSelectionAsCrLfTextWithANul) {
  Load("one\r\ntwo\r\nthree");
  Host.MemoryClipboard().PutBlock(RegisterClipboardFormat("Other"), "old");
  // Offsets count a break as one character: 2 to 6 covers "e", CR, "t", "w", which becomes five
  // characters in the block plus the NUL.
  Select(2, 6);
  const int Changes = Host.MemoryClipboard().ChangeCount();
  Editor.CopyToClipboard();
  EXPECT_EQ(ClipText(), std::string("e\r\ntw\0", 6));
  EXPECT_EQ(Host.MemoryClipboard().FormatCount(), 2) << "emptied first, then text and RTF";
  EXPECT_EQ(Host.MemoryClipboard().ChangeCount(), Changes + 2) << "one change per format";
  EXPECT_FALSE(Host.MemoryClipboard().IsOpen());
  EXPECT_EQ(StoredText(Editor), "one\rtwo\rthree") << "copying changes nothing";
}

TEST_F(ClipboardTest, CopyWithoutSelectionKeepsTheClipboard) {
  Load("abc");
  PutText(std::string("keep\0", 5));
  Editor.CopyToClipboard();
  EXPECT_EQ(ClipText(), std::string("keep\0", 5));
}

TEST_F(ClipboardTest, CopyThenPasteRoundTripsAsOneUndoStep) {
  Load("alpha\r\nbeta\r\n");
  Select(0, Editor.TextLength());
  Editor.CopyToClipboard();
  Select(Editor.TextLength(), Editor.TextLength());
  Editor.PasteFromClipboard();
  EXPECT_EQ(Editor.Text(), "alpha\r\nbeta\r\nalpha\r\nbeta\r\n");
  EXPECT_EQ(Editor.CaretOffset(), Editor.TextLength());
  ExpectListIsSound(Editor);
  Editor.Undo();
  EXPECT_EQ(Editor.Text(), "alpha\r\nbeta\r\n");
  // Nothing is left to undo after one step, so the paste was a single step and neither loading nor
  // copying added one.
  EXPECT_FALSE(Editor.CanUndo());
}

TEST_F(ClipboardTest, PasteEndsAtTheFirstNul) {
  Load("[]");
  PutText(std::string("ab\0cd\0", 6));
  Select(1, 1);
  Send(WM_PASTE);
  EXPECT_EQ(Editor.Text(), "[ab]");
  EXPECT_EQ(Editor.CaretOffset(), 3);
}

TEST_F(ClipboardTest, PasteReplacesTheSelectionAndNormalisesLineBreaks) {
  Load("xyz");
  // A lone LF and a lone CR each become one stored CR.
  PutText(std::string("1\n2\r3\0", 6));
  Select(1, 2);
  Send(WM_PASTE);
  EXPECT_EQ(StoredText(Editor), "x1\r2\r3z");
  ExpectListIsSound(Editor);
}

TEST_F(ClipboardTest, CutCopiesAndDeletesAsOneUndoStep) {
  Load("keep cut keep");
  Select(5, 9);
  Send(WM_CUT);
  EXPECT_EQ(Editor.Text(), "keep keep");
  EXPECT_EQ(ClipText(), std::string("cut \0", 5));
  Editor.Undo();
  EXPECT_EQ(Editor.Text(), "keep cut keep");
}

TEST_F(ClipboardTest, ReadOnlyBlocksCutAndPasteButNotCopy) {
  Load("abc");
  PutText(std::string("zz\0", 3));
  Editor.SetReadOnly(true);
  // The selection has to survive the blocked cut and paste, since the final copy takes "ab" from
  // it.
  Select(0, 2);
  Send(WM_CUT);
  EXPECT_EQ(Editor.Text(), "abc");
  EXPECT_EQ(ClipText(), std::string("zz\0", 3)) << "a blocked cut does not copy either";
  Send(WM_PASTE);
  EXPECT_EQ(Editor.Text(), "abc");
  Send(WM_COPY);
  EXPECT_EQ(ClipText(), std::string("ab\0", 3));
}

TEST_F(ClipboardTest, CanPasteAnswersForText) {
  EXPECT_EQ(Send(EM_CANPASTE), 0);
  PutText(std::string("x\0", 2));
  EXPECT_EQ(Send(EM_CANPASTE), 1);
  EXPECT_EQ(Send(EM_CANPASTE, CF_TEXT), 1);
  EXPECT_EQ(Send(EM_CANPASTE, 2), 0) << "other formats are not pasted";
  Send(WM_PASTE);
  EXPECT_EQ(Editor.Text(), "x");
}

TEST_F(ClipboardTest, WithoutAWindowThereIsNoClipboard) {
  TOrvik Headless{nullptr};
  Headless.SetText("abc");
  // With everything selected, a cut that deleted without being able to copy would show up as an
  // empty text.
  Headless.SelectAll();
  Headless.CutToClipboard();
  Headless.PasteFromClipboard();
  EXPECT_EQ(Headless.Text(), "abc");
  EXPECT_EQ(Headless.Perform(EM_CANPASTE, 0, 0), 0);
}

} // namespace
