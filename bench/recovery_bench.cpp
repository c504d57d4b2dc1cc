// Recovery files and typing: a keystroke in the main window with recovery files off and on,
// and while the recovery file of the 64 MiB corpus is written; and the recovery file of that
// page, its copy of the text on the window's thread alone and then written to disk.
#include "bench/corpus_benchmarks.h"
#include "bench/offscreen_application.h"
#include "bench/yes_dialogs.h"
#include "demo/main_form.h"

#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using orvik::bench::HaveCorpus;
using orvik::bench::PascalCorpus;

// A window on the corpus, its recovery files in a folder of its own.
class TBenchWindow {
public:
  explicit TBenchWindow(bool Recovery) {
    orvik::bench::OffscreenApplication();
    qputenv("XDG_STATE_HOME", FState.path().toLocal8Bit());
    Window = std::make_unique<orvik::demo::TForm1>(std::make_unique<orvik::bench::TYesDialogs>());
    Window->setAttribute(Qt::WA_DontShowOnScreen);
    Window->SetRecoveryEnabled(Recovery);
    Window->show();
    Window->OpenFiles({QString::fromStdString(PascalCorpus())});
    QCoreApplication::processEvents();
  }
  ~TBenchWindow() { Window.reset(); }
  // One typed character, as the window system delivers it, and the repaint it asks for.
  void Type(char Key) {
    QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QLatin1Char(Key)));
    QCoreApplication::sendEvent(&Window->Orvik1(), &Press);
    QCoreApplication::processEvents();
  }

  std::unique_ptr<orvik::demo::TForm1> Window;

private:
  QTemporaryDir FState;
};

void TimeKeystrokes(benchmark::State& State, bool Recovery, bool Writing) {
  if (!HaveCorpus(State)) return;
  TBenchWindow Bench(Recovery);
  Bench.Type('x');
  int Typed = 0;
  for (auto _ : State) {
    if (Writing && Typed % 64 == 0) {
      State.PauseTiming();
      Bench.Window->FlushRecovery();
      Bench.Type('y');
      // The copy is made here; its writing goes on while the keys below are timed.
      Bench.Window->FlushRecovery(false);
      State.ResumeTiming();
    }
    Bench.Type(Typed++ % 2 ? ' ' : 'z');
  }
}

void BM_KeystrokeRecoveryOff(benchmark::State& State) {
  TimeKeystrokes(State, false, false);
}
void BM_KeystrokeRecoveryOn(benchmark::State& State) {
  TimeKeystrokes(State, true, false);
}
void BM_KeystrokeWhileRecoveryIsWritten(benchmark::State& State) {
  TimeKeystrokes(State, true, true);
}

// The part of a recovery write the window's thread does: a copy of the page's text; the
// writer encodes it as a save would.
void BM_RecoveryCopyOf64MiB(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  TBenchWindow Bench(true);
  for (auto _ : State) benchmark::DoNotOptimize(Bench.Window->Editor().UnixText().size());
  State.SetBytesProcessed(State.iterations() * orvik::FileSizeOf(PascalCorpus()));
}

// A whole recovery write: the copy, and the file written on the writer's thread.
void BM_RecoveryFileOf64MiB(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  TBenchWindow Bench(true);
  for (auto _ : State) {
    State.PauseTiming();
    Bench.Type('r');
    State.ResumeTiming();
    Bench.Window->FlushRecovery();
  }
  State.SetBytesProcessed(State.iterations() * orvik::FileSizeOf(PascalCorpus()));
}

} // namespace

BENCHMARK(BM_KeystrokeRecoveryOff)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_KeystrokeRecoveryOn)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_KeystrokeWhileRecoveryIsWritten)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_RecoveryCopyOf64MiB)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RecoveryFileOf64MiB)->Unit(benchmark::kMillisecond)->Iterations(5);
