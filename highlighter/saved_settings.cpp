// Writing the saved settings text and key block, and reading them back defensively.
#include "highlighter/saved_settings.h"

#include "language/setting_limits.h"
#include "language/tab_columns.h"
#include "platform/graphics.h"
#include "runtime/format.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace orvik {

namespace {
// Turns the language's settings into a tagged text and its key map into a tagged byte block, and
// reads both back. Writer and reader must agree field by field, since the data carries no field
// names. The readers are cursors that raise ESavedValueError with the offset of the first thing
// out of place. They fill fresh objects and return them only when the whole input fits, so the
// caller's settings stay untouched on failure; ApplySavedSettings then copies the settings over.
constexpr int SlotCount = 256;
constexpr std::size_t MaxFontName = 255;
constexpr std::size_t MaxTabText = 1024;
// One less than the size of the field, so that a longer text is refused before it reaches Set.
constexpr std::size_t MaxWrapOverride = sizeof(TLanguageSettings::WrapOverride) - 1;
// The writer and ReadStyle both walk this table in order, so the letters have one valid sequence:
// BI is read, IB is refused.
constexpr std::pair<char, TFontStyles> StyleLetters[] = {
    {'B', fsBold}, {'I', fsItalic}, {'U', fsUnderline}};

// A saved colour or option word is written as a signed number; either reading is taken.
constexpr std::int64_t WordMin = std::numeric_limits<std::int32_t>::min();
// Both -1 and 4294967295 are accepted and become the same 32-bit word.
constexpr std::int64_t WordMax = std::numeric_limits<std::uint32_t>::max();

int Signed(std::uint32_t Word) {
  return static_cast<std::int32_t>(Word);
}

// A cursor over the settings text that raises at the first thing out of place.
class TTextReader {
public:
  explicit TTextReader(std::string_view Text) : FText(Text) {}

  // The offset goes into the message and, as a number, into the exception, from which
  // ReadFromRegistry takes it for its notice.
  [[noreturn]] void Fail(const std::string& What) const {
    throw ESavedValueError(What + Format(" at character %d", {static_cast<int>(FPos)}), FPos);
  }
  bool AtEnd() const { return FPos == FText.size(); }
  bool Peek(char C) const { return FPos < FText.size() && FText[FPos] == C; }

