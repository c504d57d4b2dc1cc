// The settings text and the key block a highlighter saves in the settings store, and the
// readers that take them back without trusting them.
#pragma once

#include "language/key_map.h"
#include "language/language_settings.h"
#include "language/style_slot.h"
#include "runtime/exceptions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// The tag that starts both saved values.
constexpr std::string_view SavedSettingsTag = "Kelvon4:";

// A saved value that is not what the writer writes: Offset is the character (or byte) where
// the reader stopped.
class ESavedValueError : public Exception {
public:
  ESavedValueError(std::string Message, std::size_t Offset)
      : Exception(std::move(Message)), FOffset(Offset) {}
  std::size_t Offset() const { return FOffset; }

private:
  std::size_t FOffset;
};

// One defined style slot as the settings text keeps it.
struct TSavedStyle {
  std::uint8_t Index = 0;
  std::uint32_t TextColor = 0;
  std::uint32_t BackColor = 0;
  // Only bold, italic and underline are kept.
  std::uint8_t FontStyle = 0;

  bool operator==(const TSavedStyle&) const = default;
};

// Everything the settings text holds.
struct TSavedSettings {
  std::uint32_t Options = 0;
  std::int32_t GutterWidth = 0;
  std::int32_t WordWrapColumn = 0;
  std::int32_t IndentStep = 0;
  std::string WrapOverride;
  std::string FontName;
  std::int32_t FontSize = 0;
  std::uint32_t SelTextColor = 0;
  std::uint32_t SelTextBack = 0;
  std::array<std::int32_t, TabColumnCount> TabColumns{};
  std::int32_t TabDefault = 0;
  // Ascending by slot index.
  std::vector<TSavedStyle> Styles;

  bool operator==(const TSavedSettings&) const = default;
};

// The one-line text of the settings, the font and every defined style slot (a count of 256 is
// written as 255, and all 256 entries follow).
std::string SettingsText(const TLanguageSettings& Settings, const std::string& FontName,
                         std::int32_t FontSize, const TStyleSlots& Slots);
// The right margin, which the settings text does not hold: the tag and the column.
std::string RightMarginText(const TLanguageSettings& Settings);
// The tag, the last command number, then per command its number, name and two 32-bit keys.
std::vector<std::uint8_t> KeyBlock(const TKeyMap& Keys);

// Reads what SettingsText wrote. Every number, length, count and slot index is checked against
// its range; anything else raises ESavedValueError, and nothing past the text is read.
TSavedSettings ReadSettingsText(std::string_view Text);
// Reads what RightMarginText wrote, as strictly.
std::int32_t ReadRightMarginText(std::string_view Text);
// Reads what KeyBlock wrote, as strictly; two commands on the same keys are refused as well.
TKeyMap ReadKeyBlock(std::span<const std::uint8_t> Block);

// Puts Saved into the settings and the style slots (a saved slot becomes defined and keeps its
// hyperlink mark and the style bits the text does not hold).
void ApplySavedSettings(const TSavedSettings& Saved, TLanguageSettings& Settings,
                        TStyleSlots& Slots);

} // namespace orvik
