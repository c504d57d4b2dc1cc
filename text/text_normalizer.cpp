// TTextNormalizer: line breaks and control characters of inserted text.
#include "text/text_normalizer.h"

#include "runtime/byte_words.h"

#include <cstring>

namespace orvik {

std::string_view TTextNormalizer::Normalize(const char* Piece, std::int32_t Len) {
  if (FNormalized.size() < static_cast<std::size_t>(Len) + 1)
    FNormalized.resize(static_cast<std::size_t>(Len) + 1);
  char* Out = FNormalized.data();
  const char* In = Piece;
  const char* End = Piece + Len;
  if (FPairPending && In < End && *In == FPairPending) ++In;
  FPairPending = 0;
  while (In < End) {
    // Eight characters at a time while none of them is below 32.
    while (End - In >= 8) {
      const std::uint64_t Word = WordAt(In);
      if (BytesBelow(Word, 32)) break;
      std::memcpy(Out, &Word, sizeof(Word));
      In += 8;
      Out += 8;
    }
    if (In == End) break;
    const char C = *In++;
    if (C == '\r' || C == '\n') {
      *Out++ = '\r';
      const char Partner = BreakPartner(C);
      if (In == End)
        FPairPending = Partner;
      else if (*In == Partner)
        ++In;
    } else {
      *Out++ = StoredChar(C);
    }
  }
  return {FNormalized.data(), static_cast<std::size_t>(Out - FNormalized.data())};
}

std::optional<char> TTextNormalizer::NormalizeOne(char C) {
  const char Pending = FPairPending;
  FPairPending = C == '\r' || C == '\n' ? BreakPartner(C) : 0;
  if (Pending && C == Pending) {
    FPairPending = 0;
    return std::nullopt;
  }
  if (C == '\r' || C == '\n') return '\r';
  // A lone control character is stored as Normalize stores it, so that the undo log, which
  // inserts it again as part of a longer text, restores the same character.
  return StoredChar(C);
}

} // namespace orvik