  void Expect(std::string_view Literal) {
    // FPos never passes the end, so substr cannot throw; near the end it gives a shorter piece,
    // which fails the comparison.
    if (FText.substr(FPos, Literal.size()) != Literal)
      Fail("\"" + std::string(Literal) + "\" expected");
    FPos += Literal.size();
  }
  // A decimal number in Min..Max, with an optional minus sign, then the separator.
  std::int64_t Number(std::int64_t Min, std::int64_t Max, const char* What, char Separator = ',') {
    // Kept so that an error points at the start of the number and not at the digit where reading
    // stopped.
    const std::size_t Start = FPos;
    const bool Negative = Peek('-');
    if (Negative) ++FPos;
    std::int64_t Value = 0;
    std::size_t Digits = 0;
    for (; FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9'; ++FPos, ++Digits) {
      // Ten digits are enough for 4294967295, and no ten-digit number can overflow the 64-bit
      // Value. Leading zeros count as digits.
      if (Digits == 10) {
        FPos = Start;
        Fail(std::string("the ") + What + " has too many digits");
      }
      Value = Value * 10 + (FText[FPos] - '0');
    }
    if (Digits == 0) {
      FPos = Start;
      Fail(std::string("the ") + What + " is no number");
    }
    if (Negative) Value = -Value;
    if (Value < Min || Value > Max) {
      FPos = Start;
      Fail(std::string("the ") + What + Format(" is outside %d..%d", {Min, Max}));
    }
    // A zero Separator means that nothing is consumed after the number, for a number that may end
    // the text.
    if (Separator) Expect(std::string_view(&Separator, 1));
    return Value;
  }
  // A setting's number, brought into Min..Max: one value out of range, as another version or a
  // hand may write it, does not cost the language its other settings.
  std::int64_t Setting(std::int64_t Min, std::int64_t Max, const char* What) {
    // Only the range is forgiven: a missing number, or one outside the 32-bit word range, still
    // raises.
    return std::clamp(Number(WordMin, WordMax, What), Min, Max);
  }
  // A length, a comma and that many characters.
  std::string Counted(std::size_t MaxLength, const char* What) {
    // For "4,a,bc" the result is "a,bc": the length decides where the text ends, so it may contain
    // commas. What follows is not consumed, and the callers expect the next comma themselves.
    const auto Length = static_cast<std::size_t>(
        Number(0, static_cast<std::int64_t>(MaxLength), (std::string(What) + " length").c_str()));
    if (Length > FText.size() - FPos) Fail(std::string("the ") + What + " runs past the end");
    std::string Text(FText.substr(FPos, Length));
    FPos += Length;
    return Text;
  }
  std::size_t Position() const { return FPos; }
  void Skip() { ++FPos; }

private:
  std::string_view FText;
  std::size_t FPos = 0;
};

std::int32_t Int(std::int64_t Value) {
  return static_cast<std::int32_t>(Value);
}
std::uint32_t Word(std::int64_t Value) {
  return static_cast<std::uint32_t>(Value);
}

// Reads one entry such as "3,255,0,BI;", which is slot 3 with text colour 255, background 0, bold
// and italic. The lower bound Previous + 1 keeps the indexes strictly ascending, which rules out
// duplicates; after slot 255 no index is acceptable.
TSavedStyle ReadStyle(TTextReader& R, int Previous) {
  TSavedStyle Style;
  Style.Index = static_cast<std::uint8_t>(R.Number(Previous + 1, SlotCount - 1, "slot index"));
  Style.TextColor = Word(R.Number(WordMin, WordMax, "text colour"));
  Style.BackColor = Word(R.Number(WordMin, WordMax, "background colour"));
  for (auto [Letter, Bit] : StyleLetters)
    if (R.Peek(Letter)) {
      Style.FontStyle |= Bit;
      R.Skip();
    }
  R.Expect(";");
  return Style;
}

// Lowest byte first whatever the machine's byte order: 258 becomes 2, 1, 0, 0.
void WriteNumber(std::vector<std::uint8_t>& Out, std::uint32_t Value) {
  for (int Shift = 0; Shift < 32; Shift += 8)
    Out.push_back(static_cast<std::uint8_t>(Value >> Shift));
}
// The length takes a single byte, so Text must not be longer than 255 bytes.
void WriteShortString(std::vector<std::uint8_t>& Out, std::string_view Text) {
  const std::size_t At = Out.size();
  Out.resize(At + 1 + Text.size());
  Out[At] = static_cast<std::uint8_t>(Text.size());
  std::copy(Text.begin(), Text.end(), Out.begin() + static_cast<std::ptrdiff_t>(At + 1));
}

// A cursor over the key block that raises before reading past its end.
class TBlockReader {
public:
  explicit TBlockReader(std::span<const std::uint8_t> Block) : FBlock(Block) {}

  [[noreturn]] void Fail(const std::string& What) const {
    throw ESavedValueError(What + Format(" at byte %d", {static_cast<int>(FPos)}), FPos);
  }
  void Need(std::size_t Count, const char* What) const {
    // FPos never exceeds the size, so the subtraction cannot wrap; adding Count to FPos instead
    // could.
    if (Count > FBlock.size() - FPos) Fail(std::string("the block ends inside ") + What);
  }
  std::uint8_t Byte(const char* What) {
    Need(1, What);
    return FBlock[FPos++];
  }
  std::uint32_t Number(const char* What) {
    Need(4, What);
    std::uint32_t Value = 0;
    // Widened to unsigned before the shift, so that a high top byte does not run into the sign bit
    // of an int.
    for (int I = 0; I < 4; ++I) Value |= std::uint32_t{FBlock[FPos++]} << (8 * I);
    return Value;
  }
  std::string ShortString(std::size_t MaxLength, const char* What) {
    const std::size_t Length = Byte(What);
    if (Length > MaxLength) {
      // Steps back onto the length byte, so that the error names the byte at fault.
      --FPos;
      Fail(std::string("the ") + What +
           Format(" is longer than %d", {static_cast<int>(MaxLength)}));
    }
    Need(Length, What);
    std::string Text(reinterpret_cast<const char*>(FBlock.data() + FPos), Length);
    FPos += Length;
    return Text;
  }
  bool AtEnd() const { return FPos == FBlock.size(); }
  std::size_t Position() const { return FPos; }

private:
  std::span<const std::uint8_t> FBlock;
  std::size_t FPos = 0;
};
} // namespace

