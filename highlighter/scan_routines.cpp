// The fourteen scanning routines of the run-time scanner.
#include "highlighter/scan_routines.h"

#include "language/byte_set.h"

#include <array>

namespace orvik {

namespace {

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

class TRoutineRun {
public:
  TRoutineRun(TEdStream& Stream, std::int32_t& Length) : S(Stream), L(Length) {}

  std::uint8_t Ch() const { return S.CurrentChar(); }
  // A character 255 of the text is consumed like any other; the end of the text is not.
  bool AtEnd() const { return Ch() == TEdStream::EndOfText && S.AtTextEnd(); }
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
    if (Count > 0 && Last == '.') GiveBack();
    return Count > 0;
  }

  bool RestOfLineAtLineStart() {
    const std::int32_t TokenStart = S.GetPos() - L;
    if (TokenStart > 0) {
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
      if (Dashes >= 2 && Ch() == '>') {
        GiveBack(2);
        break;
      }
    }
    return true;
  }

private:
  TEdStream& S;
  std::int32_t& L;
};

} // namespace

bool RunScanRoutine(std::int32_t Index, TEdStream& Stream, std::int32_t& Length) {
  TRoutineRun Run(Stream, Length);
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

} // namespace orvik
