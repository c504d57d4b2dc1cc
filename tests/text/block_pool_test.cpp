// TBlockPool: blocks recycled by size, rounded to the granularity, large ones from the heap.
#include "text/block_pool.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace orvik {
namespace {

TEST(BlockPool, AReleasedBlockServesTheNextRequestOfItsRoundedSize) {
  TBlockPool Pool(8);
  void* A = Pool.Allocate(13);
  void* B = Pool.Allocate(16);
  EXPECT_NE(A, B);
  Pool.Release(A, 13);
  // 13 and 16 round to the same size; other sizes do not take the block.
  void* C = Pool.Allocate(24);
  EXPECT_NE(C, A);
  EXPECT_EQ(Pool.Allocate(9), A);
  Pool.Release(B, 16);
  Pool.Release(C, 24);
  EXPECT_EQ(Pool.Allocate(24), C);
  EXPECT_EQ(Pool.Allocate(16), B);
}

TEST(BlockPool, BlocksAreAlignedAndDoNotOverlap) {
  TBlockPool Pool(alignof(std::max_align_t));
  std::vector<std::pair<std::uintptr_t, std::size_t>> Blocks;
  for (std::size_t Size = 1; Size < 3000; Size += 37) {
    auto* Block = static_cast<std::byte*>(Pool.Allocate(Size));
    std::memset(Block, 0xAB, Size);
    const auto Address = reinterpret_cast<std::uintptr_t>(Block);
    EXPECT_EQ(Address % alignof(std::max_align_t), 0u) << Size;
    Blocks.emplace_back(Address, Size);
  }
  std::sort(Blocks.begin(), Blocks.end());
  for (std::size_t I = 1; I < Blocks.size(); ++I)
    EXPECT_LE(Blocks[I - 1].first + Blocks[I - 1].second, Blocks[I].first);
}

TEST(BlockPool, LargeBlocksAndManyChunksAreServedToo) {
  TBlockPool Pool(1);
  EXPECT_FALSE(TBlockPool::IsPooled(TBlockPool::MaxPooledSize + 1));
  void* Large = Pool.Allocate(TBlockPool::MaxPooledSize * 3);
  std::memset(Large, 1, TBlockPool::MaxPooledSize * 3);
  // More small blocks than one chunk holds.
  std::set<void*> Small;
  for (std::size_t I = 0; I < 2 * TBlockPool::ChunkSize / 1024; ++I)
    Small.insert(Pool.Allocate(1024));
  EXPECT_EQ(Small.size(), 2 * TBlockPool::ChunkSize / 1024);
  Pool.Release(Large, TBlockPool::MaxPooledSize * 3);
  Pool.Reset();
  void* Again = Pool.Allocate(1024);
  std::memset(Again, 2, 1024);
}

} // namespace
} // namespace orvik
