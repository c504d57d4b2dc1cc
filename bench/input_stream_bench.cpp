// Reading 64 MiB character by character through TInputStream beside a plain loop over memory.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "lexer/input_stream.h"
#include "platform/streams.h"

namespace {

constexpr std::int64_t StreamBytes = 64 << 20;

const orvik::TMemoryStream& SharedStream() {
  static orvik::TMemoryStream* Stream = [] {
    auto* S = new orvik::TMemoryStream;
    S->SetSize(StreamBytes);
    std::uint32_t X = 12345;
    for (std::int64_t I = 0; I < StreamBytes; ++I) {
      X = X * 1103515245u + 12345u;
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
    for (std::int64_t I = 0; I < StreamBytes; ++I) {
      Sum += Data[I];
      benchmark::DoNotOptimize(Sum);
    }
  }
  State.SetBytesProcessed(State.iterations() * StreamBytes);
}

void BM_InputStream(benchmark::State& State) {
  auto& S = const_cast<orvik::TMemoryStream&>(SharedStream());
  for (auto _ : State) {
    S.SetPosition(0);
    orvik::TInputStream In(S);
    std::uint32_t Sum = 0;
    while (!In.yyeof()) {
      Sum += In.yychar();
      benchmark::DoNotOptimize(Sum);
      In.yyadvance();
    }
  }
  State.SetBytesProcessed(State.iterations() * StreamBytes);
}

} // namespace

BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InputStream)->Unit(benchmark::kMillisecond);
