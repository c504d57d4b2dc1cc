// Keys in a text that is one 64 MiB line of Pascal without a line break, plain and
// highlighted: a letter typed in its middle (Backspace takes it out outside the timing), End
// and Home there, Ctrl+End and Ctrl+Home, and a page scrolled down and up. Each key goes from
// KeyDown and KeyPress through the edit, the caret kept in view and the scroll bars to the end
// of Changed, then a repaint of the view on the recording canvas.
#include "editor/orvik.h"
#include "highlighter/orvik_parser.h"
#include "testing/memory_window_host.h"
#include "testing/recording_canvas.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>

namespace {

using namespace orvik;

constexpr std::int32_t LineBytes = 64 << 20;

// Pascal statements repeated without a break to LineBytes characters.
std::string LongLine() {
  const std::string Unit = "begin x := x + 1; { note } s := 'text'; end; ";
  std::string Text;
  Text.reserve(static_cast<std::size_t>(LineBytes));
  while (Text.size() + Unit.size() <= static_cast<std::size_t>(LineBytes)) Text += Unit;
  Text.append(static_cast<std::size_t>(LineBytes) - Text.size(), 'x');
  return Text;
}

struct TLongLineEditor {
  TMemoryWindowHost Host{800, 600};
  TRecordingCanvas Canvas{{800, 600, 7, 17, 96}};
  std::unique_ptr<TOrvikParser> Parser;
  std::unique_ptr<TOrvik> Editor;
};

TLongLineEditor* Load(bool Highlighted) {
  auto* T = new TLongLineEditor;
  T->Host.SetFocused(true);
  T->Editor = std::make_unique<TOrvik>(nullptr);
  T->Editor->SetHost(&T->Host);
  T->Editor->SetCanvas(&T->Canvas);
  T->Editor->Perform(WM_SIZE, 0, 0);
  const std::string Text = LongLine();
  TMemoryStream Stream;
  Stream.WriteBuffer(Text.data(), static_cast<std::int32_t>(Text.size()));
  Stream.SetPosition(0);
  T->Editor->LoadFromStream(Stream);
  if (Highlighted) {
    T->Parser = std::make_unique<TOrvikParser>(nullptr);
    T->Parser->SetScript(std::string(ORVIK_SOURCE_DIR "/demo/languages/pascal.orv"));
    T->Parser->CompileScript();
    T->Editor->SetParser(1, T->Parser.get());
    T->Editor->RescanAll();
  }
  T->Editor->Paint();
  return T;
}

TLongLineEditor& Editor(benchmark::State& State) {
  static TLongLineEditor* const Loaded[2] = {Load(false), Load(true)};
  return *Loaded[State.range(0) != 0 ? 1 : 0];
}

void Key(TOrvik& E, std::uint16_t Code, TShiftState Shift = 0) {
  E.KeyDown(Code, Shift);
  E.Paint();
}

template <class TKeys, class TRestore>
void Timed(benchmark::State& State, TKeys Keys, TRestore Restore) {
  TLongLineEditor& T = Editor(State);
  TOrvik& E = *T.Editor;
  E.SetSelection(LineBytes / 2, LineBytes / 2);
  E.Paint();
  for (auto _ : State) {
    const auto Start = std::chrono::steady_clock::now();
    Keys(E);
    State.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
    Restore(E);
    E.ClearUndo();
    T.Canvas.ClearCalls();
    if (E.TextLength() != LineBytes) {
      State.SkipWithError("the keys changed the text");
      break;
    }
  }
  State.SetLabel("one line of " + std::to_string(LineBytes >> 20) + " MiB");
}

void Nothing(TOrvik&) {}

void BM_LongLineTypeLetter(benchmark::State& State) {
  Timed(
      State,
      [](TOrvik& E) {
        std::uint16_t Code = 'A';
        E.KeyDown(Code, 0);
        E.KeyPress('a');
        E.Paint();
      },
      [](TOrvik& E) { Key(E, VK_BACK); });
}

void BM_LongLineEndThenHome(benchmark::State& State) {
  Timed(
      State,
      [](TOrvik& E) {
        Key(E, VK_END);
        Key(E, VK_HOME);
      },
      [](TOrvik& E) { E.SetSelection(LineBytes / 2, LineBytes / 2); });
}

void BM_LongLineCtrlEndThenCtrlHome(benchmark::State& State) {
  Timed(
      State,
      [](TOrvik& E) {
        Key(E, VK_END, ssCtrl);
        Key(E, VK_HOME, ssCtrl);
      },
      [](TOrvik& E) { E.SetSelection(LineBytes / 2, LineBytes / 2); });
}

void BM_LongLinePageDownThenUp(benchmark::State& State) {
  Timed(
      State,
      [](TOrvik& E) {
        Key(E, VK_NEXT);
        Key(E, VK_PRIOR);
      },
      Nothing);
}

void LongLineArgs(benchmark::internal::Benchmark* B) {
  B->ArgName("highlighted")->Arg(0)->Arg(1)->UseManualTime()->Repetitions(5);
  B->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_LongLineTypeLetter)->Apply(LongLineArgs);
BENCHMARK(BM_LongLineEndThenHome)->Apply(LongLineArgs);
BENCHMARK(BM_LongLineCtrlEndThenCtrlHome)->Apply(LongLineArgs);
BENCHMARK(BM_LongLinePageDownThenUp)->Apply(LongLineArgs);
