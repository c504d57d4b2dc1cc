// TOrvik block indent and un-indent of the lines a selection covers.
#include "editor/orvik.h"
#include "editor/orvik_strings.h"

#include <string>
#include <vector>

namespace orvik {

namespace {
// HasBreak records whether the line ended with a break, so that joining the lines again neither
// adds one after the last piece nor loses one.
struct TBlockLine {
  std::string Text;
  bool HasBreak = false;
};

// Cuts at each lone CR of the stored text. A CR at the very end starts no further line: "a\rb\r"
// gives two lines, "a\r\rb" three, the middle one empty.
std::vector<TBlockLine> SplitLines(const std::string& Stored) {
  std::vector<TBlockLine> Lines;
  std::size_t Start = 0;
  while (Start < Stored.size()) {
    std::size_t CR = Stored.find('\r', Start);
    if (CR == std::string::npos) {
      Lines.push_back({Stored.substr(Start), false});
      break;
    }
    Lines.push_back({Stored.substr(Start, CR - Start), true});
    Start = CR + 1;
  }
  return Lines;
}
} // namespace

// Extends [From, To) to whole lines: from the start of From's line to the end of To's line
// with its break, leaving out a last line that the selection only reaches at its start.
void TOrvik::SelectIndentRange(std::int32_t& From, std::int32_t& To) {
  TLinePos First = FindLine(From);
  From = First.Line == FLineList.Count() ? FLineList.TextLength() : First.Start;
  TLinePos Last = FindLine(To);
  bool AtLineStart = To > 0 && (Last.Line == FLineList.Count() || Last.Start == To);
  if (!AtLineStart) To = Last.Start + Last.Node->Len;
}

void TOrvik::BlockIndent(std::int32_t Count) {
  if (FReadOnly || FSelAnchor == FCaretPos) return;
  std::int32_t S = SelStart();
  std::int32_t E = std::max(FSelAnchor, FCaretPos);
  std::int32_t From = S, To = E;
  SelectIndentRange(From, To);
  if (From >= To) return;
  FLines->BeginUpdate();
  // StoredSelText and ReplaceSel both work on the current selection, so it has to cover the whole
  // lines first.
  SetSelection(From, To, false);
  std::vector<TBlockLine> Lines = SplitLines(StoredSelText());
  std::string Spaces(static_cast<std::size_t>(Count), ' ');
  std::string Joined;
  for (const TBlockLine& Line : Lines) Joined += Spaces + Line.Text + (Line.HasBreak ? "\r\n" : "");
  ReplaceSel(Joined.c_str(), false);
  // The start moves by one step, the end by one step per line: in "ab\rcd" a selection from 1 to 4
  // with a Count of 2 becomes 3 to 8.
  S += Count;
  E += Count * static_cast<std::int32_t>(Lines.size());
  FLines->EndUpdate();
  SetSelection(S, E);
}

void TOrvik::BlockUndent(std::int32_t Count) {
  if (FReadOnly || FSelAnchor == FCaretPos) return;
  std::int32_t S = SelStart();
  std::int32_t E = std::max(FSelAnchor, FCaretPos);
  std::int32_t From = S, To = E;
  SelectIndentRange(From, To);
  if (From >= To) return;
  FLines->BeginUpdate();
  std::int32_t OldAnchor = FSelAnchor, OldCaret = FCaretPos;
  SetSelection(From, To, false);
  std::vector<TBlockLine> Lines = SplitLines(StoredSelText());
  std::int32_t LineStart = From;
  std::int32_t NewS = S, NewE = E;
  bool AnyRemoved = false;
  std::string Joined;
  for (TBlockLine& Line : Lines) {
    std::int32_t Removed = 0;
    // Only leading spaces go, and the last character of a line stays: with a Count of 4, a line of
    // four spaces loses three.
    while (Removed < Count && Removed + 1 < static_cast<std::int32_t>(Line.Text.size()) &&
           Line.Text[static_cast<std::size_t>(Removed)] == ' ')
      ++Removed;
    // S, E and LineStart are all offsets in the old text. An end inside the removed spaces moves
    // back only to the line start: one column in, with two spaces removed, it shifts by 1.
    if (S > LineStart) NewS -= std::min(Removed, S - LineStart);
    if (E > LineStart) NewE -= std::min(Removed, E - LineStart);
    LineStart += static_cast<std::int32_t>(Line.Text.size()) + (Line.HasBreak ? 1 : 0);
    AnyRemoved = AnyRemoved || Removed > 0;
    Joined += Line.Text.substr(static_cast<std::size_t>(Removed)) + (Line.HasBreak ? "\r\n" : "");
  }
  // With nothing to remove the text is not replaced, and the anchor and caret go back as they
  // were, direction included. This exit needs its own EndUpdate to match BeginUpdate.
  if (!AnyRemoved) {
    SetSelection(OldAnchor, OldCaret, false);
    FLines->EndUpdate();
    return;
  }
  ReplaceSel(Joined.c_str(), false);
  FLines->EndUpdate();
  SetSelection(NewS, NewE);
}

} // namespace orvik
