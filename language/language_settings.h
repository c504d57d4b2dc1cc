// TLanguageSettings: a compiled language's editor settings, stored byte for byte.
#pragma once

#include "language/byte_set.h"
#include "runtime/short_string.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvik {

// One style the options dialog lets the user edit: its name and its style slot.
struct TEditableStyle {
  TShortString<25> Name;
  std::uint8_t StyleIndex = 0;

  bool operator==(const TEditableStyle&) const = default;
};
static_assert(sizeof(TEditableStyle) == 27);

constexpr int EditableStyleCount = 25;
constexpr int TabColumnCount = 32;
// The option word of a language that sets none.
constexpr std::uint32_t DefaultLanguageOptions = 3660784;

struct TLanguageSettings {
  TShortString<255> ExampleText;
  std::array<TEditableStyle, EditableStyleCount> EditableStyles;
  TShortString<35> Name;
  std::uint8_t Padding1 = 0;
  std::uint32_t Options = 0;
  std::uint8_t CaseSensitive = 0;
  std::array<std::uint8_t, 3> Padding2{};
  std::int32_t RightMargin = 0;
  std::int32_t WordWrapColumn = 0;
  std::int32_t GutterWidth = 0;
  std::int32_t IndentStep = 0;
  TShortString<20> WrapOverride;
  TByteSet Anchor;
  TByteSet StartState;
  std::array<std::uint8_t, 3> Padding3{};
  std::uint32_t SelTextColor = 0;
  std::uint32_t SelTextBack = 0;
  // 0-based tab columns in ascending order, -1 for unused entries.
  std::array<std::int32_t, TabColumnCount> TabColumns{};
  std::int32_t TabDefault = 0;

  // The settings of a language that sets nothing.
  static TLanguageSettings Reset();

  bool operator==(const TLanguageSettings&) const = default;
};

static_assert(sizeof(TLanguageSettings) == 1220);
static_assert(offsetof(TLanguageSettings, EditableStyles) == 256);
static_assert(offsetof(TLanguageSettings, Name) == 931);
static_assert(offsetof(TLanguageSettings, Options) == 968);
static_assert(offsetof(TLanguageSettings, CaseSensitive) == 972);
static_assert(offsetof(TLanguageSettings, RightMargin) == 976);
static_assert(offsetof(TLanguageSettings, WordWrapColumn) == 980);
static_assert(offsetof(TLanguageSettings, GutterWidth) == 984);
static_assert(offsetof(TLanguageSettings, IndentStep) == 988);
static_assert(offsetof(TLanguageSettings, WrapOverride) == 992);
static_assert(offsetof(TLanguageSettings, Anchor) == 1013);
static_assert(offsetof(TLanguageSettings, StartState) == 1045);
static_assert(offsetof(TLanguageSettings, SelTextColor) == 1080);
static_assert(offsetof(TLanguageSettings, SelTextBack) == 1084);
static_assert(offsetof(TLanguageSettings, TabColumns) == 1088);
static_assert(offsetof(TLanguageSettings, TabDefault) == 1216);

} // namespace orvik
