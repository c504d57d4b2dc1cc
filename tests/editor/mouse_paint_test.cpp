// What the mouse shows on the canvas: the caret of a drag where it would drop, and the origin
// mark of panning with no caret while it lasts.
#include "paint_fixture.h"
#include "platform/glyphs.h"
#include "testing/memory_data_object.h"

namespace orvik::testing {
namespace {

TEST_F(PaintTest, ADragOverTheControlShowsTheCaretWhereItWouldDropWithoutTheFocus) {
  Editor.SetText("abc\r\ndefg");
  const TMemoryDataObject Data(std::nullopt, std::string("x"));
  TDropEffect Effect = DROPEFFECT_COPY;
  Editor.DropTarget().DragEnter(Data, MK_LBUTTON, {36 + 3 * 7, 17 + 3}, Effect);
  PaintPass();
  EXPECT_EQ(Editor.CaretShape(), (TCaretShape{true, {57, 17, 59, 34}}));
  Editor.DropTarget().DragLeave();
  PaintPass();
  EXPECT_FALSE(Editor.CaretShape().Visible);
}

TEST_F(PaintTest, PanningDrawsItsOriginMarkAndHidesTheCaret) {
  Editor.SetText("abc");
  Host.SetFocused(true);
  Editor.MouseDown(mbMiddle, ssMiddle, 100, 50);
  PaintPass();
  ASSERT_EQ(Canvas.CountCalls(ccDrawBitmapTransparent), 1);
  EXPECT_FALSE(Editor.CaretShape().Visible);
  const TBitmap Mark = LoadPanOriginGlyph();
  Canvas.SetCellOrigin({0, 0});
  EXPECT_EQ(Canvas.Pixel(100, 50), Mark.Pixel(16, 16));
  EXPECT_EQ(Canvas.Pixel(84 + 15, 34 + 2), Mark.Pixel(15, 2));

  Editor.MouseDown(mbMiddle, ssMiddle, 100, 50);
  PaintPass();
  EXPECT_EQ(Canvas.CountCalls(ccDrawBitmapTransparent), 0);
  EXPECT_TRUE(Editor.CaretShape().Visible);
  EXPECT_EQ(Canvas.Pixel(84 + 15, 34 + 2), clWhite) << "the mark is painted over";
}

} // namespace
} // namespace orvik::testing
