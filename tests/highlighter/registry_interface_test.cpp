// A highlighter and the user's settings store: the options dialog's outcome, saving, reading
// back (and ignoring what cannot be read), and the Delphi IDE's colours.
#include "compile_helpers.h"
#include "editor/orvik.h"
#include "highlighter/delphi_colors.h"
#include "highlighter/properties_dialog.h"
#include "highlighter/saved_settings.h"
#include "highlighter/table_compare.h"
#include "testing/memory_settings_store.h"

namespace orvik::testing {
namespace {

constexpr const char* Key = "Software\\Orvik Tests\\Highlighters";
// The saved value names end in the language's own name, not in the name given to the parser with
// SetName.
constexpr const char* SettingsName = "Highlighting - Object Pascal";
constexpr const char* KeysName = "Key Assignments - Object Pascal";
constexpr const char* MarginName = "Right Margin - Object Pascal";

// Compiling again replaces edited tables with the script's own, which the damaged-values test uses
// to turn Pristine back into an unedited reference.
void CompilePascal(TOrvikParser& Parser) {
  // This name appears in the message of a refused save.
  Parser.SetName("PascalParser");
  Parser.SetScript(ORVIK_SOURCE_DIR "/demo/languages/pascal.orv");
  Parser.CompileScript();
}

// Installs Dialog for the lifetime of the object.
class TScopedDialog {
public:
  // Keeps the dialog that was installed before, which SetPropertiesDialog hands back.
  explicit TScopedDialog(TPropertiesDialog Dialog)
      : FPrevious(SetPropertiesDialog(std::move(Dialog))) {}
  // Puts the earlier dialog back, so a lambda that captured a test's locals is not left installed
  // once they are gone.
  ~TScopedDialog() { SetPropertiesDialog(std::move(FPrevious)); }

private:
  TPropertiesDialog FPrevious;
};

// Holds two parsers compiled from the same script. Tests mostly change Pascal and compare it with
// Pristine, while notices from Pascal collect in Notices.
class RegistryInterface : public ::testing::Test {
protected:
  RegistryInterface() {
    CompilePascal(Pascal);
    CompilePascal(Pristine);
    Pascal.OnInformation = [this](const std::string& Text) { Notices.push_back(Text); };
  }
  // Both settings are needed: a save with either one missing is refused. Calling this does not
  // itself read the saved values; the tests do that with ReadFromRegistry or Loaded.
  void UseKey(TOrvikParser& Parser) {
    Parser.SetUseRegistry(true);
    Parser.SetRegistryKey(Key);
  }
  // What a user changes in the options dialog.
  static void Edit(TOrvikParser& Parser) {
    TStyleSlots& Slots = Parser.EditableStyleSlots();
    Slots[5].TextColor = clRed;
    Slots[7].FontStyle = fsItalic | fsUnderline;
    Parser.EditableSettings().GutterWidth = 60;
    // Toggling makes the bit differ from its compiled value whichever that is, but a second call
    // on the same tables sets it back.
    Parser.EditableSettings().Options ^= 1u << 14;
    Parser.EditableSettings().TabColumns[0] = 5;
    Parser.EditableSettings().RightMargin = 100;
    Parser.SetFontName("Liberation Mono");
    Parser.SetFontSize(12);
    Parser.EditableKeyTable()[caDELETELINE].Key1 = ShortCut('D', ssCtrl);
  }

