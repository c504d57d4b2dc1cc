// TOrvik's Find and Replace dialogs: opening them, Find Next, and replacing one match at a
// time with the confirmation question or all at once.
#include "editor/orvik.h"
#include "editor/search_state.h"
#include "runtime/exceptions.h"
#include "runtime/string_table.h"

#include <algorithm>

namespace orvik {

namespace {
// The dialog's find text taken from the selection.
constexpr std::int64_t DialogPresetLimit = 80;

// The find request flags of a dialog's search, kept so that Find Next repeats it.
std::uint32_t RequestFlags(TFindOptions Options, bool RegExpr) {
  return (RegExpr ? srRegExpr : 0) | (Options & frMatchCase ? srMatchCase : 0) |
         (Options & frWholeWord ? srWholeWord : 0) | (Options & frWrapAround ? srWrapAround : 0);
}
} // namespace

void TOrvik::OpenReplaceDialog(std::uint32_t Flags) {
  OpenSearchDialog(true, Flags);
}

void TOrvik::OpenSearchDialog(bool Replace, std::uint32_t Flags) {
  TSearchState& S = *FSearch;
  S.UseRegExpr = Flags & srRegExpr;
  if (!FHost) return;
  std::unique_ptr<TFindDialog>& Dialog = Replace ? S.ReplaceDialog : S.FindDialog;
  if (!Dialog) {
    Dialog = FHost->CreateFindDialog(Replace);
    Dialog->SetOptions(frDown | frWrapAround | (Flags & srMatchCase ? frMatchCase : 0));
    Dialog->OnFind = [this] { FindHandler(); };
    Dialog->OnReplace = [this] { ReplaceHandler(); };
  }
  // The direction counts for regular expressions only, whatever the dialog was made for.
  Dialog->SetOptions((Dialog->Options() & (frDown | frMatchCase | frWholeWord | frWrapAround)) |
                     (S.UseRegExpr ? 0 : frHideUpDown));
  std::string Preset;
  if (!S.UseRegExpr && FSelAnchor != FCaretPos) {
    TEdStream& Cursor = SearchCursorAt(SelStart());
    Preset.resize(static_cast<std::size_t>(
        std::min<std::int64_t>(DialogPresetLimit, std::max(FSelAnchor, FCaretPos) - SelStart())));
    Preset.resize(static_cast<std::size_t>(Cursor.Read(Preset.data(), std::ssize(Preset))));
  }
  // Without a selection a plain search starts with the last search's text; an expression
  // starts empty, as the last text need not be one.
  if (Preset.empty() && !S.UseRegExpr) Preset = S.FindText;
  Dialog->SetFindText(Preset);
  S.FindText = Preset;
  S.LastMatchPos = -1;
  // At most one of the two dialogs is shown.
  std::unique_ptr<TFindDialog>& Other = Replace ? S.FindDialog : S.ReplaceDialog;
  if (Other) {
    Other->Close();
    Other.reset();
  }
  (Replace ? S.FindOpen : S.ReplaceOpen) = false;
  (Replace ? S.ReplaceOpen : S.FindOpen) = true;
  // The match stays visible while the dialog has the focus.
  FHideSelection = false;
  Dialog->Show();
}

TFindDialog* TOrvik::OpenDialog() const {
  return FSearch->ReplaceDialog ? FSearch->ReplaceDialog.get() : FSearch->FindDialog.get();
}

void TOrvik::FindHandler() {
  TSearchState& S = *FSearch;
  TFindDialog* Dialog = OpenDialog();
  if (!Dialog) return;
  const TFindOptions Options = Dialog->Options();
  const bool Forward = !S.UseRegExpr || (Options & frDown);
  const bool Wrap = Options & frWrapAround;
  std::int32_t Start = SelStart();
  std::int32_t End = std::max(FSelAnchor, FCaretPos);
  std::int32_t From = End;
  // Searching backwards from the text start finds nothing but what wrapping finds.
  bool AtEdge = false;
  if (S.LastMatchPos == Start) {
    // The selection is the previous match: the search goes on past its start.
    if (Forward)
      From = End = std::max(End, ++Start);
    else if (Start < 1)
      AtEdge = true;
    else
      From = Start - 1;
  }
  S.FindText = Dialog->FindText();
  S.FindFlags = RequestFlags(Options, S.UseRegExpr);
  // The search from the selection, then, with Wrap around, from the other end of the text.
  const auto Search = [&](bool Again) {
    if (S.UseRegExpr) {
      const std::int32_t At = Again ? (Forward ? 0 : FLineList.TextLength()) : From;
      if (!SearchRegExpr(S.FindText, At, Forward)) return false;
      SelectMatch();
      S.LastMatchPos = MatchPos(0);
      return true;
    }
    const std::int32_t Found =
        PlainSearch(Again ? 0 : Start, S.FindText, Options & frWholeWord, Options & frMatchCase);
    if (Found < 0) return false;
    SetSelection(Found, Found + static_cast<std::int32_t>(S.FindText.size()));
    S.LastMatchPos = Found;
    return true;
  };
  const auto ShownRegExprError = [&] {
    if (!S.UseRegExpr || S.RegExpr.ErrorCode() == reNoError) return false;
    ShowRegExprError();
    return true;
  };
  if ((AtEdge || !Search(false)) && !ShownRegExprError()) {
    if (Wrap && Search(true))
      SearchNotice(TSearchNotice::Wrapped);
    else if (!ShownRegExprError())
      SearchNotice(TSearchNotice::NotFound);
  }
  Changed();
}

void TOrvik::ReplaceHandler() {
  TFindDialog* Dialog = OpenDialog();
  if (!Dialog) return;
  const TFindOptions Options = Dialog->Options();
  if (Options & frFindNext) FindHandler();
  if (!(Options & (frReplace | frReplaceAll))) return;
  bool Confirming = !(Options & frReplaceAll);
  for (bool Done = false; !Done;) Done = ReplaceStep(*Dialog, Confirming);
}

// One step of replacing: true when the replacing is done.
bool TOrvik::ReplaceStep(TFindDialog& Dialog, bool& Confirming) {
  TSearchState& S = *FSearch;
  const TFindOptions Options = Dialog.Options();
  // Replace All goes to the text end whatever the direction.
  const bool Forward = !Confirming || !S.UseRegExpr || (Options & frDown);
  std::int32_t Start = SelStart();
  // The selection is the match just asked about: the search goes on past it. After a
  // replacement it goes on past the inserted text.
  if (S.LastMatchPos == Start)
    Start += Forward ? 1 : -1;
  else if (FSelAnchor == FCaretPos && FCaretPos == S.AfterReplacement.Caret)
    Start = Forward ? S.AfterReplacement.Down : S.AfterReplacement.Up;
  S.AfterReplacement.Caret = -1;
  S.FindText = Dialog.FindText();
  S.FindFlags = RequestFlags(Options, S.UseRegExpr);
  if (Start < 0 || Start > FLineList.TextLength()) {
    SearchNotice(TSearchNotice::NotFound);
    return true;
  }
  const std::string Replacement = Dialog.ReplaceText();
  try {
    if (!Confirming) {
      ReplaceAll(Start, S.FindText, Replacement, Options, S.UseRegExpr);
      return true;
    }
    std::int32_t MatchStart = -1;
    std::int32_t MatchEnd = -1;
    if (S.UseRegExpr) {
      if (SearchRegExpr(S.FindText, Start, Forward)) {
        MatchStart = MatchPos(0);
        MatchEnd = MatchPos(MatchCount());
      } else if (S.RegExpr.ErrorCode() != reNoError) {
        ShowRegExprError();
        return true;
      }
    } else {
      MatchStart = PlainSearch(Start, S.FindText, Options & frWholeWord, Options & frMatchCase);
      MatchEnd = MatchStart + static_cast<std::int32_t>(S.FindText.size());
    }
    if (MatchStart < 0) {
      SearchNotice(TSearchNotice::NotFound);
      return true;
    }
    SetSelection(MatchStart, MatchEnd);
    S.LastMatchPos = MatchStart;
    const std::string Text = S.UseRegExpr ? ExpandReplacement(Replacement) : Replacement;
    const TModalResult Answer =
        FHost ? FHost->MessageDlg(FmtLoadStr(sConfirmReplace, {S.FindText, Text}),
                                  TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel | mbAll)
              : mrCancel;
    if (Answer == mrAll) Confirming = false;
    if (Answer == mrYes || Answer == mrAll) {
      SetSelection(MatchStart, MatchEnd);
      ReplaceSel(Text.c_str());
      // The selection now ends the replacement, not the match; after an empty match the next
      // step starts one character on, as Replace All does.
      S.LastMatchPos = -1;
      const auto After = MatchStart + static_cast<std::int32_t>(Text.size());
      S.AfterReplacement = {FCaretPos, After + (MatchEnd == MatchStart ? 1 : 0), MatchStart - 1};
    }
    return Answer != mrYes && Answer != mrNo && Answer != mrAll;
  } catch (const TOrvikException& E) {
    if (S.RegExpr.ErrorCode() != reNoError)
      ShowRegExprError();
    else if (FHost)
      FHost->MessageDlg(E.Message(), TMsgDlgType::mtError, mbOK);
    return true;
  }
}

} // namespace orvik
