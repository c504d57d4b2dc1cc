// The fourteen scanning routines of the run-time scanner.
#include "highlighter/scan_routines.h"

#include "language/byte_set.h"

#include <array>

namespace orvik {

namespace {

// Extends a token by one of the numbered scanning routines, reading either from the stream or from
// a single line held in memory. RunRoutine picks the routine by index and runs it in TRoutineRun,
// which works on both cursor types and keeps the token length in step with the position.
// TLineCursor remembers whether a routine had to look outside its line; RunScanRoutineInLine then
// returns -1 as the position. Routines that find no match put back what they took.
constexpr std::uint8_t CR = '\r';

bool IsDigit(std::uint8_t Ch) {
  return Ch >= '0' && Ch <= '9';
}

constexpr TByteSet Digits = TByteSet::Range('0', '9');
constexpr TByteSet Letters = TByteSet::Range('A', 'Z') | TByteSet::Range('a', 'z');
constexpr TCharTable IdentifierStarts(IdentifierStartSet);
constexpr TCharTable MailChars(Letters | Digits | TByteSet{'-', '.', '@', '~'});
constexpr TCharTable UrlCharSet(Letters | Digits |
                                TByteSet{'#', '&', '-', '.', '/', ':', '=', '?', '@', '\\', '_',
                                         '|', '~'});

// A line's text offered as the stream offers it, for a token that ends inside the line. A look
// past the line's last character or before its first leaves the line: what the stream finds
// there is not known here, and the routine's result is not used.
class TLineCursor {
public:
  TLineCursor(const char* Text, std::int32_t Len, std::int32_t Offset)
      : FText(Text), FLen(Len), FOffset(Offset) {}

  bool Left() const { return FLeft; }
  void Leave() { FLeft = true; }

  // Looking at the line's end already counts as leaving, because the stream may hold a line break
  // or more text there.
  std::uint8_t CurrentChar() {
    if (FOffset < FLen) return static_cast<std::uint8_t>(FText[FOffset]);
    FLeft = true;
    return TEdStream::EndOfText;
  }
  bool AtTextEnd() {
    if (FOffset < FLen) return false;
    FLeft = true;
    return true;
  }
  void Next() {
    if (FOffset < FLen)
      ++FOffset;
    else
      FLeft = true;
  }
  void Prior() {
    if (FOffset > 0)
      --FOffset;
    else
      FLeft = true;
  }
  std::int32_t GetPos() const { return FOffset; }
  // Standing at the line's end is allowed; leaving is recorded when something looks there.
  void MoveTo(std::int32_t Pos) {
    if (Pos < 0 || Pos > FLen)
      FLeft = true;
    else
      FOffset = Pos;
  }
  template <class TPredicate> std::int32_t AdvanceWhile(TPredicate Accepts) {
    std::int32_t I = FOffset;
    while (I < FLen && Accepts(static_cast<std::uint8_t>(FText[I]))) ++I;
    return Advance(I);
  }
  std::int32_t AdvanceToEither(char A, char B) {
    return Advance(TEdStream::FindEitherIn(FText, FLen, FOffset, A, B));
  }

private:
  // A run that reaches the line's end goes on in the next line for the stream.
  std::int32_t Advance(std::int32_t To) {
    // In "ab;" a run of letters stops at 2 and is valid; in "ab" it reaches the end and the result
    // is dropped.
    if (To == FLen) FLeft = true;
    const std::int32_t Stepped = To - FOffset;
    FOffset = To;
    return Stepped;
  }

