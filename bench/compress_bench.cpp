// The compressor's two methods on 64 MiB of Pascal sources and on incompressible bytes,
// beside zlib (levels 1 and 6) and LZ4 measured in the same run when the build found them.
// The fast method's benchmarks also time LZ4 on the same bytes in every iteration, taking
// turns, and print the median of the rounds' speed ratios (LZ4's time over the method's) as
// "speed_vs_lz4": in memory against in memory; bench/compare_compress_processes.sh sets the
// whole programs side by side.
#include "compress/compressor.h"
#include "runtime/streams.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>
#ifdef ORVIK_BENCH_LZ4
#include <lz4.h>
#endif
#ifdef ORVIK_BENCH_ZLIB
#include <zlib.h>
#endif

using namespace orvik;

namespace {

using TBytes = std::vector<std::uint8_t>;

// Times packing and unpacking of two in-memory corpora through one codec interface and checks that
// unpacking restores the data. Each benchmark function makes a codec and hands it to Compress or
// Decompress, which pick the corpus from argument 0, allocate every buffer up front and pass the
// work as lambdas to TimeBeside. That function measures the codec by hand, so a reference codec
// can run in the same iteration without counting towards the reported time. The corpora are
// function-local statics, loaded or generated on first use and shared by the benchmarks after
// that.
constexpr std::size_t IncompressibleSize = 64u << 20;

// The Free Pascal corpus that bench/make_corpus.sh builds; empty when it is missing.
const TBytes& PascalCorpus() {
  static const TBytes Corpus = [] {
    const char* Dir = std::getenv("ORVIK_CORPUS_DIR");
    std::string Name = std::string(Dir ? Dir : "/tmp/orvik-corpus") + "/pascal-64m.pas";
    std::ifstream File(Name, std::ios::binary);
    // A file that failed to open yields no characters, so the result is an empty vector, which
    // Compress and Decompress test for.
    return TBytes(std::istreambuf_iterator<char>(File), {});
  }();
  return Corpus;
}

const TBytes& IncompressibleCorpus() {
  static const TBytes Corpus = [] {
    TBytes Bytes(IncompressibleSize);
    // The fixed seed gives the same bytes in every run. It must not be zero: the shifts and XORs
    // below map zero to itself, and the whole corpus would be zero bytes.
    std::uint64_t State = 0x9E3779B97F4A7C15ull;
    for (auto& B : Bytes) {
      State ^= State << 13;
      State ^= State >> 7;
      State ^= State << 17;
      B = static_cast<std::uint8_t>(State >> 32);
    }
    return Bytes;
  }();
  return Corpus;
}

// The bytes of the run, named with their size in the label.
const TBytes& Corpus(benchmark::State& State) {
  const TBytes& Bytes = State.range(0) == 0 ? PascalCorpus() : IncompressibleCorpus();
  State.SetLabel(std::string(State.range(0) == 0 ? "pascal-64m.pas " : "random bytes ") +
                 std::to_string(Bytes.size()) + " bytes");
  return Bytes;
}

// A reference or the compressor: packs Input into Packed (sized to fit) and unpacks it.
struct TCodec {
  // Lz4Reference returns its codec as a unique_ptr to this base, so deleting it needs the virtual
  // destructor.
  virtual ~TCodec() = default;
  virtual std::size_t Pack(const TBytes& Input, TBytes& Packed) = 0;
  virtual void Unpack(const TBytes& Packed, std::size_t PackedSize, TBytes& Output) = 0;
};

class TCompressorCodec : public TCodec {
public:
  explicit TCompressorCodec(std::uint8_t Method) : FMethod(Method) {}
  std::size_t Pack(const TBytes& Input, TBytes& Packed) override {
    // The streams are members and are pointed at the caller's buffers anew on each call; they own
    // no memory, so both vectors must stay in place until the call returns.
    FIn.SetPointer(Input.data(), Input.size());
    FOut.SetPointer(Packed.data(), Packed.size());
    TCompressor C;
    C.StreamMode = true;
    C.Method = FMethod;
    C.InputStream = &FIn;
    C.OutputStream = &FOut;
    return static_cast<std::size_t>(C.Compress());
  }
  // FMethod is not handed over here: the method chosen in the constructor affects Pack only.
  void Unpack(const TBytes& Packed, std::size_t PackedSize, TBytes& Output) override {
    FIn.SetPointer(Packed.data(), PackedSize);
    FOut.SetPointer(Output.data(), Output.size());
    TCompressor C;
    C.StreamMode = true;
    C.InputStream = &FIn;
    C.OutputStream = &FOut;
    C.Decompress();
  }

private:
  // A stream over a caller's block of memory, read or written in place.
  class TBlockStream : public TCustomMemoryStream {
  public:
    void SetPointer(const std::uint8_t* Memory, std::size_t Size) {
      // The base takes a mutable pointer, hence the cast. A block that came from a const vector,
      // as FIn's does, must only be read.
      TCustomMemoryStream::SetPointer(const_cast<std::uint8_t*>(Memory),
                                      static_cast<std::int64_t>(Size));
      // The same stream object serves one call after another, so each new block has to start at
      // its first byte and not where the last call stopped.
      FPosition = 0;
    }
    // The block belongs to the caller and cannot grow, so a write is cut to the room left and the
    // shorter count returned: at position 90 of 100 bytes, writing 20 stores 10 and returns 10.
    std::int64_t Write(const void* Buffer, std::int64_t Count) override {
      Count = std::min(Count, Size() - FPosition);
      std::copy_n(static_cast<const std::uint8_t*>(Buffer), Count, MutableMemory() + FPosition);
      FPosition += Count;
      return Count;
    }
  };
  std::uint8_t FMethod;
  TBlockStream FIn, FOut;
};

#ifdef ORVIK_BENCH_ZLIB
class TZlibCodec : public TCodec {
public:
  explicit TZlibCodec(int Level) : FLevel(Level) {}
  std::size_t Pack(const TBytes& Input, TBytes& Packed) override {
    // zlib uses Length both ways: it goes in as the room in the buffer and comes back as the
    // number of bytes written.
    uLongf Length = Packed.size();
    compress2(Packed.data(), &Length, Input.data(), Input.size(), FLevel);
    return Length;
  }
  void Unpack(const TBytes& Packed, std::size_t PackedSize, TBytes& Output) override {
    uLongf Length = Output.size();
    uncompress(Output.data(), &Length, Packed.data(), PackedSize);
  }

private:
  int FLevel;
};
#endif

#ifdef ORVIK_BENCH_LZ4
class TLz4Codec : public TCodec {
public:
  std::size_t Pack(const TBytes& Input, TBytes& Packed) override {
    // LZ4 takes its sizes as int, so the input and the buffer must each stay below 2 GiB; the 64
    // MiB corpus is well within that.
    return static_cast<std::size_t>(LZ4_compress_default(
        reinterpret_cast<const char*>(Input.data()), reinterpret_cast<char*>(Packed.data()),
        static_cast<int>(Input.size()), static_cast<int>(Packed.size())));
  }
  void Unpack(const TBytes& Packed, std::size_t PackedSize, TBytes& Output) override {
    // The decoder needs the exact packed length, not the capacity of Packed, whose tail holds no
    // compressed data.
    LZ4_decompress_safe(reinterpret_cast<const char*>(Packed.data()),
                        reinterpret_cast<char*>(Output.data()), static_cast<int>(PackedSize),
                        static_cast<int>(Output.size()));
  }
};
#endif

// Room for data that grows when packed, above the worst-case bounds of both zlib and LZ4. For 64
// MiB it is 67108864 + 8388608 + 65536 = 75563008 bytes; the fixed part matters for small inputs.
std::size_t PackedCapacity(std::size_t Size) {
  return Size + Size / 8 + (1u << 16);
}

// Input is the unpacked size for both directions, so packing and unpacking rates compare directly.
// The ratio is packed over unpacked: 16 MiB from 64 MiB gives 0.25, and smaller is better. Input
// must not be zero, which the callers check first.
void ReportRatio(benchmark::State& State, std::size_t Input, std::size_t Packed) {
  State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Input));
  State.counters["ratio"] = static_cast<double>(Packed) / static_cast<double>(Input);
}

