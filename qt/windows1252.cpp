// Windows-1252 to Unicode and back.
#include "qt/windows1252.h"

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
  return Byte >= 0x80 && Byte < 0xA0 ? HighControls[Byte - 0x80] : Byte;
}

std::uint8_t UnicodeToWindows1252(char32_t CodePoint) {
  if (CodePoint < 0x80 || (CodePoint >= 0xA0 && CodePoint <= 0xFF))
    return static_cast<std::uint8_t>(CodePoint);
  auto It = std::lower_bound(
      Reverse.begin(), Reverse.end(), CodePoint,
      [](const TReverseEntry& Entry, char32_t Value) { return Entry.CodePoint < Value; });
  return It != Reverse.end() && It->CodePoint == CodePoint ? It->Byte : '?';
}

QString Windows1252ToQString(std::string_view Bytes) {
  QString Text(static_cast<qsizetype>(Bytes.size()), Qt::Uninitialized);
  QChar* Out = Text.data();
  for (unsigned char Byte : Bytes) *Out++ = QChar(Windows1252ToUnicode(Byte));
  return Text;
}

std::string QStringToWindows1252(const QString& Text) {
  std::string Bytes;
  Bytes.reserve(static_cast<std::size_t>(Text.size()));
  for (qsizetype I = 0; I < Text.size(); ++I) {
    QChar Ch = Text[I];
    if (Ch.isHighSurrogate() && I + 1 < Text.size() && Text[I + 1].isLowSurrogate()) ++I;
    Bytes += static_cast<char>(Ch.isSurrogate() ? '?' : UnicodeToWindows1252(Ch.unicode()));
  }
  return Bytes;
}

} // namespace orvik
