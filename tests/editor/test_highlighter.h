// TTestHighlighter: the common ground of the editor tests' own highlighters: settings and keys
// of their own with the usual values, and nothing to do on restarts or registration.
#pragma once

#include "language/custom_parser.h"
#include "language/key_map.h"

namespace orvik::testing {

class TTestHighlighter : public TCustomOrvikParser {
public:
  TTestHighlighter() : TCustomOrvikParser(nullptr) {
    FSettings = &FOwnSettings;
    FKeyTable = &FOwnKeys;
    FOwnKeys = DefaultKeyMap();
    FOwnSettings.Options = DefaultOptionWord;
    FOwnSettings.GutterWidth = 34;
    FOwnSettings.RightMargin = 80;
    FOwnSettings.IndentStep = 1;
    FOwnSettings.TabDefault = 4;
    FOwnSettings.TabColumns.fill(-1);
    FStyleSlots = DefaultStyleSlots();
  }
  void StartScan(std::uint8_t) override {}
  TByteSet GetAnchorSet() const override { return {}; }
  void RegisterEditor(THighlighterClient*) override {}
  bool EditProperties() override { return false; }

  TLanguageSettings FOwnSettings;
  TKeyMap FOwnKeys;
};

} // namespace orvik::testing
