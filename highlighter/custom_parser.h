// TCustomOrvikParser: what every highlighter offers the editor: styles, settings, font, keys.
#pragma once

#include "editor/key_map.h"
#include "highlighter/language_settings.h"
#include "highlighter/style_slot.h"
#include "platform/component.h"

#include <cstdint>
#include <string>

namespace orvik {

class TCustomOrvikParser : public TComponent {
public:
  using TComponent::TComponent;

  // Read-only views of the highlighter's tables.
  const TStyleSlots& GetStyleSlots() const { return FStyleSlots; }
  const TStyleMap& GetStyleMap() const { return FStyleMap; }
  const TLanguageSettings& Settings() const { return *FSettings; }
  const TKeyMap& KeyTable() const { return *FKeyTable; }

  const std::string& FontName() const { return FFontName; }
  std::int32_t FontSize() const { return FFontSize; }
  virtual void SetFontName(const std::string& Name) { FFontName = Name; }
  virtual void SetFontSize(std::int32_t Size) { FFontSize = Size; }

protected:
  // Set by the descendant to its own records.
  TLanguageSettings* FSettings = nullptr;
  TKeyMap* FKeyTable = nullptr;
  TStyleMap FStyleMap{};
  TStyleSlots FStyleSlots{};
  std::string FFontName;
  std::int32_t FFontSize = 0;
};

} // namespace orvik
