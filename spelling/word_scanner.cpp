// Words found in the prose of a line, one pass over its characters.
#include "spelling/word_scanner.h"

#include "runtime/utf8.h"

#include <algorithm>
#include <array>

namespace orvik {

namespace {

// Cuts a line into chunks at blanks and at bytes whose token value is outside Prose, then picks
// the words worth looking up from each chunk. CharAt gives a character's kind and byte size, and
// the later decisions rest on those two. FindProseWords hands the chunks to TWordFinder, whose
// Chunk may drop one whole as an address and otherwise lets Word read, judge and note the words in
// it. Spans are byte offsets into the line, appended in line order.
enum class TCharKind : std::uint8_t { Blank, Lower, Upper, Digit, Underscore, Apostrophe, Other };

struct TChar {
  TCharKind Kind;
  std::int32_t Size;
};

constexpr std::array<TCharKind, 256> Windows1252Kinds = [] {
  std::array<TCharKind, 256> Kinds{};
  Kinds.fill(TCharKind::Other);
  for (int C : {0x20, 0x09, 0x0D, 0x0A, 0x0C, 0x0B, 0xA0}) Kinds[C] = TCharKind::Blank;
  for (int C = 'a'; C <= 'z'; ++C) Kinds[C] = TCharKind::Lower;
  for (int C = 'A'; C <= 'Z'; ++C) Kinds[C] = TCharKind::Upper;
  for (int C = '0'; C <= '9'; ++C) Kinds[C] = TCharKind::Digit;
  Kinds['_'] = TCharKind::Underscore;
  Kinds['\''] = TCharKind::Apostrophe;
  // The Windows-1252 curly apostrophe, which KindOfCodePoint knows as U+2019.
  Kinds[0x92] = TCharKind::Apostrophe;
  for (int C : {0x83, 0x9A, 0x9C, 0x9E, 0xAA, 0xB5, 0xBA}) Kinds[C] = TCharKind::Lower;
  for (int C : {0x8A, 0x8C, 0x8E, 0x9F}) Kinds[C] = TCharKind::Upper;
  for (int C = 0xC0; C <= 0xDE; ++C) Kinds[C] = TCharKind::Upper;
  for (int C = 0xDF; C <= 0xFF; ++C) Kinds[C] = TCharKind::Lower;
  // The multiplication and division signs sit inside the letter ranges just filled, so they must
  // be reset after them.
  Kinds[0xD7] = Kinds[0xF7] = TCharKind::Other;
  return Kinds;
}();

// CharAt sends only non-ASCII code points here. The order of the tests matters: the blanks and
// U+2019 lie in ranges that the later test calls Other.
TCharKind KindOfCodePoint(char32_t Code) {
  if (Code == 0xA0 || (Code >= 0x2000 && Code <= 0x200B) || Code == 0x202F || Code == 0x205F ||
      Code == 0x3000)
    return TCharKind::Blank;
  if (Code == 0x2019) return TCharKind::Apostrophe;
  if ((Code >= 0xA1 && Code <= 0xBF) || Code == 0xD7 || Code == 0xF7 ||
      (Code >= 0x2000 && Code <= 0x2BFF) || (Code >= 0x3000 && Code <= 0x303F))
    return TCharKind::Other;
  if ((Code >= 0xC0 && Code <= 0xDE) || (Code >= 0x100 && Code <= 0x17F && Code % 2 == 0) ||
      (Code >= 0x391 && Code <= 0x3A9) || (Code >= 0x400 && Code <= 0x42F))
    return TCharKind::Upper;
  // Whatever is not listed counts as a lower-case letter, so a word in a script without case is
  // still looked up and is never taken for all capitals.
  return TCharKind::Lower;
}

// The character at Text[I] and its size in bytes; a byte that begins no valid UTF-8 sequence
// is a character of its own.
TChar CharAt(const char* Text, std::int32_t I, std::int32_t Length, TWordEncoding Encoding) {
  const auto Lead = static_cast<std::uint8_t>(Text[I]);
  if (Lead < 0x80 || Encoding != TWordEncoding::UTF8) {
    // Latin-1 has control codes at 0x80 to 0x9F, where the Windows-1252 table has letters and
    // quotes. From 0xA0 up the two encodings agree.
    if (Encoding == TWordEncoding::Latin1 && Lead >= 0x80 && Lead < 0xA0)
      return {TCharKind::Other, 1};
    return {Windows1252Kinds[Lead], 1};
  }
  const TUtf8Unit Unit = Utf8UnitAt(std::string_view(Text, static_cast<std::size_t>(Length)),
                                    static_cast<std::size_t>(I));
  if (!Unit.Valid) return {TCharKind::Other, 1};
  return {KindOfCodePoint(Unit.CodePoint), Unit.Length};
}

bool IsLetter(TCharKind Kind) {
  return Kind == TCharKind::Lower || Kind == TCharKind::Upper;
}

// Works for one line and keeps references to the rules and the result vector, so both must outlive
// it.
class TWordFinder {
public:
  TWordFinder(const char* Text, std::int32_t Length, TWordEncoding Encoding,
              const TSpellSkipRules& Rules, std::vector<TWordSpan>& Words)
      : FText(Text), FLength(Length), FEncoding(Encoding), FRules(Rules), FWords(Words) {}

  TChar At(std::int32_t I) const { return CharAt(FText, I, FLength, FEncoding); }