// Any change to the order here needs the same change in ReadSettingsText. Free texts are preceded
// by their length, so a comma in a font name does no harm. The right margin is not part of this
// text and has its own.
std::string SettingsText(const TLanguageSettings& Settings, const std::string& FontName,
                         std::int32_t FontSize, const TStyleSlots& Slots) {
  const std::string WrapOverride = Settings.WrapOverride.Get();
  const std::string Tabs = FormatTabColumns(Settings.TabColumns);
  std::string Text = Format("%s%d,%d,%d,%d,%d,%s",
                            {SavedSettingsTag, Signed(Settings.Options), Settings.GutterWidth,
                             Settings.WordWrapColumn, Settings.IndentStep,
                             static_cast<int>(WrapOverride.size()), WrapOverride});
  Text += Format(",%d,%s,%d", {static_cast<int>(FontName.size()), FontName, FontSize});
  Text += Format(",%d,%d", {Signed(Settings.SelTextColor), Signed(Settings.SelTextBack)});
  Text += Format(",%d,%s,%d", {static_cast<int>(Tabs.size()), Tabs, Settings.TabDefault});
  const auto Defined = std::count_if(Slots.begin(), Slots.end(),
                                     [](const TStyleSlot& Slot) { return Slot.Defined != 0; });
  // The count stops at 255, so 255 and 256 defined slots both write 255; the reader allows for
  // that.
  Text += Format(",%d", {std::min<std::int64_t>(Defined, SlotCount - 1)});
  if (Defined > 0) Text += ",";
  for (int I = 0; I < SlotCount; ++I) {
    const TStyleSlot& Slot = Slots[static_cast<std::size_t>(I)];
    // Undefined slots are left out, which is why each entry carries its index.
    if (!Slot.Defined) continue;
    Text += Format("%d,%d,%d,", {I, Signed(Slot.TextColor), Signed(Slot.BackColor)});
    for (auto [Letter, Bit] : StyleLetters)
      if (Slot.FontStyle & Bit) Text += Letter;
    Text += ";";
  }
  return Text;
}

TSavedSettings ReadSettingsText(std::string_view Text) {
  TTextReader R(Text);
  TSavedSettings Saved;
  R.Expect(SavedSettingsTag);
  Saved.Options = Word(R.Number(WordMin, WordMax, "option word"));
  Saved.GutterWidth = Int(R.Setting(0, MaxSettingPixels, "gutter width"));
  Saved.WordWrapColumn = Int(R.Setting(0, MaxWrapColumn, "word-wrap column"));
  Saved.IndentStep = Int(R.Setting(0, MaxIndentStep, "indent step"));
  Saved.WrapOverride = R.Counted(MaxWrapOverride, "wrap override");
  R.Expect(",");
  Saved.FontName = R.Counted(MaxFontName, "font name");
  R.Expect(",");
  Saved.FontSize = Int(R.Setting(MinFontSize, MaxFontSize, "font size"));
  Saved.SelTextColor = Word(R.Number(WordMin, WordMax, "selected text colour"));
  Saved.SelTextBack = Word(R.Number(WordMin, WordMax, "selected text background"));
  // Remembered because ParseTabColumns knows nothing of this text; its error is raised again as
  // ESavedValueError with this offset, the type that ReadFromRegistry handles.
  const std::size_t TabsAt = R.Position();
  const std::string Tabs = R.Counted(MaxTabText, "tab columns");
  try {
    Saved.TabColumns = ParseTabColumns(Tabs);
  } catch (const TOrvikException& E) {
    throw ESavedValueError("the tab columns are refused: " + E.Message(), TabsAt);
  }
  R.Expect(",");
  Saved.TabDefault = Int(R.Setting(MinTabDefault, MaxTabDefault, "default tab"));
  // Read without a separator, because a count of 0 ends the text.
  const auto Count = static_cast<int>(R.Number(0, SlotCount - 1, "slot count", '\0'));
  if (Count > 0) {
    R.Expect(",");
    // Makes 0 the lowest index that the first entry may have.
    int Previous = -1;
    // Ascending slot indexes: at most 256 entries.
    while (!R.AtEnd()) {
      Saved.Styles.push_back(ReadStyle(R, Previous));
      Previous = Saved.Styles.back().Index;
    }
  }
  // Can fail only for a count of 0, since the loop above stops at the end of the text.
  if (!R.AtEnd()) R.Fail("the text goes on after the slot count");
  // All 256 slots defined are counted as 255.
  const auto Read = static_cast<int>(Saved.Styles.size());
  if (Read != Count && !(Count == SlotCount - 1 && Read == SlotCount))
    R.Fail(Format("%d slots follow a count of %d", {Read, Count}));
  return Saved;
}

std::string RightMarginText(const TLanguageSettings& Settings) {
  return Format("%s%d", {SavedSettingsTag, Settings.RightMargin});
}

