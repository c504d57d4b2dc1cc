// Reading 64 MiB character by character through TInputStream beside a plain loop over memory.
// Both loops fold every byte into a rolling hash, which keeps them byte by byte.
#include "lexer/input_stream.h"
#include "runtime/streams.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

constexpr std::int64_t StreamBytes = 64 << 20;

// The buffer is filled on the first call, before either timed loop starts, and is never freed, so
// both benchmarks read the same bytes.
const orvik::TMemoryStream& SharedStream() {
  static orvik::TMemoryStream* Stream = [] {
    auto* S = new orvik::TMemoryStream;
    S->SetSize(StreamBytes);
    std::uint32_t X = 12345;
    for (std::int64_t I = 0; I < StreamBytes; ++I) {
      X = X * 1103515245u + 12345u;
      // The shift drops the low 16 bits and the remainder keeps bytes within 32 to 121; the first
      // X is 3554416254, which gives 54236, remainder 56 and byte 88.
      S->Memory()[I] = static_cast<std::uint8_t>(32 + (X >> 16) % 90);
    }
    return S;
  }();
  return *Stream;
}

void BM_PlainLoop(benchmark::State& State) {
  const auto& S = SharedStream();
  const std::uint8_t* Data = S.Memory();
  for (auto _ : State) {
    std::uint32_t Sum = 0;
    for (std::int64_t I = 0; I < StreamBytes; ++I) Sum = Sum * 31 + Data[I];
    benchmark::DoNotOptimize(Sum);
  }
  State.SetBytesProcessed(State.iterations() * StreamBytes);
}

void BM_InputStream(benchmark::State& State) {
  // The cast is needed because SetPosition changes the shared stream; the bytes themselves stay as
  // filled.
  auto& S = const_cast<orvik::TMemoryStream&>(SharedStream());
  for (auto _ : State) {
    S.SetPosition(0);
    orvik::TInputStream In(S);
    std::uint32_t Sum = 0;
    for (;;) {
      std::uint8_t C = In.yychar();
      // A byte equal to EndOfInput does not end the loop by itself; yyeof has to confirm it, and
      // is asked only then.
      if (C == orvik::TInputStream::EndOfInput && In.yyeof()) break;
      Sum = Sum * 31 + C;
      In.yyadvance();
    }
    benchmark::DoNotOptimize(Sum);
  }
  State.SetBytesProcessed(State.iterations() * StreamBytes);
}

} // namespace

BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InputStream)->Unit(benchmark::kMillisecond);
