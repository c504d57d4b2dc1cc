// A large export written on worker threads: the parts cut into batches, each batch written
// into memory by a writer of its own, the batches passed to the output in their order.
#pragma once

#include "editor/buffered_writer.h"
#include "editor/export.h"
#include "platform/streams.h"
#include "platform/worker_threads.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace orvik {

struct TExportBatching {
  // The characters of one batch, about.
  std::size_t BatchChars = std::size_t{1} << 18;
  // The batches written at once; at most one means everything is written on the caller's
  // thread.
  unsigned Workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
};

// The memory a batch is written into: it only grows, and keeps its room for the next batch.
class TBatchMemory : public TStream {
public:
  std::int64_t Read(void*, std::int64_t) override { return 0; }
  std::int64_t Write(const void* Buffer, std::int64_t Count) override {
    const auto* Bytes = static_cast<const char*>(Buffer);
    FBytes.insert(FBytes.end(), Bytes, Bytes + Count);
    return Count;
  }
  std::int64_t Seek(std::int64_t, TSeekOrigin) override {
    return static_cast<std::int64_t>(FBytes.size());
  }
  std::string_view Bytes() const { return {FBytes.data(), FBytes.size()}; }
  void Clear() { FBytes.clear(); }

private:
  std::vector<char> FBytes;
};

// The parts of one batch, the style code whose look is current where it begins (the code of
// the last styled character before it; none while the writer's first look holds), and what
// they are written into.
struct TExportBatch {
  std::vector<TExportPart> Parts;
  std::optional<std::uint8_t> ResumeCode;
  std::size_t Chars = 0;
  TBatchMemory Memory;
  std::future<void> Written;
};

// The batch written into its memory by a fresh writer that starts where the writer before it
// would stand.
template <typename Export> void WriteExportBatch(const TExportLook& Look, TExportBatch& Batch) {
  Batch.Memory.Clear();
  TBufferedWriter Out(Batch.Memory);
  Export Writer(Look, Out);
  if (Batch.ResumeCode) Writer.Resume(*Batch.ResumeCode);
  for (const TExportPart& Part : Batch.Parts) Writer.Part(Part);
  Out.Flush();
}

// Writes the parts that EachPart hands to its callback, as Direct would write them one by one
// into Out. Text of more than one batch goes to the workers; the parts must stay unchanged
// until this returns. A worker's error passes on here, after the batches before it are written.
template <typename Export, typename EachPartFn>
void WriteExportParts(const TExportLook& Look, Export& Direct, TBufferedWriter& Out,
                      const TExportBatching& Batching, EachPartFn&& EachPart) {
  if (Batching.Workers <= 1) {
    EachPart([&Direct](const TExportPart& Part) { Direct.Part(Part); });
    return;
  }
  // Twice as many batches as workers: the workers go on while the oldest is written out.
  std::vector<TExportBatch> Batches(2 * std::size_t{Batching.Workers});
  // Declared after the batches, so that the threads have stopped before the batches go.
  std::optional<TWorkerThreads> Workers;
  std::size_t Submitted = 0;
  std::size_t WrittenOut = 0;
  const auto WriteOldest = [&] {
    TExportBatch& Oldest = Batches[WrittenOut % Batches.size()];
    Oldest.Written.get();
    Out.Put(Oldest.Memory.Bytes());
    ++WrittenOut;
  };
  // The look where a batch begins: the last styled character of the batch before it, or
  // where that batch began when it has none.
  const auto ResumeCodeAfter = [](const TExportBatch& Before) {
    for (auto Part = Before.Parts.rbegin(); Part != Before.Parts.rend(); ++Part)
      if (Part->Styles && Part->Len > 0) return std::optional(Part->Styles[Part->Len - 1]);
    return Before.ResumeCode;
  };
  std::optional<std::uint8_t> LastCode;
  const auto Begin = [&]() -> TExportBatch& {
    if (Submitted - WrittenOut == Batches.size()) WriteOldest();
    TExportBatch& Batch = Batches[Submitted % Batches.size()];
    Batch.Parts.clear();
    Batch.ResumeCode = LastCode;
    Batch.Chars = 0;
    return Batch;
  };
  TExportBatch* Filling = &Begin();
  const auto Submit = [&] {
    if (!Workers) Workers.emplace(Batching.Workers);
    TExportBatch& Batch = *Filling;
    Batch.Written = Workers->Run([&Look, &Batch] { WriteExportBatch<Export>(Look, Batch); });
    ++Submitted;
  };
  EachPart([&](const TExportPart& Part) {
    Filling->Parts.push_back(Part);
    Filling->Chars += static_cast<std::size_t>(Part.Len);
    if (Filling->Chars >= Batching.BatchChars) {
      LastCode = ResumeCodeAfter(*Filling);
      Submit();
      Filling = &Begin();
    }
  });
  if (Submitted == 0) {
    for (const TExportPart& Part : Filling->Parts) Direct.Part(Part);
    return;
  }
  if (!Filling->Parts.empty()) Submit();
  while (WrittenOut < Submitted) WriteOldest();
}

} // namespace orvik
