// Helpers of the lexer tests: a lexer over a text and readable listings of its tokens.
#pragma once

#include "lexer/input_stream.h"
#include "lexer/lexer.h"
#include "lexer/lexer_preproc.h"

#include <cstdio>
#include <memory>
#include <string>

namespace orvik::lexer_test {

// Shows control characters and bytes above 126 as escapes.
inline std::string Show(std::string_view Text) {
  std::string Result;
  for (char C : Text) {
    const auto B = static_cast<unsigned char>(C);
    if (B == 13)
      Result += "\\r";
    else if (B == 10)
      Result += "\\n";
    else if (B == 9)
      Result += "\\t";
    else if (B < 32 || B > 126) {
      char Hex[8];
      std::snprintf(Hex, sizeof Hex, "\\x%02x", B);
      Result += Hex;
    } else
      Result += C;
  }
  return Result;
}

// Every token up to the end of input as kind[text], separated by blanks.
inline std::string KindsAndTexts(TLexer& Lexer) {
  std::string Result;
  for (std::int32_t Kind = Lexer.Scan(); Kind != lkEndOfInput; Kind = Lexer.Scan()) {
    if (!Result.empty()) Result += ' ';
    Result += std::to_string(Kind) + '[' + Show(Lexer.TokenText()) + ']';
  }
  return Result;
}

// Every token text up to the end of input, separated by blanks.
inline std::string Texts(TLexer& Lexer) {
  std::string Result;
  for (std::int32_t Kind = Lexer.Scan(); Kind != lkEndOfInput; Kind = Lexer.Scan()) {
    if (!Result.empty()) Result += ' ';
    Result += Show(Lexer.TokenText());
  }
  return Result;
}

// A lexer of class L over a text; it owns the input.
template <typename L> struct TLexerOver {
  explicit TLexerOver(const std::string& Text)
      : Input(TInputStream::CreateFromText(Text, "main")), Lexer(*Input) {}
  std::unique_ptr<TInputStream> Input;
  L Lexer;
};

// A lexer with a preprocessor, set up as the script lexer is: blanks, line ends and
// comments are skipped, strings have escapes, numbers are decimal.
struct TScript : TLexerOver<TLexerPreProc> {
  explicit TScript(const std::string& Text) : TLexerOver(Text) {
    Lexer.Options = loStrings | loEscapes | loContinuation | loWhiteSpace | loSpaceRuns | loTabs |
                    loNewLines | loIdentifiers | loRadixPrefixes | loIntegers | loComments |
                    loSlashStarComments | loSlashSlashComments;
    Lexer.SetSkipKinds(KindSetOf({lkSpaces, lkNewLine, lkTab, lkWhiteSpace, lkComment}));
  }
  TPreProc& PreProc() { return *Lexer.PreProc; }
  std::string Texts() { return lexer_test::Texts(Lexer); }
  std::string KindsAndTexts() { return lexer_test::KindsAndTexts(Lexer); }
};

// Runs F and returns the message of the exception of class E it raises ("" when none).
template <typename E, typename F> std::string MessageOf(F&& Run) {
  try {
    Run();
  } catch (const E& Error) {
    return Error.Message();
  }
  return "";
}

} // namespace orvik::lexer_test
