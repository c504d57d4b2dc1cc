// TTabListbox offscreen: its first tab stop, setting stops, and lines drawn at them.
#include "options/tab_list_box.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace orvik;

namespace {

// The leftmost column of Image in which a pixel is dark, from X on; -1 when there is none.
int FirstDarkColumn(const QImage& Image, int Row, int Height, int X) {
  // The outer loop goes over columns, so the first hit is the leftmost dark pixel whichever row it
  // is in.
  for (; X < Image.width(); ++X)
    for (int Y = Row; Y < Row + Height; ++Y)
      if (Image.pixelColor(X, Y).lightness() < 100) return X;
  return -1;
}

TEST(TabListbox, StartsWithOneStopAt32DialogUnits) {
  TTabListbox List;
  ASSERT_GT(List.DialogBaseUnit(), 0);
  // A horizontal dialog unit is a quarter of the base unit: with a base of 8 the stop is at 32 * 8
  // / 4 = 64 pixels.
  EXPECT_EQ(List.Tabs(), std::vector<int>{32 * List.DialogBaseUnit() / 4});
}

TEST(TabListbox, RefusesStopsThatDoNotAscend) {
  TTabListbox List;
  List.SetTabs({40, 90});
  EXPECT_EQ(List.Tabs(), (std::vector<int>{40, 90}));
  // The three lists fail for different reasons: a falling pair, an equal pair and a negative stop.
  for (const std::vector<int>& Bad :
       {std::vector<int>{90, 40}, std::vector<int>{40, 40}, std::vector<int>{-5, 40}}) {
    try {
      List.SetTabs(Bad);
      ADD_FAILURE() << "accepted " << Bad.front();
    } catch (const ETabListboxError& E) {
      EXPECT_EQ(E.Message(), "Failed to set tabs.");
    }
    // A refused list must leave the earlier stops as they were.
    EXPECT_EQ(List.Tabs(), (std::vector<int>{40, 90}));
  }
  List.SetTabs({});
  EXPECT_TRUE(List.Tabs().empty());
}

TEST(TabListbox, DrawsEachColumnAtItsTabStop) {
  TTabListbox List;
  List.resize(300, 100);
  List.addItem(QStringLiteral("W\tW\tW"));
  List.show();
  // The second pair goes to the same list, so the text has to be laid out anew after SetTabs.
  for (const std::vector<int>& Stops : {std::vector<int>{60, 150}, std::vector<int>{100, 200}}) {
    List.SetTabs(Stops);
    const QImage Image = List.viewport()->grab().toImage();
    const QRect Row = List.visualItemRect(List.item(0));
    const int First = FirstDarkColumn(Image, Row.top(), Row.height(), 0);
    ASSERT_GE(First, 0);
    // Starting half a stop further on skips the rest of the first W and lands in the gap: with a
    // stop of 60 the search begins at First + 30.
    const int Second = FirstDarkColumn(Image, Row.top(), Row.height(), First + Stops[0] / 2);
    const int Third = FirstDarkColumn(Image, Row.top(), Row.height(), Second + 10);
    // Measuring from the first W and not from column 0 cancels the text margin and the blank edge
    // of the letter.
    EXPECT_NEAR(Second - First, Stops[0], 2) << Stops[0];
    EXPECT_NEAR(Third - First, Stops[1], 2) << Stops[1];
  }
}

} // namespace
