// FindLiteral against a plain scan of the stored text: random texts with short lines and lines
// long enough to be stored in pieces, patterns taken from the text, with and without case.
#include "editor/literal_search.h"
#include "editor/orvik.h"
#include "editor_fixture.h"
#include "text/ed_stream.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace orvik {
namespace {

using testing::StoredText;

// The first start at or after From and at or before Last where Pattern stands, or -1.
std::int32_t PlainScan(const std::string& Text, const std::string& Pattern, std::int32_t From,
                       std::int32_t Last, bool IgnoreCase) {
  const auto Same = [IgnoreCase](char A, char B) {
    const auto X = static_cast<std::uint8_t>(A), Y = static_cast<std::uint8_t>(B);
    return IgnoreCase ? FoldCase(X) == FoldCase(Y) : X == Y;
  };
  for (std::int32_t S = From; S <= Last && S + Pattern.size() <= Text.size(); ++S)
    if (std::equal(Pattern.begin(), Pattern.end(), Text.begin() + S, Same)) return S;
  return -1;
}

TEST(LiteralSearch, FindsWhatAPlainScanFinds) {
  std::mt19937 Random(99);
  const auto Pick = [&](int N) { return std::uniform_int_distribution<int>(0, N - 1)(Random); };
  TOrvik Editor{nullptr};
  TSkipTable Table;
  for (int Round = 0; Round < 300 && !::testing::Test::HasFailure(); ++Round) {
    std::string Source;
    for (int Line = Pick(6); Line >= 0; --Line) {
      // Now and then a line longer than a node holds, so that it is stored in pieces.
      const int Length = Pick(8) == 0 ? 2040 + Pick(30) : Pick(12);
      for (int I = 0; I < Length; ++I) Source += "abAB\xff"[Pick(5)];
      if (Line > 0 || Pick(2)) Source += '\r';
    }
    Editor.SetText(Source);
    const std::string Text = StoredText(Editor);
    const auto Size = static_cast<std::int32_t>(Text.size());
    for (int Try = 0; Try < 20; ++Try) {
      std::string Pattern;
      if (Size > 0 && Pick(4) != 0) {
        const int Start = Pick(Size);
        Pattern =
            Text.substr(static_cast<std::size_t>(Start), 1 + static_cast<std::size_t>(Pick(6)));
      } else {
        for (int I = 1 + Pick(4); I > 0; --I) Pattern += "abAB\r"[Pick(5)];
      }
      const bool IgnoreCase = Pick(2);
      const std::int32_t From = Pick(Size + 1);
      const std::int32_t Last = Pick(3) == 0 ? From + Pick(10) : Size;
      Table.Prepare(Pattern, IgnoreCase);
      TEdStream Cursor(Editor.LineList());
      Cursor.MoveTo(From);
      const std::int32_t Found = FindLiteral(Cursor, Last, Table);
      ASSERT_EQ(Found, PlainScan(Text, Pattern, From, Last, IgnoreCase))
          << "pattern \"" << Pattern << "\" from " << From << " to " << Last
          << (IgnoreCase ? " ignoring case" : "") << " in a text of " << Size;
      ASSERT_EQ(Cursor.GetPos(), Found < 0 ? From : Found);
      if (Found >= 0) {
        ASSERT_EQ(Cursor.CurrentChar(), static_cast<std::uint8_t>(Text[Found]));
      }
    }
  }
}

TEST(LiteralSearch, FindsOccurrencesThatAShiftByTheMismatchedCharacterWouldPass) {
  // Moving the window by the skip of the character where the comparison failed, rather than
  // of the window's last character, jumps over these occurrences.
  struct TCase {
    const char* Text;
    const char* Pattern;
    std::int32_t Want;
  };
  const TCase Cases[] = {{"bacacabacaacbb", "aa", 9}, {"cabbbabaccccccbabbab", "abb", 1}};
  TOrvik Editor{nullptr};
  TSkipTable Table;
  for (const TCase& C : Cases) {
    Editor.SetText(C.Text);
    Table.Prepare(C.Pattern, false);
    TEdStream Cursor(Editor.LineList());
    Cursor.MoveTo(0);
    EXPECT_EQ(FindLiteral(Cursor, Editor.TextLength(), Table), C.Want) << C.Pattern;
  }
}

} // namespace
} // namespace orvik
