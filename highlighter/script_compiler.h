// TScriptCompiler: one compilation of an ORVScript text into a TOrvikParser's tables.
#pragma once

#include "highlighter/orvik_parser.h"
#include "highlighter/scanner_tables.h"
#include "highlighter/script_tokens.h"
#include "language/byte_set.h"
#include "runtime/string_table.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvik {

class TInputStream;
class TORVScript_Lexer;

// Raises TOrvikException "Range error, value outwith Low .. High" when Value is outside.
void CheckRange(std::int32_t Value, std::int32_t Low, std::int32_t High);

class TScriptCompiler {
public:
  TScriptCompiler(TOrvikParser& Parser, TStream& Source);
  ~TScriptCompiler();

  // Reads the script to its end, compiling every section.
  void Run();

private:
  struct TSection;

  // The script driver.
  void NextToken();
  void Expect(int Code, int MessageId);
  [[noreturn]] void ScriptError(int MessageId);
  void CompileSection(const TSection& Section);
  std::string TokenText() const;
  std::string TokenValue() const;
  // The raw text of the current string token inside its quotes.
  std::string StringBody() const;

  // Value expressions.
  std::int32_t ReadValue();
  // One integer or parenthesised value, without a following "+" or "-".
  std::int32_t ReadSingleTerm();
  std::int32_t ReadTerm();
  std::int32_t ReadExpression();
  // A value checked to lie in 0..255.
  std::int32_t ReadByteValue();
  // Reads "[" values "]" (the current token is "["), passing each value to Add.
  template <typename AddValue> void ReadBracketList(AddValue Add);
  TByteSet ReadStateList();

  // %%language.
  void CompileLanguageEntry();
  void CompileEditableStyles();
  void CompileContextStates();
  std::string ReadStringSetting();
  std::int32_t ReadValueSetting();

  // %%words, %%handler, %%tokens.
  void CompileWordEntry();
  void CompileHandlerEntry();
  void CompileTokensItem();
  void CompileTokenEntry(TTokenTable& Table, const TByteSet& DefaultStates);
  void CompileInStateBlock();
  bool AtMatch();
  std::int32_t ReadMatchId();
  TScanPart ReadBody();
  void ReadEndSequence(TEndPart& End);
  TByteSet CharSpec(const std::string& Text);

  // %%map, %%effects, %%states, %%containers.
  void CompileMapEntry();
  void CompileEffectEntry();
  std::uint8_t ReadFontStyles();
  void CompileStateEntry();
  void CompileContainerEntry();
  // Returns the token value whose changes were compiled.
  std::int32_t CompileStateChanges(const char* Label);

  // %%keys.
  void CompileKeyEntry();
  std::uint16_t ReadKey();
  void CheckKeyConflicts();

  TOrvikParser& P;
  std::unique_ptr<TInputStream> FInput;
  std::unique_ptr<TORVScript_Lexer> FLexer;
  std::int32_t FToken = lkWhiteSpace;
  int FNesting = 0;
};

template <typename AddValue> void TScriptCompiler::ReadBracketList(AddValue Add) {
  NextToken();
  while (FToken != tkRBracket) {
    if (FToken == lkEndOfInput) ScriptError(sUnexpectedEof);
    Add(ReadValue());
  }
  NextToken();
}

} // namespace orvik
