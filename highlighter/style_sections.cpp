// The %%map and %%effects sections: token values to style slots, and the slots' looks.
#include "highlighter/script_compiler.h"
#include "runtime/strings.h"

namespace orvik {

// Reads entries of two script sections into the parser: one maps a token value to a style slot,
// the other gives a slot its font style bits, two colors and hotspot flag. Both index the parser's
// tables with the first number read, and put it in FSection before reading on.
void TScriptCompiler::CompileMapEntry() {
  const std::int32_t TokenValue = ReadByteValue();
  P.FSection = "%%Map - " + std::to_string(TokenValue);
  const std::int32_t Slot = ReadByteValue();
  P.FStyleMap[static_cast<std::size_t>(TokenValue)] = static_cast<std::uint8_t>(Slot);
}

std::uint8_t TScriptCompiler::ReadFontStyles() {
  std::uint8_t FontStyle = 0;
  try {
    if (FToken == tkRBracket) return FontStyle;
    while (true) {
      const auto Bit = static_cast<std::uint8_t>(ReadValue());
      // Numbers above 7 have no bit in the byte and are skipped; the list 0,2 gives 1 | 4 = 5.
      if (Bit <= 7) FontStyle = static_cast<std::uint8_t>(FontStyle | (1u << Bit));
      if (FToken != tkComma) break;
      NextToken();
    }
  } catch (const TOrvikException&) {
    ScriptError(sBadFontStyle);
  }
  return FontStyle;
}

void TScriptCompiler::CompileEffectEntry() {
  const std::int32_t Slot = ReadByteValue();
  P.FSection = "%%Effects - " + std::to_string(Slot);
  Expect(tkLBracket, sLBracketExpected);
  TStyleSlot Style;
  Style.FontStyle = ReadFontStyles();
  Expect(tkRBracket, sRBracketExpected);
  Style.TextColor = static_cast<std::uint32_t>(ReadValue());
  Style.BackColor = static_cast<std::uint32_t>(ReadValue());
  if (FToken == lkString && LowerCase(TokenValue()) == "hotspot") {
    Style.Hyperlink = 1;
    NextToken();
  }
  TStyleSlot& Target = P.FStyleSlots[static_cast<std::size_t>(Slot)];
  // Slot 0 may be defined again, the later entry replacing the earlier one.
  if (Target.Defined && Slot != 0) ScriptError(sDuplicateEffect);
  Style.Defined = 1;
  Target = Style;
}

} // namespace orvik
