// The tokens format of orvscript highlight.
#include "tools/orvscript/token_format.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace orvscript {

namespace {

using namespace orvik;

// The name of each style slot: the first editable style that shows it.
std::array<std::string, 256> SlotNames(const TLanguageSettings& Settings) {
  std::array<std::string, 256> Names;
  for (const TEditableStyle& Style : Settings.EditableStyles)
    if (!Style.Name.Empty() && Names[Style.StyleIndex].empty())
      Names[Style.StyleIndex] = Style.Name.Get();
  return Names;
}

// The bytes of Input that the stored character C at Input[At] stands for: a stored line break
// takes CR LF or LF CR as one.
std::size_t InputBytesOf(char C, std::string_view Input, std::size_t At) {
  if (C != '\r' || At + 1 >= Input.size()) return 1;
  const char First = Input[At];
  const char Second = Input[At + 1];
  return (First == '\r' && Second == '\n') || (First == '\n' && Second == '\r') ? 2 : 1;
}

} // namespace

const std::uint8_t* TokenValuesOf(const TOrvik& Editor, const TLineNode& Node,
                                  std::vector<std::uint8_t>& Scratch) {
  if (Scratch.size() < static_cast<std::size_t>(Node.Len)) Scratch.resize(Node.Len);
  if (!Editor.LineList().ReadStyles(Node, Scratch.data()))
    std::fill_n(Scratch.begin(), Node.Len, 0);
  return Scratch.data();
}

void WriteTokens(const TOrvik& Editor, const TCustomOrvikParser& Parser, std::string_view Input,
                 std::ostream& Out) {
  const std::array<std::string, 256> Names = SlotNames(Parser.Settings());
  const TStyleMap& Map = Parser.GetStyleMap();
  std::vector<std::uint8_t> Scratch;
  std::size_t At = 0;
  std::size_t RunStart = 0;
  int RunValue = -1;
  const auto EndRun = [&] {
    if (RunValue < 0 || At == RunStart) return;
    const int Slot = Map[static_cast<std::size_t>(RunValue)];
    Out << RunStart << ' ' << At - RunStart << ' ' << Slot;
    if (!Names[Slot].empty()) Out << ' ' << Names[Slot];
    Out << '\n';
  };
  for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next) {
    if (Node->Len == 0) continue;
    const std::uint8_t* Values = TokenValuesOf(Editor, *Node, Scratch);
    for (std::int32_t I = 0; I < Node->Len && At < Input.size(); ++I) {
      if (Values[I] != RunValue) {
        EndRun();
        RunStart = At;
        RunValue = Values[I];
      }
      At += InputBytesOf(Node->Text[I], Input, At);
    }
  }
  EndRun();
}

} // namespace orvscript
