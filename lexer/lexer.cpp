// TLexer: word tables, longest match and the token dispatch of Scan.
#include "lexer/lexer.h"

#include "lexer/lexer_errors.h"
#include "lexer/preproc.h"
#include "runtime/string_table.h"

#include <cstring>

namespace orvik {

// Splits the input into tokens, using tries of registered words besides fixed rules for blanks,
// comments, numbers and identifiers. Scan lets the preprocessor act first, then makes one attempt
// at a token and repeats while the kind found is to be skipped. An attempt chooses a rule by the
// current character and falls back on the word tables. Consumed text gathers in Text, which must
// be cut back together with the stream position whenever a match is undone.
TLexer::TLexer(TInputStream& AStream) : Stream(&AStream) {}

TLexer::~TLexer() = default;

void TLexer::AddKeyword(std::uint8_t Code, std::string_view Word, std::uint16_t Mask,
                        std::uint8_t WholeWord) {
  AddTableEntry(KeywordTable, Code, Mask, WholeWord, Word);
}

void TLexer::AddTableEntry(int Number, std::uint8_t Code, std::uint16_t Mask,
                           std::uint8_t WholeWord, std::string_view Word) {
  if (Word.empty()) return;
  TWordNode& Node = Table(Number).Insert(Word);
  // Counted before the duplicate check, since Insert has already run even if that check raises.
  NodeCount = Keywords.NodeCount() + Radixes.NodeCount();
  // A nonzero Code marks a word already registered; a different mask does not make it a new one.
  if (Node.Code != 0) throw ELexBuild(LoadStr(sDuplicateKeyword) + '"' + std::string(Word) + '"');
  Node.Terminal = true;
  Node.WholeWord = WholeWord;
  Node.Code = Code;
  Node.Mask = Mask;
}

TWordTrie& TLexer::Table(int Number) {
  if (Number == KeywordTable) return Keywords;
  if (Number == RadixTable) return Radixes;
  throw ELexBuild(LoadStr(sBadDfa));
}

// Expects the word to be consumed, so that Current() is the character after it. The mask must
// share one of its low 15 bits with Context, and bit 0x8000 rules the word out. WholeWord 1 also
// refuses a word that runs on into an identifier.
bool TLexer::Acceptable(const TWordNode& Node) const {
  if ((Node.Mask & 0x8000) || (Node.Mask & Context & 0x7FFF) == 0) return false;
  return Node.WholeWord == 0 || (Node.WholeWord == 1 && !IsIdentifierChar(Current()));
}

// Finds the longest acceptable word by walking on past shorter ones. With "<" and "<=>"
// registered, the input "<=a" walks two characters, accepts only the first and gives the "=" back.
bool TLexer::MatchTable(int Number) {
  MatchedNode = nullptr;
  const TWordNode* Node = Table(Number).First(FoldChar(Current()));
  if (!Node) return false;
  const std::int32_t Start = Stream->GetPosition();
  const TWordNode* Accepted = nullptr;
  std::int32_t AcceptedEnd = Start;
  std::int32_t Walked = 0;
  std::int32_t AcceptedWalked = 0;
  while (Node) {
    const std::uint8_t Ch = FoldChar(Current());
    while (Node->Ch != Ch && Node->Sibling) Node = Node->Sibling;
    // The sibling list is exhausted: no registered word continues with this character.
    if (Node->Ch != Ch) break;
    Consume();
    ++Walked;
    if (Node->Terminal && Acceptable(*Node)) {
      Accepted = Node;
      AcceptedEnd = Stream->GetPosition();
      AcceptedWalked = Walked;
    }
    Node = Node->Child;
  }
  if (!Accepted) {
    // The position returns to the start, but Text is emptied completely, including anything it
    // held before the call.
    Stream->SetPosition(Start);
    Text.Clear();
    return false;
  }
  if (Walked > AcceptedWalked) {
    Backtrack(Walked - AcceptedWalked);
    Stream->SetPosition(AcceptedEnd);
  }
  MatchedNode = Accepted;
  return true;
}

void TLexer::Backtrack(std::int32_t Count) {
  if (Count <= 0) return;
  // Shrink does not check its count, so this must come first.
  if (Count > Text.Size()) throw ELEXBackErr(LoadStr(sBacktrackTooFar));
  Text.Shrink(Count);
}

std::string TLexer::GetTokenText() const {
  const std::string_view Raw = Text.View();
  // The text ends at its first zero byte; without one, find returns npos and the full size is
  // used.
  return std::string(Raw.substr(0, std::min(Raw.size(), Raw.find('\0'))));
}

std::string TLexer::GetTokenValue() const {
  return HasValue ? std::string(Value.View()) : GetTokenText();
}

std::string TLexer::GetContextText() const {
  return Stream->RecentLines();
}

void TLexer::SetStream(TInputStream& Input) {
  Stream = &Input;
  // The preprocessor has its own reference to the input and must change over with the lexer.
  if (PreProc) PreProc->SetStream(Input);
}

std::int32_t TLexer::Scan() {
  for (;;) {
    // Reset on each attempt, so that a skipped token's value is not taken for the next one's.
    HasValue = false;
    if (PreProc) PreProc->Process();
    Text.Clear();
    const std::int32_t Kind = ScanAttempt();
    // Strings and the end of input are returned even if SkipKinds names them; skipping the end
    // could keep this loop running forever.
    if (Kind == lkString || Kind == lkEndOfInput ||
        !SkipKinds.test(static_cast<std::size_t>(Kind))) {
      LastKind = Kind;
      return Kind;
    }
  }
}

std::int32_t TLexer::ScanAttempt() {
  const std::uint8_t Ch = Current();
  if (Ch == TInputStream::EndOfInput) return lkEndOfInput;
  if (Ch == QuoteChar && (Options & loStrings)) return ScanString();
  if (Ch == CharPrefix && (Options & loCharValues)) return ScanCharValue();
  std::int32_t Kind = lkOther;
  if (Ch <= 32) {
    Kind = ScanWhiteSpace();
  } else if ((Ch == '(' || Ch == '/' || Ch == ';' || Ch == '{') && (Options & loComments)) {
    if (ScanComment()) Kind = lkComment;
  } else if (IsDigit(Ch) && (Options & (loIntegers | loReals))) {
    Kind = ScanNumber();
  }
  // lkOther here means that no rule settled the token: a "/" that opens no comment, for example,
  // may still be a registered word.
  return Kind == lkOther ? ScanWordOrCharacter() : Kind;
}

std::int32_t TLexer::ScanWhiteSpace() {
  const std::uint8_t Ch = Current();
  Consume();
  // The blank is already consumed; lkOther makes ScanAttempt go on with the character after it.
  if (!(Options & loWhiteSpace)) return lkOther;
  switch (Ch) {
  case 13:
  case 10:
    if (!(Options & loNewLines)) return lkWhiteSpace;
    // Takes 13 10 or 10 13 as one line end, while 13 13 gives two tokens.
    if (Current() == (Ch == 13 ? 10 : 13)) Consume();
    return lkNewLine;
  case 9:
    return (Options & loTabs) ? lkTab : lkWhiteSpace;
  case 32:
    if (!(Options & loSpaceRuns)) return lkWhiteSpace;
    while (Current() == 32 || Current() == 160) Consume();
    return lkSpaces;
  default:
    return (Options & loControls) ? lkControl : lkWhiteSpace;
  }
}

void TLexer::ConsumeDigits() {
  while (IsDigit(Current())) Consume();
}

// With loReals, "12.5e-3" is one real, and so is "1.", because digits after the point are
// optional. Without it, "12.5" gives the integer 12 and leaves ".5" unread.
std::int32_t TLexer::ScanNumber() {
  ConsumeDigits();
  if (!(Options & loReals)) return lkInteger;
  std::int32_t Kind = lkInteger;
  if (Current() == '.') {
    Consume();
    ConsumeDigits();
    Kind = lkReal;
  }
  if (Current() == 'E' || Current() == 'e') {
    Consume();
    if (Current() == '+' || Current() == '-') Consume();
    ConsumeDigits();
    Kind = lkReal;
  }
  return Kind;
}

std::int32_t TLexer::ScanWordOrCharacter() {
  // Registered words come before identifiers, so a keyword is not reported as lkIdentifier.
  if (MatchTable(KeywordTable)) return MatchedNode->Code;
  // A blank taken with white space off is not part of an identifier or character token.
  Text.Clear();
  const std::uint8_t Ch = Current();
  if (IsIdentifierStart(Ch)) {
    Consume();
    if (!(Options & loIdentifiers)) return lkOther;
    while (IsIdentifierChar(Current())) Consume();
    return lkIdentifier;
  }
  if ((Options & loRadixPrefixes) && MatchTable(RadixTable)) {
    // The prefix's Code is its number base: for 16, the input "1FG" after the prefix takes "1F"
    // and leaves "G".
    const std::uint8_t Radix = MatchedNode->Code;
    while (RadixDigitValue(Current()) < Radix) Consume();
    return lkInteger;
  }
  // The end can be met here after a dropped blank; there is then nothing to consume.
  if (Ch != TInputStream::EndOfInput) Consume();
  return lkOther;
}

} // namespace orvik
