// What the first character of a token settles in the active states, found once per state set.
#include "highlighter/orvik_parser.h"
#include "highlighter/scan_routines.h"

namespace orvik {

// Works out in advance how a token can be scanned, given its first character and the states in
// FKeywords->FStates. ClassifyFirstChar stores a kind for the character in FDispatch, with
// TakesWholeIdentifiers deciding the identifier case, and SettleFinalValues stores the effect of
// each token value. The results also depend on the language's case sensitivity and its tables, so
// they hold only while these and the states stay the same.
bool TOrvikParser::TakesWholeIdentifiers(const TTokenEntry& Entry, std::uint8_t Ch,
                                         std::uint64_t& WordLengths) const {
  if (!IdentifierStartSet.Contains(Ch) || !Entry.Used ||
      !Entry.States.Intersects(FKeywords->FStates) || !Entry.Start.ByRoutine ||
      Entry.Start.Custom || !IsStandardRoutineNumber(Entry.Start.Value) ||
      Entry.Start.Value - StandardRoutineOffset != IdentifierRoutine)
    return false;
  TKeywords::TWholeRunWords Words;
  if (!FKeywords->WordsAreWholeRuns(Ch, FLanguage.CaseSensitive != 0, IdentifierCharSet, Words))
    return false;
  // A word whose value has a handler needs more scanning after the word itself, so a single one
  // rules the shortcut out.
  for (int Value = 0; Value < 256; ++Value)
    if (Words.Values.Contains(static_cast<std::uint8_t>(Value)) && FTables->Handlers[Value].Used)
      return false;
  WordLengths = Words.Lengths;
  return true;
}

TFirstChar TOrvikParser::ClassifyFirstChar(std::uint8_t Ch) {
  const bool CaseSensitive = FLanguage.CaseSensitive != 0;
  TFirstChar Kind = TFirstChar::General;
  const TTokenEntry& Entry = (*FActiveTable)[Ch];
  // Leaves Kind at General when the word's value has a handler; otherwise the value is stored so
  // that it need not be looked up again.
  const auto TakeWord = [&](const TKeywordData& Word, TFirstChar WordKind) {
    const auto Value = static_cast<std::uint8_t>(Word.Value & 0xFF);
    if (FTables->Handlers[Value].Used) return;
    Kind = WordKind;
    FDispatch->Values[Ch] = Value;
  };
  // The end mark stands for the end of the text as well as for a character 255.
  if (Ch == TEdStream::EndOfText) {
  } else if (const TKeywordData* Settled = FKeywords->SettledWord(Ch, CaseSensitive)) {
    TakeWord(*Settled, TFirstChar::Word);
  } else if (const TKeywordData* Single = nullptr;
             FKeywords->WordPairs(Ch, CaseSensitive, Single)) {
    TakeWord(*Single, TFirstChar::WordPair);
  } else if (FTables->Handlers[0].Used) {
  } else if (TakesWholeIdentifiers(Entry, Ch, FDispatch->WordLengths[Ch])) {
    Kind = TFirstChar::Identifier;
  } else {
    // Without a word, the token entry alone decides.
    const bool Words = FKeywords->MayStartWord(Ch, CaseSensitive);
    // The start and body are sets and the end is a single set, so no routine and no longer end
    // sequence is involved.
    const bool ClassShaped = !Entry.Start.ByRoutine && !Entry.Body.ByRoutine &&
                             !Entry.EndPart.ByRoutine && Entry.EndPart.Count == 1;
    if (!Entry.Used || !Entry.States.Intersects(FKeywords->FStates))
      Kind = Words ? TFirstChar::WordsOrSingle : TFirstChar::Single;
    else if (ClassShaped && !Entry.Body.Optional)
      Kind = Words ? TFirstChar::WordsOrClassRun : TFirstChar::ClassRun;
    else if (ClassShaped)
      Kind = Words ? TFirstChar::WordsOrOptionalClassRun : TFirstChar::OptionalClassRun;
    else if (Entry.Start.ByRoutine && !Entry.Start.Custom &&
             IsStandardRoutineNumber(Entry.Start.Value) && !Words)
      Kind = TFirstChar::Routine;
  }
  // Filled in only for kinds that try words first; for other kinds the entry is left as it was.
  if (TriesWordsFirst(Kind)) FDispatch->WordSeconds[Ch] = FKeywords->WordSeconds(Ch, CaseSensitive);
  FDispatch->Kinds[Ch] = Kind;
  return Kind;
}

void TOrvikParser::SettleFinalValues() {
  const TByteSet& States = FKeywords->FStates;
  for (int Value = 0; Value < 256; ++Value) {
    const TTokenValueTest& Test = FTables->ValueTests[Value];
    const TTokenValueInfo& Info = FTables->TokenValues[Value];
    // A value that changes the states to what they are changes nothing either.
    TTokenEffect Effect = TTokenEffect::Other;
    // Removal comes after addition, so a state in both sets ends up removed. With states {0, 2},
    // adding {2} and removing {5} gives {0, 2} again, which counts as Final; adding {3} would
    // count as Moves. Containers and values not valid in these states stay Other.
    if (Test.ValidStates.Meets(States.Word(0), States) && !Test.Container)
      Effect = Test.NoChange || ((States | Info.AddStates) - Info.RemoveStates) == States
                   ? TTokenEffect::Final
                   : TTokenEffect::Moves;
    FDispatch->Effects[Value] = Effect;
  }
}

} // namespace orvik
