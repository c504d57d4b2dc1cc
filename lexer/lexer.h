// TLexer: the configurable, table-driven lexer engine of the script front end.
#pragma once

#include "lexer/input_stream.h"
#include "lexer/lex_buffer.h"
#include "lexer/lexer_kinds.h"
#include "lexer/word_trie.h"
#include "runtime/object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvik {

class TPreProc;

class TLexer : public TObject {
public:
  static constexpr int KeywordTable = 0;
  static constexpr int RadixTable = 1;
  static constexpr std::uint32_t InitialOptions =
      loStrings | loDoubledQuote | loWhiteSpace | loNewLines | loIdentifiers;

  // Reads Stream without owning it.
  explicit TLexer(TInputStream& Stream);
  ~TLexer() override;

  void AddKeyword(std::uint8_t Code, std::string_view Text, std::uint16_t Mask,
                  std::uint8_t WholeWord);
  // Registers Text in table 0 (keywords) or table 1 (radix prefixes, Code is the radix).
  void AddTableEntry(int Table, std::uint8_t Code, std::uint16_t Mask, std::uint8_t WholeWord,
                     std::string_view Text);

  // Reads the next token: a kind lkOther..lkCharValue or a keyword code.
  std::int32_t Scan();
  // The raw characters of the last token, up to a zero byte.
  std::string GetTokenText() const;
  // The decoded bytes of the last string or radix character value, otherwise the raw text.
  std::string GetTokenValue() const;
  TKindSet GetSkipKinds() const { return SkipKinds; }
  void SetSkipKinds(const TKindSet& Kinds) { SkipKinds = Kinds; }
  // Drops Count characters from the end of the token text; the input position stays.
  void Backtrack(std::int32_t Count);
  // Longest match of a registered word at the current position, with backtracking.
  bool MatchTable(int Table);
  // The text near the current position, for error reports.
  virtual std::string GetContextText() const;
  // Switches the input; an attached preprocessor follows.
  void SetStream(TInputStream& Input);

  // Every raw character of the last token, zero bytes included.
  std::string_view TokenText() const { return Text.View(); }

  std::int32_t NodeCount = 0;
  TInputStream* Stream;
  std::int32_t LastKind = lkOther;
  std::uint32_t Context = 1;
  std::uint32_t Options = InitialOptions;
  TKindSet SkipKinds = KindSetOf({lkSpaces, lkTab, lkWhiteSpace});
  std::uint8_t QuoteChar = '\'';
  std::uint8_t CharPrefix = 0;
  std::uint8_t ContinuationChar = '\\';
  bool HasValue = false;
  const TWordNode* MatchedNode = nullptr;
  std::unique_ptr<TPreProc> PreProc;

private:
  std::uint8_t Current() const { return Stream->yychar(); }
  // Appends the current character to the token text and steps past it.
  void Consume() {
    Text.Append(Stream->yychar());
    Stream->yyadvance();
  }
  TWordTrie& Table(int Number);
  bool Acceptable(const TWordNode& Node) const;
  std::int32_t ScanAttempt();
  std::int32_t ScanWhiteSpace();
  std::int32_t ScanNumber();
  std::int32_t ScanWordOrCharacter();
  std::int32_t ScanString();
  std::int32_t ScanCharValue();
  bool ReadStringBody();
  bool SkipContinuation();
  void DecodeEscape();
  std::uint8_t ReadRadixDigits(std::uint8_t Radix);
  bool ScanComment();
  void ConsumeDigits();
  std::uint8_t PeekNext();

  TWordTrie Keywords;
  TWordTrie Radixes;
  TLexBuffer Value;
  TLexBuffer Text;
};

constexpr std::uint8_t NoDigit = 255;

// Digit value of Ch: 0..9 for the digits, 10..35 for a..z and A..Z, otherwise NoDigit.
inline std::uint8_t RadixDigitValue(std::uint8_t Ch) {
  if (Ch >= '0' && Ch <= '9') return static_cast<std::uint8_t>(Ch - '0');
  if (Ch >= 'a' && Ch <= 'z') return static_cast<std::uint8_t>(Ch - 'a' + 10);
  if (Ch >= 'A' && Ch <= 'Z') return static_cast<std::uint8_t>(Ch - 'A' + 10);
  return NoDigit;
}

inline bool IsLetter(std::uint8_t Ch) {
  return (Ch >= 'a' && Ch <= 'z') || (Ch >= 'A' && Ch <= 'Z');
}
inline bool IsDigit(std::uint8_t Ch) {
  return Ch >= '0' && Ch <= '9';
}
inline bool IsIdentifierStart(std::uint8_t Ch) {
  return IsLetter(Ch) || Ch == '_';
}
inline bool IsIdentifierChar(std::uint8_t Ch) {
  return IsIdentifierStart(Ch) || IsDigit(Ch);
}

} // namespace orvik
