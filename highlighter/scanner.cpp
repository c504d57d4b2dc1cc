// The run-time scanner of TOrvikParser: words, handlers, token entries, states and containers.
#include "highlighter/orvik_parser.h"
#include "highlighter/scan_routines.h"

#include <algorithm>
#include <cstring>

namespace orvik {

namespace {

constexpr std::uint8_t EndMark = TEdStream::EndOfText;

// The end of the text, not a character 255 of it; the first compare is all the hot path pays.
bool AtEndOfText(const TEdStream& Stream) {
  return Stream.CurrentChar() == EndMark && Stream.AtTextEnd();
}

// Back to the token's first character as a one-character token of value 0.
void ResetToken(TEdStream& Stream, std::int32_t Start, std::int32_t& Length, std::int32_t& Result) {
  Stream.MoveTo(Start);
  Length = 1;
  Result = 0;
  Stream.Next();
}

// With a character-class body and a character-sequence end, the characters the body takes
// and the end sequence cannot start on are stepped over in one run.
bool HasPlainSteps(const TScanPart& Body, const TEndPart& End) {
  return !Body.ByRoutine && !End.ByRoutine;
}
TByteSet PlainStepChars(const TScanPart& Body, const TEndPart& End) {
  TByteSet Chars = Body.Chars;
  if (std::clamp(End.Count, 0, MaxEndSequence) > 0) Chars -= End.Sets[0];
  return Chars;
}
std::int32_t StepPlainChars(TEdStream& Stream, const TByteSet& Chars) {
  // Comments and strings take every character but the one that may end them.
  if (const int Stop = (TByteSet::All() - Chars).OnlyMember(); Stop >= 0)
    return Stream.AdvanceTo(static_cast<char>(Stop));
  return Stream.AdvanceWhile([&Chars](std::uint8_t Ch) { return Chars.Contains(Ch); });
}

// A handler token that ContinueToken can take up at the start of a line inside it: plain steps
// from its first character on, and an end sequence that cannot begin before a line's end and go
// on after it, so that a scan at a line's start inside the token goes on as the scan from its
// first character did.
bool ContinuesInside(const THandlerEntry& H) {
  const std::int32_t Count = H.EndPart.Count;
  if (!HasPlainSteps(H.Body, H.EndPart) || !H.Body.Optional || Count < 1 || Count > MaxEndSequence)
    return false;
  for (std::int32_t I = 0; I + 1 < Count; ++I)
    if (H.EndPart.Sets[static_cast<std::size_t>(I)].Contains('\r')) return false;
  return true;
}

// Steps over the current character when it belongs to Chars; the end of the text never does.
[[gnu::always_inline]] inline bool StepCharOf(const TByteSet& Chars, TEdStream& Stream,
                                              std::int32_t& Length) {
  const std::uint8_t C = Stream.CurrentChar();
  if (!Chars.Contains(C) || (C == EndMark && Stream.AtTextEnd())) return false;
  ++Length;
  Stream.Next();
  return true;
}

// The end of the run of Plain characters from I in a line's text of Len characters; a run of
// spaces, as of indentation, eight at a time.
[[gnu::always_inline]] inline std::int32_t PlainRunEnd(const TByteSet& Plain, const char* Text,
                                                       std::int32_t Len, std::int32_t I) {
  if (Plain.Contains(' ')) I += TEdStream::SkipRepeatedIn(Text, Len, I, ' ');
  while (I < Len && Plain.Contains(static_cast<std::uint8_t>(Text[I]))) ++I;
  return I;
}

} // namespace

void TOrvikParser::StartScan(std::uint8_t TokenValue) {
  const TByteSet& Context = FTables->ContextStates[TokenValue];
  FKeywords->FStates = Context.Empty() ? FLanguage.StartState : Context;
  FInContainer = false;
  FContainerEnd = 0;
  SelectTable();
}

void TOrvikParser::SelectTable() {
  const TByteSet& States = FKeywords->FStates;
  if (!FDispatch || !(FDispatch->States == States)) FDispatch = &FDispatches.Find(States);
  if (!FDispatch->Table) {
    SettleFinalValues();
    FDispatch->Table = &FTables->MainTokens;
    const int State = FTables->TableStates.LowestCommon(States);
    if (!FTables->NoStateTables && State < 256 && FTables->StateTables[State])
      FDispatch->Table = FTables->StateTables[State].get();
  }
  FActiveTable = FDispatch->Table;
}

// The states a token of Value leaves depend on the states before it alone: the dispatch
// remembers where each value led.
[[gnu::always_inline]] inline void TOrvikParser::ChangeStates(std::uint8_t Value,
                                                              const TTokenValueInfo& Info) {
  if (TTokenDispatch* After = FDispatch->After[Value]) {
    FKeywords->FStates = After->States;
    FDispatch = After;
    FActiveTable = After->Table;
    return;
  }
  ChangeToNewStates(Value, Info);
}

void TOrvikParser::ChangeToNewStates(std::uint8_t Value, const TTokenValueInfo& Info) {
  TTokenDispatch* const Before = FDispatch;
  FKeywords->FStates = (FKeywords->FStates | Info.AddStates) - Info.RemoveStates;
  SelectTable();
  Before->After[Value] = FDispatch;
}

bool TOrvikParser::CustomMatch(std::int32_t ParseID, TEdStream& Stream, std::int32_t& Length,
                               std::int32_t& Value) {
  return OnCustomParse && OnCustomParse(this, ParseID, Stream, Length, Value);
}

bool TOrvikParser::RunRoutine(std::int32_t Index, TEdStream& Stream, std::int32_t& Length) {
  return RunScanRoutine(Index, Stream, Length);
}

bool TOrvikParser::EndTest(const TEndPart& End, TEdStream& Stream, std::int32_t& Length,
                           std::int32_t& Result, bool& SequenceMatched) {
  if (End.ByRoutine) {
    if (!End.Custom) return RunRoutine(End.Value, Stream, Length);
    std::int32_t Value = Result;
    const bool Matched = CustomMatch(End.Value, Stream, Length, Value);
    Result = Value;
    return Matched;
  }
  const std::int32_t Count = std::clamp(End.Count, 0, MaxEndSequence);
  if (Count == 0 || !End.Sets[0].Contains(Stream.CurrentChar())) return false;
  SequenceMatched = Count == 1;
  if (SequenceMatched) {
    if (End.Include && !Stream.AtTextEnd()) {
      Stream.Next();
      ++Length;
    }
    return false;
  }
  const std::int32_t TestStart = Stream.GetPos();
  for (std::int32_t I = 0; I < Count; ++I) {
    if (!End.Sets[I].Contains(Stream.CurrentChar())) {
      Stream.MoveTo(TestStart);
      return false;
    }
    Stream.Next();
  }
  // At the end of the text the end mark matches without being a character of the text.
  const std::int32_t Passed = Stream.GetPos() - TestStart;
  if (End.Include)
    Length += Passed;
  else
    Stream.MoveTo(TestStart);
  SequenceMatched = true;
  return false;
}

bool TOrvikParser::ScanHandler(const THandlerEntry& H, TEdStream& Stream, std::int32_t Start,
                               std::int32_t& Length, std::int32_t& Result, bool& WordLeft) {
  bool Tested = H.Body.Optional != 0;
  bool Done = false;
  const TScanPart& Body = H.Body;
  const bool Plain = HasPlainSteps(Body, H.EndPart);
  const TByteSet PlainChars = Plain ? PlainStepChars(Body, H.EndPart) : TByteSet();
  do {
    if (Tested && Plain) {
      const std::int32_t Stepped = StepPlainChars(Stream, PlainChars);
      Length += Stepped;
      if (Stepped > 0 && AtEndOfText(Stream)) break;
    }
    const std::int32_t Before = Stream.GetPos();
    if (Tested) {
      bool SequenceMatched = false;
      Done = EndTest(H.EndPart, Stream, Length, Result, SequenceMatched);
      if (SequenceMatched) return true;
    }
    Tested = true;
    const std::int32_t Saved = Result;
    bool Success;
    if (Body.ByRoutine && !Body.Custom && IsStandardRoutineNumber(Body.Value)) {
      Success = RunRoutine(Body.Value - StandardRoutineOffset, Stream, Length);
      if (Success) Done = false;
      Result = Saved;
    } else if (Body.ByRoutine) {
      std::int32_t Value = Saved;
      Success = Body.Custom ? CustomMatch(Body.Value, Stream, Length, Value)
                            : RunRoutine(Body.Value, Stream, Length);
      Result = Body.Custom ? Value : Saved;
    } else {
      Success = StepCharOf(Body.Chars, Stream, Length);
    }
    if (!Success) {
      ResetToken(Stream, Start, Length, Result);
      WordLeft = false;
      return false;
    }
    // A step that accepts nothing would be repeated for ever.
    if (Stream.GetPos() == Before) Done = true;
  } while (!Done && !AtEndOfText(Stream));
  return false;
}

void TOrvikParser::ScanTokenEntry(const TTokenEntry& E, TEdStream& Stream, std::int32_t Start,
                                  std::int32_t& Length, std::int32_t& Result) {
  Stream.MoveTo(Start);
  if (E.Start.ByRoutine) {
    Length = 0;
    if (IsStandardRoutineNumber(E.Start.Value) &&
        RunRoutine(E.Start.Value - StandardRoutineOffset, Stream, Length))
      Result = E.TokenValue;
    else
      ResetToken(Stream, Start, Length, Result);
    return;
  }
  Length = 1;
  bool Tested = E.Body.Optional != 0;
  bool Done = false;
  const TScanPart& Body = E.Body;
  const bool Plain = HasPlainSteps(Body, E.EndPart);
  const TByteSet PlainChars = Plain ? PlainStepChars(Body, E.EndPart) : TByteSet();
  do {
    if (Tested && Plain) {
      const std::int32_t Stepped = StepPlainChars(Stream, PlainChars);
      Length += Stepped;
      if (Stepped > 0 && AtEndOfText(Stream)) {
        if (E.EndPart.Count == 1 && E.EndPart.Sets[0].Contains(EndMark)) Result = E.TokenValue;
        return;
      }
    }
    const std::int32_t Before = Stream.GetPos();
    if (!Tested) {
      Stream.Next();
      Done = false;
    } else {
      bool SequenceMatched = false;
      Done = EndTest(E.EndPart, Stream, Length, Result, SequenceMatched);
      if (SequenceMatched) {
        Result = E.TokenValue;
        return;
      }
    }
    Tested = true;
    if (!Done) {
      const std::int32_t Saved = Result;
      bool Success;
      if (Body.ByRoutine && Body.Custom) {
        std::int32_t Value = Saved;
        Success = CustomMatch(Body.Value, Stream, Length, Value);
        if (Success) Result = Value;
      } else if (Body.ByRoutine) {
        Success = RunRoutine(Body.Value, Stream, Length);
        if (Success) Result = Saved;
      } else {
        Success = StepCharOf(Body.Chars, Stream, Length);
      }
      if (!Success) {
        ResetToken(Stream, Start, Length, Result);
        return;
      }
      Done = Body.ByRoutine && Body.Custom;
      if (E.EndPart.Count == 1 && AtEndOfText(Stream) && E.EndPart.Sets[0].Contains(EndMark)) {
        Done = true;
        Result = E.TokenValue;
      }
    }
    if (Stream.GetPos() == Before) Done = true;
  } while (!Done && !AtEndOfText(Stream));
}

void TOrvikParser::ScanWordsAndEntries(TEdStream& Stream, std::uint8_t First, std::int32_t Start,
                                       std::int32_t& Length, std::int32_t& Result) {
  const TKeywordData* Word = nullptr;
  const bool CaseSensitive = FLanguage.CaseSensitive != 0;
  if (FKeywords->MayStartWord(First, CaseSensitive)) {
    std::int32_t WordStart = 0;
    std::int32_t WordOffset = 0;
    Word = FKeywords->Match(Stream, CaseSensitive, Length, WordStart, WordOffset);
  } else {
    Stream.Next();
    Length = 1;
  }
  bool WordLeft = Word != nullptr;
  if (Word) Result = Word->Value & 0xFF;

  const THandlerEntry& Handler = FTables->Handlers[static_cast<std::uint8_t>(Result)];
  const bool HandlerEnded =
      Handler.Used && ScanHandler(Handler, Stream, Start, Length, Result, WordLeft);
  // A word's handler that did not fail gives the token the word's value however it ended.
  if (Handler.Used && WordLeft && ContinuesInside(Handler)) FContinuable = Result;
  if (!WordLeft && !HandlerEnded) {
    const TTokenEntry& Entry = (*FActiveTable)[First];
    if (Entry.Used && Entry.States.Intersects(FKeywords->FStates))
      ScanTokenEntry(Entry, Stream, Start, Length, Result);
  }
}

// A ClassRun or OptionalClassRun token through the stream from its first character: as
// SettleInLine takes it, over line nodes and up to the end of the text. With the optional
// mark the run starts at the first character, which must be one of it.
void TOrvikParser::ScanClassRun(const TTokenEntry& E, TEdStream& Stream, std::int32_t Start,
                                std::int32_t& Length, std::int32_t& Result) {
  const TByteSet& Body = E.Body.Chars;
  const TByteSet& End = E.EndPart.Sets[0];
  Length = 1;
  if (!E.Body.Optional) {
    Stream.Next();
    if (!StepCharOf(Body, Stream, Length)) return;
  }
  const TByteSet Plain = Body - End;
  // Indentation: runs of spaces.
  if (Plain.Contains(' ')) Length += Stream.SkipRepeated(' ');
  if (!AtEndOfText(Stream))
    Length += Stream.AdvanceWhile([&Plain](std::uint8_t Ch) { return Plain.Contains(Ch); });
  if (AtEndOfText(Stream)) {
    if (End.Contains(EndMark)) Result = E.TokenValue;
    return;
  }
  if (!End.Contains(Stream.CurrentChar())) {
    ResetToken(Stream, Start, Length, Result);
    return;
  }
  if (E.EndPart.Include) {
    Stream.Next();
    ++Length;
  }
  Result = E.TokenValue;
}

// The end of the token that the character at Offset begins, as Kind settles it, when it ends
// inside the line's text; -1 when Kind does not settle it there, and the token takes the
// stream's way through words, handlers and token entries. With Runs, a Single character takes
// the Single characters after it along, as one run of value 0.
template <bool Runs>
[[gnu::always_inline]] inline std::int32_t
TOrvikParser::SettleInLine(TFirstChar Kind, const char* Text, std::int32_t Len, std::int32_t Offset,
                           std::uint8_t& Value) const {
  if (!TriesWordsFirst(Kind)) return SettleEntryInLine<Runs>(Kind, Text, Len, Offset, Value);
  // Most words are ruled out by the character after the first.
  if (Offset + 1 < Len && !FDispatch->WordSeconds[static_cast<std::uint8_t>(Text[Offset])].Contains(
                              static_cast<std::uint8_t>(Text[Offset + 1])))
    return SettleEntryInLine<Runs>(WithoutWords(Kind), Text, Len, Offset, Value);
  std::int32_t WordEnd = -1;
  if (const TKeywordData* Word =
          FKeywords->MatchInLine(Text, Len, Offset, FLanguage.CaseSensitive != 0, WordEnd)) {
    Value = static_cast<std::uint8_t>(Word->Value & 0xFF);
    // A handler, as for a comment opener, takes the token on.
    return WordEnd < Len && !FTables->Handlers[Value].Used ? WordEnd : -1;
  }
  if (WordEnd < 0) return -1;
  return SettleEntryInLine<Runs>(WithoutWords(Kind), Text, Len, Offset, Value);
}

// SettleInLine for a kind that tries no words.
template <bool Runs>
[[gnu::always_inline]] inline std::int32_t
TOrvikParser::SettleEntryInLine(TFirstChar Kind, const char* Text, std::int32_t Len,
                                std::int32_t Offset, std::uint8_t& Value) const {
  const auto At = [Text](std::int32_t I) { return static_cast<std::uint8_t>(Text[I]); };
  const bool CaseSensitive = FLanguage.CaseSensitive != 0;
  const std::uint8_t First = At(Offset);
  std::int32_t End = Offset + 1;
  switch (Kind) {
  case TFirstChar::Single:
    Value = 0;
    // Characters that start nothing follow each other in plain text, and so do those that
    // could start a word but not with the character after them; like every token here the run
    // ends before the line's last character.
    if (Runs && FDispatch->Effects[0] == TTokenEffect::Final)
      while (End + 1 < Len) {
        const TFirstChar Next = FDispatch->Kinds[At(End)];
        if (Next != TFirstChar::Single && (Next != TFirstChar::WordsOrSingle ||
                                           FDispatch->WordSeconds[At(End)].Contains(At(End + 1))))
          break;
        ++End;
      }
    break;
  case TFirstChar::Word:
    Value = FDispatch->Values[First];
    break;
  case TFirstChar::WordPair:
    if (End >= Len) return -1;
    if (const TKeywordData* Second = FKeywords->SecondWord(First, At(End), CaseSensitive)) {
      Value = static_cast<std::uint8_t>(Second->Value & 0xFF);
      // A handler, as for a comment opener, takes the token on.
      if (FTables->Handlers[Value].Used) return -1;
      ++End;
    } else {
      Value = FDispatch->Values[First];
    }
    break;
  case TFirstChar::ClassRun: {
    // A body character after the first, then a run of body characters that are no end
    // characters, and an end character; anything else leaves the first character alone.
    const TTokenEntry& Entry = (*FActiveTable)[First];
    const TByteSet& Body = Entry.Body.Chars;
    const TByteSet& EndChars = Entry.EndPart.Sets[0];
    Value = 0;
    if (End >= Len) return -1;
    if (!Body.Contains(At(End))) break;
    const std::int32_t I = PlainRunEnd(Body - EndChars, Text, Len, End + 1);
    if (I >= Len) return -1;
    if (!EndChars.Contains(At(I))) break;
    End = Entry.EndPart.Include ? I + 1 : I;
    Value = Entry.TokenValue;
    break;
  }
  case TFirstChar::OptionalClassRun: {
    // The end is tested before every body step: the body characters that are no end
    // characters from the first one on, then an end character; at once, the token covers
    // only the end character it includes, or nothing and then the first character alone.
    const TTokenEntry& Entry = (*FActiveTable)[First];
    const TByteSet& Body = Entry.Body.Chars;
    const TByteSet& EndChars = Entry.EndPart.Sets[0];
    Value = 0;
    const std::int32_t I = PlainRunEnd(Body - EndChars, Text, Len, Offset);
    if (I >= Len) return -1;
    if (!EndChars.Contains(At(I))) break;
    const std::int32_t TokenEnd = Entry.EndPart.Include ? I + 1 : I;
    if (TokenEnd == Offset) break;
    End = TokenEnd;
    Value = Entry.TokenValue;
    break;
  }
  case TFirstChar::Identifier: {
    while (End < Len && IdentifierChars.Contains(At(End))) ++End;
    if (End >= Len) return -1;
    const std::int32_t Run = End - Offset;
    // Most identifiers have a length that no word starting with their letter has.
    const TKeywordData* Word =
        (FDispatch->WordLengths[First] >> std::min(Run, 63) & 1) != 0
            ? FKeywords->MatchWholeRun(
                  std::string_view(Text + Offset, static_cast<std::size_t>(Run)), At(End),
                  CaseSensitive)
            : nullptr;
    Value =
        Word ? static_cast<std::uint8_t>(Word->Value & 0xFF) : (*FActiveTable)[First].TokenValue;
    break;
  }
  case TFirstChar::Routine: {
    const TTokenEntry& Entry = (*FActiveTable)[First];
    const TRoutineInLine Routine =
        RunScanRoutineInLine(Entry.Start.Value - StandardRoutineOffset, Text, Len, Offset);
    if (Routine.End < 0) return -1;
    // A routine that fails, or takes nothing, leaves the first character alone.
    Value = 0;
    if (Routine.Matches && Routine.End > Offset) {
      End = Routine.End;
      Value = Entry.TokenValue;
    }
    break;
  }
  default:
    return -1;
  }
  return End < Len ? End : -1;
}

std::uint8_t TOrvikParser::ScanToken(TObject* Sender, TEdStream& Stream, std::int32_t& Length) {
  if (Sender != FLastSender) {
    FLastSender = Sender;
    RegisterEditor(dynamic_cast<THighlighterClient*>(Sender));
  }
  const bool WasInContainer = FInContainer;
  const std::int32_t Start = Stream.GetPos();
  const std::uint8_t First = Stream.CurrentChar();
  FContinuable = -1;
  if (FLanguage.CaseSensitive != FDispatchCase) TablesChanged();
  TFirstChar Kind = FDispatch->Kinds[First];
  if (Kind == TFirstChar::Unknown) Kind = ClassifyFirstChar(First);
  std::int32_t Result = 0;
  std::uint8_t Settled = 0;
  // An OptionalClassRun token reports a length that counts its first character twice: the
  // full way gives it.
  const std::int32_t End = Kind == TFirstChar::General ||
                                   WithoutWords(Kind) == TFirstChar::OptionalClassRun ||
                                   Stream.AtTextEnd()
                               ? -1
                               : SettleInLine<false>(Kind, Stream.Node()->Text, Stream.Node()->Len,
                                                     Stream.Offset(), Settled);
  if (End >= 0) {
    Length = End - Stream.Offset();
    Stream.MoveTo(Start + Length);
    Result = Settled;
  } else if (Kind == TFirstChar::ClassRun) {
    ScanClassRun((*FActiveTable)[First], Stream, Start, Length, Result);
  } else {
    ScanWordsAndEntries(Stream, First, Start, Length, Result);
  }

  if (FContinuable >= 0) FContinuableStates = FKeywords->FStates;
  auto Value = static_cast<std::uint8_t>(Result);
  // The states before the token are kept in FSavedStates only when a container that this
  // token begins will need them: before they change, or when the container begins.
  bool StatesSaved = false;
  const TTokenValueTest& Test = FTables->ValueTests[Value];
  if (!Test.ValidStates.Meets(FKeywords->FStates.Word(0), FKeywords->FStates) ||
      Stream.GetPos() == Start) {
    Stream.MoveTo(Start);
    Stream.Next();
    Length = 1;
    Value = 0;
  } else if (!Test.NoChange) {
    const TTokenValueInfo& Info = FTables->TokenValues[Value];
    if (!WasInContainer) {
      FSavedStates = FKeywords->FStates;
      StatesSaved = true;
    }
    ChangeStates(Value, Info);
  }

  if (WasInContainer) {
    if (Stream.GetPos() >= FContainerEnd || Stream.AtEnd()) {
      FKeywords->FStates = FSavedStates;
      SelectTable();
      FInContainer = false;
    }
  } else if (FTables->ValueTests[Value].Container) {
    if (!StatesSaved) FSavedStates = FKeywords->FStates;
    FContainerEnd = Stream.GetPos();
    FInContainer = true;
  } else {
    FInContainer = false;
  }
  if (FContinuable != Value || WasInContainer || FInContainer) FContinuable = -1;
  return Value;
}

bool TOrvikParser::ContinuableToken(TTokenContinuation& Continuation) const {
  if (FContinuable < 0) return false;
  Continuation.Token = static_cast<std::uint8_t>(FContinuable);
  Continuation.States = FContinuableStates;
  return true;
}

// The handler's loop of ScanHandler from a line's start inside its token, up to the token's end
// or the end of the stream's node.
TContinuedToken TOrvikParser::ContinueToken(TObject* Sender, TEdStream& Stream,
                                            std::uint8_t Token) {
  constexpr TContinuedToken Failed{0, 0, TTokenGoesOn::Failed};
  if (Sender != FLastSender) {
    FLastSender = Sender;
    RegisterEditor(dynamic_cast<THighlighterClient*>(Sender));
  }
  if (FLanguage.CaseSensitive != FDispatchCase) TablesChanged();
  const THandlerEntry& H = FTables->Handlers[Token];
  const TTokenValueTest& Test = FTables->ValueTests[Token];
  if (!H.Used || !ContinuesInside(H) || Test.Container ||
      !Test.ValidStates.Meets(FKeywords->FStates.Word(0), FKeywords->FStates))
    return Failed;
  FContinuable = -1;
  const TLineNode* const Node = Stream.Node();
  const std::int32_t Start = Stream.GetPos();
  const TByteSet Plain = PlainStepChars(H.Body, H.EndPart);
  const int Stop = (TByteSet::All() - Plain).OnlyMember();
  std::int32_t Length = 0;
  std::int32_t Result = Token;
  while (!AtEndOfText(Stream)) {
    const std::string_view Rest = Stream.NodeRest();
    std::size_t Stepped = 0;
    if (Stop >= 0) {
      const void* Found = std::memchr(Rest.data(), Stop, Rest.size());
      Stepped = Found ? static_cast<std::size_t>(static_cast<const char*>(Found) - Rest.data())
                      : Rest.size();
    } else {
      while (Stepped < Rest.size() && Plain.Contains(static_cast<std::uint8_t>(Rest[Stepped])))
        ++Stepped;
    }
    if (Stepped == Rest.size()) {
      // The node's last character is the token's: on at the next node.
      Stream.MoveTo(Stream.GetPos() + static_cast<std::int32_t>(Stepped) - 1);
      Stream.Next();
      if (AtEndOfText(Stream)) break;
      return {Stream.GetPos() - Start, Token, TTokenGoesOn::PastTheNode};
    }
    Stream.MoveTo(Stream.GetPos() + static_cast<std::int32_t>(Stepped));
    bool SequenceMatched = false;
    EndTest(H.EndPart, Stream, Length, Result, SequenceMatched);
    if (SequenceMatched) break;
    if (!StepCharOf(H.Body.Chars, Stream, Length)) return Failed;
    if (Stream.Node() != Node && !AtEndOfText(Stream))
      return {Stream.GetPos() - Start, Token, TTokenGoesOn::PastTheNode};
  }
  if (!Test.NoChange) {
    FSavedStates = FKeywords->FStates;
    ChangeStates(Token, FTables->TokenValues[Token]);
  }
  FInContainer = false;
  return {Stream.GetPos() - Start, Token, TTokenGoesOn::Ended};
}

[[gnu::always_inline]] inline void TOrvikParser::ScanInLine(TEdStream& Stream,
                                                            TStyleRunWriter& Runs) {
  const TLineNode* Line = Stream.Node();
  const char* Text = Line->Text;
  const std::int32_t Len = Line->Len;
  const std::int32_t From = Stream.Offset();
  const std::int32_t FromPos = Stream.GetPos();
  std::int32_t Offset = From;
  TStyleRunWriter::TCursor At = Runs.Cursor();
  while (true) {
    const TTokenDispatch& Dispatch = *FDispatch;
    const TFirstChar Kind = Dispatch.Kinds[static_cast<std::uint8_t>(Text[Offset])];
    std::uint8_t Value = 0;
    const std::int32_t End = SettleInLine<true>(Kind, Text, Len, Offset, Value);
    if (End < 0) break;
    const TTokenEffect Effect = Dispatch.Effects[Value];
    if (Effect == TTokenEffect::Final) {
      Runs.Put(At, Value, End - Offset);
      Offset = End;
      continue;
    }
    // A token of a value not valid here or that begins a container is taken by ScanToken.
    if (Effect == TTokenEffect::Other) break;
    Runs.Put(At, Value, End - Offset);
    Offset = End;
    ChangeStates(Value, FTables->TokenValues[Value]);
  }
  Runs.TakeUp(At);
  Stream.MoveTo(FromPos + Offset - From);
}

TRunToken TOrvikParser::ScanTokenRun(TObject* Sender, TEdStream& Stream, TStyleRunWriter* Runs) {
  const TLineNode* Line = Stream.Node();
  // What ScanToken checks first holds for the whole run once it holds for its first token.
  const bool Settled = Sender == FLastSender && FLanguage.CaseSensitive == FDispatchCase;
  while (true) {
    // The tokens that end inside the line and begin no container are read from the line's
    // text, their states changed as ScanToken would.
    if (Runs && Settled && !FInContainer && !Stream.AtTextEnd()) ScanInLine(Stream, *Runs);
    const std::int32_t Start = Stream.GetPos();
    const std::uint8_t First = Stream.CurrentChar();
    std::int32_t Length = 0;
    std::uint8_t Value;
    // Most lines end in a run of white space that goes on into the next line.
    const TTokenEntry& Entry = (*FActiveTable)[First];
    const TFirstChar Kind = FDispatch->Kinds[First];
    if (Settled && !FInContainer &&
        (Kind == TFirstChar::ClassRun ||
         (Kind == TFirstChar::OptionalClassRun &&
          (Entry.Body.Chars - Entry.EndPart.Sets[0]).Contains(First))) &&
        FDispatch->Effects[0] == TTokenEffect::Final &&
        FDispatch->Effects[Entry.TokenValue] == TTokenEffect::Final) {
      std::int32_t Result = 0;
      FContinuable = -1;
      ScanClassRun(Entry, Stream, Start, Length, Result);
      Value = static_cast<std::uint8_t>(Result);
    } else {
      Value = TOrvikParser::ScanToken(Sender, Stream, Length);
    }
    const std::int32_t Count = Stream.GetPos() - Start;
    if (!Runs || Count <= 0 || FInContainer || Stream.Node() != Line || Stream.AtEnd())
      return {Count, Value};
    Runs->Put(Value, Count);
  }
}

} // namespace orvik
