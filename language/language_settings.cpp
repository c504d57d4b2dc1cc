// The reset values of a language's editor settings.
#include "language/language_settings.h"

namespace orvik {

namespace {
// The system colours of selected text and its background on a host without a colour scheme.
constexpr std::uint32_t SystemHighlightText = 0xFFFFFF;
constexpr std::uint32_t SystemHighlight = 0x800000;
} // namespace

TLanguageSettings TLanguageSettings::Reset() {
  TLanguageSettings Settings;
  Settings.Name.Set("<Custom language>");
  Settings.Options = DefaultLanguageOptions;
  Settings.RightMargin = 80;
  Settings.GutterWidth = 34;
  Settings.IndentStep = 1;
  Settings.Anchor = {0};
  Settings.StartState = {0};
  Settings.SelTextColor = SystemHighlightText;
  Settings.SelTextBack = SystemHighlight;
  Settings.TabColumns.fill(-1);
  Settings.TabDefault = 4;
  return Settings;
}

} // namespace orvik
