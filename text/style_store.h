// TStyleStore: the style bytes of highlighted lines kept compactly, each line's with its scan
// checkpoint in one block named by a 32-bit reference.
#pragma once

#include "runtime/byte_words.h"
#include "text/pool_poison.h"
#include "text/ref_pool.h"
#include "text/scan_checkpoint.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace orvik {

// A line's block holds its checkpoint, then its style bytes: as runs of one value, or, where
// runs would take more room than the bytes themselves (values changing at almost every
// character), as the bytes, and then the block begins with the byte 254. The first fifteen
// values the store meets get a code of four bits, so that a run of up to fifteen characters of
// such a value takes one byte:
//   checkpoint: 0 for none; 1 + Offset + 30 * States for an offset below 30 and a state number
//     below 7; otherwise 255, then Offset and States as variable-length numbers;
//   run: a byte of the value's code (15 without one, and then a byte of the value) in the high
//     four bits and the run's length in the low four (0 for a length that follows as a
//     variable-length number);
// a variable-length number taking seven bits a byte, low bits first, the high bit set in every
// byte but the last.
class TStyleRunWriter;

class TStyleStore {
public:
  using TRef = TRefPool::TRef;
  // The most bytes the runs of Len characters take as a TStyleRunWriter writes them.
  static constexpr std::size_t MaxRunsSize(std::int32_t Len) {
    return 2 * static_cast<std::size_t>(Len) + 8;
  }

  // How far past a line's style bytes Store reads; the bytes there do not matter.
  static constexpr std::int32_t ReadAhead = 64;

  TStyleStore();

  // Stores Len style bytes and Checkpoint; Styles is readable ReadAhead bytes further.
  TRef Store(const std::uint8_t* Styles, std::int32_t Len, const TScanCheckpoint& Checkpoint);
  // A checkpoint of an offset below CompactOffsets and a state number below CompactStates
  // takes one byte.
  static constexpr std::uint16_t CompactOffsets = 30;
  static constexpr std::uint16_t CompactStates = 7;
  static std::uint8_t CompactMark(const TScanCheckpoint& Checkpoint) {
    return static_cast<std::uint8_t>(1 + Checkpoint.Offset + CompactOffsets * Checkpoint.States);
  }
  // How far past the runs of a line StoreRuns reads; the bytes there do not matter.
  static constexpr std::size_t RunsPadding = 16;
  // Stores the runs a TStyleRunWriter wrote for Len characters, Size bytes from Runs, which is
  // readable RunsPadding bytes further, and Checkpoint.
  TRef StoreRuns(const std::uint8_t* Runs, std::size_t Size, std::int32_t Len,
                 const TScanCheckpoint& Checkpoint);
  // Ref, of Len characters, holds those runs and Checkpoint as they are.
  bool HoldsRuns(TRef Ref, std::int32_t Len, const std::uint8_t* Runs, std::size_t Size,
                 const TScanCheckpoint& Checkpoint) {
    // Most lines: a checkpoint of one byte and runs compared a word at a time, read as far as
    // the pool lets any block be read.
    if (!ORVIK_POOL_POISONED && std::endian::native == std::endian::little &&
        Size + 9 <= TRefPool::ReadSlack && !IsRaw(Size, Len) &&
        Checkpoint.Offset < CompactOffsets && Checkpoint.States < CompactStates) {
      const std::uint8_t* Block = FBlocks.At(Ref);
      if (*Block++ != CompactMark(Checkpoint)) return false;
      std::size_t I = 0;
      for (; I + 8 <= Size; I += 8)
        if (WordAt(Block + I) != WordAt(Runs + I)) return false;
      return I == Size || !WordsDiffer(Block + I, Runs + I, Size - I);
    }
    return HoldsRunsAnyway(Ref, Len, Runs, Size, Checkpoint);
  }
  // Puts the runs of the characters [From, To) of the Len of Ref to Out.
  void CopyRuns(TRef Ref, std::int32_t Len, std::int32_t From, std::int32_t To,
                TStyleRunWriter& Out) const;
  // The style bytes of Len characters from the runs a TStyleRunWriter wrote at Runs.
  void ReadRuns(const std::uint8_t* Runs, std::int32_t Len, std::uint8_t* Out) const;
  // Ref, which holds Len style bytes, is no longer needed.
  void Release(TRef Ref, std::int32_t Len);
  // The Len style bytes of Ref into Out.
  void Read(TRef Ref, std::int32_t Len, std::uint8_t* Out) const;
  // The style byte at Index of the Len of Ref.
  std::uint8_t At(TRef Ref, std::int32_t Len, std::int32_t Index) const;
  TScanCheckpoint Checkpoint(TRef Ref) const;
  // Forgets every block and the value codes.
  void Clear();
  // Clear, keeping the memory for the blocks that follow.
  void DropAll();
  void Swap(TStyleStore& Other) noexcept;

private:
  friend class TStyleRunWriter;
  static constexpr std::uint8_t NoCode = 15;
  // The first Count of the eight bytes from A and from B differ.
  static bool WordsDiffer(const std::uint8_t* A, const std::uint8_t* B, std::size_t Count) {
    const std::uint64_t Differences = WordAt(A) ^ WordAt(B);
    return (Count >= 8 ? Differences : Differences & ((std::uint64_t{1} << (8 * Count)) - 1)) != 0;
  }
  bool HoldsRunsAnyway(TRef Ref, std::int32_t Len, const std::uint8_t* Runs, std::size_t Size,
                       const TScanCheckpoint& Checkpoint);

