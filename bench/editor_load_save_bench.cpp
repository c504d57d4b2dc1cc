// Loading and saving 64 MiB of Pascal sources beside reading them and counting line ends,
// and beside writing the same bytes from memory.
#include "bench/corpus_benchmarks.h"
#include "demo/file_loading.h"
#include "editor/fast_memory_stream.h"
#include "editor/orvik.h"
#include "runtime/streams.h"
#include "runtime/sysutils.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using orvik::bench::HaveCorpus;
using orvik::bench::PascalCorpus;

// Two pairs of timings set the editor beside plain file access: loading against a block reader,
// and saving against one fwrite of the same corpus held in memory. Each benchmark first checks for
// the corpus and stops early without it. The two writers share one output path, overwrite it in
// every iteration and delete it after their loop.
std::vector<char> ReadWhole(const std::string& Path) {
  std::vector<char> Data(static_cast<std::size_t>(orvik::FileSizeOf(Path)));
  std::FILE* F = std::fopen(Path.c_str(), "rb");
  std::size_t Got = F ? std::fread(Data.data(), 1, Data.size(), F) : 0;
  if (F) std::fclose(F);
  // Trims the vector to what was really read; a file that did not open leaves it empty.
  Data.resize(Got);
  return Data;
}

// Reads the corpus into one reused 64 KiB block after another and counts the line ends, as a
// line counter does; returns the count.
std::int64_t ReadAndCountLineEnds(std::vector<char>& Block) {
  const int File = ::open(PascalCorpus().c_str(), O_RDONLY | O_CLOEXEC);
  std::int64_t Breaks = 0;
  for (ssize_t Got; File >= 0 && (Got = ::read(File, Block.data(), Block.size())) > 0;)
    Breaks += std::count(Block.data(), Block.data() + Got, '\n');
  if (File >= 0) ::close(File);
  return Breaks;
}

// The reference a plain reader sets.
void BM_ReadFileAndCountLineEnds(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  std::vector<char> Block(64 * 1024);
  for (auto _ : State) benchmark::DoNotOptimize(ReadAndCountLineEnds(Block));
  State.SetBytesProcessed(State.iterations() * orvik::FileSizeOf(PascalCorpus()));
}

// The bare load of the file into a new editor, without the decoding step of a window's open.
void BM_LoadFromFileUndecoded(benchmark::State& State) {
  orvik::bench::TimeLoadingTheCorpus(State);
}

double SecondsSince(std::chrono::steady_clock::time_point Start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

// The corpus opened as the window opens a file: read, decoded (encoding, line ends, control
// characters) and loaded into a new editor. Each iteration also times the read-and-count
// reference, alternating with the open, and "time_vs_read_count" is the median of the rounds'
// ratios; making and freeing the editor are not timed.
void BM_LoadFromFile(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  const QString File = QString::fromStdString(PascalCorpus());
  std::vector<char> Block(64 * 1024);
  std::vector<double> Ratios;
  for (auto _ : State) {
    auto Editor = std::make_unique<orvik::TOrvik>(nullptr);
    const auto Start = std::chrono::steady_clock::now();
    const orvik::TDecodedText Decoded = orvik::demo::ReadTextFile(File, orvik::TLineEnd::CRLF);
    orvik::TFastMemoryStream Text(Decoded.Text);
    Editor->LoadFromStream(Text);
    const double Open = SecondsSince(Start);
    State.SetIterationTime(Open);
    benchmark::DoNotOptimize(Editor->LineCount());
    Editor.reset();
    const auto ReferenceStart = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ReadAndCountLineEnds(Block));
    Ratios.push_back(Open / SecondsSince(ReferenceStart));
  }
  std::nth_element(Ratios.begin(), Ratios.begin() + Ratios.size() / 2, Ratios.end());
  State.counters["time_vs_read_count"] = Ratios.empty() ? 0 : Ratios[Ratios.size() / 2];
  State.SetBytesProcessed(State.iterations() * orvik::FileSizeOf(PascalCorpus()));
}

// Lies beside the corpus, so both writers use the same directory. Callers check the corpus first,
// as an empty path would give just ".saved".
std::string SavePath() {
  return PascalCorpus() + ".saved";
}

void BM_WriteFileFromMemory(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  std::vector<char> Data = ReadWhole(PascalCorpus());
  for (auto _ : State) {
    // Opening and closing are timed too, since fclose writes out what stdio still buffers.
    std::FILE* F = std::fopen(SavePath().c_str(), "wb");
    std::fwrite(Data.data(), 1, Data.size(), F);
    std::fclose(F);
  }
  State.SetBytesProcessed(State.iterations() * static_cast<std::int64_t>(Data.size()));
  orvik::DeleteFile(SavePath());
}

void BM_SaveToFile(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  orvik::TOrvik Editor(nullptr);
  Editor.SetSaveFormat(orvik::sfUNIX);
  // Loaded once before the loop, so only saving is timed.
  Editor.LoadFromFile(PascalCorpus());
  for (auto _ : State) Editor.SaveToFile(SavePath());
  // Counts the bytes of the saved file, so its size must be taken before the file is deleted.
  State.SetBytesProcessed(State.iterations() * orvik::FileSizeOf(SavePath()));
  orvik::DeleteFile(SavePath());
}

} // namespace

BENCHMARK(BM_ReadFileAndCountLineEnds)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_LoadFromFileUndecoded)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond)->MinTime(2)->UseManualTime();
BENCHMARK(BM_WriteFileFromMemory)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond)->MinTime(2);
