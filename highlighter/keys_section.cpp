// The %%keys section: the language's key table, and the check for conflicting keys.
#include "highlighter/error_report.h"
#include "highlighter/script_compiler.h"
#include "runtime/string_table.h"

namespace orvik {

// Reads key table entries, each an editor command number with an optional key group in parentheses
// and an optional name, straight into the parser's key map, and can then search that map for two
// commands whose keys conflict. The search sees only what is in the map, so it belongs after the
// entries. A conflict is thrown as an exception naming both commands.
std::uint16_t TScriptCompiler::ReadKey() {
  std::int32_t Key = 0;
  if (FToken == lkInteger || FToken == tkLParen) {
    Key = ReadValue();
  } else if (FToken == lkString) {
    const std::string Text = TokenValue();
    if (Text.size() != 1) ScriptError(sSingleSpecifierExpected);
    Key = static_cast<std::uint8_t>(Text[0]);
    // Letters are held in upper case: "a" is 97, less 32 gives 65, the code of "A".
    if (Key >= 'a' && Key <= 'z') Key -= 'a' - 'A';
    NextToken();
  } else {
    ScriptError(sKeyRequired);
  }
  CheckRange(Key, 0, 255);
  return static_cast<std::uint16_t>(Key);
}

void TScriptCompiler::CompileKeyEntry() {
  const std::int32_t Command = ReadValue();
  CheckRange(Command, 0, EditorCommandCount - 1);
  P.FSection = "%%Keys - " + std::to_string(Command);
  TKeyMapEntry& Entry = P.FKeyMap[static_cast<std::size_t>(Command)];
  if (FToken == tkLParen) {
    NextToken();
    TShiftState Shift = 0;
    if (FToken == tkLBracket) {
      NextToken();
      // Commas are just skipped, so modifiers may come in any order, repeat or be absent; the
      // first other token ends the list.
      for (;; NextToken()) {
        if (FToken == tkShift)
          Shift |= ssShift;
        else if (FToken == tkCtrl)
          Shift |= ssCtrl;
        else if (FToken == tkAlt)
          Shift |= ssAlt;
        else if (FToken != tkComma)
          break;
      }
      Expect(tkRBracket, sRBracketExpected);
    }
    Entry.Key1 = ShortCut(ReadKey(), Shift);
    if (FToken == tkComma) {
      NextToken();
      // The modifiers went into Key1 only; the second key is stored bare.
      Entry.Key2 = ReadKey();
    }
    Expect(tkRParen, sRParenExpected);
  }
  if (FToken == lkString) {
    const std::string Name = TokenValue();
    if (Name.empty()) ScriptError(sBlankKeyName);
    Entry.Name.Set(Name);
    NextToken();
  }
}

void TScriptCompiler::CheckKeyConflicts() {
  const TKeyMap& Keys = P.FKeyMap;
  const std::optional<TKeyConflict> Conflict = FindKeyConflict(Keys);
  if (!Conflict) return;
  throw TOrvikException(ErrorReportHead(P.Script(), P.Name(), P.FSection) + LoadStr(sReportError) +
                        LoadStr(sKeyConflict) + "\r\n\"" +
                        Keys[static_cast<std::size_t>(Conflict->First)].Name.Get() + "\"" +
                        LoadStr(sKeyConflictAnd) + "\r\n\"" +
                        Keys[static_cast<std::size_t>(Conflict->Second)].Name.Get() + "\"");
}

} // namespace orvik
