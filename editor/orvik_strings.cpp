// TOrvikStrings: Lines operations as edit-control messages to the owning editor.
#include "editor/orvik_strings.h"

#include "editor/orvik.h"
#include "platform/streams.h"

#include <array>
#include <cstring>

namespace orvik {

namespace {
constexpr std::size_t LineBufferSize = 4096;

LPARAM AsParam(const void* P) {
  return reinterpret_cast<LPARAM>(P);
}
} // namespace

std::string AdjustLineBreaks(std::string_view S) {
  std::string R;
  R.reserve(S.size() + S.size() / 16);
  for (std::size_t I = 0; I < S.size(); ++I) {
    char C = S[I];
    if (C == '\r' || C == '\n') {
      char Partner = C == '\r' ? '\n' : '\r';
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
  auto Lines = static_cast<int>(FEditor.Perform(EM_GETLINECOUNT, 0, 0));
  if (Lines == 1 && FEditor.Perform(EM_LINELENGTH, 0, 0) == 0 &&
      FEditor.Perform(WM_GETTEXTLENGTH, 0, 0) == 0)
    return 0;
  return Lines;
}

std::string TOrvikStrings::Get(int Index) const {
  std::array<char, LineBufferSize> Buffer{};
  std::uint16_t Size = LineBufferSize;
  std::memcpy(Buffer.data(), &Size, sizeof(Size));
  auto N = FEditor.Perform(EM_GETLINE, static_cast<WPARAM>(Index), AsParam(Buffer.data()));
  return std::string(Buffer.data(), static_cast<std::size_t>(N));
}

void TOrvikStrings::Put(int Index, const std::string& S) {
  auto Start = FEditor.Perform(EM_LINEINDEX, static_cast<WPARAM>(Index), 0);
  if (Start < 0) return;
  auto Length = FEditor.Perform(EM_LINELENGTH, static_cast<WPARAM>(Start), 0);
  FEditor.Perform(EM_SETSEL, static_cast<WPARAM>(Start), Start + Length);
  FEditor.Perform(EM_REPLACESEL, 0, AsParam(S.c_str()));
}

void TOrvikStrings::InsertAt(std::int32_t Start, const std::string& S) const {
  FEditor.Perform(EM_SETSEL, static_cast<WPARAM>(Start), Start);
  FEditor.Perform(EM_REPLACESEL, 0, AsParam(S.c_str()));
}

void TOrvikStrings::Insert(int Index, const std::string& S) {
  if (Index < 0) return;
  auto Start = FEditor.Perform(EM_LINEINDEX, static_cast<WPARAM>(Index), 0);
  if (Start >= 0) {
    InsertAt(static_cast<std::int32_t>(Start), S + "\r\n");
    return;
  }
  Start = FEditor.Perform(EM_LINEINDEX, static_cast<WPARAM>(Index - 1), 0);
  if (Start < 0) return;
  auto Length = FEditor.Perform(EM_LINELENGTH, static_cast<WPARAM>(Start), 0);
  if (Length > 0)
    InsertAt(static_cast<std::int32_t>(Start + Length), "\r" + S);
  else
    InsertAt(static_cast<std::int32_t>(Start), S.empty() ? std::string("\r") : S);
}

void TOrvikStrings::Delete(int Index) {
  auto Start = FEditor.Perform(EM_LINEINDEX, static_cast<WPARAM>(Index), 0);
  if (Start < 0) return;
  auto End = FEditor.Perform(EM_LINEINDEX, static_cast<WPARAM>(Index + 1), 0);
  if (End < 0) End = Start + FEditor.Perform(EM_LINELENGTH, static_cast<WPARAM>(Start), 0);
  FEditor.Perform(EM_SETSEL, static_cast<WPARAM>(Start), End);
  FEditor.Perform(EM_REPLACESEL, 0, AsParam(""));
}

void TOrvikStrings::Clear() {
  FEditor.Clear();
}

void TOrvikStrings::SetUpdateState(bool Updating) {
  FEditor.Perform(WM_SETREDRAW, Updating ? 0 : 1, 0);
}

std::string TOrvikStrings::Text() const {
  return FEditor.Text();
}

void TOrvikStrings::SetText(std::string_view Value) {
  std::string Adjusted = AdjustLineBreaks(Value);
  auto Length = FEditor.Perform(WM_GETTEXTLENGTH, 0, 0);
  if (static_cast<std::size_t>(Length) == Adjusted.size() && FEditor.Text() == Adjusted) return;
  FEditor.Perform(WM_SETTEXT, 0, AsParam(Adjusted.c_str()));
  FEditor.Perform(CM_TEXTCHANGED, 0, 0);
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
  Stream.SetPosition(0);
  FEditor.LoadFromStream(Stream);
}

} // namespace orvik
