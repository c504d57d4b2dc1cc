// TLexer: string constants with their escapes and continuation, and character values.
#include "lexer/lexer.h"
#include "lexer/lexer_errors.h"
#include "runtime/string_table.h"

namespace orvik {

namespace {

bool IsLineEnd(std::uint8_t Ch) {
  return Ch == 13 || Ch == 10;
}
bool IsOctalDigit(std::uint8_t Ch) {
  return Ch >= '0' && Ch <= '7';
}
} // namespace

std::int32_t TLexer::ScanString() {
  Consume();
  HasValue = true;
  Value.Clear();
  if (ReadStringBody()) return lkString;
  if (IsLineEnd(Current())) throw EEOLString(LoadStr(sEolInString));
  throw EEOFString(LoadStr(sEofInString));
}

// Returns true at the closing quote, false at a line end or the end of input.
bool TLexer::ReadStringBody() {
  for (;;) {
    const std::uint8_t Ch = Current();
    if (Ch == QuoteChar) {
      Consume();
      if (!(Options & loDoubledQuote) || Current() != QuoteChar) return true;
      Consume();
      Value.Append(QuoteChar);
      continue;
    }
    if (IsLineEnd(Ch) || Ch == TInputStream::EndOfInput) return false;
    if ((Options & loContinuation) && Ch == ContinuationChar && SkipContinuation()) continue;
    if (Ch == '\\' && (Options & loEscapes)) {
      Consume();
      DecodeEscape();
      continue;
    }
    Value.Append(Ch);
    Consume();
  }
}

// At ContinuationChar: when only blanks stand between it and the line end, steps past them,
// the line end, the blanks of the next line and one ContinuationChar there.
bool TLexer::SkipContinuation() {
  const std::int32_t Start = Stream->GetPosition();
  Stream->yyadvance();
  while (Current() < 33 && !IsLineEnd(Current())) Stream->yyadvance();
  if (!IsLineEnd(Current())) {
    Stream->SetPosition(Start);
    return false;
  }
  while (Current() < 33) Stream->yyadvance();
  if (Current() == ContinuationChar) Stream->yyadvance();
  return true;
}

void TLexer::DecodeEscape() {
  const std::uint8_t Ch = Current();
  if (Ch == TInputStream::EndOfInput) return;
  std::uint8_t Byte = 0;
  switch (FoldChar(Ch)) {
  case 'b':
    Byte = 8;
    break;
  case 'e':
    Byte = 27;
    break;
  case 'n':
    Byte = 13;
    break;
  case 'r':
    Byte = 10;
    break;
  case 's':
    Byte = 32;
    break;
  case 't':
    Byte = 9;
    break;
  case 'x':
    Consume();
    if (RadixDigitValue(Current()) >= 16) throw EBaseDigits(LoadStr(sBadRadixDigit));
    Value.Append(ReadRadixDigits(16));
    return;
  default:
    if (IsOctalDigit(Ch)) {
      while (IsOctalDigit(Current())) {
        Byte = static_cast<std::uint8_t>(Byte * 8 + (Current() - '0'));
        Consume();
      }
      Value.Append(Byte);
      return;
    }
    Byte = Ch;
  }
  Consume();
  Value.Append(Byte);
}

// Consumes the digits of Radix at the current position; the value is kept modulo 256.
std::uint8_t TLexer::ReadRadixDigits(std::uint8_t Radix) {
  std::uint8_t Result = 0;
  for (std::uint8_t Digit = RadixDigitValue(Current()); Digit < Radix;
       Digit = RadixDigitValue(Current())) {
    Result = static_cast<std::uint8_t>(Digit + Radix * Result);
    Consume();
  }
  return Result;
}

std::int32_t TLexer::ScanCharValue() {
  Consume();
  if (IsDigit(Current())) {
    ConsumeDigits();
    return lkCharValue;
  }
  if ((Options & loRadixPrefixes) && MatchTable(RadixTable)) {
    HasValue = true;
    Value.Clear();
    const std::uint8_t Radix = MatchedNode->Code;
    if (RadixDigitValue(Current()) >= Radix) throw EBaseDigits(LoadStr(sBadRadixDigit));
    Value.Append(ReadRadixDigits(Radix));
    return lkCharValue;
  }
  throw ECharValue(LoadStr(sCharValueExpected) + static_cast<char>(CharPrefix));
}

} // namespace orvik
