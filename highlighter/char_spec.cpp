// Reading character specifiers: single characters, ranges, classes and escapes.
#include "highlighter/char_spec.h"

#include "runtime/escape_digits.h"
#include "runtime/string_table.h"

namespace orvik {

// Turns the text of a script string into byte sets, one specifier at a time. SingleCharSpec and
// EndSequenceSpecs each put a TCharSpecReader over the text and call Read until the text or their
// quota is used up; text left over raises ECharSpec. The read position only moves forward, and
// ReadChar takes a character without checking for the end, so callers test AtEnd first.
ECharSpec::ECharSpec(int AMessageId) : Exception(LoadStr(AMessageId)), MessageId(AMessageId) {}

std::uint8_t TCharSpecReader::ReadChar(bool& Escaped) {
  const char Ch = FText[FPos++];
  // A backslash that ends the text has nothing to escape and stands for itself.
  Escaped = Ch == '\\' && !AtEnd();
  if (!Escaped) return static_cast<std::uint8_t>(Ch);
  const char Code = FText[FPos++];
  switch (Code) {
  case 'n':
  case 'N':
    return 13;
  case 'r':
  case 'R':
    return 10;
  case 't':
  case 'T':
    return 9;
  case 's':
  case 'S':
    return 32;
  case 'e':
  case 'E':
    return 27;
  case 'b':
  case 'B':
    return 8;
  case 'x':
  case 'X': {
    unsigned Value = 0;
    // Takes every hex digit that follows and keeps the low eight bits, so \x141 gives 0x41; with
    // no digit the value is 0.
    for (int Digit; !AtEnd() && (Digit = HexDigitValue(FText[FPos])) >= 0; ++FPos)
      Value = (Value * 16 + static_cast<unsigned>(Digit)) & 0xFF;
    return static_cast<std::uint8_t>(Value);
  }
  default:
    break;
  }
  if (!IsOctalDigit(Code)) return static_cast<std::uint8_t>(Code);
  unsigned Value = static_cast<unsigned>(Code - '0');
  for (; !AtEnd() && IsOctalDigit(FText[FPos]); ++FPos)
    Value = (Value * 8 + static_cast<unsigned>(FText[FPos] - '0')) & 0xFF;
  return static_cast<std::uint8_t>(Value);
}

// An escaped First still starts a range. A "-" that ends the text is left unread and becomes the
// next specifier.
void TCharSpecReader::ReadRangeInto(std::uint8_t First, TByteSet& Set, bool Remove) {
  std::uint8_t Last = First;
  // The "-" makes a range only when a character follows it.
  if (FPos + 1 < FText.size() && FText[FPos] == '-') {
    ++FPos;
    bool Escaped = false;
    Last = ReadChar(Escaped);
    if (Last < First) throw ECharSpec(sCharacterRangeError);
  }
  const TByteSet Range = TByteSet::Range(First, Last);
  if (Remove)
    Set -= Range;
  else
    Set |= Range;
}

TByteSet TCharSpecReader::ReadClass() {
  const bool Negated = !AtEnd() && FText[FPos] == '^';
  if (Negated) ++FPos;
  // A negated class starts full and has its members removed, so [^a-c] keeps all but three values.
  TByteSet Set = Negated ? TByteSet::All() : TByteSet();
  while (!AtEnd()) {
    bool Escaped = false;
    const std::uint8_t Ch = ReadChar(Escaped);
    // An escaped "]" is a member; a class also ends, without error, where the text does.
    if (Ch == ']' && !Escaped) break;
    ReadRangeInto(Ch, Set, Negated);
  }
  return Set;
}

TByteSet TCharSpecReader::Read() {
  bool Escaped = false;
  const std::uint8_t Ch = ReadChar(Escaped);
  if (Ch == '[' && !Escaped) return ReadClass();
  TByteSet Set;
  ReadRangeInto(Ch, Set, false);
  return Set;
}

TByteSet SingleCharSpec(std::string_view Text) {
  TCharSpecReader Reader(Text);
  if (Reader.AtEnd()) return {};
  TByteSet Set = Reader.Read();
  if (!Reader.AtEnd()) throw ECharSpec(sSingleSpecifierExpected);
  return Set;
}

int EndSequenceSpecs(std::string_view Text, std::array<TByteSet, MaxEndSequence>& Sets) {
  TCharSpecReader Reader(Text);
  Sets = {};
  int Count = 0;
  while (!Reader.AtEnd() && Count < MaxEndSequence)
    Sets[static_cast<std::size_t>(Count++)] = Reader.Read();
  if (!Reader.AtEnd()) throw ECharSpec(sTooManySpecifiers);
  return Count == 0 ? 1 : Count;
}

std::string_view StringTokenBody(std::string_view RawText) {
  // Without this check the unsigned size() - 2 would wrap round.
  if (RawText.size() < 2) return {};
  return RawText.substr(1, RawText.size() - 2);
}

} // namespace orvik
