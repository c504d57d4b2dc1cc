// Fuzz target: an arbitrary pattern compiled and searched for in an arbitrary text, and every
// match replaced by an arbitrary replacement. The input is one byte of search options, the
// pattern and the replacement each up to a zero byte, then the text. A search may end with the
// engine's error, but never crash, hang or read outside the text; every match it reports lies
// inside the text, and Replace All leaves a sound text.
#include "editor/orvik.h"
#include "editor/re_parser.h"
#include "runtime/exceptions.h"
#include "text/ed_stream.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

using namespace orvik;

void Require(bool Condition) {
  if (!Condition) std::abort();
}

// Checks what a match reported: positions in order inside the text, the cursor at the end.
void CheckMatch(TREParser& Engine, const TEdStream& Cursor, std::int32_t TextLength) {
  Require(Engine.PosCount() >= 0 && Engine.PosCount() < TREParser::MaxPositions);
  const std::int32_t End = Engine.RecordedPos(Engine.PosCount());
  Require(End >= 0 && End <= TextLength && Cursor.GetPos() == End);
  for (int N = 0; N < Engine.PosCount(); ++N) {
    const std::int32_t Pos = Engine.RecordedPos(N);
    Require(Pos >= 0 && Pos <= End);
  }
  for (int N = Engine.PosCount(); N < TREParser::MaxPositions; ++N)
    Require(Engine.RecordedPos(N) == End);
}

// Searches from From; true on a match. Engine errors end the search, as they do in the editor.
bool Search(TREParser& Engine, TOrvik& Editor, std::int32_t From, bool Forward) {
  TEdStream Cursor(Editor.LineList());
  Cursor.MoveTo(From);
  try {
    if (!Engine.SearchFrom(&Cursor, Forward)) return false;
  } catch (const TOrvikException&) {
    Require(Engine.ErrorCode() != reNoError);
    return false;
  }
  CheckMatch(Engine, Cursor, Editor.TextLength());
  return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  const std::uint8_t Options = Data[0];
  const std::string_view Rest(reinterpret_cast<const char*>(Data + 1), Size - 1);
  const std::size_t Zero = Rest.find('\0');
  const std::string_view Pattern = Rest.substr(0, Zero);
  const std::string_view Tail = Zero == std::string_view::npos ? "" : Rest.substr(Zero + 1);
  const std::size_t Second = Tail.find('\0');
  const std::string Replacement(Tail.substr(0, Second));
  const std::string_view Text = Second == std::string_view::npos ? "" : Tail.substr(Second + 1);

  TREParser Engine;
  // A smaller reserve than the editor's, so that a runaway search ends in milliseconds here.
  Engine.SetStepReserve(std::uint64_t{1} << 18);
  if (!Engine.CompilePattern(Pattern)) {
    Require(Engine.ErrorCode() != reNoError && Engine.ErrorPos() >= 1 &&
            Engine.ErrorPos() <= static_cast<int>(Pattern.size()) + 1);
    return 0;
  }
  Require(Engine.CompilePattern(Pattern)); // the cached program
  // One editor for every input: creating the control costs more than a search.
  static TOrvik Editor(nullptr);
  Editor.RegExpr().SetStepReserve(std::uint64_t{1} << 18);
  Editor.SetText(Text);
  const std::int32_t Length = Editor.TextLength();
  const std::int32_t From = Length == 0 ? 0 : (Options >> 2) % (Length + 1);
  Search(Engine, Editor, From, (Options & 1) == 0);
  // Every match from the start, each search one character after the previous match's start.
  if (Options & 2) {
    std::int32_t Start = 0;
    for (int Steps = 0; Steps < 32 && Start <= Length && Search(Engine, Editor, Start, true);
         ++Steps)
      Start = Engine.RecordedPos(0) + 1;
  }
  // Replace All from the start, as the Replace dialog does it, plainly or by the expression.
  const bool RegExpr = (Options & 1) == 0;
  try {
    Editor.ReplaceAll(0, std::string(Pattern), Replacement, Options & (frMatchCase | frWholeWord),
                      RegExpr);
  } catch (const TOrvikException&) {
  }
  std::int32_t Stored = 0;
  for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next) {
    Require(Node->Len > 0);
    for (std::int32_t I = 0; I + 1 < Node->Len; ++I) Require(Node->Text[I] != '\r');
    Stored += Node->Len;
  }
  Require(Stored == Editor.TextLength());
  return 0;
}
