// The text form of the tab stop table, read by the editor and by the script compiler alike.
#include "language/tab_columns.h"
#include "runtime/exceptions.h"

#include <gtest/gtest.h>
#include <string>

namespace orvik {
namespace {

TEST(TabColumns, ReadsOneBasedColumnsSeparatedByBlanksOrSemicolons) {
  const TTabColumns Columns = ParseTabColumns(" 5;9  17; ");
  EXPECT_EQ(Columns[0], 4);
  EXPECT_EQ(Columns[1], 8);
  EXPECT_EQ(Columns[2], 16);
  EXPECT_EQ(Columns[3], -1);
  EXPECT_EQ(FormatTabColumns(Columns), "5 9 17");
  EXPECT_EQ(FormatTabColumns(ParseTabColumns("")), "");
  // A column far beyond any line is held at 2^30.
  EXPECT_EQ(ParseTabColumns("99999999999999")[0], (1 << 30) - 1);
}

TEST(TabColumns, BadTextRaisesItsMessage) {
  std::string ThirtyThree;
  for (int I = 2; I <= 34; ++I) ThirtyThree += std::to_string(I) + " ";
  const struct {
    const char* Text;
    std::string Message;
  } Cases[] = {
      {"5 x", "Tab stop column value expected"},
      {"5x", "Tab stop column value expected"},
      {"5,9", "Tab stop column value expected"},
      {ThirtyThree.c_str(), "Too many tab stops - maximum of 32"},
      {"5 5", "Tab columns must be in order and unique"},
      {"9 5", "Tab columns must be in order and unique"},
      {"1", "Tab column must be > 1"},
      {"0", "Tab column must be > 1"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    try {
      ParseTabColumns(C.Text);
      ADD_FAILURE() << "accepted";
    } catch (const TOrvikException& E) {
      EXPECT_EQ(E.Message(), C.Message);
    }
  }
}

} // namespace
} // namespace orvik
