// Format: printf-style text formatting with the directives %s, %d, %u, %x and %%.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace orvik {

class FormatArg {
public:
  FormatArg(std::string_view Text) : FValue(std::string(Text)) {}
  FormatArg(const std::string& Text) : FValue(Text) {}
  FormatArg(const char* Text) : FValue(std::string(Text)) {}
  template <typename T>
  requires std::is_integral_v<T> FormatArg(T Number) : FValue(static_cast<std::int64_t>(Number)) {}

  const std::variant<std::string, std::int64_t>& Value() const { return FValue; }

private:
  std::variant<std::string, std::int64_t> FValue;
};

// Directives may carry a width and a '-' or '0' flag (for example %4d, %-8s, %.2x).
// A directive without a matching argument, or of the wrong kind, is written out
// as it stands, so a bad format never throws.
std::string Format(std::string_view Fmt, std::initializer_list<FormatArg> Args);

std::string IntToStr(std::int64_t Value);
// The number Text writes in decimal, with an optional sign; anything else, or a number outside
// 32 bits, raises EConvertError "'Text' is not a valid integer value".
std::int32_t StrToInt(std::string_view Text);

} // namespace orvik
