// The digits of the octal and hexadecimal escapes that scripts, patterns and replacement
// texts read.
#pragma once

namespace orvik {

constexpr bool IsOctalDigit(unsigned char Ch) {
  return Ch >= '0' && Ch <= '7';
}

// The value of a hexadecimal digit; -1 for any other character.
constexpr int HexDigitValue(unsigned char Ch) {
  if (Ch >= '0' && Ch <= '9') return Ch - '0';
  if (Ch >= 'a' && Ch <= 'f') return Ch - 'a' + 10;
  if (Ch >= 'A' && Ch <= 'F') return Ch - 'A' + 10;
  return -1;
}

} // namespace orvik
