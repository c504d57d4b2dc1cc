// The program's icon is built into it in every size the desktop asks for.
#include "demo/program_icon.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramIcon, HoldsEverySizeOfTheIconTheme) {
  const QIcon Icon = orvik::demo::ProgramIcon();
  const QList<QSize> Sizes = Icon.availableSizes();
  for (const int Size : {16, 24, 32, 48, 64, 128, 256})
    EXPECT_TRUE(Sizes.contains(QSize(Size, Size))) << Size << " pixels";
  const QImage Small = Icon.pixmap(QSize(16, 16)).toImage();
  ASSERT_EQ(Small.size(), QSize(16, 16));
  EXPECT_EQ(qAlpha(Small.pixel(8, 8)), 255) << "the middle of the icon is opaque";
}

} // namespace
