// Fuzz target: arbitrary bytes loaded as a file's text; the line list must stay sound, the
// text stored must be what inserting the bytes stores, and saving, loading the saved text and
// saving again must give the same bytes.
#include "editor/orvik.h"
#include "runtime/streams.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace orvik;

void Require(bool Condition) {
  if (!Condition) std::abort();
}

void CheckList(const TOrvik& Editor) {
  std::int32_t Count = 0, Length = 0;
  const TLineNode* Prev = nullptr;
  for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next) {
    Require(Node->Prev == Prev && Node->Len > 0);
    for (std::int32_t I = 0; I + 1 < Node->Len; ++I)
      Require(Node->Text[I] != '\r' && Node->Text[I] != '\n');
    ++Count;
    Length += Node->Len;
    Prev = Node;
  }
  Require(Prev == Editor.LastLine() && Count == Editor.LineCount() &&
          Length == Editor.TextLength());
}

std::string Save(TOrvik& Editor, TSaveFormat Format) {
  TMemoryStream Out;
  Editor.SetSaveFormat(Format);
  Editor.SaveToStream(Out);
  return std::string(reinterpret_cast<const char*>(Out.Memory()),
                     static_cast<std::size_t>(Out.Size()));
}

void Load(TOrvik& Editor, const std::uint8_t* Data, std::size_t Size) {
  TMemoryStream In;
  In.WriteBuffer(Data, static_cast<std::int64_t>(Size));
  In.SetPosition(0);
  Editor.LoadFromStream(In);
}

std::string Stored(const TOrvik& Editor) {
  std::string R;
  for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next)
    R.append(Node->Text, Node->Len);
  return R;
}

// The same bytes inserted after a character of text, in pieces through the edit path, rather
// than loaded into an empty text: the same characters stored after it.
void CheckInsertedAsLoaded(const std::uint8_t* Data, std::size_t Size, const std::string& Loaded) {
  TOrvik Editor(nullptr);
  Editor.SetText("x");
  Editor.SetSelection(1, 1);
  TMemoryStream In;
  In.WriteBuffer(Data, static_cast<std::int64_t>(Size));
  In.SetPosition(0);
  Editor.Perform(EDM_STREAMIN, StreamInExplicitLength, reinterpret_cast<LPARAM>(&In));
  CheckList(Editor);
  Require(Stored(Editor) == "x" + Loaded);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  TOrvik Editor(nullptr);
  Load(Editor, Data, Size);
  CheckList(Editor);
  CheckInsertedAsLoaded(Data, Size, Stored(Editor));
  for (TSaveFormat Format : {sfTEXT, sfUNIX}) {
    std::string First = Save(Editor, Format);
    TOrvik Again(nullptr);
    Load(Again, reinterpret_cast<const std::uint8_t*>(First.data()), First.size());
    CheckList(Again);
    Require(Save(Again, Format) == First);
  }
  return 0;
}
