// The mouse on 64 MiB of highlighted Pascal sources in a frame of 120 x 50 cells on the Qt
// raster canvas: a move that extends the selection and a wheel notch, each with the paint pass
// that follows, beside a full repaint of the same frame.
#include "bench/editor_corpus.h"
#include "bench/offscreen_application.h"
#include "editor/orvik.h"
#include "highlighter/orvik_parser.h"
#include "qt/qt_canvas.h"
#include "runtime/sysutils.h"
#include "testing/memory_window_host.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace orvik;

constexpr int FrameColumns = 120;
constexpr int FrameRows = 50;

// The corpus highlighted in an editor whose view is FrameColumns x FrameRows cells of a QImage,
// showing the middle of the text; null without the corpus.
struct TCorpusFrame {
  TCorpusFrame() : Image(1200, 1000, QImage::Format_RGB32), Canvas(&Image) {
    Host.SetFocused(true);
    Editor.SetHost(&Host);
    Editor.SetCanvas(&Canvas);
    Editor.LoadFromFile(bench::PascalCorpus());
    Parser.SetScript(std::string(ORVIK_SOURCE_DIR "/demo/languages/pascal.orv"));
    Parser.CompileScript();
    Editor.SetParser(1, &Parser);
    Editor.RescanAll();
    Editor.RecalcMetrics();
    Host.SetClientSize(Editor.TextStart() + FrameColumns * Editor.CharWidth(),
                       FrameRows * Editor.LineHeight());
    Editor.Perform(WM_SIZE, 0, 0);
    Editor.ScrollTo(0, Editor.LineCount() / 2);
    Editor.Paint();
  }
  TPoint Cell(int Column, int Row) const {
    return {Editor.TextStart() + Column * Editor.CharWidth() + 1,
            Row * Editor.LineHeight() + Editor.LineHeight() / 2};
  }

  QImage Image;
  TQtCanvas Canvas;
  TMemoryWindowHost Host{1, 1};
  TOrvikParser Parser{nullptr};
  TOrvik Editor{nullptr};
};

TCorpusFrame* Frame() {
  static TCorpusFrame* const Loaded = [] {
    bench::OffscreenApplication();
    const std::string& File = bench::PascalCorpus();
    return File.empty() || !FileExists(File) ? nullptr : new TCorpusFrame;
  }();
  return Loaded;
}

bool Skip(benchmark::State& State, TCorpusFrame* F) {
  bench::LabelWithSize(State, bench::PascalCorpus());
  if (F) return false;
  State.SkipWithError("no corpus: bench/make_corpus.sh failed");
  return true;
}

// The left button held since a press on row 10 (with Shift: the selection reaches back to the
// start of the text, half of it); each move takes the selection's end to another row and
// column, and the rows that changed are painted.
void MouseMoves(benchmark::State& State, TShiftState Shift) {
  TCorpusFrame* F = Frame();
  if (Skip(State, F)) return;
  const TPoint From = F->Cell(4, 10);
  F->Editor.MouseDown(mbLeft, ssLeft | Shift, From.X, From.Y);
  const TPoint Ends[] = {F->Cell(40, 30), F->Cell(70, 34), F->Cell(12, 22), F->Cell(90, 41)};
  std::size_t Next = 0;
  for (auto _ : State) {
    const TPoint P = Ends[Next++ % std::size(Ends)];
    F->Editor.MouseMove(ssLeft, P.X, P.Y);
    F->Editor.Paint();
  }
  State.counters["selected"] = F->Editor.SelLength();
  F->Editor.MouseUp(mbLeft, 0, From.X, From.Y);
  // The next repetition's press must not land in this selection, where it would start a drag.
  F->Editor.SetSelection(0, 0);
  F->Editor.ScrollTo(0, F->Editor.LineCount() / 2);
}

void BM_MouseMoveExtendsSelection(benchmark::State& State) {
  MouseMoves(State, 0);
}
BENCHMARK(BM_MouseMoveExtendsSelection)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_MouseMoveExtendsHalfTheText(benchmark::State& State) {
  MouseMoves(State, ssShift);
}
BENCHMARK(BM_MouseMoveExtendsHalfTheText)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// A notch of three lines, down and up in turn, and the frame painted at its new place.
void BM_WheelNotch(benchmark::State& State) {
  TCorpusFrame* F = Frame();
  if (Skip(State, F)) return;
  std::int32_t Delta = -TOrvik::WheelNotch;
  for (auto _ : State) {
    F->Editor.MouseWheel(Delta, 3);
    F->Editor.Paint();
    Delta = -Delta;
  }
}
BENCHMARK(BM_WheelNotch)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The reference: the same frame painted whole where it stands.
void BM_FullRepaint(benchmark::State& State) {
  TCorpusFrame* F = Frame();
  if (Skip(State, F)) return;
  for (auto _ : State) {
    F->Editor.MarkVisibleForPaint();
    F->Editor.Paint();
  }
}
BENCHMARK(BM_FullRepaint)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace
