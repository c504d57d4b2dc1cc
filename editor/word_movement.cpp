// TOrvik word movement and word selection with replaceable character classes.
#include "editor/orvik.h"
#include "text/ed_stream.h"

namespace orvik {

namespace {
// Finds where words begin around the caret and selects a word. One character test decides what may
// start a word and another what may stand inside it; each uses a replaceable function if set and
// the ASCII default otherwise. SelectWord asks WordBefore first, turns to WordAfter on -1, then
// extends the selection from the start found.
bool DefaultStartsWord(char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_';
}
bool DefaultInWord(char C) {
  return DefaultStartsWord(C) || (C >= '0' && C <= '9') || C == '\'' || C == '-';
}
} // namespace

// In a UTF-8 text every byte of a character above ASCII counts as a word character, so that
// a word movement never ends inside a character.
bool TOrvik::CharIsInWord(char C) const {
  if (fn_CharIsInWord) return fn_CharIsInWord(C);
  return DefaultInWord(C) ||
         (FCodePage == TTextEncoding::UTF8 && static_cast<unsigned char>(C) >= 0x80);
}

bool TOrvik::CharStartsWord(char C) const {
  if (fn_CharStartsWord) return fn_CharStartsWord(C);
  return DefaultStartsWord(C) ||
         (FCodePage == TTextEncoding::UTF8 && static_cast<unsigned char>(C) >= 0x80);
}

// In "foo bar" a caret at 5 gives 4, but at 4 the space before it sends the search on to "foo" and
// gives 0.
std::int32_t TOrvik::WordBefore() {
  if (FCaretPos <= 0) return 0;
  auto InWord = [this](std::uint8_t C) { return CharIsInWord(static_cast<char>(C)); };
  auto Neither = [this](std::uint8_t C) {
    return !CharIsInWord(static_cast<char>(C)) && !CharStartsWord(static_cast<char>(C));
  };
  TEdStream S(FLineList);
  S.MoveTo(FCaretPos);
  const bool HereNeither = Neither(S.CurrentChar());
  S.Prior();
  if (HereNeither || Neither(S.CurrentChar())) {
    while (S.GetPos() > 0 && !InWord(S.CurrentChar())) S.Prior();
    if (Neither(S.CurrentChar())) return -1;
  }
  while (S.GetPos() > 0 && InWord(S.CurrentChar())) S.Prior();
  // The word starts at a word-start character; otherwise just after the character reached.
  if (!CharStartsWord(static_cast<char>(S.CurrentChar()))) S.Next();
  return S.GetPos();
}

std::int32_t TOrvik::WordAfter() {
  TEdStream S(FLineList);
  S.MoveTo(FCaretPos);
  // A replaced starting class may hold characters the in-word class lacks, so this one is stepped
  // over separately.
  if (CharStartsWord(static_cast<char>(S.CurrentChar()))) S.Next();
  while (!S.AtEnd() && CharIsInWord(static_cast<char>(S.CurrentChar()))) S.Next();
  while (!S.AtEnd() && !CharIsInWord(static_cast<char>(S.CurrentChar()))) S.Next();
  auto C = static_cast<char>(S.CurrentChar());
  return !S.AtEnd() && (CharIsInWord(C) || CharStartsWord(C)) ? S.GetPos() : -1;
}

void TOrvik::SelectWord() {
  std::int32_t Start = WordBefore();
  if (Start < 0) Start = WordAfter();
  if (Start < 0) return;
  TLinePos Hit = FindLine(Start);
  if (!Hit.Node || Hit.Line == FLineList.Count()) return;
  std::int32_t I = Start - Hit.Start;
  // The scan ends with this node, so the selection never runs into the next one.
  if (I < Hit.Node->Len && CharStartsWord(Hit.Node->Text[I])) ++I;
  while (I < Hit.Node->Len && CharIsInWord(Hit.Node->Text[I])) ++I;
  Hit.Node->Flags |= lfRestyled;
  SetSelection(Start, Hit.Start + I);
}

} // namespace orvik
