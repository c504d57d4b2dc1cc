// The saved settings text and key block: their exact form, the round trip, and the readers'
// refusal of damaged, truncated and hand-edited values.
#include "highlighter/orvik_parser.h"
#include "highlighter/saved_settings.h"
#include "language/setting_limits.h"
#include "platform/graphics.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Checks that highlighter settings and key maps written out for storage have one exact form and
// read back to the same values. Settings go through SettingsText into text and return through
// ReadSettingsText, whose result ApplySavedSettings merges into existing tables; key maps go
// through KeyBlock into bytes and return through ReadKeyBlock. Both readers throw ESavedValueError
// for malformed input, and for text the error carries the offset of the fault. Numbers that are
// well formed but outside their limits are clamped instead. Several tests start from the reset
// tables, so a changed default changes the expected strings and offsets here.
std::string ResetText() {
  const TOrvikParser Reset(nullptr);
  return SettingsText(Reset.Settings(), Reset.FontName(), Reset.FontSize(), Reset.GetStyleSlots());
}

TEST(SavedSettings, ResetTablesGiveTheExactText) {
  const TLanguageSettings Reset = TLanguageSettings::Reset();
  // The two selection colours are pinned first because they appear as numbers in the expected
  // text; a changed default then stops the test here and not at a long string mismatch.
  ASSERT_EQ(Reset.SelTextColor, 16777215u);
  ASSERT_EQ(Reset.SelTextBack, 8388608u);
  EXPECT_EQ(ResetText(),
            "Kelvon4:3660784,34,0,1,0,,11,Courier New,10,16777215,8388608,0,,4,1,0,0,16777215,;");
}

TEST(SavedSettings, EveryFieldHasItsPlaceAndStylesTheirLetters) {
  TLanguageSettings Settings = TLanguageSettings::Reset();
  // The top bit is set to show that the options are written as a signed 32-bit number: 0x80000010
  // becomes -2147483632.
  Settings.Options = 0x80000010;
  Settings.GutterWidth = 40;
  Settings.WordWrapColumn = 72;
  Settings.IndentStep = 3;
  // The override contains the field separator itself. Its length, 3, is written before it, so the
  // reader can take the comma as content; the font name "Mono, Bold" is preceded by 10 for the
  // same reason.
  Settings.WrapOverride.Set("-/,");
  Settings.SelTextColor = 255;
  Settings.SelTextBack = 0;
  // Columns are stored from 0 but written from 1, so 4, 9 and 19 become "5 10 20", preceded by the
  // text's length of 7.
  Settings.TabColumns = {4, 9, 19};
  // Entries of -1 are unused and leave no trace in the text.
  std::fill(Settings.TabColumns.begin() + 3, Settings.TabColumns.end(), -1);
  Settings.TabDefault = 8;
  TStyleSlots Slots = DefaultStyleSlots();
  // Strike-out has no letter in the text, so this slot is written as "BU" only.
  Slots[3] = {fsBold | fsUnderline | fsStrikeOut, {}, 128, 65280, 1, {}, 1, 0};
  Slots[200] = {fsItalic, {}, 1, 2, 0, {}, 1, 0};
  EXPECT_EQ(SettingsText(Settings, "Mono, Bold", 12, Slots),
            "Kelvon4:-2147483632,40,72,3,3,-/,,10,Mono, Bold,12,255,0,7,5 10 20,8,3,"
            "0,0,16777215,;3,128,65280,BU;200,1,2,I;");
}

TEST(SavedSettings, AllSlotsDefinedAreCountedAs255AndAllComeBack) {
  TStyleSlots Slots{};
  for (int I = 0; I < 256; ++I) Slots[static_cast<std::size_t>(I)] = {0, {}, 7, 9, 0, {}, 1, 0};
  const std::string Text = SettingsText(TLanguageSettings::Reset(), "F", 9, Slots);
  // The 4 is the default tab and 255 the style count, followed at once by slot 0. The count stays
  // at 255 although 256 styles follow, so a reader that trusted it literally would lose slot 255.
  EXPECT_NE(Text.find(",4,255,0,7,9,;1,7,9,;"), std::string::npos) << Text.substr(0, 80);
  EXPECT_TRUE(Text.ends_with(";255,7,9,;"));
  EXPECT_EQ(ReadSettingsText(Text).Styles.size(), 256u);
}

