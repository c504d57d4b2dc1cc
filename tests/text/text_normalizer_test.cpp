// TTextNormalizer: stored line breaks and characters, also when a break is cut between pieces.
#include "text/text_normalizer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvik {
namespace {

// The pieces of one insertion, normalised one after another.
std::string NormalizeAll(TTextNormalizer& Normalizer, const std::vector<std::string>& Pieces) {
  std::string Stored;
  for (const std::string& Piece : Pieces) {
    // Pieces of one character go the way of typed ones, the others, empty ones included, through
    // Normalize. Both share one normaliser, so a break may be split between the two ways. No value
    // means that nothing is stored, as for the LF typed after a CR.
    if (Piece.size() == 1) {
      if (const std::optional<char> C = Normalizer.NormalizeOne(Piece[0])) Stored += *C;
    } else {
      Stored += Normalizer.Normalize(Piece.data(), static_cast<std::int32_t>(Piece.size()));
    }
  }
  return Stored;
}

TEST(TextNormalizer, LineBreaksBecomeOneCRAndControlCharactersADot) {
  struct Case {
    const char* Name;
    std::vector<std::string> Pieces;
    std::string Stored;
  };
  // CR and LF in either order make one break, while two equal characters make two. Bytes below 32
  // other than the tab become dots; 0x7f and 0xff stay.
  const Case Cases[] = {
      {"LF only", {"one\ntwo\nthree"}, "one\rtwo\rthree"},
      {"LF CR", {"one\n\rtwo\n\r"}, "one\rtwo\r"},
      {"CR LF", {"one\r\ntwo\r\n"}, "one\rtwo\r"},
      {"mixed", {"a\r\n\r\nb\n\nc\r\rd"}, "a\r\rb\r\rc\r\rd"},
      {"control characters", {std::string("x\0y\x01\tz\x1f\x7f\xff", 9)}, "x.y.\tz.\x7f\xff"},
      {"eight at a time up to a break", {"abcdefghijklmnop\nq"}, "abcdefghijklmnop\rq"},
      {"CR LF cut between pieces", {"ab\r", "\ncd"}, "ab\rcd"},
      {"LF CR cut between pieces", {"ab\n", "\rcd"}, "ab\rcd"},
      {"two CRs cut between pieces", {"ab\r", "\rcd"}, "ab\r\rcd"},
      {"typed CR then LF", {"\r", "\n", "x"}, "\rx"},
      {"typed LF then CR", {"\n", "\r"}, "\r"},
      {"typed CR twice", {"\r", "\r"}, "\r\r"},
      {"typed control character", {std::string(1, '\0'), "\t"}, ".\t"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    // A fresh normaliser for each case, or a break ending one case could swallow the start of the
    // next.
    TTextNormalizer Normalizer;
    EXPECT_EQ(NormalizeAll(Normalizer, C.Pieces), C.Stored);
  }
}

TEST(TextNormalizer, ARestartForgetsTheHalfOfABreak) {
  TTextNormalizer Normalizer;
  EXPECT_EQ(Normalizer.Normalize("a\r", 2), "a\r");
  Normalizer.Restart();
  // Without the restart the LF would complete the CR before it and only "b" would be stored.
  EXPECT_EQ(Normalizer.Normalize("\nb", 2), "\rb");
}

} // namespace
} // namespace orvik
