// Fuzz target: the readers of the settings a highlighter saved and of the Delphi IDE's colours.
// Whatever the reader accepts must be usable by an editor and must read back once written
// again; a key block it accepts is written back byte for byte.
#include "editor/orvik.h"
#include "highlighter/delphi_colors.h"
#include "highlighter/orvik_parser.h"
#include "highlighter/saved_settings.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

namespace {

using namespace orvik;

void UseSettings(const TSavedSettings& Saved) {
  TOrvikParser Parser(nullptr);
  ApplySavedSettings(Saved, Parser.EditableSettings(), Parser.EditableStyleSlots());
  Parser.SetFontName(Saved.FontName);
  Parser.SetFontSize(Saved.FontSize);
  const std::string Again =
      SettingsText(Parser.Settings(), Parser.FontName(), Parser.FontSize(), Parser.GetStyleSlots());
  try {
    ReadSettingsText(Again);
  } catch (const ESavedValueError&) {
    std::abort();
  }
  TOrvik Editor(nullptr);
  Editor.SetText("begin\r\n\tx := 'text'; { note }\r\nend.");
  Editor.SetParser(1, &Parser);
  Editor.RescanAll();
  Editor.SetSelection(8, 8);
  Editor.ReplaceSel("\t\t");
}

} // namespace

// The first byte chooses: 0 the rest is a settings text, 1 a key block, 2 a Delphi element,
// 3 a right margin.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  const std::uint8_t Mode = Data[0] % 4;
  const std::span<const std::uint8_t> Rest(Data + 1, Size - 1);
  const std::string_view Text(reinterpret_cast<const char*>(Rest.data()), Rest.size());
  try {
    if (Mode == 0) {
      UseSettings(ReadSettingsText(Text));
    } else if (Mode == 1) {
      const TKeyMap Keys = ReadKeyBlock(Rest);
      if (KeyBlock(Keys) != std::vector<std::uint8_t>(Rest.begin(), Rest.end())) std::abort();
    } else if (Mode == 2) {
      const TStyleSlot Slot = ParseDelphiElement(Text);
      if (Slot.TextColor > 0xFFFFFF || Slot.BackColor > 0xFFFFFF || Slot.Defined != 1) std::abort();
    } else {
      TLanguageSettings Settings;
      Settings.RightMargin = ReadRightMarginText(Text);
      if (ReadRightMarginText(RightMarginText(Settings)) != Settings.RightMargin) std::abort();
    }
  } catch (const ESavedValueError&) {
  }
  return 0;
}
