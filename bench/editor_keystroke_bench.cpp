// One keystroke on 64 MiB of Pascal sources, plain and highlighted: from KeyDown and KeyPress
// through the edit, the caret kept in view and the scroll bars to the end of Changed, beside
// a character put into and taken out of one line held in a plain string.
#include "bench/editor_corpus.h"
#include "editor/orvik.h"
#include "highlighter/orvik_parser.h"
#include "platform/sysutils.h"
#include "testing/memory_window_host.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using namespace orvik;

struct TKeyedEditor {
  TMemoryWindowHost Host{800, 600};
  std::unique_ptr<TOrvikParser> Parser;
  std::unique_ptr<TOrvik> Editor;
};

TKeyedEditor* LoadKeyed(bool Highlighted) {
  const std::string& File = bench::PascalCorpus();
  if (File.empty() || !FileExists(File)) return nullptr;
  auto* T = new TKeyedEditor;
  T->Host.SetFocused(true);
  T->Editor = std::make_unique<TOrvik>(nullptr);
  T->Editor->SetHost(&T->Host);
  T->Editor->Perform(WM_SIZE, 0, 0);
  T->Editor->LoadFromFile(File);
  if (Highlighted) {
    T->Parser = std::make_unique<TOrvikParser>(nullptr);
    T->Parser->SetScript(std::string(ORVIK_SOURCE_DIR "/demo/languages/pascal.orv"));
    T->Parser->CompileScript();
    T->Editor->SetParser(1, T->Parser.get());
    T->Editor->RescanAll();
  }
  return T;
}

// The corpus in an editor on a window, bound to the Pascal highlighter or plain, the caret
// in the middle of the text; null without the corpus.
TOrvik* KeyedCorpus(bool Highlighted) {
  static TKeyedEditor* const Loaded[2] = {LoadKeyed(false), LoadKeyed(true)};
  TKeyedEditor* T = Loaded[Highlighted ? 1 : 0];
  if (!T) return nullptr;
  TOrvik& Editor = *T->Editor;
  const std::int32_t Middle = Editor.Perform(EM_LINEINDEX, Editor.LineCount() / 2, 0) + 4;
  Editor.SetSelection(Middle, Middle);
  return &Editor;
}

void Key(TOrvik& Editor, std::uint16_t Code, TShiftState Shift = 0) {
  Editor.KeyDown(Code, Shift);
}

void Type(TOrvik& Editor, std::uint16_t Code, char Typed) {
  Editor.KeyDown(Code, 0);
  Editor.KeyPress(Typed);
}

bool Skip(benchmark::State& State, TOrvik* Editor) {
  if (Editor) return false;
  State.SkipWithError("no corpus: bench/make_corpus.sh failed");
  return true;
}

void BM_KeyTypeLetter(benchmark::State& State) {
  TOrvik* Editor = KeyedCorpus(State.range(0) != 0);
  if (Skip(State, Editor)) return;
  for (auto _ : State) Type(*Editor, 'A', 'a');
  State.SetItemsProcessed(State.iterations());
  Editor->ClearUndo();
}

// Two keys per iteration: a letter and Backspace.
void BM_KeyTypeThenBackspace(benchmark::State& State) {
  TOrvik* Editor = KeyedCorpus(State.range(0) != 0);
  if (Skip(State, Editor)) return;
  for (auto _ : State) {
    Type(*Editor, 'A', 'a');
    Key(*Editor, VK_BACK);
  }
  State.SetItemsProcessed(2 * State.iterations());
  Editor->ClearUndo();
}

// Two keys per iteration: Enter splits the line, Backspace joins it again.
void BM_KeyEnterThenBackspace(benchmark::State& State) {
  TOrvik* Editor = KeyedCorpus(State.range(0) != 0);
  if (Skip(State, Editor)) return;
  for (auto _ : State) {
    Type(*Editor, VK_RETURN, '\r');
    Key(*Editor, VK_BACK);
  }
  State.SetItemsProcessed(2 * State.iterations());
  Editor->ClearUndo();
}

// Two keys per iteration: Down and Up move the caret and scroll the view.
void BM_KeyDownThenUp(benchmark::State& State) {
  TOrvik* Editor = KeyedCorpus(State.range(0) != 0);
  if (Skip(State, Editor)) return;
  for (auto _ : State) {
    Key(*Editor, VK_NEXT);
    Key(*Editor, VK_PRIOR);
  }
  State.SetItemsProcessed(2 * State.iterations());
}

// The reference: a character put into the middle of a 60-character line and taken out.
void BM_ReferenceStringInsertErase(benchmark::State& State) {
  std::string Line(60, 'x');
  for (auto _ : State) {
    Line.insert(Line.begin() + 30, 'a');
    benchmark::DoNotOptimize(Line.data());
    Line.erase(Line.begin() + 30);
    benchmark::ClobberMemory();
  }
  State.SetItemsProcessed(2 * State.iterations());
}

} // namespace

BENCHMARK(BM_KeyTypeLetter)
    ->ArgName("highlighted")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_KeyTypeThenBackspace)
    ->ArgName("highlighted")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_KeyEnterThenBackspace)
    ->ArgName("highlighted")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_KeyDownThenUp)
    ->ArgName("highlighted")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ReferenceStringInsertErase)->Repetitions(9)->ReportAggregatesOnly(true);
