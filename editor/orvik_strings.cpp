// TOrvikStrings: Lines operations through the owning editor's edit-control interface.
#include "editor/orvik_strings.h"

#include "editor/orvik.h"
#include "runtime/streams.h"

namespace orvik {

// Presents the editor's text as a list of lines without keeping a copy. Reads ask the control by
// line index; Put, Insert and Delete select a character range and replace it, so they move the
// selection. LineIndex turns an index into a start position, and a negative result ends the
// operation quietly. Assigning the whole text brings line breaks to CR LF first, while streams and
// files go straight to the editor.
std::string AdjustLineBreaks(std::string_view S) {
  std::string R;
  R.reserve(S.size() + S.size() / 16);
  for (std::size_t I = 0; I < S.size(); ++I) {
    char C = S[I];
    if (C == '\r' || C == '\n') {
      char Partner = C == '\r' ? '\n' : '\r';
      // Pairs are taken from the left: LF CR LF gives two breaks, and so does CR CR LF.
      if (I + 1 < S.size() && S[I + 1] == Partner) ++I;
      R += "\r\n";
    } else {
      R += C;
    }
  }
  return R;
}

int TOrvikStrings::Count() const {
  if (!FEditor.HandleAllocated()) return 0;
  const int Lines = std::max(FEditor.LineCount(), 1);
  // An editor without text still counts as one line above, but the list reports it as empty.
  if (Lines == 1 && FEditor.LineLength(0) == 0 && FEditor.GetTextLen() == 0) return 0;
  return Lines;
}

std::string TOrvikStrings::Get(int Index) const {
  if (Index < 0) return {};
  const std::int32_t Start = FEditor.LineIndex(Index);
  if (Start < 0) return {};
  // LineLength takes a character position, not a line index. The buffer is then cut to the count
  // GetLine returns.
  std::string Line(static_cast<std::size_t>(FEditor.LineLength(Start)), '\0');
  Line.resize(static_cast<std::size_t>(
      FEditor.GetLine(Index, Line.data(), static_cast<std::int32_t>(Line.size()))));
  return Line;
}

void TOrvikStrings::Put(int Index, const std::string& S) {
  const std::int32_t Start = FEditor.LineIndex(Index);
  if (Start < 0) return;
  FEditor.SetSelection(Start, Start + FEditor.LineLength(Start));
  FEditor.ReplaceSel(S.c_str());
}

void TOrvikStrings::InsertAt(std::int32_t Start, const std::string& S) const {
  FEditor.SetSelection(Start, Start);
  FEditor.ReplaceSel(S.c_str());
}

void TOrvikStrings::Insert(int Index, const std::string& S) {
  if (Index < 0) return;
  std::int32_t Start = FEditor.LineIndex(Index);
  if (Start >= 0) {
    InsertAt(Start, S + "\r\n");
    return;
  }
  // No line has this index, so S can only go after the line before it; with no such line either,
  // nothing is inserted.
  Start = FEditor.LineIndex(Index - 1);
  if (Start < 0) return;
  const std::int32_t Length = FEditor.LineLength(Start);
  // An empty last line is filled with S rather than followed by it; an empty S adds just a break
  // there.
  if (Length > 0)
    InsertAt(Start + Length, "\r" + S);
  else
    InsertAt(Start, S.empty() ? std::string("\r") : S);
}

void TOrvikStrings::Delete(int Index) {
  const std::int32_t Start = FEditor.LineIndex(Index);
  if (Start < 0) return;
  std::int32_t End = FEditor.LineIndex(Index + 1);
  // The last line has no following start to select up to, so only its own characters go and the
  // break before it stays.
  if (End < 0) End = Start + FEditor.LineLength(Start);
  FEditor.SetSelection(Start, End);
  FEditor.ReplaceSel("");
}

void TOrvikStrings::Clear() {
  FEditor.Clear();
}

void TOrvikStrings::SetUpdateState(bool Updating) {
  FEditor.SetRedraw(!Updating);
}

std::string TOrvikStrings::Text() const {
  return FEditor.Text();
}

void TOrvikStrings::SetText(std::string_view Value) {
  std::string Adjusted = AdjustLineBreaks(Value);
  const std::int32_t Length = FEditor.GetTextLen();
  // Comparing lengths first avoids fetching the text when it must differ; equal text leaves the
  // control untouched.
  if (static_cast<std::size_t>(Length) == Adjusted.size() && FEditor.Text() == Adjusted) return;
  FEditor.SetTextBuf(Adjusted.c_str());
}

void TOrvikStrings::LoadFromStream(TStream& Stream) {
  FEditor.LoadFromStream(Stream);
}
void TOrvikStrings::SaveToStream(TStream& Stream) const {
  FEditor.SaveToStream(Stream);
}
void TOrvikStrings::LoadFromFile(const std::string& FileName) {
  FEditor.LoadFromFile(FileName);
}
void TOrvikStrings::SaveToFile(const std::string& FileName) const {
  FEditor.SaveToFile(FileName);
}

void TOrvikStrings::AddStrings(const TStrings& Strings) {
  TMemoryStream Stream;
  Strings.SaveToStream(Stream);
  // Rewound so that the load starts at the first byte written.
  Stream.SetPosition(0);
  FEditor.LoadFromStream(Stream);
}

} // namespace orvik
