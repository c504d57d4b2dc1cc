// The %%states and %%containers sections: the state changes that follow a token value.
#include "highlighter/script_compiler.h"

namespace orvik {

void TScriptCompiler::CompileStateEntry() {
  CompileStateChanges("%%States - ");
}

void TScriptCompiler::CompileContainerEntry() {
  const std::int32_t TokenValue = CompileStateChanges("%%Containers - ");
  P.FTables->TokenValues[static_cast<std::size_t>(TokenValue)].Container = 1;
}

std::int32_t TScriptCompiler::CompileStateChanges(const char* Label) {
  const std::int32_t TokenValue = ReadByteValue();
  P.FSection = Label + std::to_string(TokenValue);
  TTokenValueInfo& Info = P.FTables->TokenValues[static_cast<std::size_t>(TokenValue)];
  if (FToken != tkLParen) ScriptError(sLParenExpected);
  NextToken();
  while (FToken == tkPlus || FToken == tkMinus) {
    const bool Add = FToken == tkPlus;
    NextToken();
    TByteSet States;
    if (FToken == tkLBracket) {
      States = ReadStateList();
    } else {
      // One term: in "+ 2 - 0" the "- 0" is the next change, not part of the value.
      const std::int32_t State = ReadSingleTerm();
      CheckRange(State, 0, 255);
      States.Include(static_cast<std::uint8_t>(State));
    }
    (Add ? Info.AddStates : Info.RemoveStates) |= States;
    Info.NoChange = Info.AddStates.Empty() && Info.RemoveStates.Empty();
  }
  if (FToken != tkRParen) ScriptError(sRParenExpected);
  NextToken();
  return TokenValue;
}

} // namespace orvik