  // The runs of a line a TStyleRunWriter wrote in Size bytes are stored as its Len bytes when
  // they would take more room.
  static bool IsRaw(std::size_t Size, std::int32_t Len) {
    return Size > static_cast<std::size_t>(Len);
  }
  // Where the style bytes of Ref begin, after its checkpoint; Raw receives whether they are
  // kept as bytes.
  const std::uint8_t* StylesOf(TRef Ref, bool& Raw) const;
  std::size_t BlockSize(TRef Ref, std::int32_t Len) const;
  // Where a block of at most Room bytes is written before its size is known: the pool's room,
  // or the scratch for a block too large for the pool.
  std::uint8_t* BlockRoom(std::size_t Room);
  // The block of Size bytes written at Start, which BlockRoom gave for Room.
  TRef KeepBlock(const std::uint8_t* Start, std::size_t Room, std::size_t Size);
  std::uint8_t NewCode(std::uint8_t Value);
  void ForgetCodes();
  // A run of a value without a code yet, or of sixteen or more.
  [[gnu::noinline]] std::uint8_t* PutRareRun(std::uint8_t* Out, std::uint8_t Value,
                                             std::int32_t Run);

  TRefPool FBlocks;
  std::array<std::uint8_t, 256> FCodes;
  // For each value, the byte of a short run of it with the length left 0, and how short a run
  // must be to take one byte (0 for a value without a code), so that one test settles it.
  std::array<std::uint16_t, 256> FShortRuns;
  std::array<std::uint8_t, NoCode> FValues{};
  std::uint8_t FCodeCount = 0;
  // The block being made when it is too large for the pool's room; the bytes of runs compared.
  std::vector<std::uint8_t> FScratch;
};

// Writes the style runs of a line one token after another, in the store's form, into memory
// of at least TStyleStore::MaxRunsSize bytes for the line; the runs go to the store with
// StoreRuns.
class TStyleRunWriter {
public:
  explicit TStyleRunWriter(TStyleStore& Store) : FStore(Store) {}

  // Where the next run goes and the codes of the values, held apart from the writer while a loop
  // puts many runs: any byte written could otherwise be taken to change the writer's fields.
  struct TCursor {
    std::uint8_t* Out;
    const std::uint16_t* ShortRuns;
  };

  void Start(std::uint8_t* Out) { FStart = FOut = Out; }
  TCursor Cursor() const { return {FOut, FStore.FShortRuns.data()}; }
  // The runs put at Cursor belong to the writer.
  void TakeUp(const TCursor& Cursor) { FOut = Cursor.Out; }
  // Count characters of Value, at Cursor.
  void Put(TCursor& Cursor, std::uint8_t Value, std::int32_t Count) {
    const std::uint16_t Short = Cursor.ShortRuns[Value];
    if (static_cast<std::uint32_t>(Count - 1) < static_cast<std::uint32_t>(Short >> 8)) [[likely]] {
      *Cursor.Out++ = static_cast<std::uint8_t>(Short | Count);
      return;
    }
    if (Count > 0) Cursor.Out = FStore.PutRareRun(Cursor.Out, Value, Count);
  }
  void Put(std::uint8_t Value, std::int32_t Count) {
    TCursor At = Cursor();
    Put(At, Value, Count);
    TakeUp(At);
  }
  const std::uint8_t* Runs() const { return FStart; }
  std::size_t Size() const { return static_cast<std::size_t>(FOut - FStart); }

private:
  TStyleStore& FStore;
  std::uint8_t* FStart = nullptr;
  std::uint8_t* FOut = nullptr;
};

} // namespace orvik
