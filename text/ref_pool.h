// TRefPool: byte blocks carved out of large chunks, named by 32-bit references and recycled by
// size.
#pragma once

#include "text/pool_poison.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvik {

// A reference holds a chunk's number in its high bits and an offset in the chunk in its low
// ones; 0 is no block. A freed block waits in the free list of its size for the next request
// of that size; a block larger than MaxPooledSize is a chunk of its own. Every block must be
// released with the size it was allocated with.
class TRefPool {
public:
  using TRef = std::uint32_t;
  static constexpr int OffsetBits = 20;
  static constexpr std::size_t ChunkSize = std::size_t{1} << OffsetBits;
  static constexpr std::size_t MaxChunks = std::size_t{1} << (32 - OffsetBits);
  static constexpr std::size_t MaxPooledSize = 4096;
  // How far past the start of any block its chunk may be read, whichever blocks hold the bytes
  // there: every chunk has this many bytes more than it hands out.
  static constexpr std::size_t ReadSlack = 64;

  TRefPool();
  ~TRefPool();
  TRefPool(const TRefPool&) = delete;
  TRefPool& operator=(const TRefPool&) = delete;

  // A block of Size bytes, undefined; raises std::bad_alloc when the references run out.
  TRef Allocate(std::size_t Size);
  void Release(TRef Ref, std::size_t Size);
  std::uint8_t* At(TRef Ref) const {
    return FChunks[Ref >> OffsetBits].get() + (Ref & (ChunkSize - 1));
  }
  // Where a block of at most Room bytes, Room at most MaxPooledSize, can be written before its
  // size is known: the carving point, in a new chunk when the newest has not that much left.
  std::uint8_t* Room(std::size_t Room) {
    MakeRoom(Room);
    FRoom = Room;
    ORVIK_UNPOISON(At(FNext), Room);
    return At(FNext);
  }
  // The block of Size bytes written at Room: copied into a released block of that size, or the
  // start of the room carved off.
  TRef Keep(std::size_t Size) {
    Size = RoundUp(Size);
    if (FFreeHeads[Size]) return KeepInFreeBlock(Size);
    const TRef Block = FNext;
    FNext += static_cast<TRef>(Size);
    FLeft -= Size;
    ORVIK_POISON(At(FNext), FRoom - Size);
    return Block;
  }
  // Forgets every block at once.
  void Reset();
  // Forgets every block at once but keeps the chunks for the blocks that follow.
  void Recycle();
  void Swap(TRefPool& Other) noexcept;

private:
  static std::size_t RoundUp(std::size_t Size) { return Size < sizeof(TRef) ? sizeof(TRef) : Size; }
  TRef NewChunk(std::size_t Size);
  // Makes the newest chunk hold at least Size more bytes.
  void MakeRoom(std::size_t Size) {
    if (FLeft < Size) StartChunk();
  }
  void StartChunk();
  TRef KeepInFreeBlock(std::size_t Size);
  TRef Carve(std::size_t Size);

  std::vector<std::unique_ptr<std::uint8_t[]>> FChunks;
  std::vector<std::size_t> FChunkSizes;
  // Chunks of ChunkSize that Recycle kept.
  std::vector<std::unique_ptr<std::uint8_t[]>> FSpareChunks;
  // The chunks of released large blocks, free to hold others.
  std::vector<std::uint32_t> FFreeChunks;
  std::vector<TRef> FFreeHeads;
  // Where carving goes on: the next free byte of the newest pooled chunk and how many are left.
  TRef FNext = 0;
  std::size_t FLeft = 0;
  // The size of the room last handed out at FNext.
  std::size_t FRoom = 0;
};

} // namespace orvik
