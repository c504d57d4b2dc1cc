// TRefPool: chunked allocation of referenced blocks with per-size free lists.
#include "text/ref_pool.h"

#include "text/pool_poison.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace orvik {

// Blocks are named by references that pack a chunk index above a byte offset. Small sizes are
// rounded up and come from a free list for that size, or are cut from the current chunk at FNext;
// larger ones get a chunk of their own. A free block stores the reference of the next free one in
// its first bytes, so the lists need no extra memory. Release must be given the size the block was
// allocated with, because the pool does not record it.
TRefPool::TRefPool() : FFreeHeads(MaxPooledSize + 1, 0) {}

TRefPool::~TRefPool() {
  Reset();
}

// A chunk of Size bytes, in a place a released large block left or at the end.
TRefPool::TRef TRefPool::NewChunk(std::size_t Size) {
  std::uint32_t Index;
  if (!FFreeChunks.empty()) {
    Index = FFreeChunks.back();
    FFreeChunks.pop_back();
  } else {
    // Chunk 0 stays empty, so that no block, not even a large one, is named by reference 0.
    if (FChunks.empty()) {
      FChunks.emplace_back();
      FChunkSizes.emplace_back();
    }
    if (FChunks.size() == MaxChunks) throw std::bad_alloc();
    Index = static_cast<std::uint32_t>(FChunks.size());
    FChunks.emplace_back();
    FChunkSizes.emplace_back();
  }
  if (Size == ChunkSize && !FSpareChunks.empty()) {
    FChunks[Index] = std::move(FSpareChunks.back());
    FSpareChunks.pop_back();
  } else {
    FChunks[Index] = std::make_unique_for_overwrite<std::uint8_t[]>(Size + ReadSlack);
  }
  FChunkSizes[Index] = Size;
  ORVIK_POISON(FChunks[Index].get(), Size + ReadSlack);
  // The offset bits start at zero: chunk 3 gives 3 << OffsetBits, and Release gets 3 back by
  // shifting right.
  return Index << OffsetBits;
}

void TRefPool::StartChunk() {
  FNext = NewChunk(ChunkSize);
  FLeft = ChunkSize;
}

TRefPool::TRef TRefPool::Carve(std::size_t Size) {
  MakeRoom(Size);
  const TRef Block = FNext;
  FNext += static_cast<TRef>(Size);
  FLeft -= Size;
  return Block;
}

TRefPool::TRef TRefPool::Allocate(std::size_t Size) {
  Size = RoundUp(Size);
  if (Size > MaxPooledSize) {
    const TRef Block = NewChunk(Size);
    ORVIK_UNPOISON(At(Block), Size);
    return Block;
  }
  TRef& Head = FFreeHeads[Size];
  TRef Block = Head;
  if (Block) {
    ORVIK_UNPOISON(At(Block), Size);
    std::memcpy(&Head, At(Block), sizeof(TRef));
  } else {
    Block = Carve(Size);
    ORVIK_UNPOISON(At(Block), Size);
  }
  return Block;
}

// Moves the Size bytes written at FNext into a free block and leaves FNext where it was, so the
// next block can use the same place. Size must already be rounded, and its free list must not be
// empty.
TRefPool::TRef TRefPool::KeepInFreeBlock(std::size_t Size) {
  TRef& Head = FFreeHeads[Size];
  const TRef Block = Head;
  ORVIK_UNPOISON(At(Block), Size);
  std::memcpy(&Head, At(Block), sizeof(TRef));
  std::memcpy(At(Block), At(FNext), Size);
  ORVIK_POISON(At(FNext), FRoom);
  return Block;
}

void TRefPool::Release(TRef Ref, std::size_t Size) {
  if (!Ref) return;
  Size = RoundUp(Size);
  if (Size > MaxPooledSize) {
    ORVIK_UNPOISON(At(Ref), Size);
    FChunks[Ref >> OffsetBits].reset();
    FFreeChunks.push_back(Ref >> OffsetBits);
    return;
  }
  TRef& Head = FFreeHeads[Size];
  // The link is written before the block is poisoned; Allocate unpoisons it before reading the
  // link.
  std::memcpy(At(Ref), &Head, sizeof(TRef));
  ORVIK_POISON(At(Ref), Size);
  Head = Ref;
}

// Invalidates every reference but keeps the ChunkSize chunks for NewChunk to reuse.
void TRefPool::Recycle() {
  for (std::size_t I = 0; I < FChunks.size(); ++I)
    if (FChunks[I] && FChunkSizes[I] == ChunkSize) {
      ORVIK_UNPOISON(FChunks[I].get(), ChunkSize + ReadSlack);
      FSpareChunks.push_back(std::move(FChunks[I]));
    }
  // Moved aside because Reset clears FSpareChunks.
  auto Spare = std::move(FSpareChunks);
  Reset();
  FSpareChunks = std::move(Spare);
}

void TRefPool::Reset() {
  FSpareChunks.clear();
  for (std::size_t I = 0; I < FChunks.size(); ++I)
    if (FChunks[I]) ORVIK_UNPOISON(FChunks[I].get(), FChunkSizes[I] + ReadSlack);
  FChunks.clear();
  FChunkSizes.clear();
  FFreeChunks.clear();
  // Zeroed, not cleared: Allocate indexes the heads by size, and an old head would name a chunk
  // that is gone.
  std::fill(FFreeHeads.begin(), FFreeHeads.end(), 0);
  FNext = 0;
  FLeft = 0;
  FRoom = 0;
}

// Blocks stay at their addresses, but their references now belong to the other pool.
void TRefPool::Swap(TRefPool& Other) noexcept {
  FChunks.swap(Other.FChunks);
  FSpareChunks.swap(Other.FSpareChunks);
  FChunkSizes.swap(Other.FChunkSizes);
  FFreeChunks.swap(Other.FFreeChunks);
  FFreeHeads.swap(Other.FFreeHeads);
  std::swap(FNext, Other.FNext);
  std::swap(FLeft, Other.FLeft);
  std::swap(FRoom, Other.FRoom);
}

} // namespace orvik
