// Windows-1252: every byte round-trips, characters outside the code page become '?'.
#include "qt/windows1252.h"

#include <gtest/gtest.h>

using namespace orvik;

TEST(Windows1252, EveryByteRoundTripsThroughUnicode) {
  std::string All;
  // The counter is an int because a byte would wrap from 255 to 0 and the loop would not end.
  for (int Byte = 0; Byte < 256; ++Byte) {
    auto B = static_cast<std::uint8_t>(Byte);
    EXPECT_EQ(UnicodeToWindows1252(Windows1252ToUnicode(B)), B) << Byte;
    All += static_cast<char>(B);
  }
  QString Text = Windows1252ToQString(All);
  // Each byte becomes exactly one UTF-16 unit, byte 0 included, so positions in the text and in
  // the bytes agree.
  ASSERT_EQ(Text.size(), 256);
  EXPECT_EQ(QStringToWindows1252(Text), All);
}

TEST(Windows1252, MapsTheHighControlRangeToTheCodePage) {
  struct Case {
    std::uint8_t Byte;
    char16_t CodePoint;
  };
  // Three kinds of bytes are covered. 0x80, 0x8A, 0x93 and 0x9F have characters far from their own
  // number. 0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned in the code page and keep their number
  // as a control character, which lets them round-trip. 0x41 and the bytes from 0xA0 on equal
  // their code point.
  for (const Case& C : std::initializer_list<Case>{{0x41, u'A'},
                                                   {0x80, u'\u20AC'},
                                                   {0x81, u'\u0081'},
                                                   {0x8A, u'\u0160'},
                                                   {0x8D, u'\u008D'},
                                                   {0x8F, u'\u008F'},
                                                   {0x90, u'\u0090'},
                                                   {0x93, u'\u201C'},
                                                   {0x9D, u'\u009D'},
                                                   {0x9F, u'\u0178'},
                                                   {0xA0, u'\u00A0'},
                                                   {0xE9, u'\u00E9'},
                                                   {0xFF, u'\u00FF'}})
    EXPECT_EQ(Windows1252ToUnicode(C.Byte), C.CodePoint) << int(C.Byte);
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // U+0080, U+0083 and U+009F have no byte of their own, because those bytes stand for other
  // characters. U+20AD is the neighbour of the euro sign, and the last code point needs two UTF-16
  // units.
  for (char32_t CodePoint :
       {U'\u0080', U'\u0083', U'\u009F', U'\u0100', U'\u20AD', U'\uFFFF', U'\U0001F600'})
    EXPECT_EQ(UnicodeToWindows1252(CodePoint), '?') << std::hex << unsigned(CodePoint);
  // The emoji is a surrogate pair in the QString but must give one question mark, not two. The
  // literal is split before the "b" because a hex escape would otherwise take it in as another
  // digit.
  EXPECT_EQ(QStringToWindows1252(QString::fromUtf8("a\xF0\x9F\x98\x80"
                                                   "b\xE2\x82\xAC\xC4\x80")),
            "a?b\x80?");
  // A lone surrogate is one unknown character too.
  QString Lone = QString(QChar(0xD800)) + QChar('x');
  EXPECT_EQ(QStringToWindows1252(Lone), "?x");
}

TEST(Windows1252, FindsTheFirstCharacterOutsideTheCodePage) {
  // Pairs a UTF-8 text with the first character that has no byte, or with an empty string when the
  // whole text fits. The emoji has to come back as a complete pair, and U+0085 counts as outside
  // because byte 0x85 stands for another character.
  const std::pair<const char*, const char*> Cases[] = {
      {"caf\xC3\xA9 \xE2\x82\xAC", ""},
      {"a\xE4\xB8\xAD"
       "b\xC4\x80",
       "\xE4\xB8\xAD"},
      {"x\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"\xC2\x85", "\xC2\x85"},
  };
  for (auto [Text, First] : Cases)
    EXPECT_EQ(FirstOutsideWindows1252(QString::fromUtf8(Text)), QString::fromUtf8(First)) << Text;
  // A lone surrogate cannot be written in valid UTF-8, so it is built from a QChar; it is returned
  // as it is.
  EXPECT_EQ(FirstOutsideWindows1252(QString(QChar(0xDC00))), QString(QChar(0xDC00)));
}