  // Declared before Installed, which refers to it. Members are destroyed in reverse order, so the
  // store is still alive when its installation ends.
  TMemorySettingsStore Store;
  TScopedUserSettings Installed{Store};
  TOrvikParser Pascal{nullptr};
  TOrvikParser Pristine{nullptr};
  std::vector<std::string> Notices;
};

TEST_F(RegistryInterface, SaveWritesTheSettingsTextAndTheKeyBlockOfTheLanguage) {
  UseKey(Pascal);
  Edit(Pascal);
  Pascal.SaveToRegistry();
  std::vector<std::string> Names = Store.ValueNames(Key);
  // The test does not depend on the order in which the store lists its names; sorted, they fall in
  // the order written below.
  std::sort(Names.begin(), Names.end());
  EXPECT_EQ(Names, (std::vector<std::string>{SettingsName, KeysName, MarginName}));
  EXPECT_EQ(Store.ReadString(Key, SettingsName),
            SettingsText(Pascal.Settings(), "Liberation Mono", 12, Pascal.GetStyleSlots()));
  EXPECT_EQ(Store.ReadBinary(Key, KeysName), KeyBlock(Pascal.KeyTable()));
  // The right margin has a value of its own: a fixed prefix followed by the decimal number, here
  // the 100 set by Edit.
  EXPECT_EQ(Store.ReadString(Key, MarginName), "Kelvon4:100");
}

TEST_F(RegistryInterface, SaveRefusesWithoutTheRegistryInterfaceAndPassesStoreErrorsOn) {
  struct Case {
    bool Use;
    std::string Key;
  };
  // Switched off with a key, then switched on with an empty key: either lack alone must stop the
  // save with the same message.
  for (const Case& C : {Case{false, Key}, Case{true, ""}}) {
    Pascal.SetUseRegistry(C.Use);
    Pascal.SetRegistryKey(C.Key);
    try {
      Pascal.SaveToRegistry();
      ADD_FAILURE() << "saved";
    } catch (const TOrvikException& E) {
      EXPECT_EQ(E.Message(), "Registry interface disabled in: PascalParser");
    }
  }
  UseKey(Pascal);
  // Keeps the fixture's store so that it can be put back two lines below; the read-only check
  // needs it installed.
  TSettingsStore* Installed = SetUserSettings(nullptr);
  EXPECT_THROW(Pascal.SaveToRegistry(), TOrvikException) << "without a store";
  SetUserSettings(Installed);
  // The store's own exception type must come through, and the write count shows that nothing was
  // stored before it was thrown.
  Store.SetReadOnly(true);
  EXPECT_THROW(Pascal.SaveToRegistry(), ESettingsError);
  EXPECT_EQ(Store.WriteCount(), 0);
}

TEST_F(RegistryInterface, EditPropertiesCallsOnModifyPropertiesInsteadOfTheDialog) {
  int Dialogs = 0;
  // Returns true so that EditProperties would report acceptance if it ran this dialog; the count
  // shows it never did.
  TScopedDialog Dialog([&](TOrvikParser&) { return ++Dialogs, true; });
  TObject* Sender = nullptr;
  Pascal.OnModifyProperties = [&](TObject* S) { Sender = S; };
  EXPECT_FALSE(Pascal.EditProperties());
  EXPECT_EQ(Sender, &Pascal);
  EXPECT_EQ(Dialogs, 0);
}

TEST_F(RegistryInterface, AcceptedDialogReachesTheEditorsAndIsSavedOnlyWithTheInterface) {
  TOrvik Editor(nullptr);
  Editor.SetParser(1, &Pascal);
  Pascal.RegisterEditor(&Editor);
  // Captured by reference, so the one installed dialog can be cancelled first and accepted later.
  // It edits the tables before it answers, which means a cancel comes when changes have already
  // been made.
  bool Accept = false;
  TScopedDialog Dialog([&](TOrvikParser& Edited) {
    Edit(Edited);
    return Accept;
  });

  EXPECT_FALSE(Pascal.EditProperties());
  EXPECT_NE(Editor.StyleSlots()[5].TextColor, static_cast<std::uint32_t>(clRed))
      << "a cancelled dialog leaves the editors alone";

  Accept = true;
  EXPECT_TRUE(Pascal.EditProperties());
  EXPECT_EQ(Editor.StyleSlots()[5].TextColor, static_cast<std::uint32_t>(clRed));
  EXPECT_EQ(Store.WriteCount(), 0) << "without UseRegistry nothing is written";

  UseKey(Pascal);
  EXPECT_TRUE(Pascal.EditProperties());
  EXPECT_EQ(Store.ReadBinary(Key, KeysName), KeyBlock(Pascal.KeyTable()));
}

TEST_F(RegistryInterface, WithoutADialogNothingIsEdited) {
  // Installs an empty dialog, which EditProperties must treat as nothing edited rather than call.
  TScopedDialog None(nullptr);
  EXPECT_FALSE(Pascal.EditProperties());
}

TEST_F(RegistryInterface, SavedSettingsComeBackWhenTheTablesAreLoaded) {
  UseKey(Pascal);
  Edit(Pascal);
  Pascal.SaveToRegistry();
  // Guards the comparisons below: if Edit had changed nothing, they would pass without anything
  // being loaded.
  ASSERT_FALSE(SameTables(Pascal, Pristine));

  TOrvikParser Later(nullptr);
  CompilePascal(Later);
  // The values are already in the store, but Later has not been told to use it yet, so this read
  // must leave its tables alone.
  Later.ReadFromRegistry();
  EXPECT_TRUE(SameTables(Later, Pristine)) << "only with UseRegistry";
  UseKey(Later);
  // Loaded performs the read by itself once the registry interface is set up.
  Later.Loaded();
  EXPECT_TRUE(SameTables(Later, Pascal));
  EXPECT_EQ(Later.FontName(), "Liberation Mono");
  EXPECT_EQ(Later.KeyTable()[caDELETELINE].Key1, ShortCut('D', ssCtrl));
}

// The stages below share one store, so values left by an earlier stage are read again in the next
// and count towards its notices.
TEST_F(RegistryInterface, DamagedSavedValuesAreIgnoredWithANoticeAndTheTablesStay) {
  UseKey(Pascal);
  // Pristine briefly serves as the source of good saved values and is recompiled below before it
  // is used as the reference.
  Edit(Pristine);
  const std::string Text =
      SettingsText(Pristine.Settings(), "Liberation Mono", 12, Pristine.GetStyleSlots());
  std::vector<std::uint8_t> Block = KeyBlock(Pristine.KeyTable());
  CompilePascal(Pristine);

  Store.WriteString(Key, SettingsName, Text.substr(0, 30));
  // Block is already one byte short when the expected position is worked out from its size. With a
  // full block of 100 bytes, 99 are stored and the notice names byte 96.
  Block.pop_back();
  Store.WriteBinary(Key, KeysName, Block);
  Pascal.ReadFromRegistry();
  EXPECT_TRUE(SameTables(Pascal, Pristine));
  // The cut falls inside the font name; the block ends inside the last key.
  EXPECT_EQ(Notices,
            (std::vector<std::string>{
                "The saved settings \"Highlighting - Object Pascal\" could not be read at "
                "character 29 and were ignored.",
                "The saved key assignments \"Key Assignments - Object Pascal\" could not be read "
                "at byte " +
                    std::to_string(Block.size() - 3) + " and were ignored."}));

  // Each value of the other kind: ignored the same way.
  Notices.clear();
  Store.WriteBinary(Key, SettingsName, {1, 2});
  Store.WriteString(Key, KeysName, "Kelvon4:");
  Pascal.ReadFromRegistry();
  EXPECT_TRUE(SameTables(Pascal, Pristine));
  // Stops here on a wrong count, because the next line indexes the first notice.
  ASSERT_EQ(Notices.size(), 2u);
  EXPECT_NE(Notices[0].find("at character 0"), std::string::npos);

  // A right margin out of range or followed by more is ignored the same way.
  for (const char* Margin : {"Kelvon4:99999", "Kelvon4:80,", "Kelvon4:"}) {
    Notices.clear();
    Store.WriteString(Key, MarginName, Margin);
    Pascal.ReadFromRegistry();
    EXPECT_EQ(Pascal.Settings().RightMargin, Pristine.Settings().RightMargin) << Margin;
    // The settings text and key block are still of the wrong kind from the stage above, so they
    // give two notices and the margin gives the third.
    EXPECT_EQ(Notices.size(), 3u) << Margin;
  }
  // Replaces the last bad margin, which leaves the key block as the one source of notices in the
  // next stage.
  Store.WriteString(Key, MarginName, "Kelvon4:72");

  // A good settings text beside a bad key block is still taken.
  Notices.clear();
  Store.WriteString(Key, SettingsName, Text);
  Pascal.ReadFromRegistry();
  EXPECT_EQ(Pascal.FontName(), "Liberation Mono");
  // Text was made while Pristine had a margin of 100, so 72 can only have come from the separate
  // margin value.
  EXPECT_EQ(Pascal.Settings().RightMargin, 72);
  EXPECT_EQ(Pascal.KeyTable(), Pristine.KeyTable());
  EXPECT_EQ(Notices.size(), 1u);
}

TEST(DelphiColors, ElementStringsGiveColoursAndStyles) {
  struct Case {
    const char* Value;
    std::uint32_t Text;
    std::uint32_t Back;
    std::uint8_t Style;
  };
  // The fields are text colour, background, style letters and two flags. A missing background
  // becomes 16777215, and so does one given with either flag set: "1,2,b,0,1" keeps text 1 but
  // drops background 2. Letters count in either case and unknown ones are skipped. An unreadable
  // first field, as in "x,3,B", discards the rest. 16777217 is 2^24 + 1, which leaves 1.
  const Case Cases[] = {
      {"255,16777215,BI", 255, 16777215, fsBold | fsItalic},
      {"0,0,,1,1", 0, 16777215, 0},
      {"", 0, 16777215, 0},
      {"12", 12, 16777215, 0},
      {"16777217,5,u", 1, 5, fsUnderline},
      {"1,2,b,0,1", 1, 16777215, fsBold},
      {"1,2,ibx,1,0", 1, 16777215, fsBold | fsItalic},
      {",,IUB", 0, 16777215, fsBold | fsItalic | fsUnderline},
      {"x,3,B", 0, 16777215, 0},
      // Only the low 24 bits of a long run of digits count.
      {"99999999999999999999,7", 1048575, 7, 0},
  };
  for (const Case& C : Cases) {
    const TStyleSlot Slot = ParseDelphiElement(C.Value);
    EXPECT_EQ(Slot.TextColor, C.Text) << C.Value;
    EXPECT_EQ(Slot.BackColor, C.Back) << C.Value;
    EXPECT_EQ(Slot.FontStyle, C.Style) << C.Value;
    // The slot counts as defined even when the string is empty or unreadable.
    EXPECT_EQ(Slot.Defined, 1u) << C.Value;
    EXPECT_EQ(Slot.Hyperlink, 0) << C.Value;
  }
}

TEST_F(RegistryInterface, DelphiImportFillsTheElementsItFindsAndWhitespaceWinsSlotZero) {
  const std::string Highlight = "Software\\Borland\\Delphi\\3.0\\Highlight";
  Store.WriteString(Highlight, "Comment", "255,16777215,BI");
  Store.WriteString(Highlight, "Plain_text", "1,2,,0,0");
  Store.WriteString(Highlight, "Whitespace", "3,4,u");
  // A value of the wrong kind and, below, an element name with no slot: both are passed over
  // without stopping the import.
  Store.WriteBinary(Highlight, "Number", {1});
  Store.WriteString(Highlight, "Unknown", "9,9");
  // A copy, taken before the import, so the untouched slots can be compared afterwards.
  const TStyleSlots Before = Pascal.GetStyleSlots();
  // The version digit selects the key: '3' reads from the 3.0 branch.
  Pascal.ImportDelphiColors('3');
  const TStyleSlots& After = Pascal.GetStyleSlots();
  EXPECT_EQ(After[5], (TStyleSlot{fsBold | fsItalic, {}, 255, 16777215, 0, {}, 1, 0}));
  EXPECT_EQ(After[0], (TStyleSlot{fsUnderline, {}, 3, 4, 0, {}, 1, 0}));
  for (int Slot : {2, 3, 4, 7, 10}) EXPECT_EQ(After[Slot], Before[Slot]) << Slot;
}

TEST_F(RegistryInterface, DelphiImportOfAVersionWithoutSettingsFailsAndChangesNothing) {
  // Another version's settings exist, so the failure below shows that the import does not fall
  // back to them.
  Store.WriteString("Software\\Borland\\Delphi\\3.0\\Highlight", "Comment", "1,1");
  const TStyleSlots Before = Pascal.GetStyleSlots();
  try {
    Pascal.ImportDelphiColors('4');
    ADD_FAILURE() << "imported";
  } catch (const TOrvikException& E) {
    EXPECT_EQ(E.Message(), "Delphi 4.x is not installed");
  }
  EXPECT_EQ(Pascal.GetStyleSlots(), Before);
  // A key that exists but is empty counts as installed, so there is no exception this time.
  Store.CreateKey("Software\\Borland\\Delphi\\2.0\\Highlight");
  Pascal.ImportDelphiColors('2');
  EXPECT_EQ(Pascal.GetStyleSlots(), Before) << "a key without elements changes nothing";
}

} // namespace
} // namespace orvik::testing

