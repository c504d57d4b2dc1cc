// TOrvik's spell checking: the misspelled words of the prose, checked on screen first and the
// rest in idle time, their marks carried by the edits and renewed by re-highlighting.
#include "editor/orvik.h"
#include "language/custom_parser.h"
#include "platform/window_host.h"

#include <chrono>

namespace orvik {

namespace {
// One idle tick checks at most this long, so that keys and paints come between.
constexpr auto IdleBudget = std::chrono::milliseconds(8);
constexpr std::uint32_t IdleInterval = 20;
} // namespace

void TOrvik::SetSpellChecker(TSpellChecker* Checker) {
  if (Checker == FSpeller.Checker()) return;
  FSpeller.SetChecker(Checker);
  MarkAllSpellingDue();
}

void TOrvik::SetSpellSkipRules(const TSpellSkipRules& Rules) {
  if (Rules == FSpeller.Rules()) return;
  FSpeller.SetRules(Rules);
  MarkAllSpellingDue();
}

void TOrvik::SetSpellingEncoding(TWordEncoding Encoding) {
  if (Encoding == FSpeller.DocumentEncoding()) return;
  FSpeller.SetDocumentEncoding(Encoding);
  MarkAllSpellingDue();
}

void TOrvik::SetMisspellingColor(TColor Value) {
  if (Value == FMisspellingColor) return;
  FMisspellingColor = Value;
  FFullRepaint = true;
  Repaint();
}

void TOrvik::RecheckSpelling() {
  FSpeller.ForgetWords();
  MarkAllSpellingDue();
}

void TOrvik::MarkAllSpellingDue() {
  FMisspellingsGeneration = FSpeller.Generation();
  FProseOf = nullptr;
  const bool HadMarks = !FMisspellings.Marks().empty();
  FMisspellings.Reset(FLineList.TextLength());
  if (!FSpeller.Checker()) FMisspellings.Checked(0, FLineList.TextLength() + 1, {});
  if (HadMarks || FSpeller.Checker()) {
    FFullRepaint = true;
    Repaint();
  }
  ScheduleSpelling();
}

void TOrvik::AcceptWord(const std::string& Word) {
  FSpeller.Accept(Word);
  MarkAllSpellingDue();
}

void TOrvik::CheckAllSpelling() {
  TTextRange Due;
  while (FMisspellings.NextDue(0, Due)) CheckSpellingIn(Due.From, Due.To);
}

bool TOrvik::MisspellingAt(std::int32_t Pos, TWordSpan& Word) {
  CheckSpellingIn(Pos, Pos + 1);
  const TWordSpan* Mark = FMisspellings.MarkAt(Pos);
  if (Mark) Word = *Mark;
  return Mark != nullptr;
}

bool TOrvik::NextMisspelling(std::int32_t From, TWordSpan& Word) {
  // Checked in steps, so that a misspelling near From is found without checking the rest.
  constexpr std::int32_t Step = 64 * 1024;
  for (std::int32_t At = From; At <= FLineList.TextLength(); At += Step) {
    CheckSpellingIn(From, At + Step);
    if (const TWordSpan* Mark = FMisspellings.MarkFrom(From); Mark && Mark->Start < At + Step) {
      Word = *Mark;
      return true;
    }
  }
  return false;
}

std::string TOrvik::WordText(const TWordSpan& Word) {
  if (Word.Start < 0 || Word.Length <= 0 || Word.Start + Word.Length > FLineList.TextLength())
    return {};
  const TLinePos At = Locate(Word.Start);
  const std::int32_t Offset = Word.Start - At.Start;
  if (Offset + Word.Length > At.Node->Len) return {};
  return std::string(At.Node->Text + Offset, static_cast<std::size_t>(Word.Length));
}

std::vector<std::string> TOrvik::SpellingSuggestions(const TWordSpan& Word) {
  return FSpeller.Suggestions(WordText(Word));
}

void TOrvik::ReplaceWord(const TWordSpan& Word, const std::string& Text) {
  SetSelection(Word.Start, Word.Start + Word.Length, false);
  ReplaceSel(Text.c_str());
}

std::int32_t TOrvik::ReplaceMisspelled(const std::string& Word, const std::string& Text) {
  CheckAllSpelling();
  std::vector<TWordSpan> Matches;
  for (const TWordSpan& Mark : FMisspellings.Marks())
    if (WordText(Mark) == Word) Matches.push_back(Mark);
  if (Matches.empty()) return 0;
  // The stretch from the first to the last, rewritten and put back in one replacement.
  const std::int32_t From = Matches.front().Start;
  const std::int32_t To = Matches.back().Start + Matches.back().Length;
  std::string Stretch;
  std::int32_t At = From;
  TLinePos Pos = Locate(From);
  TLineNode* Node = Pos.Node;
  std::int32_t Offset = At - Pos.Start;
  std::size_t Next = 0;
  while (Node && At < To) {
    if (Next < Matches.size() && At == Matches[Next].Start) {
      Stretch += Text;
      At += Matches[Next].Length;
      Offset += Matches[Next].Length;
      ++Next;
    } else {
      Stretch += Node->Text[Offset];
      ++At;
      ++Offset;
    }
    while (Node && Offset >= Node->Len) {
      Offset -= Node->Len;
      Node = Node->Next;
    }
  }
  SetSelection(From, To, false);
  ReplaceSel(Stretch.c_str());
  return static_cast<std::int32_t>(Matches.size());
}

void TOrvik::ScheduleSpelling() {
  if (FSpellingScheduled || !FHost || !FSpeller.Checker() || !FMisspellings.AnyDue()) return;
  FSpellingScheduled = true;
  FHost->SetTimer(SpellingTimerId, IdleInterval);
}

void TOrvik::SpellingTick() {
  const auto Start = std::chrono::steady_clock::now();
  // From the top of the view on, so that what comes into view next is ready first.
  const std::int32_t From = FLineList.Top().Node ? FLineList.Top().Start : 0;
  TTextRange Due;
  while (FSpeller.Checker() && FMisspellings.NextDue(From, Due) &&
         std::chrono::steady_clock::now() - Start < IdleBudget) {
    // A line or a few at a time: a stretch can be the whole text.
    CheckSpellingIn(Due.From, std::min(Due.To, Due.From + 4096));
  }
  if (!FSpeller.Checker() || !FMisspellings.AnyDue()) {
    FSpellingScheduled = false;
    if (FHost) FHost->KillTimer(SpellingTimerId);
  }
  Repaint();
}

void TOrvik::CheckVisibleSpelling() {
  if (!FSpeller.Checker() || !FMisspellings.AnyDue() || !FLineList.Top().Node) return;
  const std::int32_t From = FLineList.Top().Start;
  TLineNode* Node = FLineList.Top().Node;
  std::int32_t To = From;
  for (std::int32_t Rows = 0; Node && Rows <= FVisibleLines; Node = Node->Next) {
    To += Node->Len;
    if (Node->EndsRow()) ++Rows;
  }
  CheckSpellingIn(From, To);
}

const TByteSet& TOrvik::ProseValues() {
  const TCustomOrvikParser* Highlighter = ActiveHighlighter();
  if (FProseOf != Highlighter || !Highlighter) {
    FProseOf = Highlighter;
    // Without a highlighter all the text is prose.
    FProseValues =
        Highlighter ? orvik::ProseValues(Highlighter->ProseSlots(), FStyleMap) : TByteSet::All();
  }
  return FProseValues;
}

void TOrvik::CheckSpellingIn(std::int32_t From, std::int32_t To) {
  if (!FSpeller.Checker()) return;
  const std::int32_t Length = FLineList.TextLength();
  TTextRange Due;
  while (FMisspellings.FirstDueIn(From, To, Due)) {
    if (!FLineList.First() || Due.From >= Length) {
      FMisspellings.Checked(Due.From, std::max(Due.To, Length + 1), {});
      continue;
    }
    // Whole nodes: a word never reaches over a node's end.
    const TLinePos At = Locate(Due.From);
    TLineNode* Node = At.Node;
    std::int32_t Offset = At.Start;
    std::int32_t Line = At.Line;
    while (Node && Offset < Due.To) {
      CheckNode(*Node, Offset, Line);
      Offset += Node->Len;
      if (Node->EndsRow()) ++Line;
      Node = Node->Next;
    }
    // What lies past the last node (an empty text's end) is settled too.
    if (!Node && Offset < Due.To) FMisspellings.Checked(Offset, Due.To, {});
  }
}

void TOrvik::CheckNode(TLineNode& Node, std::int32_t Offset, std::int32_t Line) {
  SettleStylesForPaint(Node, Offset, Line);
  const std::uint8_t* Values = nullptr;
  if (ActiveHighlighter() && Node.Styles) {
    Values = FLineList.StylesOf(Node, FSpellStyles);
  } else {
    FSpellStyles.assign(Node.Len, 0);
    Values = FSpellStyles.data();
  }
  FFoundMisspellings.clear();
  FSpeller.CheckLine(Node.Text, Values, Node.Len, ProseValues(), Offset, FFoundMisspellings);
  const std::int32_t End = Offset + std::max<std::int32_t>(Node.Len, 1);
  const std::span<const TWordSpan> Old = FMisspellings.MarksIn(Offset, End);
  if (!std::equal(Old.begin(), Old.end(), FFoundMisspellings.begin(), FFoundMisspellings.end()))
    Node.Flags |= lfPaint;
  FMisspellings.Checked(Offset, End, FFoundMisspellings);
}

} // namespace orvik
