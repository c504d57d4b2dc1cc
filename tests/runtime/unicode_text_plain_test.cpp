// Characters of UTF-8 text where the build has no Unicode properties: each code point and
// each ill-formed byte is a character of one cell.
#include "runtime/unicode_properties.h"
#include "runtime/unicode_text.h"

#include <gtest/gtest.h>

using namespace orvik;

namespace {

TEST(PlainCharacters, EachCodePointACharacterOfOneCell) {
  EXPECT_FALSE(HasUnicodeProperties());
  const std::string_view Text = "e\xCC\x81\xE4\xB8\xAD\r\n\xE9";
  const std::size_t Boundaries[] = {0, 1, 3, 6, 8, 9};
  std::size_t Pos = 0;
  for (std::size_t K = 1; K < std::size(Boundaries); ++K) {
    Pos = NextCharacterBoundary(Text, Pos);
    EXPECT_EQ(Pos, Boundaries[K]);
    EXPECT_EQ(PreviousCharacterBoundary(Text, Pos), Boundaries[K - 1]);
    EXPECT_EQ(CharacterCells(Text, Boundaries[K - 1], Pos), 1);
  }
  EXPECT_EQ(SimpleCaseFold(U'Q'), U'q');
  EXPECT_TRUE(IsWordCharacterAt(Text, 3));
}

} // namespace
