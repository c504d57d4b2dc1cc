// Keystrokes on 64 MiB of Pascal sources, plain and highlighted: from KeyDown and KeyPress
// through the edit, the caret kept in view and the scroll bars to the end of Changed, beside
// a character put into and taken out of one line held in a plain string. Every benchmark is a
// round trip: what its keys change is undone before the next iteration (outside the timing
// where the name names one key only), and a benchmark that does not leave the text, the line
// count and the caret as it found them stops with an error.
#include "bench/editor_corpus.h"
#include "editor/orvik.h"
#include "highlighter/orvik_parser.h"
#include "runtime/sysutils.h"
#include "testing/memory_window_host.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace orvik;

struct TKeyedEditor {
  TMemoryWindowHost Host{800, 600};
  std::unique_ptr<TOrvikParser> Parser;
  std::unique_ptr<TOrvik> Editor;
  std::int32_t Length = 0;
  std::int32_t Lines = 0;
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
  T->Length = T->Editor->TextLength();
  T->Lines = T->Editor->LineCount();
  return T;
}

// The first line from the middle of the text on that starts with neither a blank nor a
// line break and holds at least eight characters: Enter there indents nothing, so that
// Backspace joins the line again.
std::int32_t UnindentedMiddle(TOrvik& Editor) {
  for (std::int32_t Line = Editor.LineCount() / 2; Line < Editor.LineCount(); ++Line) {
    const TLineNode& Node = *Editor.LineByIndex(Line).Node;
    if (Node.Len >= 8 && Node.Text[0] != ' ' && Node.Text[0] != '\t' && Node.Text[0] != '\r')
      return Editor.LineByIndex(Line).Start + 4;
  }
  return Editor.TextLength() / 2;
}

// The corpus in an editor on a window, bound to the Pascal highlighter or plain, as it was
// loaded (the benchmarks before restored it), every line highlighted again, and the caret on
// an unindented line in the middle of the text and of the view; null with the benchmark
// skipped without the corpus.
TKeyedEditor* RestoredEditor(benchmark::State& State) {
  static TKeyedEditor* const Loaded[2] = {LoadKeyed(false), LoadKeyed(true)};
  TKeyedEditor* T = Loaded[State.range(0) != 0 ? 1 : 0];
  bench::LabelWithSize(State, bench::PascalCorpus());
  if (!T) {
    State.SkipWithError("no corpus: bench/make_corpus.sh failed");
    return nullptr;
  }
  if (T->Editor->TextLength() != T->Length || T->Editor->LineCount() != T->Lines) {
    State.SkipWithError("an earlier benchmark left the text changed");
    return nullptr;
  }
  if (T->Parser) T->Editor->RescanAll();
  const std::int32_t Caret = UnindentedMiddle(*T->Editor);
  T->Editor->SetSelection(Caret, Caret);
  // The caret's line in the middle of the view: a caret on its last row would scroll the view
  // on Enter or Down, and the keys back would not scroll it back.
  const std::int32_t Line = T->Editor->FindLine(Caret).Line;
  T->Editor->Perform(EDM_TOPLINE, EDM_WRITE, Line - T->Editor->VisibleLines() / 2);
  return T;
}

void Key(TOrvik& Editor, std::uint16_t Code) {
  Editor.KeyDown(Code, 0);
}

void Type(TOrvik& Editor, std::uint16_t Code, char Typed) {
  Editor.KeyDown(Code, 0);
  Editor.KeyPress(Typed);
}

// Times Keys in every iteration, then runs Restore untimed and empties the undo log; stops
// with an error when the iteration left the text, the line count, the caret or the view
// changed.
template <class TKeys, class TRestore>
void RoundTrip(benchmark::State& State, TKeys Keys, TRestore Restore, int KeysPerIteration) {
  TKeyedEditor* T = RestoredEditor(State);
  if (!T) return;
  TOrvik& Editor = *T->Editor;
  const std::int32_t Caret = Editor.SelStart();
  const std::int32_t Top = Editor.TopLine();
  for (auto _ : State) {
    const auto Start = std::chrono::steady_clock::now();
    Keys(Editor);
    State.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
    Restore(Editor);
    Editor.ClearUndo();
    if (Editor.TextLength() != T->Length || Editor.LineCount() != T->Lines ||
        Editor.SelStart() != Caret || Editor.SelLength() != 0 || Editor.TopLine() != Top) {
      State.SkipWithError("the keys were not a round trip");
      break;
    }
  }
  State.SetItemsProcessed(KeysPerIteration * State.iterations());
}

void Nothing(TOrvik&) {}

// One letter; Backspace takes it out again outside the timing.
void BM_KeyTypeLetter(benchmark::State& State) {
  RoundTrip(
      State, [](TOrvik& Editor) { Type(Editor, 'A', 'a'); },
      [](TOrvik& Editor) { Key(Editor, VK_BACK); }, 1);
}

// Two keys per iteration: a letter and Backspace.
void BM_KeyTypeThenBackspace(benchmark::State& State) {
  RoundTrip(
      State,
      [](TOrvik& Editor) {
        Type(Editor, 'A', 'a');
        Key(Editor, VK_BACK);
      },
      Nothing, 2);
}

// Two keys per iteration: Enter splits an unindented line, Backspace joins it again.
void BM_KeyEnterThenBackspace(benchmark::State& State) {
  RoundTrip(
      State,
      [](TOrvik& Editor) {
        Type(Editor, VK_RETURN, '\r');
        Key(Editor, VK_BACK);
      },
      Nothing, 2);
}

// Two keys per iteration: Down and Up move the caret a line and back.
void BM_KeyDownThenUp(benchmark::State& State) {
  RoundTrip(
      State,
      [](TOrvik& Editor) {
        Key(Editor, VK_DOWN);
        Key(Editor, VK_UP);
      },
      Nothing, 2);
}

// Two keys per iteration: Page Down and Page Up. Page Up moves one line fewer than Page Down,
// so the caret and the view are put back outside the timing.
void BM_KeyPageDownThenUp(benchmark::State& State) {
  std::int32_t Caret = 0;
  std::int32_t Top = 0;
  RoundTrip(
      State,
      [&](TOrvik& Editor) {
        Caret = Editor.SelStart();
        Top = Editor.TopLine();
        Key(Editor, VK_NEXT);
        Key(Editor, VK_PRIOR);
      },
      [&](TOrvik& Editor) {
        Editor.Perform(EDM_TOPLINE, EDM_WRITE, Top);
        Editor.SetSelection(Caret, Caret);
      },
      2);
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

void KeystrokeArgs(benchmark::internal::Benchmark* B) {
  B->ArgName("highlighted")->Arg(0)->Arg(1)->UseManualTime()->Repetitions(9);
  B->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_KeyTypeLetter)->Apply(KeystrokeArgs);
BENCHMARK(BM_KeyTypeThenBackspace)->Apply(KeystrokeArgs);
BENCHMARK(BM_KeyEnterThenBackspace)->Apply(KeystrokeArgs);
BENCHMARK(BM_KeyDownThenUp)->Apply(KeystrokeArgs);
BENCHMARK(BM_KeyPageDownThenUp)->Apply(KeystrokeArgs);
BENCHMARK(BM_ReferenceStringInsertErase)->Repetitions(9)->ReportAggregatesOnly(true);
