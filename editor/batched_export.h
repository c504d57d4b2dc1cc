// A large export written on worker threads: the range cut into batches of whole lines, each
// batch written into memory by a writer of its own, the batches passed to the output in their
// order.
#pragma once

#include "editor/buffered_writer.h"
#include "editor/export.h"
#include "runtime/streams.h"
#include "runtime/worker_threads.h"
#include "text/line_list.h"
#include "text/line_parts.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace orvik {

struct TExportBatching {
  // The characters of one batch, about.
  std::int32_t BatchChars = 1 << 18;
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
  // Empties the memory, keeping room for at least Room bytes.
  void Clear(std::size_t Room) {
    FBytes.clear();
    FBytes.reserve(Room);
  }

private:
  std::vector<char> FBytes;
};

// Writes the characters [From, To) of the lines from First, whose first character is at
// Start, part by part.
template <typename Export>
void WriteLineParts(const TLineList& Lines, Export& Writer, TLineNode* First, std::int32_t Start,
                    std::int32_t From, std::int32_t To) {
  std::vector<std::uint8_t> Styles;
  ForEachLinePart(First, Start, From, To,
                  [&](const TLineNode& Node, std::int32_t A, std::int32_t B) {
                    const std::uint8_t* Line = Lines.StylesOf(Node, Styles);
                    Writer.Part({Node.Text + A, B - A, Line ? Line + A : nullptr});
                    return true;
                  });
}

// The characters [From, To) of the lines from First, whose first character is at Start; the
// style code whose look is current where they begin (the code of the last styled character
// before them; none while the writer's first look holds), and what they are written into.
struct TExportBatch {
  TLineNode* First = nullptr;
  std::int32_t Start = 0;
  std::int32_t From = 0;
  std::int32_t To = 0;
  std::optional<std::uint8_t> ResumeCode;
  TBatchMemory Memory;
  std::future<void> Written;
};

// The batch written into its memory by a fresh writer that starts where the writer before it
// would stand.
template <typename Export>
void WriteExportBatch(const TLineList& Lines, const TExportLook& Look, TExportBatch& Batch) {
  // Room for what most batches take: their text and as much again for the marks and escapes.
  Batch.Memory.Clear(2 * static_cast<std::size_t>(Batch.To - Batch.From));
  TBufferedWriter Out(Batch.Memory);
  Export Writer(Look, Out);
  if (Batch.ResumeCode) Writer.Resume(*Batch.ResumeCode);
  WriteLineParts(Lines, Writer, Batch.First, Batch.Start, Batch.From, Batch.To);
  Out.Flush();
}

// The code of the last styled character of the batch, which ends with Last, a line that
// ends at text offset End; none when the batch has no styled character.
inline std::optional<std::uint8_t> LastStyleCode(const TLineList& Lines, const TExportBatch& Batch,
                                                 const TLineNode* Last, std::int32_t End) {
  for (const TLineNode* Node = Last;; Node = Node->Prev) {
    const std::int32_t Start = End - Node->Len;
    const std::int32_t B = std::min(Batch.To - Start, Node->Len + 0);
    if (Node->Styles && B > std::max(Batch.From - Start, 0)) return Lines.StyleAt(*Node, B - 1);
    if (Node == Batch.First) return std::nullopt;
    End = Start;
  }
}

// Writes the characters [From, To) of the lines from First, whose first character is at
// Start, as Direct would write them part by part into Out. A range of more than one batch
// goes to the workers; its lines must stay unchanged until this returns. A worker's error
// passes on here, after the batches before it are written.
template <typename Export>
void WriteExportRange(const TLineList& Lines, const TExportLook& Look, Export& Direct,
                      TBufferedWriter& Out, const TExportBatching& Batching, TLineNode* First,
                      std::int32_t Start, std::int32_t From, std::int32_t To) {
  if (Batching.Workers <= 1 || To - From <= Batching.BatchChars) {
    WriteLineParts(Lines, Direct, First, Start, From, To);
    return;
  }
  // Twice as many batches as workers: the workers go on while the oldest is written out.
  std::vector<TExportBatch> Batches(2 * std::size_t{Batching.Workers});
  // Declared after the batches, so that the threads have stopped before the batches go.
  TWorkerThreads Workers(Batching.Workers);
  std::size_t Submitted = 0;
  std::size_t WrittenOut = 0;
  const auto WriteOldest = [&] {
    TExportBatch& Oldest = Batches[WrittenOut % Batches.size()];
    Oldest.Written.get();
    Out.Put(Oldest.Memory.Bytes());
    ++WrittenOut;
  };
  std::optional<std::uint8_t> ResumeCode;
  TLineNode* Node = First;
  std::int32_t NodeStart = Start;
  while (Node && NodeStart < To) {
    if (Submitted - WrittenOut == Batches.size()) WriteOldest();
    TExportBatch& Batch = Batches[Submitted % Batches.size()];
    Batch.First = Node;
    Batch.Start = NodeStart;
    Batch.From = std::max(From, NodeStart);
    Batch.ResumeCode = ResumeCode;
    const TLineNode* Last = Node;
    while (Node && NodeStart < To && NodeStart - Batch.From < Batching.BatchChars) {
      Last = Node;
      NodeStart += Node->Len;
      Node = Node->Next;
    }
    Batch.To = std::min(To, NodeStart);
    if (const auto Code = LastStyleCode(Lines, Batch, Last, NodeStart)) ResumeCode = Code;
    Batch.Written =
        Workers.Run([&Lines, &Look, &Batch] { WriteExportBatch<Export>(Lines, Look, Batch); });
    ++Submitted;
  }
  while (WrittenOut < Submitted) WriteOldest();
  // The look the last batch left: what the writer's end closes.
  if (ResumeCode) Direct.Resume(*ResumeCode);
}

} // namespace orvik
