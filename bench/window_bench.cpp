// The main window with the 64 MiB Free Pascal corpus: from a new window to its first painted
// frame beside the editor loading the file alone, switching between two tabs of 64 MiB each,
// and saving the file beside copying it with cp, and with cp and a sync as a save syncs.
#include "bench/corpus_benchmarks.h"
#include "bench/offscreen_application.h"
#include "bench/yes_dialogs.h"
#include "demo/main_form.h"
#include "editor/orvik.h"
#include "runtime/sysutils.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTabBar>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using orvik::bench::HaveCorpus;
using orvik::bench::PascalCorpus;

std::unique_ptr<orvik::demo::TForm1> NewWindow() {
  auto Window =
      std::make_unique<orvik::demo::TForm1>(std::make_unique<orvik::bench::TYesDialogs>());
  Window->setAttribute(Qt::WA_DontShowOnScreen);
  return Window;
}

// Shows the window and paints it as its first frame does.
void FirstFrame(orvik::demo::TForm1& Window) {
  Window.show();
  QCoreApplication::processEvents();
  benchmark::DoNotOptimize(Window.Orvik1().Screen());
}

void BM_EditorLoadsTheFile(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  for (auto _ : State) {
    auto Editor = std::make_unique<orvik::TOrvik>(nullptr);
    Editor->LoadFromFile(PascalCorpus());
    benchmark::DoNotOptimize(Editor->LineCount());
    State.PauseTiming();
    Editor.reset();
    State.ResumeTiming();
  }
}

void BM_WindowToFirstFrame(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  orvik::bench::OffscreenApplication();
  for (auto _ : State) {
    auto Window = NewWindow();
    Window->OpenFiles({QString::fromStdString(PascalCorpus())});
    FirstFrame(*Window);
    State.PauseTiming();
    Window.reset();
    State.ResumeTiming();
  }
}

void BM_SwitchBetweenTwoLargeTabs(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  orvik::bench::OffscreenApplication();
  auto Window = NewWindow();
  const QString File = QString::fromStdString(PascalCorpus());
  Window->OpenFiles({File, File});
  FirstFrame(*Window);
  int Tab = 0;
  for (auto _ : State) {
    Window->TabControl1().setCurrentIndex(Tab);
    benchmark::DoNotOptimize(Window->Orvik1().Screen());
    Tab = 1 - Tab;
  }
}

std::string SavedCopy() {
  return PascalCorpus() + ".window";
}

void BM_SaveTheFile(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  orvik::bench::OffscreenApplication();
  auto Window = NewWindow();
  QFile::remove(QString::fromStdString(SavedCopy()));
  QFile::copy(QString::fromStdString(PascalCorpus()), QString::fromStdString(SavedCopy()));
  Window->OpenFiles({QString::fromStdString(SavedCopy())});
  QAction* Save = Window->findChild<QAction*>(QStringLiteral("SaveButton"));
  for (auto _ : State) Save->trigger();
  Window.reset();
  orvik::DeleteFile(SavedCopy());
}

// Copies the corpus with cp; with Sync, the copy is then synced to the disk as a save syncs
// its new file before renaming it.
void CopyWithCp(benchmark::State& State, bool Sync) {
  if (!HaveCorpus(State)) return;
  std::string Source = PascalCorpus(), Target = SavedCopy();
  char Cp[] = "cp";
  char* Argv[] = {Cp, Source.data(), Target.data(), nullptr};
  for (auto _ : State) {
    pid_t Child;
    int Status = 0;
    if (posix_spawnp(&Child, "cp", nullptr, nullptr, Argv, environ) != 0 ||
        waitpid(Child, &Status, 0) < 0 || Status != 0) {
      State.SkipWithError("cp failed");
      break;
    }
    if (!Sync) continue;
    const int Copy = open(Target.c_str(), O_RDONLY);
    if (Copy < 0 || fdatasync(Copy) != 0) State.SkipWithError("the copy cannot be synced");
    if (Copy >= 0) close(Copy);
  }
  orvik::DeleteFile(SavedCopy());
}

void BM_CopyTheFileWithCp(benchmark::State& State) {
  CopyWithCp(State, false);
}

void BM_CopyTheFileWithCpAndSyncIt(benchmark::State& State) {
  CopyWithCp(State, true);
}

} // namespace

BENCHMARK(BM_EditorLoadsTheFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WindowToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SwitchBetweenTwoLargeTabs)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SaveTheFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CopyTheFileWithCp)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CopyTheFileWithCpAndSyncIt)->Unit(benchmark::kMillisecond)->Iterations(5);