  // The words of a run of characters without blanks, [Start, End).
  void Chunk(std::int32_t Start, std::int32_t End) {
    // A match drops the whole chunk, ordinary words included: with Urls on, "and/or" yields
    // nothing.
    if (FRules.Urls && IsAddressLike(Start, End, true)) return;
    if (FRules.Addresses && IsAddressLike(Start, End, false)) return;
    for (std::int32_t I = Start; I < End;) {
      const TChar C = At(I);
      if (InWord(C.Kind)) {
        // Word takes at least the character that led here, so the loop moves on even when the word
        // is skipped.
        I = Word(I, End);
      } else {
        I += C.Size;
      }
    }
  }

private:
  // With Identifiers on, "snake_case" is one word, later skipped whole; with it off, the
  // underscore splits it into "snake" and "case". Apostrophes are left to Word, as they depend on
  // their neighbours.
  bool InWord(TCharKind Kind) const {
    return IsLetter(Kind) || Kind == TCharKind::Digit ||
           (Kind == TCharKind::Underscore && FRules.Identifiers);
  }

  bool WordCharAt(std::int32_t I, std::int32_t Start, std::int32_t End) const {
    return I >= Start && I < End && InWord(At(I).Kind);
  }

  // A web address, a path (Web) or a mail address (not Web) in [Start, End).
  bool IsAddressLike(std::int32_t Start, std::int32_t End, bool Web) const {
    // Going byte by byte is enough, since the characters sought are ASCII and those bytes never
    // occur inside a longer UTF-8 sequence.
    for (std::int32_t I = Start; I < End; ++I) {
      const char C = FText[I];
      if (Web) {
        if (C == ':' && I + 2 < End && FText[I + 1] == '/' && FText[I + 2] == '/') return true;
        // A slash needs a word character after it, and one before it unless it opens the chunk:
        // "/usr" and "src/main" match, "yes/" does not.
        if ((C == '/' || C == '\\') && (WordCharAt(I + 1, Start, End)) &&
            (I == Start || WordCharAt(I - 1, Start, End)))
          return true;
        if ((C == 'w' || C == 'W') && I == Start && End - Start > 4 &&
            (FText[I + 1] | 0x20) == 'w' && (FText[I + 2] | 0x20) == 'w' && FText[I + 3] == '.')
          return true;
      } else if (C == '@' && I > Start && WordCharAt(I - 1, Start, End) &&
                 WordCharAt(I + 1, Start, End)) {
        return true;
      }
    }
    return false;
  }

  // Reads the word from Start, notes it unless a rule passes over it; where it ends.
  std::int32_t Word(std::int32_t Start, std::int32_t ChunkEnd) {
    std::int32_t I = Start;
    std::int32_t Letters = 0;
    bool Digit = false, Underscore = false, Lower = false, Upper = false, Camel = false;
    TCharKind Last = TCharKind::Other;
    while (I < ChunkEnd) {
      TChar C = At(I);
      if (C.Kind == TCharKind::Apostrophe) {
        // Inside a word only, between letters: "don't", not "dogs'".
        if (!IsLetter(Last) || I + C.Size >= ChunkEnd || !IsLetter(At(I + C.Size).Kind)) break;
      } else if (!InWord(C.Kind)) {
        break;
      }
      if (IsLetter(C.Kind)) ++Letters;
      Digit |= C.Kind == TCharKind::Digit;
      Underscore |= C.Kind == TCharKind::Underscore;
      Lower |= C.Kind == TCharKind::Lower;
      Upper |= C.Kind == TCharKind::Upper;
      // Only a capital right after a small letter counts: "camelCase" does, "Hello" and "HTMLPage"
      // do not.
      Camel |= Last == TCharKind::Lower && C.Kind == TCharKind::Upper;
      Last = C.Kind;
      I += C.Size;
    }
    // A member of a dotted name: "object.member", but not the end of a sentence.
    const bool Dotted = (Start > 1 && FText[Start - 1] == '.' && InWord(At(Start - 2).Kind)) ||
                        (I + 1 < ChunkEnd && FText[I] == '.' && InWord(At(I + 1).Kind));
    // The two-letter minimum holds whatever the rules say, so "a" and "42" are never noted. Digits
    // do not spoil the capitals test: "MP3" is passed over by AllCapitals even with Digits off.
    const bool Skip = Letters < 2 || (FRules.Digits && Digit) ||
                      (FRules.Identifiers && (Underscore || Camel || Dotted)) ||
                      (FRules.AllCapitals && Upper && !Lower);
    if (!Skip) FWords.push_back({Start, I - Start});
    return I;
  }

  const char* FText;
  std::int32_t FLength;
  TWordEncoding FEncoding;
  const TSpellSkipRules& FRules;
  std::vector<TWordSpan>& FWords;
};

} // namespace

void FindProseWords(const char* Text, const std::uint8_t* Values, std::int32_t Length,
                    const TByteSet& Prose, TWordEncoding Encoding, const TSpellSkipRules& Rules,
                    std::vector<TWordSpan>& Words) {
  Words.clear();
  TWordFinder Finder(Text, Length, Encoding, Rules, Words);
  // With everything in Prose, "Ann runs" gives the chunks [0, 3) and [4, 8).
  for (std::int32_t I = 0; I < Length;) {
    if (!Prose.Contains(Values[I]) || Finder.At(I).Kind == TCharKind::Blank) {
      ++I;
      continue;
    }
    const std::int32_t Start = I;
    while (I < Length && Prose.Contains(Values[I])) {
      const TChar C = Finder.At(I);
      if (C.Kind == TCharKind::Blank) break;
      I += C.Size;
    }
    Finder.Chunk(Start, std::min(I, Length));
  }
}

} // namespace orvik
