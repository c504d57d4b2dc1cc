// TOrvik find requests: EDM_FIND, FindText and FindNext, plain search, the match positions of
// a regular expression and its error box.
#include "editor/orvik.h"
#include "editor/search_state.h"
#include "runtime/exceptions.h"
#include "runtime/string_table.h"

#include <algorithm>

namespace orvik {

namespace {
// Runs the editor's searches against one shared TSearchState, which holds the text, the flags, the
// regular expression engine and the cursor. Find is the way in: it opens the dialog or searches at
// once through PlainSearch or SearchRegExpr, and both read the text with SearchCursorAt. FindNext
// repeats the stored request after moving the selection off the current match, and wraps when the
// flags ask for it. A plain hit comes back as a position that FindNext selects, whereas a regular
// expression hit is already selected inside Find.
bool SameIgnoringCase(const std::string& A, const std::string& B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
           return FoldCase(static_cast<std::uint8_t>(X)) == FoldCase(static_cast<std::uint8_t>(Y));
         });
}
} // namespace

// Returns the match position, or -1 when the dialog was opened, the text is empty or nothing
// matched. A null Text keeps the stored search text.
std::int32_t TOrvik::Find(std::uint32_t Flags, const char* Text) {
  TSearchState& S = *FSearch;
  S.FindFlags = Flags;
  S.UseRegExpr = Flags & srRegExpr;
  if (!(Flags & srFindNow)) {
    OpenSearchDialog(false, Flags);
    return -1;
  }
  if (FLineList.TextLength() == 0) return -1;
  // The whole text is searched for, however long: a shortened one would find other text.
  if (Text) S.FindText = Text;
  if (!S.UseRegExpr)
    return PlainSearch(SelStart(), S.FindText, Flags & srWholeWord, Flags & srMatchCase);
  // A regular expression starts at the selection's end and a plain search at its start, so a
  // selected plain match is found again unless FindNext moves the selection first.
  if (SearchRegExpr(S.FindText, std::max(FSelAnchor, FCaretPos), true)) {
    SelectMatch();
    return S.LastMatchPos = MatchPos(0);
  }
  if (S.RegExpr.ErrorCode() != reNoError) ShowRegExprError();
  return -1;
}

bool TOrvik::FindText(const std::string& Text, std::int32_t& Pos, std::uint32_t Flags) {
  FSearch->FindText = Text;
  const std::int32_t Found = Find(Flags, Text.c_str());
  if (Found == -1) return false;
  Pos = Flags & srRegExpr ? MatchPos(0) : Found;
  return true;
}

bool TOrvik::FindNext(std::int32_t& Pos) {
  TSearchState& S = *FSearch;
  if (S.FindText.empty()) return false;
  const std::uint32_t Flags = S.FindFlags;
  const std::string Text = S.FindText;
  // The selection is the current match: the search starts one character after its start. An
  // empty match is passed over the same way.
  const std::int32_t Start = SelStart();
  const std::int32_t End = std::max(FSelAnchor, FCaretPos);
  // An empty match leaves no selected text to compare, so it is recognised by the caret still
  // standing at LastMatchPos.
  const bool EmptyMatch = (Flags & srRegExpr) && Start == End && S.LastMatchPos == Start;
  // The length is tested first, so SelText is not called for a selection longer than the search
  // text.
  const bool OnMatch = EmptyMatch || (End - Start <= static_cast<std::int32_t>(Text.size()) &&
                                      SameIgnoringCase(SelText(), Text));
  std::int32_t Found = -1;
  if (!OnMatch || Start < FLineList.TextLength()) {
    if (OnMatch) SetSelection(Start + 1, Start + 1);
    // Find Next searches at once: without srFindNow the request would open the dialog.
    Found = Find(Flags | srFindNow, Text.c_str());
    // Find has stored the flags with srFindNow added; the set that was there before is put back.
    S.FindFlags = Flags;
  }
  // With Start at 0 the first pass has covered the whole text, unless it began at 1 to step off
  // the current match.
  if (Found == -1 && (Flags & srWrapAround) && (Start > 0 || OnMatch)) {
    SetSelection(0, 0);
    Found = Find(Flags | srFindNow, Text.c_str());
    S.FindFlags = Flags;
    if (Found != -1) SearchNotice(TSearchNotice::Wrapped);
  }
  if (Found != -1) {
    Pos = Flags & srRegExpr ? MatchPos(0) : Found;
    if (!(Flags & srRegExpr)) SetSelection(Pos, Pos + static_cast<std::int32_t>(Text.size()));
    return true;
  }
  if (!(Flags & srFindNow) && FHost)
    FHost->MessageDlg("\"" + Text + "\" " + LoadStr(sSearchNotFound), TMsgDlgType::mtInformation,
                      mbOK);
  return false;
}

