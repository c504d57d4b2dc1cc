// The %%handler section, and the bodies and ends that handlers and tokens share.
#include "highlighter/char_spec.h"
#include "highlighter/script_compiler.h"
#include "runtime/strings.h"

namespace orvik {

// Parses one handler entry: a token value, a body, an optional query mark and an end, gathered in
// a local entry and then stored in the table slot of that value. The readers work on the
// compiler's current token and move past what they read, so their calls have to follow the order
// of the script.
bool TScriptCompiler::AtMatch() {
  if (FToken != lkIdentifier) return false;
  if (!SameText(TokenText(), "match")) ScriptError(sUnknownIdentifier);
  return true;
}

std::int32_t TScriptCompiler::ReadMatchId() {
  NextToken();
  Expect(tkLParen, sLParenExpected);
  const std::int32_t ParseId = ReadValue();
  Expect(tkRParen, sRParenExpected);
  return ParseId;
}

TScanPart TScriptCompiler::ReadBody() {
  TScanPart Body;
  if (AtMatch()) {
    Body.ByRoutine = 1;
    Body.Custom = 1;
    Body.Value = ReadMatchId();
  } else if (FToken == lkString) {
    Body.Chars = CharSpec(StringBody());
    NextToken();
  } else {
    Body.ByRoutine = 1;
    // A plain number also names a routine, but without Custom, so an end may still follow it.
    Body.Value = ReadValue();
  }
  return Body;
}

void TScriptCompiler::ReadEndSequence(TEndPart& End) {
  try {
    End.Count = EndSequenceSpecs(StringBody(), End.Sets);
  } catch (const ECharSpec& E) {
    ScriptError(E.MessageId);
  }
  NextToken();
}

void TScriptCompiler::CompileHandlerEntry() {
  const std::int32_t TokenValue = ReadByteValue();
  P.FSection = "%%Handlers - " + std::to_string(TokenValue);
  THandlerEntry Entry;
  Entry.Body = ReadBody();
  const bool CustomBody = Entry.Body.Custom != 0;
  if (FToken == tkQuery) {
    Entry.Body.Optional = 1;
    NextToken();
  }
  // Without an end of its own a handler ends at once, before any character, not included.
  TEndPart& End = Entry.EndPart;
  End.Count = 1;
  End.Sets[0] = TByteSet::All();
  // A "match" body reads no end from the script and keeps the default set above.
  if (!CustomBody) {
    if (AtMatch()) {
      End.ByRoutine = 1;
      End.Custom = 1;
      End.Value = ReadMatchId();
      End.Include = ReadValue() != 0;
    } else if (FToken == lkString) {
      ReadEndSequence(End);
      End.Include = ReadValue() != 0;
    }
  }
  THandlerEntry& Target = P.FTables->Handlers[static_cast<std::size_t>(TokenValue)];
  // Used in the slot marks an entry stored earlier, so the check has to come before the copy
  // below.
  if (Target.Used) ScriptError(sDuplicateHandler);
  Entry.Used = 1;
  Target = Entry;
}

} // namespace orvik
