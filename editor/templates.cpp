// Templates: the typed-name buffer, Ctrl+J, and the insertion of a template's text.
#include "editor/orvik.h"

#include <algorithm>

namespace orvik {

namespace {
// Replaces a typed template name by the template's text. TrackTemplateName keeps in FTypedName the
// longest tail of the typed characters that still begins a template name, and ExpandTemplate looks
// it up for InsertTemplate or, without a match, calls OnTemplateList. The lookups are binary
// searches, so Add keeps FItems in CompareText order.
constexpr std::size_t MaxTypedName = 255;

bool StartsWithText(std::string_view S, std::string_view Prefix) {
  return S.size() >= Prefix.size() && SameText(S.substr(0, Prefix.size()), Prefix);
}

// The replacement's lines, the second and later ones indented by Indent spaces, joined with
// CR as the text stores them, so that each character is one text offset.
std::string IndentedLines(std::string_view Text, std::int32_t Indent) {
  std::string R;
  R.reserve(Text.size());
  for (std::size_t I = 0; I < Text.size(); ++I) {
    const char C = Text[I];
    if (C != '\r' && C != '\n') {
      R += C;
      continue;
    }
    // CR LF and LF CR are one break, while two equal characters are two.
    if (I + 1 < Text.size() && Text[I + 1] == (C == '\r' ? '\n' : '\r')) ++I;
    R += '\r';
    R.append(static_cast<std::size_t>(std::max(Indent, 0)), ' ');
  }
  return R;
}
} // namespace

void TTemplates::Add(const TTemplate& Template) {
  auto It = std::lower_bound(
      FItems.begin(), FItems.end(), Template.Name,
      [](const TTemplate& T, const std::string& N) { return CompareText(T.Name, N) < 0; });
  if (It != FItems.end() && SameText(It->Name, Template.Name))
    *It = Template;
  else
    FItems.insert(It, Template);
}

const TTemplate* TTemplates::FindPrefix(std::string_view Prefix) const {
  if (Prefix.empty()) return nullptr;
  // Names that start with Prefix follow it directly in the order, so the first name not below it
  // is the only one to test.
  auto It = std::lower_bound(
      FItems.begin(), FItems.end(), Prefix,
      [](const TTemplate& T, std::string_view P) { return CompareText(T.Name, P) < 0; });
  return It != FItems.end() && StartsWithText(It->Name, Prefix) ? &*It : nullptr;
}

void TOrvik::TrackTemplateName(char Key) {
  if (FTemplates.Empty()) return;
  if (FTypedName.size() == MaxTypedName) FTypedName.erase(0, 1);
  FTypedName += Key;
  while (!FTypedName.empty() && !FTemplates.FindPrefix(FTypedName)) FTypedName.erase(0, 1);
}

bool TOrvik::ExpandTemplate() {
  if (FTemplates.Empty()) return false;
  if (const TTemplate* Match = FTemplates.FindPrefix(FTypedName)) {
    // Copied because Match points into FItems, which a handler called by InsertTemplate might
    // change.
    const TTemplate Chosen = *Match;
    InsertTemplate(Chosen, FTypedName);
  } else if (OnTemplateList) {
    TPoint At = PointFromOffset(FCaretPos);
    At.Y += FLineHeight;
    OnTemplateList(this, At);
  }
  return true;
}

void TOrvik::InsertTemplate(const TTemplate& Template, const std::string& TypedName) {
  // Taken before the clear, since ExpandTemplate passes FTypedName itself as TypedName.
  const auto Typed = static_cast<std::int32_t>(TypedName.size());
  FTypedName.clear();
  std::int32_t Start = SelStart();
  const std::int32_t End = std::max(FSelAnchor, FCaretPos);
  // Takes the typed name into the selection: "for" typed up to offset 12 starts at 9.
  if (Start >= Typed) Start -= Typed;
  SetSelection(Start, End, false);
  std::string Replacement = Template.Replacement;
  if (OnTemplateEvent) OnTemplateEvent(this, Template.Name, Replacement);
  std::string Text = IndentedLines(Replacement, ColumnOfOffset(Start));
  const std::size_t Bar = Text.find('|');
  if (Bar != std::string::npos) Text.erase(Bar, 1);
  ReplaceSel(Text.c_str());
  if (Bar != std::string::npos) {
    // Each break is a single CR, so Bar is also a text offset: with Start 9, "for (|)" puts the
    // caret at 9 + 5 = 14.
    const auto CaretAt = Start + static_cast<std::int32_t>(Bar);
    SetSelection(CaretAt, CaretAt);
  }
}

} // namespace orvik
