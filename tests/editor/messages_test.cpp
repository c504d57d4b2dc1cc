// The message interface: pointer arguments that are null, and numbers out of range.
#include "editor_fixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Drives the editor through window messages and, beside them, through its typed methods, and
// compares what both leave behind in text, caret, view and change reports. The first tests send
// null pointers, numbers out of range and queries on an empty text. The later ones follow the
// refresh: a lock or a missing redraw holds the change report back, and a later refresh delivers a
// single report for the edits made meanwhile.
class MessagesTest : public EditorTest {};

TEST_F(MessagesTest, NullPointersAndOutOfRangeNumbersAreHarmless) {
  Load("ab\r\ncd");
  const UINT NullParam[] = {EDM_SELECTION,  EDM_STREAMIN,  EDM_STREAMOUT, EDM_SETSTYLES,
                            EDM_GETSTYLES,  EM_GETLINE,    WM_GETTEXT,    EM_GETSEL,
                            EDM_GETSELTEXT, EM_REPLACESEL, EDM_REPLACESEL};
  for (UINT Msg : NullParam) {
    SCOPED_TRACE(Msg);
    Send(Msg, 0, 0);
    // Messages from EDM_SELECTION upwards also take a write flag in wParam, so they get a second
    // null pointer in the writing direction.
    if (Msg >= EDM_SELECTION) Send(Msg, EDM_WRITE, 0);
  }
  EXPECT_EQ(StoredText(Editor), "ab\rcd");
  const WPARAM Numbers[] = {static_cast<WPARAM>(-5), 1000, static_cast<WPARAM>(1) << 40};
  for (WPARAM N : Numbers) {
    Send(EM_LINEINDEX, N);
    Send(EM_LINELENGTH, N);
    Send(EM_LINEFROMCHAR, N);
    Send(EDM_INDENT, N);
    Send(EDM_UNDENT, N);
  }
  // This range starts before the two-line text and ends after it, for reading styles as well as
  // for writing them.
  std::int32_t Lines[2] = {-3, 99};
  std::uint8_t Styles[6] = {};
  Send(EDM_GETSTYLES, reinterpret_cast<WPARAM>(Lines), Param(Styles));
  Send(EDM_SETSTYLES, reinterpret_cast<WPARAM>(Lines), Param(Styles));
  ExpectListIsSound(Editor);
  EXPECT_EQ(Send(0x7FFF), 0) << "an unknown message";
}

TEST_F(MessagesTest, EmptyTextAnswersEveryQuery) {
  EXPECT_EQ(Send(EM_LINELENGTH, 0), 0);
  EXPECT_EQ(Send(EM_LINEFROMCHAR, 0), 0);
  EXPECT_EQ(Send(WM_GETTEXTLENGTH), 0);
  EXPECT_EQ(Send(EDM_GETSELTEXT, sfbCRLF, 0), 0);
  // EM_GETLINE takes the buffer size from the first word of the buffer itself, here 8.
  char Line[8] = {8, 0};
  EXPECT_EQ(Send(EM_GETLINE, 0, Param(Line)), 0);
  Send(EM_SETSEL, 0, -1);
  Send(EDM_INDENT, 0);
  Editor.DeleteChar();
  Editor.DeleteCharBefore();
  Editor.DeleteLine();
  Editor.SmartTab();
  Editor.SelectWord();
  EXPECT_EQ(Editor.WordBefore(), 0);
  EXPECT_EQ(Editor.WordAfter(), -1);
  EXPECT_EQ(Editor.TextLength(), 0);
  EXPECT_EQ(Editor.CaretPos(), (TPoint{1, 1}));
}

