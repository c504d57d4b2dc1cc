// TLexer: the five comment styles.
#include "lexer/lexer.h"
#include "lexer/lexer_errors.h"
#include "runtime/string_table.h"

namespace orvik {

namespace {

[[noreturn]] void EndOfFileInComment() {
  throw EEOFComment(LoadStr(sEofInComment));
}
} // namespace

// The character after the current one; the current one is a real character, not the end.
std::uint8_t TLexer::PeekNext() {
  Stream->yyadvance();
  const std::uint8_t Next = Current();
  Stream->yyretard();
  return Next;
}

// Consumes a comment starting at the current character; false when none starts there.
bool TLexer::ScanComment() {
  const std::uint8_t Ch = Current();
  if (Ch == '{') {
    if (!(Options & loBraceComments)) return false;
    while (Current() != '}') {
      if (Current() == TInputStream::EndOfInput) EndOfFileInComment();
      Consume();
    }
    Consume();
    return true;
  }
  if (Ch == ';') {
    if (!(Options & loSemicolonComments)) return false;
    while (Current() != 13 && Current() != 10 && Current() != TInputStream::EndOfInput) Consume();
    return true;
  }
  const std::uint8_t Next = PeekNext();
  const bool ParenStar = Ch == '(' && Next == '*' && (Options & loParenStarComments);
  const bool SlashStar = Ch == '/' && Next == '*' && (Options & loSlashStarComments);
  const bool SlashSlash = Ch == '/' && Next == '/' && (Options & loSlashSlashComments);
  if (!ParenStar && !SlashStar && !SlashSlash) return false;
  Consume();
  Consume();
  if (SlashSlash) {
    while (Current() != 13 && Current() != 10) {
      if (Current() == TInputStream::EndOfInput) EndOfFileInComment();
      Consume();
    }
    return true;
  }
  const std::uint8_t Closer = ParenStar ? ')' : '/';
  // The asterisk of an opening parenthesis-star may also close the comment.
  bool AfterStar = ParenStar;
  for (;;) {
    const std::uint8_t C = Current();
    if (C == TInputStream::EndOfInput) EndOfFileInComment();
    Consume();
    if (C == Closer && AfterStar) return true;
    AfterStar = C == '*';
  }
}

} // namespace orvik
