// The %%tokens section: token entries by first character, in the main and per-state tables.
#include "highlighter/script_compiler.h"

namespace orvik {

namespace {

// Turns each item of the section into token entries that are looked up by a token's first
// character. An item is either an entry for the main table or a block that feeds entries to one
// state's own table, both through CompileTokenEntry. An entry's parts are read strictly in order,
// since each read moves FToken on, and the finished entry is copied to the slot of each character
// it can start with.
constexpr int FirstStandardRoutine = 10;
constexpr int LastStandardRoutine = 20;

// The characters a standard routine's token can start with.
TByteSet StandardStartSet(int Routine) {
  const TByteSet Digits = TByteSet::Range('0', '9');
  const TByteSet Letters = TByteSet::Range('A', 'Z') | TByteSet::Range('a', 'z');
  switch (Routine) {
  case 10:
    return Letters | TByteSet{'_'};
  case 11:
    return Digits | TByteSet{'.'};
  case 12:
  case 14:
  case 20:
    return {'\''};
  case 13:
  case 18:
    return {'"'};
  case 15:
    return Digits | TByteSet{'+', '-', '.'};
  case 16:
    return Digits;
  case 17:
    return Digits | Letters;
  case 19:
    return {'/'};
  default:
    return {};
  }
}
} // namespace

void TScriptCompiler::CompileTokensItem() {
  if (FToken == tkInState)
    CompileInStateBlock();
  else
    CompileTokenEntry(P.FTables->MainTokens, TByteSet{0});
}

void TScriptCompiler::CompileTokenEntry(TTokenTable& Table, const TByteSet& DefaultStates) {
  const std::int32_t TokenValue = ReadByteValue();
  P.FSection = "%%Tokens - " + std::to_string(TokenValue);
  TTokenEntry Entry;
  if (FToken == lkString) {
    Entry.Start.Chars = CharSpec(StringBody());
    NextToken();
  } else {
    const std::int32_t Routine = ReadValue();
    if (Routine < FirstStandardRoutine || Routine > LastStandardRoutine) ScriptError(sSyntaxError);
    Entry.Start.ByRoutine = 1;
    Entry.Start.Value = Routine;
    Entry.Start.Chars = StandardStartSet(Routine);
  }
  if (!Entry.Start.ByRoutine) {
    Entry.Body = ReadBody();
    Entry.Body.Optional = 0;
    // After a custom body the script has no optional mark, end part or include value; a state list
    // or the next item follows at once.
    if (!Entry.Body.Custom) {
      if (FToken == tkQuery) {
        Entry.Body.Optional = 1;
        NextToken();
      }
      TEndPart& End = Entry.EndPart;
      if (AtMatch()) {
        End.ByRoutine = 1;
        End.Custom = 1;
        End.Value = ReadMatchId();
      } else if (FToken == lkString) {
        ReadEndSequence(End);
      } else {
        End.ByRoutine = 1;
        End.Value = ReadValue();
      }
      End.Include = ReadValue() != 0;
    }
  }
  Entry.States = FToken == tkLBracket ? ReadStateList() : DefaultStates;
  // Added rather than assigned, because several entries may share one token value: {0} from one
  // and {3} from another give {0, 3}.
  P.FTables->TokenValues[static_cast<std::size_t>(TokenValue)].ValidStates |= Entry.States;
  Entry.Used = 1;
  Entry.TokenValue = static_cast<std::uint8_t>(TokenValue);
  for (int Ch = 0; Ch < 256; ++Ch) {
    if (!Entry.Start.Chars.Contains(static_cast<std::uint8_t>(Ch))) continue;
    TTokenEntry& Target = Table[static_cast<std::size_t>(Ch)];
    // A slot holds one entry, so start sets within a table must not overlap: routines 11 and 16
    // both claim '0'.
    if (Target.Used) ScriptError(sAmbiguousStart);
    Target = Entry;
  }
}

void TScriptCompiler::CompileInStateBlock() {
  NextToken();
  const std::int32_t State = ReadByteValue();
  Expect(tkLParen, sLParenExpected);
  // The first block for a state creates its table; a later block for the same state adds to it.
  auto& Table = P.FTables->StateTables[static_cast<std::size_t>(State)];
  if (!Table) {
    Table = std::make_unique<TTokenTable>();
    P.FTables->TableStates.Include(static_cast<std::uint8_t>(State));
  }
  // Entries without a state list are valid in state 0 too: a block for state 5 gives {0, 5}.
  const TByteSet DefaultStates{0, static_cast<std::uint8_t>(State)};
  while (FToken == lkInteger || FToken == tkLParen) CompileTokenEntry(*Table, DefaultStates);
  Expect(tkRParen, sRParenExpected);
}

} // namespace orvik
