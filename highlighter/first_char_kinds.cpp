// What the first character of a token settles in the active states, found once per state set.
#include "highlighter/orvik_parser.h"
#include "highlighter/scan_routines.h"

namespace orvik {

bool TOrvikParser::TakesWholeIdentifiers(const TTokenEntry& Entry, std::uint8_t Ch,
                                         TByteSet& WordValues) const {
  if (!IdentifierStartSet.Contains(Ch) || !Entry.Used ||
      !Entry.States.Intersects(FKeywords->FStates) || !Entry.Start.ByRoutine ||
      Entry.Start.Custom || !IsStandardRoutineNumber(Entry.Start.Value) ||
      Entry.Start.Value - StandardRoutineOffset != IdentifierRoutine)
    return false;
  if (!FKeywords->WordsAreWholeRuns(Ch, FLanguage.CaseSensitive != 0, IdentifierCharSet,
                                    WordValues))
    return false;
  for (int Value = 0; Value < 256; ++Value)
    if (WordValues.Contains(static_cast<std::uint8_t>(Value)) && FTables->Handlers[Value].Used)
      return false;
  return true;
}

TFirstChar TOrvikParser::ClassifyFirstChar(std::uint8_t Ch) {
  const bool CaseSensitive = FLanguage.CaseSensitive != 0;
  TFirstChar Kind = TFirstChar::General;
  const TTokenEntry& Entry = (*FActiveTable)[Ch];
  TByteSet WordValues;
  // The end mark stands for the end of the text as well as for a character 255.
  if (Ch == TEdStream::EndOfText) {
  } else if (const TKeywordData* Word = FKeywords->SettledWord(Ch, CaseSensitive)) {
    const auto Value = static_cast<std::uint8_t>(Word->Value & 0xFF);
    if (!FTables->Handlers[Value].Used) {
      Kind = TFirstChar::Word;
      FDispatch->Values[Ch] = Value;
    }
  } else if (FKeywords->WordPairs(Ch, CaseSensitive, Word, WordValues)) {
    const auto Value = static_cast<std::uint8_t>(Word->Value & 0xFF);
    if (!FTables->Handlers[Value].Used) {
      Kind = TFirstChar::WordPair;
      FDispatch->Values[Ch] = Value;
      // Pairs with a handler leave the scanner's shortcut.
      for (int Second = 0; Second < 256; ++Second)
        if (FTables->Handlers[Second].Used) WordValues.Exclude(static_cast<std::uint8_t>(Second));
    }
  } else if (FTables->Handlers[0].Used) {
  } else if (TakesWholeIdentifiers(Entry, Ch, WordValues)) {
    Kind = TFirstChar::Identifier;
  } else if (FKeywords->MayStartWord(Ch, CaseSensitive)) {
  } else if (!Entry.Used || !Entry.States.Intersects(FKeywords->FStates)) {
    Kind = TFirstChar::Single;
  } else if (!Entry.Start.ByRoutine && !Entry.Body.ByRoutine && !Entry.Body.Optional &&
             !Entry.EndPart.ByRoutine && Entry.EndPart.Count == 1) {
    Kind = TFirstChar::ClassRun;
  }
  // A value that changes states to what they are changes nothing either.
  const auto Final = [this](std::uint8_t Value) {
    const TTokenValueTest& Test = FTables->ValueTests[Value];
    const TTokenValueInfo& Info = FTables->TokenValues[Value];
    const TByteSet& States = FKeywords->FStates;
    return Test.ValidStates.Meets(States.Word(0), States) && !Test.Container &&
           (Test.NoChange || ((States | Info.AddStates) - Info.RemoveStates) == States);
  };
  bool WordsFinal = true;
  for (int Value = 0; Value < 256; ++Value)
    if (WordValues.Contains(static_cast<std::uint8_t>(Value)))
      WordsFinal = WordsFinal && Final(static_cast<std::uint8_t>(Value));
  FDispatch->Final[Ch] = (Kind == TFirstChar::Single && Final(0)) ||
                         ((Kind == TFirstChar::Word || Kind == TFirstChar::WordPair) &&
                          WordsFinal && Final(FDispatch->Values[Ch])) ||
                         (Kind == TFirstChar::ClassRun && Final(0) && Final(Entry.TokenValue)) ||
                         (Kind == TFirstChar::Identifier && WordsFinal && Final(Entry.TokenValue));
  FDispatch->Kinds[Ch] = Kind;
  return Kind;
}

} // namespace orvik
