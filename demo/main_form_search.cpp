// TForm1's Search menu: the editor's Find and Replace dialogs, Find Next with the search the
// window carries from page to page, and Show All, which marks every match.
#include "demo/main_form.h"
#include "editor/orvik_strings.h"
#include "qt/windows1252.h"
#include "runtime/string_table.h"

#include <QAction>

namespace orvik::demo {

namespace {
constexpr std::int32_t ShowAllMarkTag = 1;
} // namespace

std::uint32_t TForm1::SearchFlags() const {
  return findChild<QAction*>(QStringLiteral("RegularExpressions1"))->isChecked() ? srRegExpr : 0;
}

void TForm1::Find1Click() {
  if (FShownPage >= 0) Editor().Find(SearchFlags(), nullptr);
}

void TForm1::Replace1Click() {
  if (FShownPage >= 0) Editor().OpenReplaceDialog(SearchFlags());
}

// The check mark rules Find and Replace; Show All then needs a search to repeat.
void TForm1::RegularExpressions1Click() {
  findChild<QAction*>(QStringLiteral("ShowAll1"))
      ->setEnabled(!SearchFlags() && !FLastSearch.empty() && !Editor().FindString().empty());
}

void TForm1::FindNext1Click() {
  if (FShownPage < 0) return;
  TOrvik& Orvik = Editor();
  // The editor holds the page's newest search, from a dialog or Show All, with its flags.
  if (!Orvik.FindString().empty()) {
    FLastSearch = Orvik.FindString();
    FLastSearchFlags = Orvik.FindFlags() & ~srFindNow;
  }
  if (FLastSearch.empty()) return;
  // The editor looks for the text the window carries, so that the match and the selection
  // made of it agree.
  Orvik.SetFindString(FLastSearch);
  Orvik.SetFindFlags(FLastSearchFlags | srFindNow);
  std::int32_t Pos = 0;
  const std::int32_t Anchor = Orvik.SelAnchor();
  const std::int32_t Caret = Orvik.CaretOffset();
  if (!Orvik.FindNext(Pos)) {
    // The editor's Find Next leaves the caret past the match it started from; here a search
    // that found nothing changes nothing.
    Orvik.SetSelection(Anchor, Caret);
    ShowSearchNotice(TSearchNotice::NotFound, FLastSearch);
    return;
  }
  // The match is as long as the search made it: a literal one even while Regular Expressions is
  // checked, when the search came from a selection.
  const std::int32_t End = (FLastSearchFlags & srRegExpr)
                               ? Orvik.MatchPos(Orvik.MatchCount())
                               : Pos + static_cast<std::int32_t>(FLastSearch.size());
  Orvik.SetSelection(Pos, End);
}

void TForm1::ShowSearchNotice(TSearchNotice Notice, const std::string& Text) {
  const QString Quoted = QLatin1Char('"') + Windows1252ToQString(Text) + QLatin1Char('"');
  if (Notice == TSearchNotice::Wrapped)
    Flash(tr("Passed the end of the text: %1 found from the other end").arg(Quoted), 1);
  else
    Flash(Quoted + Windows1252ToQString(LoadStr(sNotFoundSuffix)), 1);
}

void TForm1::ShowAll1Click() {
  if (FShownPage < 0) return;
  TOrvik& Orvik = Editor();
  // A selection is searched for as it stands, even with Regular Expressions checked, and as
  // it is stored: a line break is one CR there.
  std::string Text = Orvik.SelText();
  for (std::size_t Break = Text.find("\r\n"); Break != std::string::npos;
       Break = Text.find("\r\n", Break + 1))
    Text.erase(Break + 1, 1);
  // Find Next after it wraps around unless the dialog's search said otherwise.
  std::uint32_t Flags = srWrapAround;
  if (Text.empty()) {
    Text = FLastSearch.empty() ? Orvik.FindString() : FLastSearch;
    Flags = FLastSearch.empty() ? Orvik.FindFlags() : FLastSearchFlags;
  }
  if (Text.empty()) {
    Flash(Windows1252ToQString(LoadStr(sNothingToFind)), 1);
    return;
  }
  const std::int32_t Anchor = Orvik.SelAnchor();
  const std::int32_t Caret = Orvik.CaretOffset();
  Orvik.Lines().BeginUpdate();
  Orvik.SetSelection(0, 0, false);
  std::int32_t Pos = 0;
  // The marking goes once through the text: it never wraps.
  if (!Orvik.FindText(Text, Pos, (Flags & ~srWrapAround) | srFindNow)) {
    Orvik.SetSelection(Anchor, Caret, false);
    Orvik.Lines().EndUpdate();
    ShowSearchNotice(TSearchNotice::NotFound, Text);
    return;
  }
  FLastSearch = Text;
  FLastSearchFlags = Flags;
  const std::int32_t First = Pos;
  do {
    const std::int32_t End = (Flags & srRegExpr) ? Orvik.MatchPos(Orvik.MatchCount())
                                                 : Pos + static_cast<std::int32_t>(Text.size());
    Orvik.AddMark(Pos, End - Pos, ShowAllMarkTag);
    // A match at the end of the text is the last: the next search would start there again.
    if (Pos >= Orvik.TextLength()) break;
    Orvik.SetSelection(Pos + 1, Pos + 1, false);
  } while (Orvik.FindNext(Pos) && Pos >= 0);
  Orvik.SetFindFlags(Flags);
  Orvik.Lines().EndUpdate();
  Orvik.SetSelection(First, First);
  Orvik1Change();
}

} // namespace orvik::demo
