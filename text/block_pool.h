// TBlockPool: carves small blocks out of large chunks and recycles them by size.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace orvik {

// Blocks are rounded up to Granularity bytes, a power of two (and at least the size of a
// pointer); a freed
// block waits in the free list of its size for the next request of that size. Blocks
// larger than MaxPooledSize come from the general heap. The pool keeps its chunks until
// Reset or destruction, so every block must be released with the size it was allocated with.
class TBlockPool {
public:
  static constexpr std::size_t ChunkSize = 1 << 20;
  static constexpr std::size_t MaxPooledSize = 4096;

  explicit TBlockPool(std::size_t Granularity);
  ~TBlockPool();
  TBlockPool(const TBlockPool&) = delete;
  TBlockPool& operator=(const TBlockPool&) = delete;

  void* Allocate(std::size_t Size);
  // The blocks of the next Bytes (more than a chunk) come from one chunk, in large pages where
  // the system has them: a text about to be loaded fills it without a page fault for every
  // 4 KiB. Memory the blocks never reach is never touched.
  void Reserve(std::size_t Bytes);
  void Release(void* Block, std::size_t Size);
  // Forgets every pooled block at once; the caller holds none of them any more, except
  // blocks larger than MaxPooledSize, which must have been released.
  void Reset();
  static bool IsPooled(std::size_t Size) { return Size <= MaxPooledSize; }
  // Exchanges every chunk, free block and setting with Other: the blocks each handed out now
  // belong to the other pool.
  void Swap(TBlockPool& Other) noexcept;
  // The blocks larger than MaxPooledSize handed out and not released yet.
  std::size_t HeapBlocks() const { return FHeapBlocks; }

private:
  std::size_t RoundUp(std::size_t Size) const;
  void* Carve(std::size_t Size);
  struct TChunk {
    std::unique_ptr<std::byte[]> Memory;
    // Where the blocks begin in Memory, and how many bytes they may take.
    std::byte* Start;
    std::size_t Size;
  };
  void AddChunk(std::unique_ptr<std::byte[]> Memory, std::byte* Start, std::size_t Size);

  std::size_t FGranularity;
  int FShift;
  std::vector<TChunk> FChunks;
  std::byte* FNext = nullptr;
  std::size_t FLeft = 0;
  std::vector<void*> FFreeHeads;
  std::size_t FHeapBlocks = 0;
};

} // namespace orvik
