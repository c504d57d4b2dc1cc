// UTF-8 units: well-formed sequences and ill-formed bytes, read forwards and backwards alike.
#include "runtime/utf8.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace orvik;

namespace {

// Each row pairs bytes with the signed unit lengths expected from them, so one number tells both
// length and validity. The first test walks a row forwards and uses the starts it records as the
// reference for the backward walk and for the query at each position. The second test goes the
// other way, encoding boundary code points and decoding them again.
struct TUnitCase {
  const char* Name;
  std::string Bytes;
  // The length of each unit in turn; a negative length is an ill-formed byte.
  std::vector<int> Units;
};

const TUnitCase UnitCases[] = {
    {"ASCII", "ab", {1, 1}},
    {"two, three and four bytes", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", {2, 3, 4}},
    {"a stray continuation byte",
     "a\x80"
     "b",
     {1, -1, 1}},
    {"a cut sequence before ASCII",
     "\xE4\xB8"
     "a",
     {-1, -1, 1}},
    {"a cut sequence at the end", "a\xF0\x9F\x98", {1, -1, -1, -1}},
    {"an overlong form", "\xC0\x80\xE0\x80\xAF", {-1, -1, -1, -1, -1}},
    {"a surrogate", "\xED\xA0\x80", {-1, -1, -1}},
    {"above U+10FFFF", "\xF4\x90\x80\x80\xF5", {-1, -1, -1, -1, -1}},
    {"the highest code points", "\xF4\x8F\xBF\xBF\xEF\xBF\xBF", {4, 3}},
    {"Windows-1252 bytes", "caf\xE9 \x80", {1, 1, 1, -1, 1, -1}},
    {"a lead byte after a cut sequence", "\xE4\xC3\xA9", {-1, 2}},
};

TEST(Utf8Units, ForwardsBackwardsAndStartsAgree) {
  for (const TUnitCase& Case : UnitCases) {
    SCOPED_TRACE(Case.Name);
    const std::string_view Text = Case.Bytes;
    std::vector<int> Forward;
    std::vector<std::size_t> Starts;
    for (std::size_t Pos = 0; Pos < Text.size();) {
      const TUtf8Unit Unit = Utf8UnitAt(Text, Pos);
      Forward.push_back(Unit.Valid ? Unit.Length : -Unit.Length);
      if (!Unit.Valid) {
        // An ill-formed unit carries the raw byte as its code point. The cast keeps 0x80 from
        // comparing as a negative number where char is signed.
        EXPECT_EQ(static_cast<unsigned>(Unit.CodePoint), static_cast<unsigned char>(Text[Pos]));
      }
      Starts.push_back(Pos);
      Pos += Unit.Length;
    }
    EXPECT_EQ(Forward, Case.Units);
    std::vector<std::size_t> Backward;
    // The assignment in the call is the loop's step: it moves Pos back and yields the start to
    // store. For the bytes a, 0x80, b Pos goes 3, 2, 1, 0, and inserting at the front gives {0, 1,
    // 2}.
    for (std::size_t Pos = Text.size(); Pos > 0;)
      Backward.insert(Backward.begin(), Pos = Utf8UnitStartBefore(Text, Pos));
    EXPECT_EQ(Backward, Starts);
    for (std::size_t Pos = 0; Pos < Text.size(); ++Pos)
      EXPECT_EQ(IsUtf8UnitStart(Text, Pos),
                std::find(Starts.begin(), Starts.end(), Pos) != Starts.end())
          << "at " << Pos;
    const auto Invalid =
        std::count_if(Case.Units.begin(), Case.Units.end(), [](int L) { return L < 0; });
    EXPECT_EQ(CountInvalidUtf8(Text), Invalid);
    EXPECT_EQ(IsValidUtf8(Text), Invalid == 0);
  }
}

TEST(Utf8Units, CodePointsWrittenReadBack) {
  // These are both sides of each change in length, such as 0x7F and 0x80, and the two neighbours
  // of the surrogates, which have no UTF-8 form.
  for (const char32_t CodePoint :
       {0x00u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
    std::string Bytes;
    AppendUtf8(Bytes, CodePoint);
    const TUtf8Unit Unit = Utf8UnitAt(Bytes, 0);
    EXPECT_TRUE(Unit.Valid) << std::hex << static_cast<unsigned>(CodePoint);
    EXPECT_EQ(static_cast<unsigned>(Unit.CodePoint), static_cast<unsigned>(CodePoint));
    EXPECT_EQ(Unit.Length, Bytes.size());
  }
}

} // namespace
