// Message formatting, number reading and the string table.
#include "runtime/exceptions.h"
#include "runtime/format.h"
#include "runtime/string_table.h"

#include <cstdint>
#include <gtest/gtest.h>

using namespace orvik;

// Checks the text helpers: Format filling directives from a typed argument list, LoadStr looking
// up texts by number, and StrToInt reading whole strings. A directive without a fitting argument
// stays in the result as written, a number outside the table gives an empty text, and an
// unreadable integer raises EConvertError quoting the input.
TEST(Format, Directives) {
  EXPECT_EQ(Format("%s has %d lines", {"file", 42}), "file has 42 lines");
  EXPECT_EQ(Format("[%4d|%-4d|%04d]", {7, 7, -7}), "[   7|7   |-007]");
  EXPECT_EQ(Format("%x %X %.4x", {255, 255, 10}), "ff FF 000a");
  EXPECT_EQ(Format("100%% %s", {"done"}), "100% done");
  EXPECT_EQ(Format("missing %s and %d", {"one"}), "missing one and %d");
  EXPECT_EQ(Format("wrong kind %d", {"text"}), "wrong kind %d");
  EXPECT_EQ(Format("trailing %", {}), "trailing %");
}

TEST(StringTable, KnownTextsAndRange) {
  EXPECT_EQ(LoadStr(4096), "'=' expected");
  EXPECT_EQ(LoadStr(4103), "Script syntax error");
  EXPECT_EQ(LoadStr(4113), "Ambigious start set in %%token table");
  // LoadStr hands out the stored text unformatted, so the doubled percent sign is still there.
  EXPECT_EQ(LoadStr(4095), "");
  EXPECT_EQ(LoadStr(LastStringId + 1), "");
  for (int Id = FirstStringId; Id <= LastStringId; ++Id) EXPECT_FALSE(LoadStr(Id).empty()) << Id;
}

TEST(StrToInt, ReadsSignedDecimalNumbersOfThirtyTwoBitsAndRefusesTheRest) {
  struct Case {
    const char* Text;
    std::int32_t Value;
  };
  // The last two values are the limits of 32 bits; 2147483648 below is one too many.
  for (const Case& C : {Case{"0", 0}, Case{"199", 199}, Case{"-12", -12}, Case{"+7", 7},
                        Case{"2147483647", 2147483647}, Case{"-2147483648", INT32_MIN}})
    EXPECT_EQ(StrToInt(C.Text), C.Value) << C.Text;
  for (const char* Bad :
       {"", "-", "+", "12a", " 1", "2147483648", "99999999999999999999", "0x10"}) {
    try {
      StrToInt(Bad);
      ADD_FAILURE() << "read " << Bad;
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), "'" + std::string(Bad) + "' is not a valid integer value");
    }
  }
}
