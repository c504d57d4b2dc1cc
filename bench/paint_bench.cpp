// Painting a frame of 120 x 50 cells of highlighted Object Pascal: a full repaint and a scroll
// by one line, on the Qt raster canvas (a QImage back buffer) and on the recording canvas.
#include "bench/offscreen_application.h"
#include "demo/main_form_description.h"
#include "editor/orvik.h"
#include "qt/qt_canvas.h"
#include "testing/memory_window_host.h"
#include "testing/recording_canvas.h"

#include <QFile>
#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace orvik;

constexpr int FrameColumns = 120;
constexpr int FrameRows = 50;
constexpr int TextLines = 400;

// The start of the Free Pascal sample of the documentation, repeated to TextLines lines.
std::string PascalText() {
  QFile File(QStringLiteral(ORVIK_SOURCE_DIR "/docs/screenshot_sample.pas"));
  if (!File.open(QIODevice::ReadOnly)) return {};
  const QList<QByteArray> Lines = File.readAll().split('\n');
  std::string Text;
  for (int I = 0; I < TextLines; ++I) {
    // Wide lines, so that a frame is mostly text: the source line twice over.
    const QByteArray& Line = Lines[I % Lines.size()];
    Text += Line.toStdString() + "  " + Line.toStdString() + "\r\n";
  }
  return Text;
}

// An editor whose view is exactly FrameColumns x FrameRows cells of Canvas, highlighted.
struct TFrame {
  explicit TFrame(TCanvas& Canvas) : Host(1, 1) {
    Editor.SetHost(&Host);
    Editor.SetCanvas(&Canvas);
    Editor.SetParser(1, Pascal.get());
    Editor.SetText(PascalText());
    Editor.RescanAll();
    Editor.RecalcMetrics();
    Host.SetClientSize(Editor.TextStart() + FrameColumns * Editor.CharWidth(),
                       FrameRows * Editor.LineHeight());
    Editor.InvalidateView();
    Editor.PaintLines(Canvas, false);
  }

  std::unique_ptr<TOrvikParser> Pascal = demo::LoadFormHighlighter("PascalParser");
  TMemoryWindowHost Host;
  TOrvik Editor{nullptr};
};

void FullRepaint(benchmark::State& State, TCanvas& Canvas) {
  TFrame Frame(Canvas);
  for (auto _ : State) {
    Frame.Editor.MarkVisibleForPaint();
    Frame.Editor.PaintLines(Canvas, false);
  }
  State.counters["cells"] = FrameColumns * FrameRows;
}

void ScrollOneLine(benchmark::State& State, TCanvas& Canvas) {
  TFrame Frame(Canvas);
  std::int32_t Step = 1;
  for (auto _ : State) {
    Frame.Editor.Perform(EDM_TOPLINE, EDM_WRITE | EDM_NOREDRAW, Frame.Editor.TopLine() + Step);
    if (Frame.Editor.TopLine() == 0 || Frame.Editor.TopLine() >= TextLines - FrameRows)
      Step = -Step;
    Frame.Editor.PaintLines(Canvas, false);
  }
}

void BM_FullFrame_QtRaster(benchmark::State& State) {
  bench::OffscreenApplication();
  QImage Image(1200, 1000, QImage::Format_RGB32);
  TQtCanvas Canvas(&Image);
  FullRepaint(State, Canvas);
}
BENCHMARK(BM_FullFrame_QtRaster)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_FullFrame_Recording(benchmark::State& State) {
  TRecordingCanvas Canvas({1200, 1000, 7, 17, 96});
  FullRepaint(State, Canvas);
}
BENCHMARK(BM_FullFrame_Recording)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_ScrollOneLine_QtRaster(benchmark::State& State) {
  bench::OffscreenApplication();
  QImage Image(1200, 1000, QImage::Format_RGB32);
  TQtCanvas Canvas(&Image);
  ScrollOneLine(State, Canvas);
}
BENCHMARK(BM_ScrollOneLine_QtRaster)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_ScrollOneLine_Recording(benchmark::State& State) {
  TRecordingCanvas Canvas({1200, 1000, 7, 17, 96});
  ScrollOneLine(State, Canvas);
}
BENCHMARK(BM_ScrollOneLine_Recording)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// The reference: filling the same frame with one colour, row by row, on the Qt raster canvas.
void BM_FillFrame_QtRaster(benchmark::State& State) {
  bench::OffscreenApplication();
  QImage Image(1200, 1000, QImage::Format_RGB32);
  TQtCanvas Canvas(&Image);
  TFrame Frame(Canvas);
  const int Width = Frame.Host.ClientWidth();
  const int Height = Frame.Editor.LineHeight();
  for (auto _ : State)
    for (int Row = 0; Row < FrameRows; ++Row)
      Canvas.FillRect({0, Row * Height, Width, (Row + 1) * Height}, Row % 2 ? clWhite : clSilver);
}
BENCHMARK(BM_FillFrame_QtRaster)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace
