// TOrvik editing: ReplaceSel, typing with overwrite and auto-indent, smart tab and deletions.
#include "editor/orvik.h"
#include "runtime/code_page.h"
#include "runtime/utf8.h"

namespace orvik {

namespace {
// Turns typed keys, tabs and delete commands into replacements of the selection. Each deletion or
// overwrite first selects the characters that have to go, then calls ReplaceSel, which leaves the
// edit and its transaction to ReplaceSelection and afterwards refreshes the view. ReplaceSel and
// DeleteRange do not look at FReadOnly, so their callers here test it first. FInsertMode decides
// whether typing overwrites, and a set FKeyConsumed swallows the next key or text.
bool IsBlank(char C) {
  return C == ' ' || C == '\t';
}

// Counts characters, not columns: a tab followed by two spaces gives 3. LeadingBlankColumn turns
// the count into a column.
std::int32_t LeadingBlanks(const TLineNode& Node) {
  std::int32_t N = 0;
  while (N < Node.Len && IsBlank(Node.Text[N])) ++N;
  return N;
}

// An empty line counts as blank too, since 0 >= 0.
bool AllBlank(const TLineNode& Node) {
  return LeadingBlanks(Node) >= Node.VisibleLen();
}
} // namespace

void TOrvik::ReplaceSelection(const char* NewText) {
  // Inside a transaction that is already open the edit becomes part of it, and while FApplying is
  // set none is begun.
  if (!FTransactionOpen && !FApplying) BeginTransaction(tkReplace, NewText, nullptr, false);
  BeginWrapDeferral();
  try {
    DeleteSelection();
    InsertText(NewText, -1);
  } catch (...) {
    // The kind is tested so that a transaction of another kind, begun by a caller, is left for
    // that caller to finish.
    if (FTransactionOpen && FTransactionKind == tkReplace) AbandonTransaction();
    EndWrapDeferral();
    throw;
  }
  EndWrapDeferral();
  // A deletion may have joined the characters on both sides into one (a base and a
  // combining mark): the caret goes to the start of it.
  if (!FApplying && (!NewText || !*NewText) && FSelAnchor == FCaretPos)
    FSelAnchor = FCaretPos = CharacterStart(FCaretPos);
  UpdateGoalColumn();
  if (FTransactionOpen && FTransactionKind == tkReplace) EndTransaction(tkReplace);
}

void TOrvik::RefreshAfterEdit() {
  FChangeFlags |= crSelection | crText;
  Changed();
  ScrollCaretIntoView();
  Repaint();
}

void TOrvik::ReplaceSel(const char* NewText, bool Redraw) {
  ReplaceSelection(NewText);
  // TypeCharacter passes false for Redraw to hold the refresh back until the indent is in as well.
  if (Redraw && FRedraw) RefreshAfterEdit();
  UpdateScrollBars();
}

std::int32_t TOrvik::LeadingBlankColumn(const TLineNode& Node) const {
  return ColumnOfIndex(Node, LeadingBlanks(Node));
}

void TOrvik::KeyPress(char Key) {
  if (!FEnabled || !FTabStop) return;
  if (FKeyConsumed) {
    FKeyConsumed = false;
    return;
  }
  auto C = static_cast<unsigned char>(Key);
  if (C == '\t') {
    if (HasOption(orvTabToColumn) && !HasOption(orvWordWrap))
      SmartTab();
    else
      TypeChar('\t');
  } else if (C == '\n') {
    // Exactly one of the two characters breaks the line: '\r' when FWantReturns is set, '\n' when
    // it is not.
    if (!FWantReturns) TypeChar('\r');
  } else if (C == '\r') {
    if (FWantReturns) TypeChar('\r');
  } else if (C >= 0x80 && C <= 254 && FCodePage == TTextEncoding::UTF8) {
    // The key is a Windows-1252 byte and must be encoded before it enters the text: 0xE9 becomes
    // the two bytes C3 A9.
    std::string Character;
    AppendUtf8(Character, Windows1252ToUnicode(C));
    TypeCharacter(Character);
  } else if (C >= 32 && C <= 254) {
    TypeChar(Key);
  }
  UpdateScrollBars();
  TrackTemplateName(Key);
}

// Text of more than one character without control characters goes in as one insertion, so
// that a character typed before a combining mark of the text keeps the order typed.
void TOrvik::KeyPressText(std::string_view Typed) {
  if (FCodePage != TTextEncoding::UTF8) {
    for (const char Key : Typed) KeyPress(Key);
    return;
  }
  const bool Plain = std::none_of(Typed.begin(), Typed.end(),
                                  [](char C) { return static_cast<unsigned char>(C) < 32; });
  // Typed one by one before a combining mark, "ab" would be torn apart: after "a" the caret moves
  // past the mark, and "b" would land behind it. Overwrite mode still goes one by one, so that
  // each character replaces one.
  if (Plain && FInsertMode && Typed.size() > Utf8UnitAt(Typed, 0).Length && IsValidUtf8(Typed)) {
    if (FEnabled && FTabStop && !std::exchange(FKeyConsumed, false)) {
      TypeCharacter(Typed);
      UpdateScrollBars();
    }
    return;
  }
  for (std::size_t At = 0; At < Typed.size();) {
    const TUtf8Unit Unit = Utf8UnitAt(Typed, At);
    if (Unit.CodePoint < 0x80 || !Unit.Valid) {
      if (Unit.Valid) KeyPress(Typed[At]);
    } else if (FEnabled && FTabStop && !std::exchange(FKeyConsumed, false)) {
      // Not through KeyPress, which would take each byte for a Windows-1252 character and encode
      // it again.
      TypeCharacter(Typed.substr(At, Unit.Length));
      UpdateScrollBars();
    }
    At += Unit.Length;
  }
}

void TOrvik::TypeChar(char Key) {
  TypeCharacter(std::string_view(&Key, 1));
}

// Character must not be empty, as its first byte is read before anything else.
void TOrvik::TypeCharacter(std::string_view Character) {
  const char Key = Character[0];
  if (FReadOnly) return;
  FChangeFlags |= crSelection | crTyping;
  const bool AutoIndent = Key == '\r' && HasOption(orvAutoIndent) && !HasOption(orvWordWrap);
  bool FromEnterLine = false;
  if (AutoIndent) {
    TLinePos Hit = FindLine(FCaretPos);
    if (Hit.Node && Hit.Line < FLineList.Count()) {
      std::int32_t Blanks = LeadingBlanks(*Hit.Node);
      // Must be found before the break splits the line. With the caret at 4 in four spaces and
      // "foo", the line left above is all blank; the flag keeps the search below from passing over
      // it, so the new line gets its 4 columns.
      FromEnterLine = Blanks > 0 && FCaretPos - Hit.Start == Blanks;
    }
  }
  // A typed line break overwrites nothing, as in insert mode.
  if (!FInsertMode && Key != '\r' && FSelAnchor == FCaretPos && FCaretPos < FLineList.TextLength())
    SetSelection(FCaretPos, CharacterAfter(FCaretPos), false);
  // A copy, because ReplaceSel needs a terminating NUL and a view need not have one.
  const std::string Typed(Character);
  {
    const bool Inserting = FInsertMode && FSelAnchor == FCaretPos && Key != '\r';
    const TTypingScope Typing(*this, Inserting ? TTypingKind::Insert : TTypingKind::None);
    ReplaceSel(Typed.c_str(), !AutoIndent);
  }
  // What was typed joined a combining mark after it: the caret goes past the whole character.
  if (FSelAnchor == FCaretPos && CharacterStart(FCaretPos) != FCaretPos)
    FSelAnchor = FCaretPos = CharacterAfter(CharacterStart(FCaretPos));
  if (!AutoIndent) return;

  TLinePos NewLine = FindLine(FCaretPos);
  // The empty line after a final break has no node of its own, so the node found there is already
  // the line above.
  TLineNode* Reference = NewLine.Line == FLineList.Count() ? NewLine.Node : NewLine.Node->Prev;
  if (!FromEnterLine)
    while (Reference && Reference->Prev && AllBlank(*Reference)) Reference = Reference->Prev;
  std::int32_t Indent = Reference ? LeadingBlankColumn(*Reference) : 0;
  if (Indent > 0) {
    std::string Spaces(static_cast<std::size_t>(Indent), ' ');
    ReplaceSel(Spaces.c_str());
  } else if (FRedraw) {
    // No indent follows, so the refresh held back at the line break is done here.
    RefreshAfterEdit();
  }
}

// Looks upwards for the nearest line with a word starting right of the caret's column and fills up
// to it with spaces. Under "int  count" with the caret at column 1, the scan passes "nt" and the
// blanks, stops at column 5, and 4 spaces go in.
void TOrvik::SmartTab() {
  if (FReadOnly || !FLineList.First()) return;
  TLinePos Hit = FindLine(FCaretPos);
  const bool OnEmptyLastLine = Hit.Line == FLineList.Count();
  const std::int32_t K = OnEmptyLastLine ? 0 : ColumnOfIndex(*Hit.Node, FCaretPos - Hit.Start);
  std::int32_t Target = -1;
  for (TLineNode* Line = OnEmptyLastLine ? Hit.Node : Hit.Node->Prev; Line && Target < 0;
       Line = Line->Prev) {
    // A line that ends at or before the caret's column has no word to offer. This also passes over
    // empty lines, so Len - 1 below is not negative.
    if (ColumnOfIndex(*Line, Line->VisibleLen()) <= K) continue;
    std::int32_t I = IndexOfColumn(*Line, K);
    while (I < Line->Len && !IsBlank(Line->Text[I]) && Line->Text[I] != '\r') ++I;
    while (I < Line->Len && IsBlank(Line->Text[I])) ++I;
    if (I == Line->Len && !Line->EndsWithCR()) I = Line->Len - 1;
    if (I < Line->Len && Line->Text[I] != '\r') {
      std::int32_t Column = ColumnOfIndex(*Line, I);
      if (Column > K) Target = Column;
    }
  }
  FChangeFlags |= crTyping;
  // Target is still -1 when no line offered a column, and a plain tab goes in.
  std::string Insert = Target > K ? std::string(static_cast<std::size_t>(Target - K), ' ') : "\t";
  ReplaceSel(Insert.c_str());
}

void TOrvik::DeleteRange(std::int32_t Anchor, std::int32_t Caret) {
  FChangeFlags |= crTyping | crSelection;
  SetSelection(Anchor, Caret, false);
  ScrollCaretIntoView();
  ReplaceSel(nullptr);
}

void TOrvik::DeleteChar() {
  if (FReadOnly) return;
  if (FSelAnchor != FCaretPos) {
    DeleteRange(FSelAnchor, FCaretPos);
  } else if (FCaretPos < FLineList.TextLength()) {
    const TTypingScope Typing(*this, TTypingKind::DeleteAfter);
    DeleteRange(FCaretPos, CharacterAfter(FCaretPos));
  }
}

void TOrvik::DeleteCharBefore() {
  if (FReadOnly) return;
  if (FSelAnchor != FCaretPos) {
    DeleteRange(FSelAnchor, FCaretPos);
  } else if (FCaretPos > 0) {
    const TTypingScope Typing(*this, TTypingKind::DeleteBefore);
    // In a UTF-8 text the whole cluster goes: an "e" with a combining acute accent takes 3 bytes,
    // so from position 7 the range is [4, 7).
    DeleteRange(CharacterBefore(FCaretPos), FCaretPos);
  }
}

void TOrvik::DeleteLine() {
  if (FReadOnly || FSelAnchor != FCaretPos) return;
  TLinePos Hit = FindLine(FCaretPos);
  // The empty line after a final break has nothing to delete.
  if (!Hit.Node || Hit.Line == FLineList.Count()) return;
  // With word wrap on, the whole paragraph, not the one piece of it that holds the caret.
  const TParagraphLines Line = ParagraphLines(Hit.Line);
  DeleteRange(Line.Start, Line.Start + Line.Length);
}

// Works in a read-only text too, and counts from the next character typed.
void TOrvik::ToggleInsertMode() {
  FInsertMode = !FInsertMode;
  FChangeFlags |= crInsertMode;
  Changed();
  Repaint();
}

} // namespace orvik
