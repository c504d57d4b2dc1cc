// The in-memory clipboard: blocks by format, registered format names and the open bracket.
#include "testing/memory_clipboard.h"

#include <gtest/gtest.h>

using namespace orvik;

TEST(ClipboardFormats, RegisteringANameTwiceGivesTheSameNumber) {
  UINT Rtf = RegisterClipboardFormat(CF_RTF_NAME);
  // Registered numbers start at 0xC000, as on Windows, which keeps them apart from predefined
  // formats such as CF_TEXT.
  EXPECT_GE(Rtf, 0xC000u);
  // Names are compared without regard to case, yet the lookup below returns the spelling of
  // CF_RTF_NAME and not this one.
  EXPECT_EQ(RegisterClipboardFormat("rich text FORMAT"), Rtf);
  UINT Other = RegisterClipboardFormat("Orvik test format");
  EXPECT_NE(Other, Rtf);
  EXPECT_EQ(ClipboardFormatName(Rtf), std::string(CF_RTF_NAME));
  EXPECT_EQ(ClipboardFormatName(Other), "Orvik test format");
  // A predefined format has no registered name, and neither has a number that was not handed out.
  EXPECT_EQ(ClipboardFormatName(CF_TEXT), std::nullopt);
  EXPECT_EQ(ClipboardFormatName(Other + 1000), std::nullopt);
  // An empty name is refused with 0, so 0 can serve as "no format".
  EXPECT_EQ(RegisterClipboardFormat(""), 0u);
}

TEST(MemoryClipboard, KeepsEachFormatsBlockExactly) {
  TMemoryClipboard Clipboard;
  UINT Rtf = RegisterClipboardFormat(CF_RTF_NAME);
  EXPECT_FALSE(Clipboard.HasFormat(CF_TEXT));
  EXPECT_EQ(Clipboard.GetBlock(CF_TEXT), "");

  // The length is given because the text ends in a NUL that a plain literal would lose: six bytes
  // up to the line feed, three for the word and the terminator make 10.
  const std::string Text("line\r\n\xE9t\xE9\0", 10);
  Clipboard.PutBlock(CF_TEXT, Text);
  Clipboard.PutBlock(Rtf, "{\\rtf1 }");
  EXPECT_TRUE(Clipboard.HasFormat(CF_TEXT));
  EXPECT_EQ(Clipboard.GetBlock(CF_TEXT), Text);
  // The block had no NUL and none is added, unlike with TQtClipboard.
  EXPECT_EQ(Clipboard.GetBlock(Rtf), "{\\rtf1 }");

  Clipboard.PutBlock(CF_TEXT, std::string("x\0", 2));
  EXPECT_EQ(Clipboard.GetBlock(CF_TEXT), std::string("x\0", 2));
  // The second text replaced the first, so there are still just two formats.
  EXPECT_EQ(Clipboard.FormatCount(), 2);

  Clipboard.Clear();
  EXPECT_FALSE(Clipboard.HasFormat(CF_TEXT));
  EXPECT_FALSE(Clipboard.HasFormat(Rtf));
}

TEST(MemoryClipboard, ABracketIsOneChangeAndBracketsNest) {
  TMemoryClipboard Clipboard;
  Clipboard.PutBlock(CF_TEXT, "a");
  // A write outside a bracket counts as a change of its own.
  EXPECT_EQ(Clipboard.ChangeCount(), 1);

  Clipboard.Open();
  Clipboard.Open();
  EXPECT_TRUE(Clipboard.IsOpen());
  Clipboard.Clear();
  Clipboard.PutBlock(CF_TEXT, "b");
  Clipboard.Close();
  // The inner Close only reduces the nesting; Clear and PutBlock together count as one change when
  // the outermost bracket closes.
  EXPECT_EQ(Clipboard.ChangeCount(), 1);
  Clipboard.Close();
  EXPECT_FALSE(Clipboard.IsOpen());
  EXPECT_EQ(Clipboard.ChangeCount(), 2);

  // A Close without an Open is ignored. If it lowered the nesting depth, the bracket that follows
  // would be out of step.
  Clipboard.Close();
  Clipboard.Open();
  EXPECT_EQ(Clipboard.GetBlock(CF_TEXT), "b");
  Clipboard.Close();
  // That bracket only read, so it adds no change.
  EXPECT_EQ(Clipboard.ChangeCount(), 2);
}