  const char* FText;
  std::int32_t FLen;
  std::int32_t FOffset;
  bool FLeft = false;
};

// Whether Pos starts the whole text: the stream knows; before a line's first character the line
// cursor cannot look.
bool IsTextStart(const TEdStream&, std::int32_t Pos) {
  return Pos == 0;
}
// The answer false sends the caller on to look before the line, which does no harm since the
// cursor is already marked as having left.
bool IsTextStart(TLineCursor& Cursor, std::int32_t Pos) {
  if (Pos == 0) Cursor.Leave();
  return false;
}

// L counts the whole token, including characters matched before the routine began, so each move of
// the cursor that takes or returns characters must change L by the same amount.
template <class TCursor> class TRoutineRun {
public:
  TRoutineRun(TCursor& Cursor, std::int32_t& Length) : S(Cursor), L(Length) {}

  std::uint8_t Ch() const { return S.CurrentChar(); }
  // A character 255 of the text is consumed like any other; the end of the text is not.
  bool AtEnd() const { return Ch() == TEdStream::EndOfText && S.AtTextEnd(); }
  // Takes nothing at the end of the text, so a GiveBack must answer a character that was really
  // taken.
  void Consume() {
    if (AtEnd()) return;
    S.Next();
    ++L;
  }
  void GiveBack(std::int32_t Count = 1) {
    for (; Count > 0; --Count) {
      S.Prior();
      --L;
    }
  }
  // Consume over every character Accepts takes, up to the end of the text.
  template <class TPredicate> void ConsumeWhile(TPredicate Accepts) {
    L += S.AdvanceWhile(Accepts);
  }
  void ConsumeDigits() { ConsumeWhile(IsDigit); }
  void ConsumeRestOfLine() {
    ConsumeWhile([](std::uint8_t C) { return C != CR; });
  }

  // Accepts one character inside a Pascal string. A doubled quote counts as one character and adds
  // 2 to the length; a single quote is put back and ends the string, as does a line break.
  bool PascalStringChar() {
    if (Ch() == '\'') {
      Consume();
      if (Ch() != '\'') {
        GiveBack();
        return false;
      }
    } else if (Ch() == CR) {
      return false;
    }
    Consume();
    return true;
  }

  bool UrlChars() {
    std::int32_t Count = 0;
    std::uint8_t Last = 0;
    while (UrlCharSet.Contains(Ch())) {
      Last = Ch();
      Consume();
      ++Count;
    }
    // A final full stop is taken to end the sentence, not the address: of "a.b." the first three
    // characters are kept.
    if (Count > 0 && Last == '.') GiveBack();
    return Count > 0;
  }

  // Tests the character before the token's start, not before the cursor, since part of the token
  // may already be matched. The cursor goes back for that look and must return to Here before the
  // rest is consumed.
  bool RestOfLineAtLineStart() {
    const std::int32_t TokenStart = S.GetPos() - L;
    if (!IsTextStart(S, TokenStart)) {
      const std::int32_t Here = S.GetPos();
      S.MoveTo(TokenStart - 1);
      const bool AfterBreak = Ch() == CR;
      S.MoveTo(Here);
      if (!AfterBreak) return false;
    }
    ConsumeRestOfLine();
    return true;
  }

  bool Identifier() {
    if (!IdentifierStarts.Contains(Ch())) return false;
    ConsumeWhile([](std::uint8_t C) { return IdentifierChars.Contains(C); });
    return true;
  }

  bool Number() {
    if (!IsDigit(Ch())) return false;
    ConsumeDigits();
    if (Ch() == '.') {
      Consume();
      if (!IsDigit(Ch())) {
        // A point without a digit after it is not part of the number, so "1..5" gives "1". In
        // "1.5e-3" all six characters are taken.
        GiveBack();
        return true;
      }
      ConsumeDigits();
    }
    if (Ch() == 'E' || Ch() == 'e') {
      Consume();
      if (Ch() == '+' || Ch() == '-') Consume();
      ConsumeDigits();
    }
    return true;
  }

  bool SignedNumber() {
    const bool Signed = Ch() == '+' || Ch() == '-';
    if (Signed) Consume();
    if (Number()) return true;
    // A sign with no number behind it is put back, leaving it for another token.
    if (Signed) GiveBack();
    return false;
  }

  bool Digits() {
    if (!IsDigit(Ch())) return false;
    ConsumeDigits();
    return true;
  }

  // Consume up to the next of two characters or the end of the text.
  void ConsumeToEither(char A, char B) { L += S.AdvanceToEither(A, B); }

  // The first Consume takes the opening quote without checking it. In 'it''s' the doubled quote
  // continues the loop and the last one ends it, for a length of 7. An unclosed string stops
  // before the line break.
  bool PascalString() {
    Consume();
    while (true) {
      ConsumeToEither('\r', '\'');
      if (Ch() != '\'') break;
      Consume();
      if (Ch() != '\'') break;
      Consume();
    }
    return true;
  }

  bool CString(std::uint8_t Quote) {
    Consume();
    while (true) {
      ConsumeWhile([Quote](std::uint8_t C) { return C != CR && C != Quote && C != '\\'; });
      const std::uint8_t Here = Ch();
      if (Here == CR || AtEnd()) break;
      Consume();
      if (Here == Quote) break;
      // Takes the character after a backslash, so an escaped quote does not close the string. A
      // line break is left alone, and the next round ends the string there.
      if (Ch() != CR) Consume();
    }
    return true;
  }

  bool MailAddress() {
    const std::int32_t StartPos = S.GetPos();
    const std::int32_t StartLength = L;
    bool At = false;
    std::uint8_t Last = 0;
    while (MailChars.Contains(Ch())) {
      At = At || Ch() == '@';
      Last = Ch();
      Consume();
    }
    if (!At) {
      // The run has already been consumed when the missing @ is noticed, so position and length
      // are both restored.
      S.MoveTo(StartPos);
      L = StartLength;
      return false;
    }
    if (Last == '.') GiveBack();
    return true;
  }

  bool HtmlString() {
    Consume();
    ConsumeToEither('"', '\r');
    // Takes the closing quote, or the line break if that comes first; a backslash has no special
    // meaning here.
    Consume();
    return true;
  }

  bool ScriptLineComment() {
    while (Ch() != CR && !AtEnd()) {
      if (Ch() != '-') {
        ConsumeToEither('\r', '-');
        continue;
      }
      std::int32_t Dashes = 0;
      while (Ch() == '-') {
        Consume();
        ++Dashes;
      }
      // The comment also ends before "-->". With "x--->" three dashes are taken and two put back,
      // so the token is "x-" and "-->" remains.
      if (Dashes >= 2 && Ch() == '>') {
        GiveBack(2);
        break;
      }
    }
    return true;
  }

private:
  TCursor& S;
  std::int32_t& L;
};

// CString serves three indexes, 6 with the double quote, 7 and 13 with the single one. An unknown
// index matches nothing and moves nothing.
template <class TCursor>
bool RunRoutine(std::int32_t Index, TCursor& Cursor, std::int32_t& Length) {
  TRoutineRun<TCursor> Run(Cursor, Length);
  switch (Index) {
  case 0:
    return Run.PascalStringChar();
  case 1:
    return Run.UrlChars();
  case 2:
    return Run.RestOfLineAtLineStart();
  case IdentifierRoutine:
    return Run.Identifier();
  case 4:
    return Run.Number();
  case 5:
    return Run.PascalString();
  case 6:
    return Run.CString('"');
  case 7:
    return Run.CString('\'');
  case 8:
    return Run.SignedNumber();
  case 9:
    return Run.Digits();
  case 10:
    return Run.MailAddress();
  case 11:
    return Run.HtmlString();
  case 12:
    return Run.ScriptLineComment();
  case 13:
    return Run.CString('\'');
  default:
    return false;
  }
}

} // namespace

// Length comes in as the length matched so far and must agree with the stream's position, since
// RestOfLineAtLineStart finds the token's start from it.
bool RunScanRoutine(std::int32_t Index, TEdStream& Stream, std::int32_t& Length) {
  return RunRoutine(Index, Stream, Length);
}

// Length starts at 0, so the token begins at Offset. Routine 9 on "12;" from 0 returns position 2
// and a match; on "12" it returns -1, and the match flag then means nothing.
TRoutineInLine RunScanRoutineInLine(std::int32_t Index, const char* Text, std::int32_t Len,
                                    std::int32_t Offset) {
  TLineCursor Cursor(Text, Len, Offset);
  std::int32_t Length = 0;
  const bool Matches = RunRoutine(Index, Cursor, Length);
  return {Cursor.Left() ? -1 : Cursor.GetPos(), Matches};
}

} // namespace orvik
