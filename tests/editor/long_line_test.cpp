// Lines longer than one node holds: the store keeps them in segments, while the control's
// interface, its messages, its keys and its painting show each as one line.
#include "editor/orvik_strings.h"
#include "paint_fixture.h"
#include "runtime/streams.h"
#include "tests/text/line_list_checks.h"

#include <gtest/gtest.h>
#include <string>

namespace orvik::testing {
namespace {

struct TLongLine {
  // Characters in the line without its break; Break says whether the file ends with one.
  std::int32_t Length;
  bool Break;
};

// Letters that tell every column of the line from its neighbours.
std::string LineOf(std::int32_t Length) {
  std::string S(static_cast<std::size_t>(Length), ' ');
  // The letters repeat every 26 columns, so a character lost or doubled where two segments meet
  // shifts the rest and shows in a comparison.
  for (std::int32_t I = 0; I < Length; ++I) S[static_cast<std::size_t>(I)] = 'a' + I % 26;
  return S;
}

class LongLineTest : public PaintTest, public ::testing::WithParamInterface<TLongLine> {
protected:
  void SetUp() override {
    Line = LineOf(GetParam().Length);
    File = Line + (GetParam().Break ? "\n" : "");
    TMemoryStream Stream;
    Stream.WriteBuffer(File.data(), static_cast<std::int64_t>(File.size()));
    // Writing leaves the position at the end, and loading reads from the current position.
    Stream.SetPosition(0);
    Editor.LoadFromStream(Stream);
    Host.SetFocused(true);
  }

  void Press(std::uint16_t Key, TShiftState Shift = 0) { Editor.KeyDown(Key, Shift); }

  std::string Saved() {
    TMemoryStream Stream;
    // Breaks are saved as a single LF, the form used in File, so the two can be compared byte for
    // byte.
    Editor.SetSaveFormat(sfUNIX);
    Editor.SaveToStream(Stream);
    return std::string(reinterpret_cast<const char*>(Stream.Memory()),
                       static_cast<std::size_t>(Stream.Size()));
  }

  std::int32_t Length() const { return GetParam().Length; }

  std::string Line;
  std::string File;
};

TEST_P(LongLineTest, CountsAndLooksUpAsOneLine) {
  ExpectListIsSound(Editor.LineList());
  EXPECT_EQ(Editor.Perform(EM_GETLINECOUNT, 0, 0), 1);
  EXPECT_EQ(Editor.Lines().Count(), 1);
  EXPECT_EQ(Editor.Perform(EM_LINEFROMCHAR, static_cast<WPARAM>(Length()), 0), 0);
  EXPECT_EQ(Editor.Perform(EM_LINEFROMCHAR, static_cast<WPARAM>(Length() - 1), 0), 0);
  EXPECT_EQ(Editor.Perform(EM_LINELENGTH, static_cast<WPARAM>(Length() / 2), 0), Length());
  // With a break an empty second line starts right after it, at Length + 1, although the line
  // count above leaves it out. Without one there is no such line and the answer is -1.
  EXPECT_EQ(Editor.Perform(EM_LINEINDEX, 1, 0), GetParam().Break ? Length() + 1 : -1);
  std::string Got(static_cast<std::size_t>(Length()), '\0');
  EXPECT_EQ(Editor.GetLine(0, Got.data(), Length()), Length());
  EXPECT_EQ(Got, Line);
  EXPECT_EQ(Saved(), File);
}

TEST_P(LongLineTest, EndHomeAndCtrlEndMoveOverTheWholeLine) {
  Press(VK_END);
  EXPECT_EQ(Editor.CaretOffset(), Length());
  EXPECT_EQ(Editor.CaretPos(), (TPoint{Length() + 1, 1}));
  Press(VK_HOME);
  EXPECT_EQ(Editor.CaretOffset(), 0);
  Press(VK_END, ssCtrl);
  const std::int32_t Last = Editor.TextLength();
  EXPECT_EQ(Editor.CaretPos(), (GetParam().Break ? TPoint{1, 2} : TPoint{Length() + 1, 1}));
  Press(VK_UP);
  // With a break the caret climbs from the empty second line to offset 0. Without one it is
  // already on the only line and stays at the end.
  EXPECT_EQ(Editor.CaretOffset(), GetParam().Break ? 0 : Last);
  Press(VK_DOWN);
  EXPECT_EQ(Editor.CaretOffset(), Last);
}

TEST_P(LongLineTest, TheViewFollowsTheCaretToTheLineEnd) {
  Press(VK_END);
  PaintPass();
  // The last characters of the line stand just left of the caret, on the first row; no row
  // below shows text.
  const TPoint Caret = Editor.PointFromOffset(Editor.CaretOffset());
  // At least three columns must be visible left of the caret, or Column - 3 would go negative and
  // wrap around as a size.
  ASSERT_GE(Caret.X, Editor.TextStart() + 3 * Editor.CharWidth());
  const int Column = (Caret.X - Editor.TextStart()) / Editor.CharWidth();
  EXPECT_EQ(Row(0, Column).substr(static_cast<std::size_t>(Column - 3)),
            Line.substr(static_cast<std::size_t>(Length() - 3)));
  // A segment painted as a line of its own would put text in these rows.
  for (int R = 1; R < 5; ++R) EXPECT_EQ(Row(R), std::string(10, ' ')) << "row " << R;
}

TEST_P(LongLineTest, TypingAtTheEndAndDeletingTheLineTakeTheWholeLine) {
  Press(VK_END);
  Press('Z');
  Editor.KeyPress('Z');
  EXPECT_EQ(Editor.CaretPos(), (TPoint{Length() + 2, 1}));
  EXPECT_EQ(Saved(), Line + "Z" + (GetParam().Break ? "\n" : ""));
  Press(VK_HOME);
  Press('Y', ssCtrl);
  // Ctrl+Y has to remove every segment and the break; stopping at the caret's segment would leave
  // the remainder of the line.
  EXPECT_EQ(Editor.TextLength(), 0);
  ExpectListIsSound(Editor.LineList());
}

// The lengths lie just below and on the 2049 characters a segment takes, on two and three times
// that number, and far beyond it, since mistakes are likeliest where a segment is exactly full.
INSTANTIATE_TEST_SUITE_P(Lengths, LongLineTest,
                         ::testing::Values(TLongLine{2048, false}, TLongLine{2048, true},
                                           TLongLine{2049, false}, TLongLine{2049, true},
                                           TLongLine{2 * 2049, false}, TLongLine{2 * 2049, true},
                                           TLongLine{3 * 2049, true}, TLongLine{200000, false},
                                           TLongLine{200000, true}));

} // namespace
} // namespace orvik::testing