TEST_F(MessagesTest, LockedUpdatesDelayTheChangeReport) {
  int Calls = 0;
  Editor.OnChange = [&](TObject*) { ++Calls; };
  Send(EDM_LOCKUPDATE, EDM_WRITE, 1);
  EXPECT_EQ(Send(EDM_LOCKUPDATE), 1);
  Type("abc");
  EXPECT_EQ(Calls, 0);
  // Unlocking with EDM_NOREDRAW stays silent, and the following Changed() gives one report for the
  // three typed characters. WM_SETREDRAW with 1, further down, reports by itself.
  Send(EDM_LOCKUPDATE, EDM_WRITE | EDM_NOREDRAW, 0);
  EXPECT_EQ(Calls, 0) << "unlocked without redraw: nothing yet";
  Editor.Changed();
  EXPECT_EQ(Calls, 1);
  Send(WM_SETREDRAW, 0);
  Type("d");
  EXPECT_EQ(Calls, 1);
  Send(WM_SETREDRAW, 1);
  EXPECT_EQ(Calls, 2);
  EXPECT_GT(Host.InvalidateCount(), 0);
}

} // namespace

// The typed methods refresh as their messages do: the change report, the caret brought into
// view, the repaint and the scroll bars, so a caller needs no message to see its edit.
TEST_F(MessagesTest, EveryWayOfReplacingTheSelectionRefreshesAlike) {
  const std::pair<const char*, std::function<void(TOrvik&)>> Ways[] = {
      {"ReplaceSel", [](TOrvik& E) { E.ReplaceSel("x"); }},
      {"SetSelText", [](TOrvik& E) { E.SetSelText("x"); }},
      {"EM_REPLACESEL", [](TOrvik& E) { E.Perform(EM_REPLACESEL, 0, Param("x")); }},
      {"EDM_REPLACESEL", [](TOrvik& E) { E.Perform(EDM_REPLACESEL, 0, Param("x")); }},
  };
  std::string Text;
  for (int I = 0; I < 200; ++I) Text += "line\r\n";
  for (const auto& [Name, Replace] : Ways) {
    SCOPED_TRACE(Name);
    // The handler of the previous round refers to that round's Changes, which no longer exists, so
    // it must go before Load can cause a change report.
    Editor.OnChange = nullptr;
    Load(Text);
    Send(WM_SIZE);
    int Changes = 0;
    Editor.OnChange = [&](TObject*) { ++Changes; };
    // The caret far below the view, where an edit must bring it.
    Editor.SetSelection(900, 900, false);
    const int Invalidated = Host.InvalidateCount();
    Replace(Editor);
    EXPECT_EQ(Changes, 1);
    EXPECT_GT(Host.InvalidateCount(), Invalidated);
    const std::int32_t CaretLine = static_cast<std::int32_t>(Send(EM_LINEFROMCHAR, 901));
    EXPECT_GT(Editor.TopLine(), 0);
    EXPECT_LE(Editor.TopLine(), CaretLine);
    EXPECT_LT(CaretLine, Editor.TopLine() + Editor.VisibleLines());
    EXPECT_EQ(Host.ScrollBar(SB_VERT).Pos, Editor.TopLine());
    EXPECT_EQ(Editor.CaretOffset(), 901);
  }
}

TEST_F(MessagesTest, WithoutRedrawAReplacementWaitsForTheNextRefresh) {
  Load("abc");
  Select(1, 2);
  int Changes = 0;
  Editor.OnChange = [&](TObject*) { ++Changes; };
  const int Invalidated = Host.InvalidateCount();
  Editor.ReplaceSel("x", false);
  EXPECT_EQ(StoredText(Editor), "axc");
  EXPECT_EQ(Changes, 0);
  EXPECT_EQ(Host.InvalidateCount(), Invalidated);
  Send(EDM_REPLACESEL, EDM_NOREDRAW, Param("y"));
  EXPECT_EQ(Changes, 0);
  // Each replacement leaves the caret behind its text, so x, y and z line up. The two silent ones
  // are covered by this single report.
  Editor.ReplaceSel("z");
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(StoredText(Editor), "axyzc");
}
