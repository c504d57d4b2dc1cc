// TShortString: a length byte followed by up to MaxLength characters, stored in place.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvik {

// The layout of a stored short string: exactly MaxLength + 1 bytes, no alignment needs.
// A length byte above MaxLength (possible in damaged stored data) reads as MaxLength.
template <std::size_t MaxLength> struct TShortString {
  static_assert(MaxLength > 0 && MaxLength <= 255);

  std::uint8_t Length = 0;
  std::array<char, MaxLength> Chars{};

  std::size_t Size() const { return std::min<std::size_t>(Length, MaxLength); }
  bool Empty() const { return Length == 0; }
  std::string Get() const { return std::string(Chars.data(), Size()); }
  // Keeps the first MaxLength characters of Value; the unused bytes are zero.
  void Set(std::string_view Value) {
    Chars.fill(0);
    Length = static_cast<std::uint8_t>(std::min(Value.size(), MaxLength));
    std::copy_n(Value.data(), Length, Chars.data());
  }
  bool operator==(const TShortString&) const = default;
};

} // namespace orvik