double SecondsSince(std::chrono::steady_clock::time_point Start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

// Times Step (the codec) and, when there is a reference, ReferenceStep right after it in every
// iteration; the codec's times are the benchmark's, "speed_vs_lz4" the median of the
// reference's time over the codec's.
template <class TStep, class TReferenceStep>
void TimeBeside(benchmark::State& State, TStep Step, TReferenceStep ReferenceStep,
                bool HaveReference) {
  std::vector<double> Ratios;
  for (auto _ : State) {
    const auto Start = std::chrono::steady_clock::now();
    Step();
    const double Seconds = SecondsSince(Start);
    // Hands over the codec's time alone; this takes effect because the benchmarks are registered
    // with UseManualTime.
    State.SetIterationTime(Seconds);
    if (!HaveReference) continue;
    const auto ReferenceStart = std::chrono::steady_clock::now();
    ReferenceStep();
    // Above 1 the codec is the faster one: 0.30 s for the reference against 0.20 s gives 1.5.
    Ratios.push_back(SecondsSince(ReferenceStart) / Seconds);
  }
  // Without a reference there is no ratio, and the median below would read from an empty vector.
  if (Ratios.empty()) return;
  // Puts just the middle element in its place, without a full sort. An even count yields the upper
  // of the two middle values: 1.0, 1.2, 1.4 and 1.6 give 1.4.
  std::nth_element(Ratios.begin(), Ratios.begin() + Ratios.size() / 2, Ratios.end());
  State.counters["speed_vs_lz4"] = Ratios[Ratios.size() / 2];
}

void Compress(benchmark::State& State, TCodec& Codec, TCodec* Reference = nullptr) {
  const TBytes& Input = Corpus(State);
  if (Input.empty()) {
    State.SkipWithError("corpus missing: run bench/make_corpus.sh");
    return;
  }
  // Allocated and zero-filled before the loop, so neither the allocation nor the first touch of
  // the pages falls into the timing.
  TBytes Packed(PackedCapacity(Input.size()));
  TBytes ReferencePacked(Reference ? Packed.size() : 0);
  std::size_t PackedSize = 0;
  TimeBeside(
      State, [&] { benchmark::DoNotOptimize(PackedSize = Codec.Pack(Input, Packed)); },
      [&] { benchmark::DoNotOptimize(Reference->Pack(Input, ReferencePacked)); },
      Reference != nullptr);
  ReportRatio(State, Input.size(), PackedSize);
}

void Decompress(benchmark::State& State, TCodec& Codec, TCodec* Reference = nullptr) {
  const TBytes& Input = Corpus(State);
  if (Input.empty()) {
    State.SkipWithError("corpus missing: run bench/make_corpus.sh");
    return;
  }
  TBytes Packed(PackedCapacity(Input.size()));
  // Packing happens once and untimed; every iteration unpacks the same bytes.
  std::size_t PackedSize = Codec.Pack(Input, Packed);
  TBytes ReferencePacked(Reference ? Packed.size() : 0);
  const std::size_t ReferenceSize = Reference ? Reference->Pack(Input, ReferencePacked) : 0;
  TBytes Output(Input.size());
  TBytes ReferenceOutput(Reference ? Input.size() : 0);
  TimeBeside(
      State,
      [&] {
        Codec.Unpack(Packed, PackedSize, Output);
        // Makes the compiler treat the unpacked bytes as read, so the writes to Output cannot be
        // dropped.
        benchmark::ClobberMemory();
      },
      [&] {
        Reference->Unpack(ReferencePacked, ReferenceSize, ReferenceOutput);
        benchmark::ClobberMemory();
      },
      Reference != nullptr);
  // Compared once after the loop, outside the timing, and for the codec only; the reference's
  // output is not checked.
  if (Output != Input) State.SkipWithError("the round trip changed the data");
  ReportRatio(State, Input.size(), PackedSize);
}

// The LZ4 codec the fast method is timed beside; null without LZ4.
std::unique_ptr<TCodec> Lz4Reference() {
#ifdef ORVIK_BENCH_LZ4
  return std::make_unique<TLz4Codec>();
#else
  return nullptr;
#endif
}

void KHCompress(benchmark::State& State) {
  TCompressorCodec Codec(cmKH);
  // The temporary unique_ptr lives until the end of this full expression, so the raw pointer stays
  // valid for the whole call. Without LZ4 it is null and no speed ratio is reported.
  Compress(State, Codec, Lz4Reference().get());
}
void KHDecompress(benchmark::State& State) {
  TCompressorCodec Codec(cmKH);
  Decompress(State, Codec, Lz4Reference().get());
}
void LzhCompress(benchmark::State& State) {
  TCompressorCodec Codec(cmLZH);
  Compress(State, Codec);
}
void LzhDecompress(benchmark::State& State) {
  TCompressorCodec Codec(cmLZH);
  Decompress(State, Codec);
}

// Argument 0: the Pascal sources; 1: incompressible bytes.
#define ORVIK_CODEC_BENCHMARK(Name)                                                                \
  BENCHMARK(Name)                                                                                  \
      ->ArgName("incompressible")                                                                  \
      ->Arg(0)                                                                                     \
      ->Arg(1)                                                                                     \
      ->Unit(benchmark::kMillisecond)                                                              \
      ->UseManualTime()

ORVIK_CODEC_BENCHMARK(KHCompress);
ORVIK_CODEC_BENCHMARK(KHDecompress);
#ifdef ORVIK_BENCH_LZ4
void Lz4Compress(benchmark::State& State) {
  TLz4Codec Codec;
  Compress(State, Codec);
}
void Lz4Decompress(benchmark::State& State) {
  TLz4Codec Codec;
  Decompress(State, Codec);
}
ORVIK_CODEC_BENCHMARK(Lz4Compress);
ORVIK_CODEC_BENCHMARK(Lz4Decompress);
#endif
#ifdef ORVIK_BENCH_ZLIB
void Zlib1Compress(benchmark::State& State) {
  TZlibCodec Codec(1);
  Compress(State, Codec);
}
void Zlib1Decompress(benchmark::State& State) {
  TZlibCodec Codec(1);
  Decompress(State, Codec);
}
void Zlib6Compress(benchmark::State& State) {
  TZlibCodec Codec(6);
  Compress(State, Codec);
}
void Zlib6Decompress(benchmark::State& State) {
  TZlibCodec Codec(6);
  Decompress(State, Codec);
}
ORVIK_CODEC_BENCHMARK(Zlib1Compress);
ORVIK_CODEC_BENCHMARK(Zlib1Decompress);
ORVIK_CODEC_BENCHMARK(Zlib6Compress);
ORVIK_CODEC_BENCHMARK(Zlib6Decompress);
#endif
// The macro ends without a semicolon, so further settings can be chained on. Here each argument
// gets exactly one timed pass instead of repeats up to the minimum time.
ORVIK_CODEC_BENCHMARK(LzhCompress)->Iterations(1);
ORVIK_CODEC_BENCHMARK(LzhDecompress)->Iterations(1);

} // namespace