namespace orvik::testing {
namespace {

TEST_F(RegistryInterface, ChosenProseElementsAreSavedAndReadBack) {
  UseKey(Pascal);
  Pascal.SaveToRegistry();
  // Leaving the default out means a parser that finds no saved choice uses the choice of its own
  // language.
  EXPECT_FALSE(Store.ReadString(Key, "Spelling - Object Pascal"))
      << "the language's own choice is not written down";
  Pascal.SetProseSlots({5});
  Pascal.SaveToRegistry();
  EXPECT_EQ(Store.ReadString(Key, "Spelling - Object Pascal"), "5");
  UseKey(Pristine);
  Pristine.ReadFromRegistry();
  EXPECT_EQ(Pristine.ProseSlots(), TByteSet{5});
  for (const char* Damaged : {"5,", "x", "256", "5;3", "-1"}) {
    Notices.clear();
    // A new parser for each text, so that a choice read earlier cannot hide a failure to fall back
    // to the default.
    TOrvikParser Later(nullptr);
    CompilePascal(Later);
    UseKey(Later);
    Later.OnInformation = [this](const std::string& Text) { Notices.push_back(Text); };
    Store.WriteString(Key, "Spelling - Object Pascal", Damaged);
    Later.ReadFromRegistry();
    EXPECT_EQ(Later.ProseSlots(), DefaultProseSlots(Later.Settings())) << Damaged;
    // The other saved values are still good from the save above, so the single notice belongs to
    // the spelling value.
    EXPECT_EQ(Notices.size(), 1u) << Damaged;
  }
}

} // namespace
} // namespace orvik::testing
