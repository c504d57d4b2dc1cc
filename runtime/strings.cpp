// TStrings and TStringList.
#include "runtime/strings.h"

#include "runtime/exceptions.h"
#include "runtime/file_output.h"
#include "runtime/format.h"
#include "runtime/streams.h"

#include <algorithm>

namespace orvik {

// Compares text with ASCII-only case folding and keeps lists of strings with an object beside
// each. The base class builds adding, searching, text conversion and stream loading on a few
// virtual calls, so a descendant mainly supplies storage. TStringList keeps its items in a vector,
// inserts through InsertItem and, when sorted, takes the position from Find's binary search. That
// search holds only while the order matches Compare, so changing case sensitivity on a sorted list
// sorts it again. A count of nested updates holds back OnChange until the outermost EndUpdate.
char FoldCase(char C) {
  return (C >= 'A' && C <= 'Z') ? static_cast<char>(C + ('a' - 'A')) : C;
}

std::string LowerCase(std::string_view S) {
  std::string R(S);
  for (char& C : R) C = FoldCase(C);
  return R;
}

std::string UpperCase(std::string_view S) {
  std::string R(S);
  for (char& C : R)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - ('a' - 'A'));
  return R;
}

int CompareText(std::string_view A, std::string_view B) {
  std::size_t N = std::min(A.size(), B.size());
  for (std::size_t I = 0; I < N; ++I) {
    // Bytes from 0x80 up must compare as unsigned, or they would sort before ASCII where char is
    // signed.
    auto X = static_cast<unsigned char>(FoldCase(A[I]));
    auto Y = static_cast<unsigned char>(FoldCase(B[I]));
    if (X != Y) return X < Y ? -1 : 1;
  }
  return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

bool SameText(std::string_view A, std::string_view B) {
  return CompareText(A, B) == 0;
}

void TStrings::CheckIndex(int Index, int Limit) const {
  if (Index < 0 || Index >= Limit)
    throw EListError(Format("List index out of bounds (%d)", {Index}));
}

void TStrings::Put(int Index, const std::string& S) {
  // Fetched before Delete, which takes the item and its object out of the list.
  TObject* Object = GetObject(Index);
  Delete(Index);
  InsertObject(Index, S, Object);
}

TObject* TStrings::GetObject(int) const {
  return nullptr;
}
void TStrings::PutObject(int, TObject*) {}

int TStrings::Add(const std::string& S) {
  int Index = Count();
  Insert(Index, S);
  return Index;
}

int TStrings::AddObject(const std::string& S, TObject* Object) {
  // A sorted list chooses its own position, so the object goes to the index that Add returns.
  // Under dupIgnore that can be an existing item, whose object is then replaced, and freed if the
  // list owns it.
  int Index = Add(S);
  PutObject(Index, Object);
  return Index;
}

void TStrings::InsertObject(int Index, const std::string& S, TObject* Object) {
  Insert(Index, S);
  PutObject(Index, Object);
}

void TStrings::AddStrings(const TStrings& Strings) {
  BeginUpdate();
  for (int I = 0; I < Strings.Count(); ++I) AddObject(Strings.Get(I), Strings.GetObject(I));
  EndUpdate();
}

void TStrings::Assign(const TStrings& Source) {
  BeginUpdate();
  Clear();
  AddStrings(Source);
  EndUpdate();
}

int TStrings::IndexOf(std::string_view S) const {
  for (int I = 0; I < Count(); ++I)
    if (SameText(Get(I), S)) return I;
  return -1;
}

int TStrings::IndexOfObject(const TObject* Object) const {
  for (int I = 0; I < Count(); ++I)
    if (GetObject(I) == Object) return I;
  return -1;
}

std::string TStrings::Text() const {
  std::string R;
  for (int I = 0; I < Count(); ++I) {
    R += Get(I);
    R += "\r\n";
  }
  return R;
}

void TStrings::SetText(std::string_view Value) {
  BeginUpdate();
  Clear();
  std::size_t I = 0;
  while (I < Value.size()) {
    std::size_t Start = I;
    while (I < Value.size() && Value[I] != '\r' && Value[I] != '\n') ++I;
    Add(std::string(Value.substr(Start, I - Start)));
    // CR is skipped before LF, so CR LF counts as one line end: "a\r\nb\n\nc" gives a, b, an empty
    // string and c. A line end at the very end adds no empty string.
    if (I < Value.size() && Value[I] == '\r') ++I;
    if (I < Value.size() && Value[I] == '\n') ++I;
  }
  EndUpdate();
}

void TStrings::LoadFromStream(TStream& Stream) {
  // Loading starts at the current position, not at the beginning of the stream.
  std::int64_t Left = Stream.Size() - Stream.Position();
  std::string Buffer(static_cast<std::size_t>(std::max<std::int64_t>(Left, 0)), '\0');
  Stream.ReadBuffer(Buffer.data(), static_cast<std::int64_t>(Buffer.size()));
  SetText(Buffer);
}

void TStrings::SaveToStream(TStream& Stream) const {
  std::string T = Text();
  Stream.WriteBuffer(T.data(), static_cast<std::int64_t>(T.size()));
}

void TStrings::LoadFromFile(const std::string& FileName) {
  TMemoryStream File;
  File.LoadFromFile(FileName);
  LoadFromStream(File);
}

void TStrings::SaveToFile(const std::string& FileName) const {
  TOutputFile File(FileName);
  SaveToStream(File.Stream());
  File.Commit();
}

void TStrings::BeginUpdate() {
  if (FUpdateCount++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate is ignored, so the count cannot fall below zero.
  if (FUpdateCount > 0 && --FUpdateCount == 0) SetUpdateState(false);
}

TStringList::~TStringList() {
  // The handlers go first, so Clear can free owned objects without raising events from a list that
  // is being destroyed.
  OnChange = nullptr;
  OnChanging = nullptr;
  Clear();
}

int TStringList::Compare(std::string_view A, std::string_view B) const {
  return FCaseSensitive ? A.compare(B) : CompareText(A, B);
}

void TStringList::Changing() {
  if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && OnChange) OnChange(this);
}

void TStringList::SetUpdateState(bool Updating) {
  if (Updating)
    Changing();
  else
    Changed();
}

void TStringList::FreeObject(Item& I) {
  if (FOwnsObjects) delete I.Object;
  I.Object = nullptr;
}

std::string TStringList::Get(int Index) const {
  CheckIndex(Index, Count());
  return FItems[static_cast<std::size_t>(Index)].Text;
}

void TStringList::Put(int Index, const std::string& S) {
  if (FSorted) throw EListError("Operation not allowed on sorted string list");
  CheckIndex(Index, Count());
  Changing();
  FItems[static_cast<std::size_t>(Index)].Text = S;
  Changed();
}

TObject* TStringList::GetObject(int Index) const {
  CheckIndex(Index, Count());
  return FItems[static_cast<std::size_t>(Index)].Object;
}

void TStringList::PutObject(int Index, TObject* Object) {
  CheckIndex(Index, Count());
  Changing();
  Item& I = FItems[static_cast<std::size_t>(Index)];
  // Storing the same object again must not free it.
  if (I.Object != Object) FreeObject(I);
  I.Object = Object;
  Changed();
}

void TStringList::InsertItem(int Index, const std::string& S) {
  Changing();
  FItems.insert(FItems.begin() + Index, Item{S, nullptr});
  Changed();
}

void TStringList::Insert(int Index, const std::string& S) {
  if (FSorted) throw EListError("Operation not allowed on sorted string list");
  // The limit is one more than Count because inserting right after the last item is allowed.
  CheckIndex(Index, Count() + 1);
  InsertItem(Index, S);
}

int TStringList::Add(const std::string& S) {
  if (!FSorted) {
    InsertItem(Count(), S);
    return Count() - 1;
  }
  int Index = 0;
  // Find gives the place that keeps the order, also when S is absent. An ignored duplicate returns
  // without an insertion or events.
  if (Find(S, Index)) {
    switch (FDuplicates) {
    case TDuplicates::dupIgnore:
      return Index;
    case TDuplicates::dupError:
      throw EListError("String list does not allow duplicates");
    case TDuplicates::dupAccept:
      break;
    }
  }
  InsertItem(Index, S);
  return Index;
}

void TStringList::Delete(int Index) {
  CheckIndex(Index, Count());
  Changing();
  FreeObject(FItems[static_cast<std::size_t>(Index)]);
  FItems.erase(FItems.begin() + Index);
  Changed();
}

void TStringList::Clear() {
  if (FItems.empty()) return;
  Changing();
  for (Item& I : FItems) FreeObject(I);
  FItems.clear();
  Changed();
}

int TStringList::IndexOf(std::string_view S) const {
  if (!FSorted) {
    for (int I = 0; I < Count(); ++I)
      if (Compare(FItems[static_cast<std::size_t>(I)].Text, S) == 0) return I;
    return -1;
  }
  int Index = 0;
  return Find(S, Index) ? Index : -1;
}

// Needs a list ordered by the current Compare. On a match, dupAccept keeps searching to the left
// for the first equal item, while the other settings end the loop by putting Low at Mid. With
// dupAccept, looking for b in a, b, b, c hits index 1, then a at index 0 moves Low to 1, the
// result. An absent string gets its insertion position: d in a, c, e gives 2.
bool TStringList::Find(std::string_view S, int& Index) const {
  int Low = 0;
  int High = Count() - 1;
  bool Found = false;
  while (Low <= High) {
    int Mid = (Low + High) / 2;
    int C = Compare(FItems[static_cast<std::size_t>(Mid)].Text, S);
    if (C < 0) {
      Low = Mid + 1;
    } else {
      High = Mid - 1;
      if (C == 0) {
        Found = true;
        if (FDuplicates != TDuplicates::dupAccept) Low = Mid;
      }
    }
  }
  Index = Low;
  return Found;
}

void TStringList::Sort() {
  Changing();
  // A stable sort, so items that compare equal keep their relative order.
  std::stable_sort(FItems.begin(), FItems.end(),
                   [this](const Item& A, const Item& B) { return Compare(A.Text, B.Text) < 0; });
  Changed();
}

void TStringList::SetSorted(bool Value) {
  if (Value && !FSorted) Sort();
  FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
  if (Value == FCaseSensitive) return;
  FCaseSensitive = Value;
  // The order depends on case: B comes before a when case counts and after it otherwise.
  if (FSorted) Sort();
}

} // namespace orvik