const std::string& TOrvik::FindString() const {
  return FSearch->FindText;
}

void TOrvik::SetFindString(const std::string& Value) {
  FSearch->FindText = Value;
}

std::uint32_t TOrvik::FindFlags() const {
  return FSearch->FindFlags;
}

void TOrvik::SetFindFlags(std::uint32_t Value) {
  FSearch->FindFlags = Value;
}

std::int32_t TOrvik::MatchCount() const {
  return FSearch->RegExpr.PosCount();
}

std::int32_t TOrvik::MatchPos(std::int32_t N) {
  return FSearch->RegExpr.RecordedPos(std::min(N, MatchCount()));
}

const TREParser& TOrvik::RegExpr() const {
  return FSearch->RegExpr;
}

TREParser& TOrvik::RegExpr() {
  return FSearch->RegExpr;
}

std::string TOrvik::RegExprErrorText(const std::string& Expression) const {
  const TREParser& Engine = FSearch->RegExpr;
  // ErrorPos counts from 1: at 4, three spaces put the ^ under the expression's fourth character.
  // At 0 the ^ stands under the first.
  return TREParser::ErrorMessage(Engine.ErrorCode()) + "\n" + Expression + "\n" +
         std::string(static_cast<std::size_t>(std::max(Engine.ErrorPos() - 1, 0)), ' ') + "^";
}

void TOrvik::ShowRegExprError() {
  if (FHost) FHost->MessageDlg(RegExprErrorText(FSearch->FindText), TMsgDlgType::mtError, mbOK);
}

// The searches share this one cursor, so a new call also moves the cursor an earlier call
// returned.
TEdStream& TOrvik::SearchCursorAt(std::int32_t Pos) {
  TSearchState& S = *FSearch;
  if (!S.Cursor) S.Cursor = std::make_unique<TEdStream>(FLineList);
  Pos = std::clamp(Pos, 0, FLineList.TextLength());
  const TLinePos Hit = FLineList.Locate(Pos);
  S.Cursor->SetStart(Hit.Node, Hit.Node ? Pos - Hit.Start : 0, Hit.Start);
  return *S.Cursor;
}

std::int32_t TOrvik::PlainSearch(std::int32_t Start, const std::string& Pattern, bool WholeWord,
                                 bool MatchCase) {
  TSkipTable& Table = FSearch->PlainPattern;
  Table.Prepare(Pattern, !MatchCase);
  const auto Length = static_cast<std::int32_t>(Pattern.size());
  const auto IsWordChar = [this](std::uint8_t Ch) {
    return CharIsInWord(static_cast<char>(Ch)) || CharStartsWord(static_cast<char>(Ch));
  };
  // A hit that is part of a longer word restarts the search one character further on. Whole word
  // "cat" in "concat cat" is first found at 3, where the "n" before it rules it out; the search
  // from 4 finds 7, with a blank before it and the text's end after it.
  for (;;) {
    TEdStream& Cursor = SearchCursorAt(Start);
    const std::int32_t Found = FindLiteral(Cursor, FLineList.TextLength(), Table);
    if (Found < 0 || !WholeWord) return Found;
    // A whole word has no word character on either side.
    bool Alone = true;
    if (Found > 0) {
      Cursor.Prior();
      Alone = !IsWordChar(Cursor.CurrentChar());
    }
    Cursor.MoveTo(Found + Length);
    if (Alone && (Cursor.AtTextEnd() || !IsWordChar(Cursor.CurrentChar()))) return Found;
    Start = Found + 1;
  }
}

bool TOrvik::SearchRegExpr(const std::string& Pattern, std::int32_t From, bool Forward) {
  TREParser& Engine = FSearch->RegExpr;
  if (!Engine.CompilePattern(Pattern)) return false;
  try {
    // An exception while matching counts as no match; Find then asks the engine's error code
    // whether to show the error box.
    return Engine.SearchFrom(&SearchCursorAt(From), Forward);
  } catch (const TOrvikException&) {
    return false;
  }
}

void TOrvik::SelectMatch() {
  SetSelection(MatchPos(0), MatchPos(MatchCount()));
}

void TOrvik::Beep() {
  if (FHost) FHost->MessageBeep(MB_SIMPLEBEEP);
}

void TOrvik::SearchNotice(TSearchNotice Notice) {
  if (OnSearchNotice)
    OnSearchNotice(Notice);
  else if (Notice == TSearchNotice::NotFound)
    Beep();
}

} // namespace orvik
