// TBlockPool: chunked allocation with per-size free lists.
#include "text/block_pool.h"

#include "runtime/large_pages.h"
#include "text/pool_poison.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <new>

namespace orvik {

// Serves small blocks without a trip to the heap for each one. A request is rounded up to a size
// class, then takes the head of that class's free list or, when the list is empty, a piece from
// the front of the newest chunk. A released block holds the link to the next free one in its own
// first bytes, so the lists need no memory beyond their heads.
TBlockPool::TBlockPool(std::size_t Granularity)
    : FGranularity(std::bit_ceil(Granularity)), FShift(std::countr_zero(FGranularity)),
      FFreeHeads((MaxPooledSize >> FShift) + 1, nullptr) {}

TBlockPool::~TBlockPool() {
  Reset();
}

// A free block must have room for its link, hence the pointer-size minimum. The mask works because
// the granularity is a power of two: with 16, a size of 20 gives 35 & ~15 = 32.
std::size_t TBlockPool::RoundUp(std::size_t Size) const {
  if (Size < sizeof(void*)) Size = sizeof(void*);
  return (Size + FGranularity - 1) & ~(FGranularity - 1);
}

void TBlockPool::AddChunk(std::unique_ptr<std::byte[]> Memory, std::byte* Start, std::size_t Size) {
  FChunks.push_back({std::move(Memory), Start, Size});
  FNext = Start;
  FLeft = Size;
  ORVIK_POISON(FNext, FLeft);
}

void TBlockPool::Reserve(std::size_t Bytes) {
  if (Bytes <= FLeft || Bytes <= ChunkSize) return;
  const std::size_t Size = (Bytes + LargePageSize - 1) & ~(LargePageSize - 1);
  // Without the memory the blocks come in chunks as ever.
  std::unique_ptr<std::byte[]> Memory(new (std::nothrow) std::byte[Size + LargePageSize]);
  if (!Memory) return;
  const auto Address = reinterpret_cast<std::uintptr_t>(Memory.get());
  // The extra large page asked for above leaves room to move the start up to a boundary; the outer
  // remainder makes the shift 0 when the address is already on one.
  auto* Start = Memory.get() + ((LargePageSize - Address % LargePageSize) % LargePageSize);
  AdviseLargePages(Start, Size);
  AddChunk(std::move(Memory), Start, Size);
}

void* TBlockPool::Carve(std::size_t Size) {
  // What is left of the old chunk stays unused until Reset, since only the newest chunk is carved.
  if (FLeft < Size) {
    auto Memory = std::make_unique_for_overwrite<std::byte[]>(ChunkSize);
    std::byte* const Start = Memory.get();
    AddChunk(std::move(Memory), Start, ChunkSize);
  }
  void* Block = FNext;
  FNext += Size;
  FLeft -= Size;
  return Block;
}

void* TBlockPool::Allocate(std::size_t Size) {
  Size = RoundUp(Size);
  if (Size > MaxPooledSize) {
    void* Block = ::operator new(Size);
    ++FHeapBlocks;
    return Block;
  }
  void*& Head = FFreeHeads[Size >> FShift];
  void* Block;
  if (Head) {
    Block = Head;
    ORVIK_UNPOISON(Block, Size);
    std::memcpy(&Head, Block, sizeof(void*));
    // Blocks of one size are often taken one after another, as when a text is restyled.
    __builtin_prefetch(Head);
  } else {
    Block = Carve(Size);
    ORVIK_UNPOISON(Block, Size);
  }
  return Block;
}

void TBlockPool::Release(void* Block, std::size_t Size) {
  if (!Block) return;
  Size = RoundUp(Size);
  if (Size > MaxPooledSize) {
    ::operator delete(Block);
    --FHeapBlocks;
    return;
  }
  void*& Head = FFreeHeads[Size >> FShift];
  // The link is written before the block is poisoned; Allocate reads it back after unpoisoning.
  std::memcpy(Block, &Head, sizeof(void*));
  ORVIK_POISON(Block, Size);
  Head = Block;
}

void TBlockPool::Reset() {
  for (auto& Chunk : FChunks) ORVIK_UNPOISON(Chunk.Start, Chunk.Size);
  FChunks.clear();
  FNext = nullptr;
  FLeft = 0;
  std::fill(FFreeHeads.begin(), FFreeHeads.end(), nullptr);
}

void TBlockPool::Swap(TBlockPool& Other) noexcept {
  std::swap(FGranularity, Other.FGranularity);
  std::swap(FShift, Other.FShift);
  FChunks.swap(Other.FChunks);
  std::swap(FNext, Other.FNext);
  std::swap(FLeft, Other.FLeft);
  FFreeHeads.swap(Other.FFreeHeads);
  std::swap(FHeapBlocks, Other.FHeapBlocks);
}

} // namespace orvik
