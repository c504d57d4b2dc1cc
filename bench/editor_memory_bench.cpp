// The resident memory an editor takes for the Pascal and HTML corpora: after loading, after a
// full highlight, and at its peak while loading and highlighting, per byte of the text, beside
// the size of the text itself. Each measurement runs in a child process of its own, so that
// memory the allocator kept from an earlier one does not hide what the next one takes.
#include "bench/editor_corpus.h"
#include "editor/orvik.h"
#include "highlighter/orvik_parser.h"
#include "runtime/sysutils.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace orvik;

// VmRSS or VmHWM of this process, in bytes.
std::int64_t StatusBytes(const char* Field) {
  std::FILE* F = std::fopen("/proc/self/status", "r");
  if (!F) return 0;
  char Line[256];
  std::int64_t Kilobytes = 0;
  const std::size_t FieldLength = std::strlen(Field);
  while (std::fgets(Line, sizeof(Line), F))
    if (std::strncmp(Line, Field, FieldLength) == 0 && Line[FieldLength] == ':')
      Kilobytes = std::atoll(Line + FieldLength + 1);
  std::fclose(F);
  return Kilobytes * 1024;
}

// Lets VmHWM start again from the present resident size.
void ResetPeak() {
  if (std::FILE* F = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", F);
    std::fclose(F);
  }
}

struct TMemoryFigures {
  double TextBytes = 0;
  double Lines = 0;
  double Loaded = 0;
  double Highlighted = 0;
  double Peak = 0;
};

// In the child: the editor's figures for File highlighted by Script.
TMemoryFigures Measure(const std::string& File, const char* Script) {
  TOrvikParser Parser(nullptr);
  Parser.SetScript(std::string(ORVIK_SOURCE_DIR "/demo/languages/") + Script);
  Parser.CompileScript();
  TOrvik Editor(nullptr);
  ResetPeak();
  const std::int64_t Before = StatusBytes("VmRSS");
  Editor.LoadFromFile(File);
  const std::int64_t Loaded = StatusBytes("VmRSS");
  Editor.SetParser(1, &Parser);
  Editor.RescanAll();
  const std::int64_t Highlighted = StatusBytes("VmRSS");
  const std::int64_t Peak = StatusBytes("VmHWM");
  const double Text = Editor.TextLength();
  return {Text, static_cast<double>(Editor.LineCount()), (Loaded - Before) / Text,
          (Highlighted - Before) / Text, (Peak - Before) / Text};
}

void ResidentMemory(benchmark::State& State, const std::string& File, const char* Script) {
  bench::LabelWithSize(State, File);
  if (File.empty() || !FileExists(File)) {
    State.SkipWithError("no corpus: bench/make_corpus.sh failed");
    return;
  }
  TMemoryFigures Figures;
  for (auto _ : State) {
    int Pipe[2];
    if (pipe(Pipe) != 0) {
      State.SkipWithError("no pipe");
      return;
    }
    const pid_t Child = fork();
    if (Child == 0) {
      close(Pipe[0]);
      const TMemoryFigures Measured = Measure(File, Script);
      const bool Sent = write(Pipe[1], &Measured, sizeof(Measured)) == sizeof(Measured);
      _exit(Sent ? 0 : 1);
    }
    close(Pipe[1]);
    const bool Got = Child > 0 && read(Pipe[0], &Figures, sizeof(Figures)) == sizeof(Figures);
    close(Pipe[0]);
    if (Child > 0) waitpid(Child, nullptr, 0);
    if (!Got) {
      State.SkipWithError("the measuring process failed");
      return;
    }
  }
  State.counters["text_bytes"] = Figures.TextBytes;
  State.counters["lines"] = Figures.Lines;
  State.counters["loaded_per_byte"] = Figures.Loaded;
  State.counters["highlighted_per_byte"] = Figures.Highlighted;
  State.counters["peak_per_byte"] = Figures.Peak;
}

void BM_ResidentMemoryPascal(benchmark::State& State) {
  ResidentMemory(State, bench::PascalCorpus(), "pascal.orv");
}
void BM_ResidentMemoryHtml(benchmark::State& State) {
  ResidentMemory(State, bench::HtmlCorpus(), "html.orv");
}

} // namespace

BENCHMARK(BM_ResidentMemoryPascal)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResidentMemoryHtml)->Iterations(1)->Unit(benchmark::kMillisecond);
