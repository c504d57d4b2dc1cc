// TLineLoader: pieces of raw text cut into lines and stored in the nodes at the list's end.
#include "text/line_loader.h"

#include "runtime/byte_words.h"
#include "text/text_normalizer.h"

#include <cstring>

namespace orvik {

namespace {

// The first character below 32 in [P, End), or End; eight characters at a time.
const char* FindControl(const char* P, const char* End) {
  for (; End - P >= 8; P += 8) {
    const std::uint64_t Flagged = BytesBelow(WordAt(P), 32);
    if (!Flagged) continue;
    if constexpr (FlagsFindTheFirstCharacter) return P + FirstFlaggedByte(Flagged);
    break;
  }
  while (P < End && static_cast<unsigned char>(*P) >= 32) ++P;
  return P;
}

} // namespace

void TLineLoader::Add(const char* Raw, std::int32_t Len) {
  if (Len <= 0) return;
  const char* P = Raw;
  const char* End = Raw + Len;
  if (FPartner && *P == FPartner) ++P;
  FPartner = 0;
  while (P < End) {
    if (!FCarry.empty()) {
      bool Broke = false;
      Carry(P, End, Broke);
      if (!Broke) return;
      continue;
    }
    // The line up to its break when the break lies in this piece, within the characters one
    // node may take; otherwise a segment of an over-long line, or the unfinished rest.
    const char* Limit = End - P > LineCharLimit + 1 ? P + LineCharLimit + 1 : End;
    std::uint32_t Flags = lfRestyled;
    bool Dots = false;
    const char* Q = FindControl(P, Limit);
    for (; Q < Limit && *Q != '\r' && *Q != '\n'; Q = FindControl(Q + 1, Limit)) {
      if (*Q == '\t')
        Flags |= lfTabs;
      else
        Dots = true;
    }
    const bool Breaks = Q < Limit;
    if (!Breaks && Limit == End && End - P <= LineCharLimit) {
      FCarry.assign(P, End);
      for (char& C : FCarry) C = StoredChar(C);
      return;
    }
    const auto Count = static_cast<std::int32_t>(Q - P) + (Breaks ? 1 : 0);
    char* Text = FLines.AppendNode(Count, Flags);
    std::memcpy(Text, P, static_cast<std::size_t>(Q - P));
    if (Dots)
      for (char* C = Text; C < Text + (Q - P); ++C) *C = StoredChar(*C);
    P = Q;
    if (!Breaks) continue;
    Text[Count - 1] = '\r';
    const char Partner = BreakPartner(*P++);
    if (P == End)
      FPartner = Partner;
    else if (*P == Partner)
      ++P;
  }
}

// Takes characters into the carried line until its break (Broke then tells the caller) or the
// end of the piece; a carried line that reaches a segment's length goes into a node of its own.
void TLineLoader::Carry(const char*& P, const char* End, bool& Broke) {
  while (P < End) {
    if (FCarry.size() == static_cast<std::size_t>(LineCharLimit) + 1) {
      AppendLine(FCarry.data(), LineCharLimit + 1);
      FCarry.clear();
    }
    const char C = *P++;
    if (C != '\r' && C != '\n') {
      FCarry.push_back(StoredChar(C));
      continue;
    }
    FCarry.push_back('\r');
    AppendLine(FCarry.data(), static_cast<std::int32_t>(FCarry.size()));
    FCarry.clear();
    const char Partner = BreakPartner(C);
    if (P == End)
      FPartner = Partner;
    else if (*P == Partner)
      ++P;
    Broke = true;
    return;
  }
}

void TLineLoader::AppendLine(const char* Chars, std::int32_t Len) {
  const bool Tabs = std::memchr(Chars, '\t', static_cast<std::size_t>(Len)) != nullptr;
  std::memcpy(FLines.AppendNode(Len, lfRestyled | (Tabs ? lfTabs : 0)), Chars,
              static_cast<std::size_t>(Len));
}

void TLineLoader::Finish() {
  if (!FCarry.empty()) AppendLine(FCarry.data(), static_cast<std::int32_t>(FCarry.size()));
  FCarry.clear();
  FPartner = 0;
}

} // namespace orvik
