// View messages: text and line copies into short buffers, dropped files and option effects.
#include "editor_fixture.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

class ViewMessagesTest : public EditorTest {};

TEST_F(ViewMessagesTest, GetTextIntoAShortBufferEndsWithANul) {
  Load("ab\r\ncd");
  char Buffer[8];
  // The filler shows where writing stops: a size of 5 gives four characters and the NUL, and the
  // sixth byte must still be '#'.
  std::fill(std::begin(Buffer), std::end(Buffer), '#');
  EXPECT_EQ(Send(WM_GETTEXT, 5, Param(Buffer)), 4);
  EXPECT_EQ(std::string(Buffer, 6), std::string("ab\r\n\0#", 6));
  EXPECT_EQ(Send(WM_GETTEXT, 1, Param(Buffer)), 0);
  EXPECT_EQ(Buffer[0], '\0');
  EXPECT_EQ(Editor.SelStart(), 0) << "the selection stays";
}

TEST_F(ViewMessagesTest, GetLineCopiesAtMostTheBufferSize) {
  Load("0123456789\r\nx");
  char Buffer[16];
  std::fill(std::begin(Buffer), std::end(Buffer), '#');
  const std::uint16_t Size = 4;
  // The size word is copied in by memcpy because a char buffer need not be aligned for a 16-bit
  // write.
  std::memcpy(Buffer, &Size, sizeof(Size));
  EXPECT_EQ(Send(EM_GETLINE, 0, Param(Buffer)), 4);
  // The fifth byte keeps its filler, so EM_GETLINE adds no NUL and the caller must go by the
  // returned count.
  EXPECT_EQ(std::string(Buffer, 5), "0123#");
  EXPECT_EQ(Send(EM_GETLINE, 2, Param(Buffer)), 0) << "no such line";
}

TEST_F(ViewMessagesTest, LineIndexPastTheEnd) {
  Load("ab\r\ncd");
  EXPECT_EQ(Send(EM_LINEINDEX, 2), -1);
  Load("ab\r\ncd\r\n");
  EXPECT_EQ(Send(EM_LINEINDEX, 2), 6);
  EXPECT_EQ(Send(EM_LINEINDEX, 3), -1);
}

TEST_F(ViewMessagesTest, DroppedFilesReachTheEventOnlyWhenAccepted) {
  int Calls = 0;
  std::vector<std::string> Names;
  TPoint At;
  Editor.OnFilesDropped = [&](TObject* Sender, TStrings& List, const TPoint& Point) {
    EXPECT_EQ(Sender, &Editor);
    ++Calls;
    Names.clear();
    for (int I = 0; I < List.Count(); ++I) Names.push_back(List[I]);
    At = Point;
  };
  TDroppedFiles Drop;
  // The names are out of alphabetical order, so a list sorted on its way to the event would fail
  // the comparison below.
  Drop.FileNames.Add("/tmp/b.pas");
  Drop.FileNames.Add("/tmp/a.pas");
  Drop.FileNames.Add("/tmp/c.txt");
  Drop.Point = {40, 25};
  Send(WM_DROPFILES, reinterpret_cast<WPARAM>(&Drop));
  EXPECT_EQ(Calls, 0) << "dropped files are off by default";
  EXPECT_FALSE(Host.AcceptsFiles());

  // The write replaces the whole option word, so the defaults are joined in to keep them. The
  // host's readiness for files must change along with the option, here and through SetOptions
  // below.
  Editor.Perform(EDM_OPTIONS, EDM_WRITE, DefaultOptionWord | OptionBit(orvProcessDroppedFiles));
  EXPECT_TRUE(Host.AcceptsFiles());
  Send(WM_DROPFILES, reinterpret_cast<WPARAM>(&Drop));
  EXPECT_EQ(Calls, 1);
  EXPECT_EQ(Names, (std::vector<std::string>{"/tmp/b.pas", "/tmp/a.pas", "/tmp/c.txt"}));
  EXPECT_EQ(At, (TPoint{40, 25}));
  // A message without a drop record must not reach the event, even with the option on.
  Send(WM_DROPFILES, 0);
  EXPECT_EQ(Calls, 1);

  Editor.SetOptions(Editor.Options() & ~(1u << orvProcessDroppedFiles));
  EXPECT_FALSE(Host.AcceptsFiles());
}

TEST_F(ViewMessagesTest, SwitchingWordWrapReturnsToTheFirstColumn) {
  Load(std::string(200, 'a'));
  Send(EDM_LEFTCOLUMN, EDM_WRITE, 50);
  // The first write leaves word wrap as it was, so column 50 stays. The second one turns it on,
  // and that change moves the view back to column 0.
  Editor.Perform(EDM_OPTIONS, EDM_WRITE | EDM_NOREDRAW, DefaultOptionWord);
  EXPECT_EQ(Editor.LeftColumn(), 50) << "word wrap did not change";
  Editor.Perform(EDM_OPTIONS, EDM_WRITE | EDM_NOREDRAW, DefaultOptionWord | OptionBit(orvWordWrap));
  EXPECT_EQ(Editor.LeftColumn(), 0);
  EXPECT_EQ(Send(EDM_OPTIONS), DefaultOptionWord | OptionBit(orvWordWrap));
}

TEST_F(ViewMessagesTest, PaintAndEraseOnlyWhileVisible) {
  Load("a\r\nb");
  EXPECT_EQ(Send(WM_ERASEBKGND), 1);
  // Erasing marks the line for drawing afresh, because what the screen showed of it is gone. A
  // hidden window answers 0.
  EXPECT_TRUE(Editor.FirstLine()->Flags & lfRestyled);
  Host.SetVisible(false);
  EXPECT_EQ(Send(WM_ERASEBKGND), 0);
}

} // namespace