// Unlike the numbers read through Setting, a margin out of range raises here; the text holds
// nothing else that would be lost with it.
std::int32_t ReadRightMarginText(std::string_view Text) {
  TTextReader R(Text);
  R.Expect(SavedSettingsTag);
  const std::int32_t Margin = Int(R.Number(0, MaxSettingPixels, "right margin", '\0'));
  if (!R.AtEnd()) R.Fail("the text goes on after the right margin");
  return Margin;
}

// After the tag and the last command number comes one record per command: its number, its name and
// two four-byte keys. A command named "Copy" thus takes 1 + 5 + 8 = 14 bytes.
std::vector<std::uint8_t> KeyBlock(const TKeyMap& Keys) {
  std::vector<std::uint8_t> Block;
  WriteShortString(Block, SavedSettingsTag);
  Block.push_back(static_cast<std::uint8_t>(EditorCommandCount - 1));
  for (int Command = 0; Command < EditorCommandCount; ++Command) {
    const TKeyMapEntry& Entry = Keys[static_cast<std::size_t>(Command)];
    Block.push_back(static_cast<std::uint8_t>(Command));
    WriteShortString(Block, Entry.Name.Get());
    WriteNumber(Block, Entry.Key1);
    WriteNumber(Block, Entry.Key2);
  }
  return Block;
}

TKeyMap ReadKeyBlock(std::span<const std::uint8_t> Block) {
  TBlockReader R(Block);
  if (R.ShortString(SavedSettingsTag.size(), "tag") != SavedSettingsTag) R.Fail("wrong tag");
  // A block written for another number of commands is refused as a whole, not matched up in part.
  if (R.Byte("the last command number") != EditorCommandCount - 1)
    R.Fail("another last command number");
  TKeyMap Keys{};
  for (int Command = 0; Command < EditorCommandCount; ++Command) {
    // The records must come in command order without gaps, so each command is set exactly once.
    if (R.Byte("a command number") != Command) R.Fail(Format("command %d expected", {Command}));
    TKeyMapEntry& Entry = Keys[static_cast<std::size_t>(Command)];
    Entry.Name.Set(R.ShortString(TKeyMapEntry::MaxNameLength, "command name"));
    for (TShortCut* Key : {&Entry.Key1, &Entry.Key2}) {
      const std::uint32_t Value = R.Number("a key");
      // The block has 32 bits for a key; the check comes before the cast, which could otherwise
      // turn a value too large into a different key.
      if (Value > std::numeric_limits<TShortCut>::max()) R.Fail("a key out of range");
      *Key = static_cast<TShortCut>(Value);
    }
  }
  if (!R.AtEnd()) R.Fail("the block goes on after its last command");
  // Needs the complete map, as a conflict may lie between any two commands. One conflict refuses
  // the block, and the caller keeps its present keys.
  if (const std::optional<TKeyConflict> Conflict = FindKeyConflict(Keys))
    R.Fail(Format("commands %d and %d share their keys", {Conflict->First, Conflict->Second}));
  return Keys;
}

// The font name and size in Saved are left to the caller. Slots without a saved entry keep what
// they have.
void ApplySavedSettings(const TSavedSettings& Saved, TLanguageSettings& Settings,
                        TStyleSlots& Slots) {
  Settings.Options = Saved.Options;
  Settings.GutterWidth = Saved.GutterWidth;
  Settings.WordWrapColumn = Saved.WordWrapColumn;
  Settings.IndentStep = Saved.IndentStep;
  Settings.WrapOverride.Set(Saved.WrapOverride);
  Settings.SelTextColor = Saved.SelTextColor;
  Settings.SelTextBack = Saved.SelTextBack;
  Settings.TabColumns = Saved.TabColumns;
  Settings.TabDefault = Saved.TabDefault;
  constexpr std::uint8_t SavedBits = fsBold | fsItalic | fsUnderline;
  for (const TSavedStyle& Style : Saved.Styles) {
    TStyleSlot& Slot = Slots[Style.Index];
    Slot.TextColor = Style.TextColor;
    Slot.BackColor = Style.BackColor;
    // Replaces just the three bits that the text can express: a slot with bold and some other bit,
    // saved as italic, ends with italic and that other bit.
    Slot.FontStyle = static_cast<std::uint8_t>((Slot.FontStyle & ~SavedBits) | Style.FontStyle);
    // Marks the slot as set, so the next SettingsText writes it again.
    Slot.Defined = 1;
  }
}

} // namespace orvik
