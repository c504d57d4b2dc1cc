// Character specifiers: characters, ranges, classes, escapes and end sequences.
#include "highlighter/char_spec.h"
#include "runtime/string_table.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// The cast keeps characters above 127 from turning into negative members where char is signed.
TByteSet Chars(std::string_view Text) {
  TByteSet Set;
  for (char Ch : Text) Set.Include(static_cast<std::uint8_t>(Ch));
  return Set;
}

// Gives 0 when the specifier is accepted, so a case that wrongly compiles shows up as a mismatch
// of ids. An exception of another type is not caught here and fails the test itself.
int ErrorOf(std::string_view Spec) {
  try {
    SingleCharSpec(Spec);
  } catch (const ECharSpec& E) {
    return E.MessageId;
  }
  return 0;
}

struct SpecCase {
  const char* Spec;
  TByteSet Expected;
};

TEST(CharSpec, SingleSpecifiers) {
  TByteSet AllButBracket = TByteSet::All();
  AllButBracket.Exclude(']');
  const TByteSet Letters = TByteSet::Range('a', 'z');
  // Octal 777 and hex 1ff are both 511, more than a byte holds. Either cutting to the low byte or
  // capping at the maximum gives 255, so these rows do not tell the two apart.
  const SpecCase Cases[] = {
      {"a", Chars("a")},
      {"", {}},
      {"a-z", Letters},
      {"-", Chars("-")},
      {"]", Chars("]")},
      {"\\[", Chars("[")},
      {"\\-", Chars("-")},
      {"[abc]", Chars("abc")},
      {"[abc", Chars("abc")},
      {"[a-c0-2_]", Chars("abc012_")},
      {"[^\\]]", AllButBracket},
      {"[^a-z]", TByteSet::All() - Letters},
      {"[\\[\\]]", Chars("[]")},
      {"[\\^]", Chars("^")},
      {"\\n", {13}},
      {"\\R", {10}},
      {"\\t", {9}},
      {"\\S", {32}},
      {"\\e", {27}},
      {"\\b", {8}},
      {"\\q", Chars("q")},
      {"\\101", Chars("A")},
      {"\\777", {255}},
      {"\\x41", Chars("A")},
      {"\\x", {0}},
      {"\\x1ff", {255}},
      {"\\x30-\\x39", TByteSet::Range('0', '9')},
      {"\\", Chars("\\")},
  };
  for (const SpecCase& Case : Cases)
    EXPECT_EQ(SingleCharSpec(Case.Spec), Case.Expected) << Case.Spec;
}

TEST(CharSpec, MalformedSpecifiersNameTheirMessage) {
  EXPECT_EQ(ErrorOf("z-a"), sCharacterRangeError);
  EXPECT_EQ(ErrorOf("[a-\\]]"), sCharacterRangeError); // "]" (93) is below "a"
  EXPECT_EQ(ErrorOf("ab"), sSingleSpecifierExpected);
  // The "-" is no range without a character after it.
  EXPECT_EQ(ErrorOf("a-"), sSingleSpecifierExpected);
  EXPECT_EQ(ErrorOf("[ab]c"), sSingleSpecifierExpected);
  EXPECT_EQ(ECharSpec(sCharacterRangeError).Message(), "Character range error");
}

TEST(CharSpec, EndSequences) {
  // The calls below share this array, so entries past the returned count may be left from an
  // earlier call.
  std::array<TByteSet, MaxEndSequence> Sets;
  EXPECT_EQ(EndSequenceSpecs("*/", Sets), 2);
  EXPECT_EQ(Sets[0], Chars("*"));
  EXPECT_EQ(Sets[1], Chars("/"));
  EXPECT_EQ(EndSequenceSpecs("\\n", Sets), 1);
  EXPECT_EQ(Sets[0], TByteSet{13});
  // An empty text still counts as one specifier, and its empty set has to replace the 13 left by
  // the call before.
  EXPECT_EQ(EndSequenceSpecs("", Sets), 1);
  EXPECT_TRUE(Sets[0].Empty());
  // The four are "[ab]", "x", the escaped "-" and ">". Unescaped, "x->" would be a range running
  // backwards, from 120 down to 62.
  EXPECT_EQ(EndSequenceSpecs("[ab]x\\->", Sets), 4);
  EXPECT_EQ(Sets[2], Chars("-"));
  EXPECT_EQ(Sets[3], Chars(">"));
  EXPECT_EQ(EndSequenceSpecs("--->", Sets), 2); // "-->" is the range from "-" to ">"
  try {
    // Four specifiers were accepted above, so five is the first count over the limit.
    EndSequenceSpecs("12345", Sets);
    FAIL() << "five specifiers accepted";
  } catch (const ECharSpec& E) {
    EXPECT_EQ(E.MessageId, sTooManySpecifiers);
  }
}

} // namespace
} // namespace orvik
