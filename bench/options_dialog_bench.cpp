// The options dialog with the Pascal highlighter: opening it until its first frame is drawn, and
// the preview's repaint after a colour is picked; beside them the preview editor drawn alone.
#include "bench/offscreen_application.h"
#include "demo/main_form_description.h"
#include "editor/orvik.h"
#include "options/color_grid.h"
#include "options/options_dialog.h"
#include "qt/orvik_widget.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace orvik;

TOrvikParser& Pascal() {
  bench::OffscreenApplication();
  static const std::unique_ptr<TOrvikParser> Shared = demo::LoadFormHighlighter("PascalParser");
  return *Shared;
}

// The dialog on the Pascal highlighter, shown and its events handled.
std::unique_ptr<TOptionsDialog> ShownDialog() {
  TOrvikParser& Highlighter = Pascal();
  auto Dialog = std::make_unique<TOptionsDialog>();
  Dialog->SetHighlighter(&Highlighter);
  Dialog->Begin();
  Dialog->show();
  QCoreApplication::processEvents();
  return Dialog;
}

// Opened means shown and drawn: the whole dialog rendered once.
void BM_OpenOptionsDialog(benchmark::State& State) {
  Pascal();
  for (auto _ : State) {
    auto Dialog = ShownDialog();
    benchmark::DoNotOptimize(Dialog->grab());
    State.PauseTiming();
    Dialog->reject();
    Dialog.reset();
    State.ResumeTiming();
  }
}
BENCHMARK(BM_OpenOptionsDialog)->Unit(benchmark::kMillisecond);

// Reference: the preview's editor with the same highlighter and text, shown and drawn alone.
void BM_OpenPreviewAlone(benchmark::State& State) {
  TOrvikParser& Highlighter = Pascal();
  for (auto _ : State) {
    auto Preview = std::make_unique<TOrvikWidget>();
    Preview->resize(415, 111);
    Preview->Editor().SetParser(1, &Highlighter);
    Preview->Editor().SetText(Highlighter.Settings().ExampleText.Get());
    Preview->show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(Preview->grab());
    State.PauseTiming();
    Preview.reset();
    State.ResumeTiming();
  }
}
BENCHMARK(BM_OpenPreviewAlone)->Unit(benchmark::kMillisecond);

// A colour picked in the grid, up to the preview's frame that shows it.
void BM_PreviewRepaintAfterColourChange(benchmark::State& State) {
  const auto Dialog = ShownDialog();
  auto* Grid = Dialog->findChild<TsyColorGrid*>(QStringLiteral("ColorGrid"));
  const int Colours[] = {Grid->ColorToIndex(clRed), Grid->ColorToIndex(clBlack)};
  int Next = 0;
  for (auto _ : State) {
    Grid->SetForegroundIndex(Colours[Next]);
    Next ^= 1;
    benchmark::DoNotOptimize(Dialog->PreviewWidget().Screen());
  }
  Dialog->reject();
}
BENCHMARK(BM_PreviewRepaintAfterColourChange)->Unit(benchmark::kMicrosecond);

// Reference: the same preview frame drawn again without any change.
void BM_PreviewRepaintUnchanged(benchmark::State& State) {
  const auto Dialog = ShownDialog();
  for (auto _ : State) {
    Dialog->PreviewEditor().InvalidateView();
    benchmark::DoNotOptimize(Dialog->PreviewWidget().Screen());
  }
  Dialog->reject();
}
BENCHMARK(BM_PreviewRepaintUnchanged)->Unit(benchmark::kMicrosecond);

} // namespace
