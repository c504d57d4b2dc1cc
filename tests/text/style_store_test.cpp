// TStyleStore and TRefPool: lines' style bytes kept as runs or as bytes, with their checkpoints,
// in referenced blocks that are recycled by size.
#include "text/ref_pool.h"
#include "text/style_store.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

namespace orvik {
namespace {

using TBytes = std::vector<std::uint8_t>;

// Style bytes of Len characters in runs of random values among Values, most runs short and
// some long enough for a length of several bytes.
TBytes RandomStyles(std::mt19937& Random, std::int32_t Len, unsigned Values) {
  TBytes Styles;
  while (static_cast<std::int32_t>(Styles.size()) < Len) {
    // The remainder is taken before the multiplication: 5 values give 0, 7, 14, 21 and 28. Larger
    // products wrap to a byte, 39 * 7 = 273 becoming 17, but stay distinct for up to 256 values
    // because 7 is odd.
    const auto Value = static_cast<std::uint8_t>(Random() % Values * 7);
    // One run in ten has 16 to 3015 characters, the others 1 to 15. Neighbouring runs may draw the
    // same value and so form a longer one.
    const unsigned Run = Random() % 10 == 0 ? 16 + Random() % 3000 : 1 + Random() % 15;
    Styles.insert(Styles.end(), Run, Value);
  }
  // The last run usually overshoots, so it is cut back to Len.
  Styles.resize(static_cast<std::size_t>(Len));
  return Styles;
}

// Draws one of three kinds with equal chance: the default checkpoint, one with two small numbers,
// and one whose numbers can need all 16 bits.
TScanCheckpoint RandomCheckpoint(std::mt19937& Random) {
  switch (Random() % 3) {
  case 0:
    return {};
  case 1:
    return {static_cast<std::uint16_t>(Random() % 30), static_cast<std::uint16_t>(Random() % 7)};
  default:
    return {static_cast<std::uint16_t>(Random() % 60000), static_cast<std::uint16_t>(Random())};
  }
}

// Bytes kept readable as far as Store reads ahead.
TBytes Padded(const TBytes& Styles) {
  TBytes Result = Styles;
  Result.resize(Styles.size() + TStyleStore::ReadAhead);
  return Result;
}

TBytes ReadBack(const TStyleStore& Store, TStyleStore::TRef Ref, std::int32_t Len) {
  TBytes Result(static_cast<std::size_t>(Len));
  Store.Read(Ref, Len, Result.data());
  return Result;
}

// The runs of Styles as the pass puts them, one random piece after another.
struct TWrittenRuns {
  // Sized once for the worst case and not resized afterwards, because Writer writes through the
  // pointer that Start was given.
  TBytes Memory;
  TStyleRunWriter Writer;

  TWrittenRuns(TStyleStore& Store, const TBytes& Styles, std::mt19937& Random)
      : Memory(TStyleStore::MaxRunsSize(static_cast<std::int32_t>(Styles.size())) +
               TStyleStore::RunsPadding),
        Writer(Store) {
    Writer.Start(Memory.data());
    for (std::size_t I = 0; I < Styles.size();) {
      // Tries up to 40 characters and shrinks until the piece lies inside Styles and holds one
      // value. The bounds are tested first, so SameValue never reads past the end, and a piece of
      // 1 passes, which ends the loop. A long run is thus put in several calls with the same
      // value.
      std::size_t Piece = 1 + Random() % 40;
      while (I + Piece > Styles.size() || !SameValue(Styles, I, Piece)) --Piece;
      Writer.Put(Styles[I], static_cast<std::int32_t>(Piece));
      I += Piece;
    }
  }

