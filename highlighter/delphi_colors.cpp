// Reading one element of the Delphi IDE's highlight settings into a style slot.
#include "highlighter/delphi_colors.h"

#include "platform/graphics.h"

namespace orvik {

namespace {
constexpr std::uint32_t ColorMask = 0xFFFFFF;

class TElementReader {
public:
  explicit TElementReader(std::string_view Value) : FValue(Value) {}

  // A run of digits and one comma after it; a lone comma or anything else gives Default (a
  // comma is passed over, anything else stays). Only the low 24 bits of the value count.
  std::uint32_t Number(std::uint32_t Default) {
    if (FPos >= FValue.size()) return Default;
    if (FValue[FPos] == ',') {
      ++FPos;
      return Default;
    }
    if (!IsDigit(FValue[FPos])) return Default;
    std::uint32_t Value = 0;
    for (; FPos < FValue.size() && IsDigit(FValue[FPos]); ++FPos)
      Value = (Value * 10 + static_cast<std::uint32_t>(FValue[FPos] - '0')) & ColorMask;
    if (FPos < FValue.size() && FValue[FPos] == ',') ++FPos;
    return Value;
  }
  // The style letters up to the first other character.
  std::uint8_t Styles() {
    std::uint8_t Result = 0;
    if (FPos < FValue.size() && FValue[FPos] == ',') return Result;
    for (; FPos < FValue.size(); ++FPos) {
      const char Letter = FValue[FPos] >= 'A' && FValue[FPos] <= 'Z'
                              ? static_cast<char>(FValue[FPos] - 'A' + 'a')
                              : FValue[FPos];
      if (Letter == 'b')
        Result |= fsBold;
      else if (Letter == 'i')
        Result |= fsItalic;
      else if (Letter == 'u')
        Result |= fsUnderline;
      else
        break;
    }
    return Result;
  }
  void Skip() { ++FPos; }

private:
  static bool IsDigit(char C) { return C >= '0' && C <= '9'; }

  std::string_view FValue;
  std::size_t FPos = 0;
};
} // namespace

std::string DelphiHighlightKey(char Version) {
  return std::string("Software\\Borland\\Delphi\\") + Version + ".0\\Highlight";
}

TStyleSlot ParseDelphiElement(std::string_view Value) {
  TElementReader R(Value);
  TStyleSlot Slot;
  Slot.TextColor = R.Number(0);
  Slot.BackColor = R.Number(DefaultBackColor);
  Slot.FontStyle = R.Styles();
  Slot.Defined = 1;
  R.Skip();
  if (R.Number(0) == 1) Slot.TextColor = 0;
  if (R.Number(0) == 1) Slot.BackColor = DefaultBackColor;
  return Slot;
}

} // namespace orvik
