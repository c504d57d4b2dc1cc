// Windows-1252 to Unicode and back.
#include "runtime/code_page.h"

#include <algorithm>
#include <array>

namespace orvik {

namespace {
// The code points of bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

struct TReverseEntry {
  char16_t CodePoint;
  std::uint8_t Byte;
};

// HighControls is in byte order, which is not code point order: byte 0x80 has 0x20AC but byte 0x81
// has 0x0081. Sorting at compile time makes the binary search in Windows1252Byte possible.
constexpr std::array<TReverseEntry, 32> SortedReverse() {
  std::array<TReverseEntry, 32> Entries{};
  for (std::size_t I = 0; I < HighControls.size(); ++I)
    Entries[I] = {HighControls[I], static_cast<std::uint8_t>(0x80 + I)};
  std::sort(Entries.begin(), Entries.end(), [](const TReverseEntry& A, const TReverseEntry& B) {
    return A.CodePoint < B.CodePoint;
  });
  return Entries;
}

constexpr std::array<TReverseEntry, 32> Reverse = SortedReverse();
} // namespace

char16_t Windows1252ToUnicode(std::uint8_t Byte) {
  // Byte 0x80 reads index 0 and gives 0x20AC, 0x9F reads index 31 and gives 0x0178, and 0xE9 stays
  // 0x00E9.
  return Byte >= 0x80 && Byte < 0xA0 ? HighControls[Byte - 0x80] : Byte;
}

std::optional<std::uint8_t> Windows1252Byte(char32_t CodePoint) {
  // Code points 0x80 to 0x9F must go through the table: 0x0081 is in it, but 0x0080 is not and has
  // no byte.
  if (CodePoint < 0x80 || (CodePoint >= 0xA0 && CodePoint <= 0xFF))
    return static_cast<std::uint8_t>(CodePoint);
  auto It = std::lower_bound(
      Reverse.begin(), Reverse.end(), CodePoint,
      [](const TReverseEntry& Entry, char32_t Value) { return Entry.CodePoint < Value; });
  if (It != Reverse.end() && It->CodePoint == CodePoint) return It->Byte;
  return std::nullopt;
}

std::uint8_t UnicodeToWindows1252(char32_t CodePoint) {
  return Windows1252Byte(CodePoint).value_or('?');
}

} // namespace orvik