TEST(SavedSettings, TextReadsBackToWhatWasWritten) {
  TLanguageSettings Settings = TLanguageSettings::Reset();
  Settings.WrapOverride.Set("abc");
  Settings.TabColumns[0] = 7;
  // With all bits set the signed form is -1, which must come back as the same unsigned value.
  Settings.Options = 0xFFFFFFFF;
  TStyleSlots Slots = DefaultStyleSlots();
  Slots[0].FontStyle = fsItalic;
  Slots[17] = {fsBold | fsItalic | fsUnderline, {}, 0x123456, 0xFEDCBA, 0, {}, 1, 0};
  const TSavedSettings Saved = ReadSettingsText(SettingsText(Settings, "Courier, New", 11, Slots));
  EXPECT_EQ(Saved.Options, 0xFFFFFFFFu);
  EXPECT_EQ(Saved.GutterWidth, 34);
  EXPECT_EQ(Saved.IndentStep, 1);
  EXPECT_EQ(Saved.WrapOverride, "abc");
  EXPECT_EQ(Saved.FontName, "Courier, New");
  EXPECT_EQ(Saved.FontSize, 11);
  EXPECT_EQ(Saved.SelTextColor, Settings.SelTextColor);
  EXPECT_EQ(Saved.SelTextBack, Settings.SelTextBack);
  EXPECT_EQ(Saved.TabColumns, Settings.TabColumns);
  EXPECT_EQ(Saved.TabDefault, 4);
  EXPECT_EQ(Saved.Styles,
            (std::vector<TSavedStyle>{{0, 0, 16777215, fsItalic}, {17, 0x123456, 0xFEDCBA, 7}}));

  // Taken back, a slot keeps what the text does not hold: its hyperlink mark, strike-out.
  TLanguageSettings Target = TLanguageSettings::Reset();
  TStyleSlots TargetSlots = DefaultStyleSlots();
  // The slot starts undefined, with other colours and strike-out set, so the checks below can tell
  // what is replaced, what is kept, and that applying a style marks its slot as defined.
  TargetSlots[17] = {fsStrikeOut, {}, 1, 1, 1, {}, 0, 0};
  ApplySavedSettings(Saved, Target, TargetSlots);
  EXPECT_EQ(Target.WrapOverride.Get(), "abc");
  EXPECT_EQ(Target.TabColumns, Settings.TabColumns);
  EXPECT_EQ(Target.Options, 0xFFFFFFFFu);
  EXPECT_EQ(TargetSlots[17].FontStyle, 7 | fsStrikeOut);
  EXPECT_EQ(TargetSlots[17].Hyperlink, 1);
  EXPECT_EQ(TargetSlots[17].Defined, 1u);
  EXPECT_EQ(TargetSlots[17].TextColor, 0x123456u);
  EXPECT_EQ(Target.Name, TLanguageSettings::Reset().Name) << "the name is not saved";
}

// Where reading Text stops, or -1 when it is accepted.
long FaultAt(std::string_view Text) {
  try {
    ReadSettingsText(Text);
    return -1;
  } catch (const ESavedValueError& E) {
    // An offset equal to the size is allowed: it means that the text ended where more was
    // expected.
    EXPECT_LE(E.Offset(), Text.size());
    return static_cast<long>(E.Offset());
  }
}

TEST(SavedSettings, EveryCutOfTheTextIsRefused) {
  const std::string Text = ResetText();
  // The longest cut drops only the final semicolon, so even the last style must be closed to be
  // accepted.
  for (std::size_t Length = 0; Length < Text.size(); ++Length)
    EXPECT_GE(FaultAt(std::string_view(Text).substr(0, Length)), 0) << Length;
  EXPECT_EQ(FaultAt(Text), -1);
}

