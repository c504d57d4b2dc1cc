// TOrvikParser and the user's settings store: the options dialog, saving and reading back the
// language's settings, and importing the Delphi IDE's highlight colours.
#include "highlighter/delphi_colors.h"
#include "highlighter/orvik_parser.h"
#include "highlighter/properties_dialog.h"
#include "highlighter/saved_settings.h"
#include "platform/settings_store.h"
#include "runtime/string_table.h"

#include <algorithm>
#include <utility>

namespace orvik {

namespace {
// Connects the highlighter with the options dialog and the user's settings store. An accepted
// dialog leads through ApplyToEditors to SaveToRegistry, which writes separate values for the
// settings, keys, right margin and spelling; ReadFromRegistry takes them back one by one, so that
// a bad value costs only itself. The formats live in the saved-settings functions, and this code
// decides what is stored under which name. The dialog is kept in a function-local static, created
// on first use and shared by all highlighters.
TPropertiesDialog& InstalledDialog() {
  static TPropertiesDialog Dialog;
  return Dialog;
}

// The language's name is part of the value name, so several languages can share one registry key.
// Reading finds a value only while the language has the name it was saved under.
std::string SettingsValueName(const TLanguageSettings& Settings) {
  return "Highlighting - " + Settings.Name.Get();
}
std::string KeysValueName(const TLanguageSettings& Settings) {
  return "Key Assignments - " + Settings.Name.Get();
}
// Beside the two values above, so that the options dialog's right margin is kept too.
std::string RightMarginValueName(const TLanguageSettings& Settings) {
  return "Right Margin - " + Settings.Name.Get();
}
// The elements whose words are spell-checked, when the user chose them.
std::string ProseValueName(const TLanguageSettings& Settings) {
  return "Spelling - " + Settings.Name.Get();
}
} // namespace

const TPropertiesDialog& PropertiesDialog() {
  return InstalledDialog();
}

TPropertiesDialog SetPropertiesDialog(TPropertiesDialog Dialog) {
  return std::exchange(InstalledDialog(), std::move(Dialog));
}

// False also when no dialog is installed. An assigned OnModifyProperties takes over entirely:
// neither applying nor saving happens here after it.
bool TOrvikParser::EditProperties() {
  if (OnModifyProperties) {
    OnModifyProperties(this);
    return false;
  }
  const TPropertiesDialog& Dialog = PropertiesDialog();
  if (!Dialog || !Dialog(*this)) return false;
  ApplyToEditors();
  // Tested first because SaveToRegistry raises without a key or UseRegistry, which are no errors
  // for a dialog. A missing store still raises.
  if (FUseRegistry && !FRegistryKey.empty()) SaveToRegistry();
  return true;
}

void TOrvikParser::SaveToRegistry() {
  TSettingsStore* Store = UserSettings();
  if (FRegistryKey.empty() || !FUseRegistry || !Store)
    throw TOrvikException(LoadStr(sRegistryDisabled) + Name());
  Store->WriteString(FRegistryKey, SettingsValueName(FLanguage),
                     SettingsText(FLanguage, FFontName, FFontSize, FStyleSlots));
  Store->WriteBinary(FRegistryKey, KeysValueName(FLanguage), KeyBlock(FKeyMap));
  Store->WriteString(FRegistryKey, RightMarginValueName(FLanguage), RightMarginText(FLanguage));
  if (ProseSlotsChosen())
    Store->WriteString(FRegistryKey, ProseValueName(FLanguage), ProseSlotsText(ProseSlots()));
}

void TOrvikParser::ReadFromRegistry() {
  const TSettingsStore* Store = UserSettings();
  if (FRegistryKey.empty() || !FUseRegistry || !Store) return;
  // Listing the names first tells a value that was never saved, which is passed over silently,
  // from one that cannot be read, which gives a notice.
  const std::vector<std::string> Names = Store->ValueNames(FRegistryKey);
  // Reads one saved value with Take; a value of the other kind or one Take refuses is ignored.
  auto ReadBack = [&](const std::string& ValueName, int NoticeId, auto Read, auto Take) {
    if (std::find(Names.begin(), Names.end(), ValueName) == Names.end()) return;
    try {
      const auto Value = Read(ValueName);
      if (!Value) throw ESavedValueError("a value of the other kind", 0);
      Take(*Value);
    } catch (const ESavedValueError& E) {
      if (OnInformation)
        OnInformation(FmtLoadStr(NoticeId, {ValueName, static_cast<int>(E.Offset())}));
    }
  };
  ReadBack(
      SettingsValueName(FLanguage), sSavedSettingsIgnored,
      [&](const std::string& Name) { return Store->ReadString(FRegistryKey, Name); },
      [this](const std::string& Text) {
        // The whole text is parsed before anything is assigned, so a refused text leaves the
        // current settings as they were.
        const TSavedSettings Saved = ReadSettingsText(Text);
        ApplySavedSettings(Saved, FLanguage, FStyleSlots);
        SetFontName(Saved.FontName);
        SetFontSize(Saved.FontSize);
      });
  ReadBack(
      RightMarginValueName(FLanguage), sSavedSettingsIgnored,
      [&](const std::string& Name) { return Store->ReadString(FRegistryKey, Name); },
      [this](const std::string& Text) { FLanguage.RightMargin = ReadRightMarginText(Text); });
  ReadBack(
      ProseValueName(FLanguage), sSavedSettingsIgnored,
      [&](const std::string& Name) { return Store->ReadString(FRegistryKey, Name); },
      [this](const std::string& Text) {
        const std::optional<TByteSet> Slots = ReadProseSlotsText(Text);
        if (!Slots) throw ESavedValueError("a list of style slots", 0);
        SetProseSlots(*Slots);
      });
  ReadBack(
      KeysValueName(FLanguage), sSavedKeysIgnored,
      [&](const std::string& Name) { return Store->ReadBinary(FRegistryKey, Name); },
      [this](const std::vector<std::uint8_t>& Block) { FKeyMap = ReadKeyBlock(Block); });
}

// Replaces the slots of those elements that the IDE has saved; an element without a value keeps
// its present slot. The key is checked before any slot is touched.
void TOrvikParser::ImportDelphiColors(char Version) {
  const std::string Key = DelphiHighlightKey(Version);
  const TSettingsStore* Store = UserSettings();
  if (!Store || !Store->KeyExists(Key))
    throw TOrvikException(FmtLoadStr(sDelphiNotInstalled, {std::string(1, Version)}));
  const std::vector<std::string> Names = Store->ValueNames(Key);
  for (const TDelphiElement& Element : DelphiElements) {
    if (std::find(Names.begin(), Names.end(), Element.Name) == Names.end()) continue;
    // Reading may yield nothing even for a listed name, and the slot then stays as it is.
    if (const auto Value = Store->ReadString(Key, std::string(Element.Name)))
      FStyleSlots[Element.Slot] = ParseDelphiElement(*Value);
  }
}

} // namespace orvik
