// The %%words section: fixed words with their follow sets, token values and states.
#include "highlighter/char_spec.h"
#include "highlighter/script_compiler.h"

namespace orvik {

TByteSet TScriptCompiler::CharSpec(const std::string& Text) {
  try {
    return SingleCharSpec(Text);
  } catch (const ECharSpec& E) {
    ScriptError(E.MessageId);
  }
}

void TScriptCompiler::CompileWordEntry() {
  const std::string Word = TokenValue();
  NextToken();
  if (FToken != lkString) ScriptError(sStringExpected);
  P.FSection = "%%Words - " + TokenText();
  const TByteSet Follow = CharSpec(StringBody());
  NextToken();
  // Token values index the 256-entry tables.
  const std::int32_t Value = ReadValue();
  if (Value < 0 || Value > 255) ScriptError(sValueOutOfByteRange);
  const TByteSet States = FToken == tkLBracket ? ReadStateList() : TByteSet{0};
  try {
    P.FKeywords->AddWord(Word, P.FLanguage.CaseSensitive != 0, Value, States, Follow);
  } catch (const EKeywords&) {
    ScriptError(sDuplicateWord);
  }
  P.FTables->TokenValues[static_cast<std::size_t>(Value)].ValidStates = States;
}

} // namespace orvik