TEST(SavedSettings, DamagedOrHandEditedTextsAreRefusedWhereTheyGoWrong) {
  // Head is 48 characters long and stops before the tab columns, so an offset of 48 below means
  // the length of the column text, 53 the style count and 55 the first slot number.
  const std::string Head = "Kelvon4:3660784,34,0,1,0,,11,Courier New,10,0,0,";
  struct Case {
    std::string Text;
    long At;
  };
  // Gutter -1, indent step 21 and font size 0 are accepted, while overlong strings, numbers beyond
  // 32 bits, a plus sign and unknown letters are refused. Slot numbers must rise strictly: 3 then
  // 1, and 3 then 3, both fail at 62, where the second style starts. A count of 0 must end the
  // text, so the comma after it at 54 is already a fault.
  const Case Cases[] = {
      {"Kelvon3:" + ResetText().substr(8), 0},
      {"Kelvon4:3660784,-1,0,1,0,,11,Courier New,10,0,0,0,,4,1,0,0,0,;", -1},
      {"Kelvon4:3660784,34,0,21,0,,11,Courier New,10,0,0,0,,4,1,0,0,0,;", -1},
      {"Kelvon4:3660784,34,0,1,21,aaaaaaaaaaaaaaaaaaaaa,11,Courier New,10,0,0,0,,4,1,0,0,0,;", 23},
      {"Kelvon4:3660784,34,0,1,0,,99999999999,Courier New,10,0,0,0,,4,1,0,0,0,;", 26},
      {"Kelvon4:3660784,34,0,1,0,,60,Courier New,10,0,0,0,,4,1,0,0,0,;", 29},
      {"Kelvon4:3660784,34,0,1,0,,11,Courier New,0,0,0,0,,4,1,0,0,0,;", -1},
      {"Kelvon4:99999999999,34,0,1,0,,11,Courier New,10,0,0,0,,4,1,0,0,0,;", 8},
      {"Kelvon4:3660784,34,0,1,0,,11,Courier New,10,4294967296,0,0,,4,1,0,0,0,;", 44},
      {Head + "3,9 5,4,1,0,0,0,;", 48},
      {Head + "1,x,4,1,0,0,0,;", 48},
      {Head + "0,,0,1,0,0,0,;", -1},
      {Head + "0,,4,2,0,0,0,;", 62},
      {Head + "0,,4,1,5,0,0,;", -1},
      {Head + "0,,4,1,256,0,0,;", 55},
      {Head + "0,,4,2,3,0,0,;1,0,0,;", 62},
      {Head + "0,,4,2,3,0,0,;3,0,0,;", 62},
      {Head + "0,,4,1,0,0,0,BX;", 62},
      {Head + "0,,4,1,0,0,0,;junk", 62},
      {Head + "0,,4,0,junk", 54},
      {Head + "0,,4,0", -1},
      {Head + "0,,4,1,+0,0,0,;", 55},
  };
  for (const Case& C : Cases) EXPECT_EQ(FaultAt(C.Text), C.At) << C.Text;
}

TEST(SavedSettings, ANumberOutOfItsRangeIsBroughtIntoItWithoutLosingTheRest) {
  // Gutter, wrap column, indent step, font size and default tab, each beyond its limits.
  const TSavedSettings Saved =
      ReadSettingsText("Kelvon4:3660784,-5,70000,21,0,,11,Courier New,0,0,0,0,,40000,1,0,0,255,;");
  EXPECT_EQ(Saved.GutterWidth, 0);
  EXPECT_EQ(Saved.WordWrapColumn, MaxWrapColumn) << "the editor's own 16-bit limit";
  EXPECT_EQ(Saved.IndentStep, MaxIndentStep);
  EXPECT_EQ(Saved.FontSize, MinFontSize);
  EXPECT_EQ(Saved.TabDefault, MaxTabDefault);
  EXPECT_EQ(Saved.FontName, "Courier New") << "the other settings stay";
  EXPECT_EQ(Saved.Styles, (std::vector<TSavedStyle>{{0, 0, 255, 0}}));
  // The lower limit of the default tab needs a second text, since the first one uses that field
  // for the upper limit.
  const TSavedSettings Zero =
      ReadSettingsText("Kelvon4:3660784,34,0,1,0,,11,Courier New,10,0,0,0,,0,1,0,0,0,;");
  EXPECT_EQ(Zero.TabDefault, MinTabDefault);
}

