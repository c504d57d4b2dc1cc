// Loading and saving 64 MiB of Pascal sources beside reading them and counting line ends,
// and beside writing the same bytes from memory.
#include "bench/corpus_benchmarks.h"
#include "editor/orvik.h"
#include "runtime/streams.h"
#include "runtime/sysutils.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using orvik::bench::HaveCorpus;
using orvik::bench::PascalCorpus;

std::vector<char> ReadWhole(const std::string& Path) {
  std::vector<char> Data(static_cast<std::size_t>(orvik::FileSizeOf(Path)));
  std::FILE* F = std::fopen(Path.c_str(), "rb");
  std::size_t Got = F ? std::fread(Data.data(), 1, Data.size(), F) : 0;
  if (F) std::fclose(F);
  Data.resize(Got);
  return Data;
}

// The reference a plain reader sets: the file read into one reused 64 KiB block after another
// and the line ends counted, as a line counter does.
void BM_ReadFileAndCountLineEnds(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  std::vector<char> Block(64 * 1024);
  for (auto _ : State) {
    const int File = ::open(PascalCorpus().c_str(), O_RDONLY | O_CLOEXEC);
    std::int64_t Breaks = 0;
    for (ssize_t Got; File >= 0 && (Got = ::read(File, Block.data(), Block.size())) > 0;)
      Breaks += std::count(Block.data(), Block.data() + Got, '\n');
    if (File >= 0) ::close(File);
    benchmark::DoNotOptimize(Breaks);
  }
  State.SetBytesProcessed(State.iterations() * orvik::FileSizeOf(PascalCorpus()));
}

void BM_LoadFromFile(benchmark::State& State) {
  orvik::bench::TimeLoadingTheCorpus(State);
}

std::string SavePath() {
  return PascalCorpus() + ".saved";
}

void BM_WriteFileFromMemory(benchmark::State& State) {
  if (!HaveCorpus(State)) return;
  std::vector<char> Data = ReadWhole(PascalCorpus());
  for (auto _ : State) {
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
  Editor.LoadFromFile(PascalCorpus());
  for (auto _ : State) Editor.SaveToFile(SavePath());
  State.SetBytesProcessed(State.iterations() * orvik::FileSizeOf(SavePath()));
  orvik::DeleteFile(SavePath());
}

} // namespace

BENCHMARK(BM_ReadFileAndCountLineEnds)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_WriteFileFromMemory)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond)->MinTime(2);