  static bool SameValue(const TBytes& Styles, std::size_t From, std::size_t Count) {
    for (std::size_t I = From; I < From + Count; ++I)
      if (Styles[I] != Styles[From]) return false;
    return true;
  }
};

// Lines of every kind: empty, short, over a pool block, few values and more than fifteen,
// values changing at every character.
TEST(StyleStore, LinesReadBackAsTheyWereStoredEitherWay) {
  std::mt19937 Random(11);
  TStyleStore Store;
  struct TStored {
    TBytes Styles;
    TScanCheckpoint Checkpoint;
    TStyleStore::TRef Ref;
  };
  std::vector<TStored> Stored;
  for (int I = 0; I < 3000; ++I) {
    // Every fiftieth line has 5000 to 64999 characters, the others 0 to 199, so empty lines occur
    // too.
    const std::int32_t Len = I % 50 == 0 ? 5000 + static_cast<std::int32_t>(Random() % 60000)
                                         : static_cast<std::int32_t>(Random() % 200);
    TBytes Styles = I % 7 == 0 ? TBytes(static_cast<std::size_t>(Len))
                               : RandomStyles(Random, Len, I % 3 == 0 ? 40 : 5);
    if (I % 7 == 0)
      for (auto& Byte : Styles) Byte = static_cast<std::uint8_t>(Random());
    const TScanCheckpoint Checkpoint = RandomCheckpoint(Random);
    TStyleStore::TRef Ref;
    // Even lines are stored from plain bytes and odd ones from written runs; both must read back
    // alike. The long lines have even numbers and so take the first way.
    if (I % 2 == 0) {
      // The padded copy is a temporary that lasts only until this statement ends, so its bytes are
      // there for the call and no longer.
      Ref = Store.Store(Padded(Styles).data(), Len, Checkpoint);
    } else {
      const TWrittenRuns Runs(Store, Styles, Random);
      Ref = Store.StoreRuns(Runs.Memory.data(), Runs.Writer.Size(), Len, Checkpoint);
    }
    // An empty line gets a block as well; 0 is not a valid result for it.
    ASSERT_NE(Ref, 0u);
    Stored.push_back({std::move(Styles), Checkpoint, Ref});
  }
  // Reading starts only after all lines are stored, so a block overwritten by a later one shows up
  // here.
  for (const TStored& Line : Stored) {
    const auto Len = static_cast<std::int32_t>(Line.Styles.size());
    ASSERT_EQ(ReadBack(Store, Line.Ref, Len), Line.Styles);
    EXPECT_EQ(Store.Checkpoint(Line.Ref), Line.Checkpoint);
    // Single characters are probed at no more than five places: a line of 199 steps by 40 and is
    // read at 0, 40, 80, 120 and 160.
    for (std::int32_t At = 0; At < Len; At += 1 + Len / 5)
      EXPECT_EQ(Store.At(Line.Ref, Len, At), Line.Styles[static_cast<std::size_t>(At)]);
  }
}

TEST(StyleStore, ReleasedBlocksAreUsedAgainWithoutTouchingTheOthers) {
  std::mt19937 Random(5);
  TStyleStore Store;
  std::vector<std::pair<TBytes, TStyleStore::TRef>> Lines;
  const auto Add = [&] {
    TBytes Styles = RandomStyles(Random, static_cast<std::int32_t>(Random() % 300), 6);
    const auto Len = static_cast<std::int32_t>(Styles.size());
    Lines.emplace_back(Styles, Store.Store(Padded(Styles).data(), Len, {}));
  };
  for (int I = 0; I < 4000; ++I) Add();
  std::set<TStyleStore::TRef> Released;
  // Every second line is given back, with the length it was stored with. The lines between them
  // stay in use, so released blocks have live neighbours.
  for (std::size_t I = 0; I < Lines.size(); I += 2) {
    Store.Release(Lines[I].second, static_cast<std::int32_t>(Lines[I].first.size()));
    Released.insert(Lines[I].second);
  }
  std::vector<std::pair<TBytes, TStyleStore::TRef>> Kept;
  for (std::size_t I = 1; I < Lines.size(); I += 2) Kept.push_back(Lines[I]);
  // The released entries are dropped, since their references may soon name other lines' blocks.
  Lines = Kept;
  for (int I = 0; I < 4000; ++I) Add();
  std::size_t Reused = 0;
  for (const auto& [Styles, Ref] : Lines) {
    ASSERT_EQ(ReadBack(Store, Ref, static_cast<std::int32_t>(Styles.size())), Styles);
    // Counts the lines whose reference was among the released ones. The test asks for at least
    // one, not for a certain number.
    Reused += Released.count(Ref);
  }
  EXPECT_GT(Reused, 0u);
}

TEST(StyleStore, HoldsRunsOnlyForTheSameRunsAndCheckpoint) {
  std::mt19937 Random(3);
  TStyleStore Store;
  const TBytes Styles = RandomStyles(Random, 120, 4);
  const TWrittenRuns Runs(Store, Styles, Random);
  const std::size_t Size = Runs.Writer.Size();
  const TScanCheckpoint Checkpoint{4, 2};
  const TStyleStore::TRef Ref = Store.StoreRuns(Runs.Memory.data(), Size, 120, Checkpoint);
  EXPECT_TRUE(Store.HoldsRuns(Ref, 120, Runs.Memory.data(), Size, Checkpoint));
  EXPECT_FALSE(Store.HoldsRuns(Ref, 120, Runs.Memory.data(), Size, {5, 2}));
  TBytes Changed = Styles;
  // The styles are multiples of 7 from 0 to 21, so adding 1 gives a value found nowhere else in
  // the line: the runs differ while the length stays 120.
  Changed[60] = static_cast<std::uint8_t>(Changed[60] + 1);
  const TWrittenRuns Other(Store, Changed, Random);
  EXPECT_FALSE(Store.HoldsRuns(Ref, 120, Other.Memory.data(), Other.Writer.Size(), Checkpoint));
  // Releasing the block HoldsRuns walked takes the size it found.
  Store.Release(Ref, 120);
  const TStyleStore::TRef Again = Store.StoreRuns(Runs.Memory.data(), Size, 120, Checkpoint);
  EXPECT_EQ(ReadBack(Store, Again, 120), Styles);
}

TEST(StyleStore, CopiedRunsOfAPartReadAsThatPart) {
  std::mt19937 Random(8);
  TStyleStore Store;
  for (const unsigned Values : {3u, 200u}) {
    TBytes Styles = RandomStyles(Random, 400, Values);
    if (Values > 100)
      for (auto& Byte : Styles) Byte = static_cast<std::uint8_t>(Random());
    const TStyleStore::TRef Ref = Store.Store(Padded(Styles).data(), 400, {});
    // From is included and To is not: the whole line, its first character, one inside, a longer
    // stretch and the last character.
    for (const auto& [From, To] : {std::pair{0, 400}, {0, 1}, {17, 18}, {33, 350}, {399, 400}}) {
      TBytes Memory(TStyleStore::MaxRunsSize(400));
      TStyleRunWriter Writer(Store);
      Writer.Start(Memory.data());
      Store.CopyRuns(Ref, 400, From, To, Writer);
      // The 16 spare bytes give ReadRuns room past the part; they are cut off again before the
      // comparison.
      TBytes Part(static_cast<std::size_t>(To - From) + 16);
      Store.ReadRuns(Memory.data(), To - From, Part.data());
      Part.resize(static_cast<std::size_t>(To - From));
      EXPECT_EQ(Part, TBytes(Styles.begin() + From, Styles.begin() + To)) << From << "-" << To;
    }
  }
}

TEST(RefPool, ReferencesNameTheirBlocksAndFreedOnesServeTheirSize) {
  TRefPool Pool;
  std::vector<std::pair<TRefPool::TRef, std::size_t>> Blocks;
  for (std::size_t I = 0; I < 3 * TRefPool::ChunkSize / 700; ++I) {
    // Sizes run from 1 to 700 and start over. Each block is filled with the low byte of its index,
    // 300 giving 44, and its last byte is checked once all are allocated, so overlapping blocks
    // would show.
    const std::size_t Size = 1 + I % 700;
    const TRefPool::TRef Ref = Pool.Allocate(Size);
    ASSERT_NE(Ref, 0u);
    std::memset(Pool.At(Ref), static_cast<int>(I & 0xFF), Size);
    Blocks.emplace_back(Ref, Size);
  }
  for (std::size_t I = 0; I < Blocks.size(); ++I)
    ASSERT_EQ(Pool.At(Blocks[I].first)[Blocks[I].second - 1], static_cast<std::uint8_t>(I));
  Pool.Release(Blocks[10].first, Blocks[10].second);
  // Block 10 has 11 bytes; asking for 11 again must return the very same reference.
  EXPECT_EQ(Pool.Allocate(Blocks[10].second), Blocks[10].first);
  // A large block is a chunk of its own, whose place the next large block takes.
  const std::size_t Large = TRefPool::MaxPooledSize * 5;
  const TRefPool::TRef Big = Pool.Allocate(Large);
  std::memset(Pool.At(Big), 7, Large);
  Pool.Release(Big, Large);
  // The shift drops the offset and leaves the part of the reference that names the chunk.
  EXPECT_EQ(Pool.Allocate(Large) >> TRefPool::OffsetBits, Big >> TRefPool::OffsetBits);
}

TEST(RefPool, RoomWrittenBeforeItsSizeIsKnownIsKeptAsABlock) {
  TRefPool Pool;
  // Leaves one released block of 24 bytes for the first round below to find; no block of 10 is
  // released for the second.
  const TRefPool::TRef Freed = Pool.Allocate(24);
  Pool.Release(Freed, 24);
  for (const std::size_t Size : {24u, 10u}) {
    // Room comes first, then the writing, then Keep with the size really used. The reference is
    // known only after Keep, which may move the bytes.
    std::uint8_t* Room = Pool.Room(100);
    std::memset(Room, static_cast<int>(Size), Size);
    const TRefPool::TRef Kept = Pool.Keep(Size);
    // A released block of the size takes the bytes; otherwise they stay where they were.
    if (Size == 24) {
      EXPECT_EQ(Kept, Freed);
    }
    EXPECT_EQ(Pool.At(Kept)[Size - 1], Size);
  }
}

} // namespace
} // namespace orvik