TEST(SavedSettings, KeyBlockHoldsTheTagTheLastCommandAndEveryEntry) {
  const std::vector<std::uint8_t> Block = KeyBlock(DefaultKeyMap());
  // The tag is preceded by its length, 8, and followed by the last command number, 42. Each entry
  // then holds its command number, name length, name and eight bytes of keys; the closing 1 is
  // already the number of the second entry.
  const std::vector<std::uint8_t> Head{8,   'K', 'e', 'l', 'v', 'o', 'n', '4', ':', 42,  0,
                                       11,  'C', 'u', 'r', 's', 'o', 'r', ' ', 'L', 'e', 'f',
                                       't', 37,  0,   0,   0,   0,   0,   0,   0,   1};
  // This must stop the test on failure, because the next line forms an iterator Head.size() bytes
  // into the block.
  ASSERT_GE(Block.size(), Head.size());
  EXPECT_EQ(std::vector<std::uint8_t>(Block.begin(), Block.begin() + Head.size()), Head);
  // One length byte, eight tag bytes and the last command number make 10; each entry adds two
  // bytes before its name and eight after it.
  std::size_t Size = 10;
  for (const TKeyMapEntry& Entry : DefaultKeyMap()) Size += 2 + Entry.Name.Size() + 8;
  EXPECT_EQ(Block.size(), Size);
  // The last entry: Redo on Shift+Ctrl+Z.
  const std::vector<std::uint8_t> Tail{42, 4, 'R', 'e', 'd', 'o', 'Z', 0x60, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<std::uint8_t>(Block.end() - Tail.size(), Block.end()), Tail);
  EXPECT_EQ(ReadKeyBlock(Block), DefaultKeyMap());
}

TEST(SavedSettings, DamagedKeyBlocksAreRefusedWithoutReadingPastTheirEnd) {
  const std::vector<std::uint8_t> Good = KeyBlock(DefaultKeyMap());
  auto Refused = [](std::vector<std::uint8_t> Block) {
    // A copy of exactly that size, so that the sanitizer sees any read past it.
    try {
      ReadKeyBlock(std::span<const std::uint8_t>(Block.data(), Block.size()));
    } catch (const ESavedValueError&) {
      return true;
    }
    return false;
  };
  for (std::size_t Length = 0; Length < Good.size(); ++Length)
    EXPECT_TRUE(Refused({Good.begin(), Good.begin() + static_cast<long>(Length)})) << Length;
  auto Changed = [&](std::size_t At, std::uint8_t Value) {
    std::vector<std::uint8_t> Block = Good;
    Block[At] = Value;
    return Block;
  };
  EXPECT_TRUE(Refused(Changed(1, 'k'))) << "the tag";
  EXPECT_TRUE(Refused(Changed(9, 41))) << "the last command number";
  EXPECT_TRUE(Refused(Changed(10, 1))) << "a command out of its place";
  EXPECT_TRUE(Refused(Changed(11, 200))) << "a name longer than 40";
  // The first entry's name fills bytes 12 to 22 and its first key starts at 23, so byte 25 is the
  // key's third byte and a 1 there adds 65536.
  EXPECT_TRUE(Refused(Changed(25, 1))) << "a key above 16 bits";
  std::vector<std::uint8_t> Longer = Good;
  // Bytes after the last entry are refused too, so a block must have exactly the size its entries
  // give.
  Longer.push_back(0);
  EXPECT_TRUE(Refused(Longer));

  TKeyMap Twice = DefaultKeyMap();
  // KeyBlock writes the clash without complaint; it is the reader that rejects it.
  Twice[caRIGHT].Key1 = Twice[caLEFT].Key1;
  EXPECT_TRUE(Refused(KeyBlock(Twice))) << "two commands on one key";
  TKeyMap Unbound = DefaultKeyMap();
  // A key of 0 means unbound and is exempt from the check for duplicates.
  Unbound[caLEFT].Key1 = Unbound[caRIGHT].Key1 = 0;
  EXPECT_FALSE(Refused(KeyBlock(Unbound))) << "unbound commands share no key";
}

} // namespace
} // namespace orvik
