// Highlighting benchmarks: full passes over the Pascal and HTML corpora and the scanner alone,
// token by token and in line runs, beside a plain read of the same lines, and one keystroke with
// re-highlighting in the middle of 64 MiB of Pascal.
#include "bench/editor_corpus.h"
#include "editor/orvik.h"
#include "highlighter/orvik_parser.h"
#include "runtime/sysutils.h"
#include "text/ed_stream.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace orvik;

struct THighlightedText {
  std::unique_ptr<TOrvikParser> Parser;
  std::unique_ptr<TOrvik> Editor;
};

// The corpus loaded into an editor bound to the demonstration language Script.
THighlightedText& Corpus(const std::string& File, const char* Script) {
  static std::map<std::string, THighlightedText> Loaded;
  THighlightedText& T = Loaded[File];
  if (!T.Editor) {
    T.Parser = std::make_unique<TOrvikParser>(nullptr);
    T.Parser->SetScript(std::string(ORVIK_SOURCE_DIR "/demo/languages/") + Script);
    T.Parser->CompileScript();
    T.Editor = std::make_unique<TOrvik>(nullptr);
    T.Editor->LoadFromFile(File);
    T.Editor->DisableUndo();
    T.Editor->SetParser(1, T.Parser.get());
    T.Editor->RescanAll();
  }
  return T;
}

// The loaded corpus, or null with the benchmark skipped when there is none.
THighlightedText* CorpusOrSkip(benchmark::State& State, const std::string& File,
                               const char* Script) {
  bench::LabelWithSize(State, File);
  if (!File.empty()) return &Corpus(File, Script);
  State.SkipWithError("no corpus (bench/make_corpus.sh failed)");
  return nullptr;
}

void FullHighlight(benchmark::State& State, const std::string& File, const char* Script) {
  THighlightedText* Loaded = CorpusOrSkip(State, File, Script);
  if (!Loaded) return;
  TOrvik& Editor = *Loaded->Editor;
  for (auto _ : State) {
    State.PauseTiming();
    Editor.ClearAllStyles();
    State.ResumeTiming();
    Editor.RescanAll();
  }
  State.SetBytesProcessed(State.iterations() * Editor.TextLength());
  // The size of the file read and of the text it gave, so that the rate names what it covers.
  State.counters["file_bytes"] = static_cast<double>(FileSizeOf(File));
  State.counters["text_bytes"] = Editor.TextLength();
}

void BM_FullHighlightPascal(benchmark::State& State) {
  FullHighlight(State, bench::PascalCorpus(), "pascal.orv");
}
void BM_FullHighlightHtml(benchmark::State& State) {
  FullHighlight(State, bench::HtmlCorpus(), "html.orv");
}

// The scanner alone: every token of the corpus, without storing styles.
void ScanEveryToken(benchmark::State& State, const std::string& File, const char* Script) {
  THighlightedText* Loaded = CorpusOrSkip(State, File, Script);
  if (!Loaded) return;
  THighlightedText& T = *Loaded;
  TEdStream Stream(T.Editor->LineList());
  std::int64_t Tokens = 0;
  for (auto _ : State) {
    Stream.SetStart(T.Editor->FirstLine(), 0, 0);
    T.Parser->StartScan(0);
    while (!Stream.AtEnd()) {
      std::int32_t Length = 0;
      benchmark::DoNotOptimize(T.Parser->ScanToken(T.Editor.get(), Stream, Length));
      ++Tokens;
    }
  }
  State.SetBytesProcessed(State.iterations() * T.Editor->TextLength());
  State.counters["tokens"] =
      benchmark::Counter(static_cast<double>(Tokens), benchmark::Counter::kAvgIterations);
}

void BM_ScanTokensPascal(benchmark::State& State) {
  ScanEveryToken(State, bench::PascalCorpus(), "pascal.orv");
}
void BM_ScanTokensHtml(benchmark::State& State) {
  ScanEveryToken(State, bench::HtmlCorpus(), "html.orv");
}

// The scanner alone as the re-highlighting pass drives it: a run of tokens per line, whose
// style runs go to one scratch line, and the token that leaves each line.
void ScanLineRuns(benchmark::State& State, const std::string& File, const char* Script) {
  THighlightedText* Loaded = CorpusOrSkip(State, File, Script);
  if (!Loaded) return;
  THighlightedText& T = *Loaded;
  TEdStream Stream(T.Editor->LineList());
  std::vector<std::uint8_t> Buffer(TStyleStore::MaxRunsSize(T.Editor->MaxLineLength()));
  TStyleStore Store;
  TStyleRunWriter Runs(Store);
  for (auto _ : State) {
    Stream.SetStart(T.Editor->FirstLine(), 0, 0);
    T.Parser->StartScan(0);
    while (!Stream.AtEnd()) {
      Runs.Start(Buffer.data());
      const TRunToken Last = T.Parser->ScanTokenRun(T.Editor.get(), Stream, &Runs);
      benchmark::DoNotOptimize(Last);
      if (Last.Count <= 0) Stream.Next();
    }
    benchmark::DoNotOptimize(Buffer.data());
  }
  State.SetBytesProcessed(State.iterations() * T.Editor->TextLength());
}

void BM_ScanLineRunsPascal(benchmark::State& State) {
  ScanLineRuns(State, bench::PascalCorpus(), "pascal.orv");
}
void BM_ScanLineRunsHtml(benchmark::State& State) {
  ScanLineRuns(State, bench::HtmlCorpus(), "html.orv");
}

// The reference: every stored character of the same lines read once.
void BM_ReadEveryLine(benchmark::State& State) {
  bench::LabelWithSize(State, bench::PascalCorpus());
  if (bench::PascalCorpus().empty()) {
    State.SkipWithError("no corpus");
    return;
  }
  const TOrvik& Editor = *Corpus(bench::PascalCorpus(), "pascal.orv").Editor;
  for (auto _ : State) {
    unsigned Sum = 0;
    for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next)
      for (int I = 0; I < Node->Len; ++I) Sum += static_cast<unsigned char>(Node->Text[I]);
    benchmark::DoNotOptimize(Sum);
  }
  State.SetBytesProcessed(State.iterations() * Editor.TextLength());
}

// Typing one character in the middle of the highlighted corpus: the edit, the bounded
// re-highlighting pass and the flags of the lines after it; the character is removed again
// outside the timing.
void BM_KeystrokeInHighlightedPascal(benchmark::State& State) {
  bench::LabelWithSize(State, bench::PascalCorpus());
  if (bench::PascalCorpus().empty()) {
    State.SkipWithError("no corpus");
    return;
  }
  TOrvik& Editor = *Corpus(bench::PascalCorpus(), "pascal.orv").Editor;
  const std::int32_t Middle = Editor.LineByIndex(Editor.LineCount() / 2).Start + 3;
  std::vector<double> Times;
  for (auto _ : State) {
    Editor.SetSelection(Middle, Middle);
    const auto Start = std::chrono::steady_clock::now();
    Editor.SetSelText("{");
    const double Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    State.SetIterationTime(Seconds);
    Times.push_back(Seconds);
    Editor.SetSelection(Middle, Middle + 1);
    Editor.SetSelText("");
  }
  std::sort(Times.begin(), Times.end());
  if (!Times.empty()) State.counters["median_us"] = Times[Times.size() / 2] * 1e6;
}

BENCHMARK(BM_ReadEveryLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullHighlightPascal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullHighlightHtml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanTokensPascal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanTokensHtml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanLineRunsPascal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanLineRunsHtml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeInHighlightedPascal)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
