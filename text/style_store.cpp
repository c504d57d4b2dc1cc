// TStyleStore: lines' style bytes as runs of one value, and their checkpoints, in referenced
// blocks.
#include "text/style_store.h"

#include "text/style_runs.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvik {

namespace {

constexpr std::uint8_t WideCheckpoint = 255;
constexpr std::uint8_t RawMark = 254;
// The most bytes the start of a block takes: the raw mark, the checkpoint's mark and two
// numbers of up to three bytes.
constexpr std::size_t MaxCheckpointSize = 8;
// The most bytes a run takes: its byte, a value and a length of up to three bytes.
constexpr std::size_t MaxRunSize = 5;

std::uint8_t* PutNumber(std::uint8_t* Out, std::uint32_t Value) {
  for (; Value >= 0x80; Value >>= 7) *Out++ = static_cast<std::uint8_t>(Value | 0x80);
  *Out++ = static_cast<std::uint8_t>(Value);
  return Out;
}

const std::uint8_t* GetNumber(const std::uint8_t* In, std::uint32_t& Value) {
  Value = 0;
  int Shift = 0;
  for (; *In & 0x80; Shift += 7) Value |= static_cast<std::uint32_t>(*In++ & 0x7F) << Shift;
  Value |= static_cast<std::uint32_t>(*In++) << Shift;
  return In;
}

std::uint8_t* PutCheckpoint(std::uint8_t* Out, const TScanCheckpoint& Checkpoint) {
  if (!Checkpoint.Valid()) {
    *Out++ = 0;
  } else if (Checkpoint.Offset < TStyleStore::CompactOffsets &&
             Checkpoint.States < TStyleStore::CompactStates) {
    *Out++ = TStyleStore::CompactMark(Checkpoint);
  } else {
    *Out++ = WideCheckpoint;
    Out = PutNumber(Out, Checkpoint.Offset);
    Out = PutNumber(Out, Checkpoint.States);
  }
  return Out;
}

const std::uint8_t* GetCheckpoint(const std::uint8_t* In, TScanCheckpoint& Checkpoint) {
  const std::uint8_t Mark = *In++;
  if (Mark == 0) {
    Checkpoint = {};
  } else if (Mark != WideCheckpoint) {
    Checkpoint.Offset = static_cast<std::uint16_t>((Mark - 1) % TStyleStore::CompactOffsets);
    Checkpoint.States = static_cast<std::uint16_t>((Mark - 1) / TStyleStore::CompactOffsets);
  } else {
    std::uint32_t Offset = 0, States = 0;
    In = GetNumber(GetNumber(In, Offset), States);
    Checkpoint = {static_cast<std::uint16_t>(Offset), static_cast<std::uint16_t>(States)};
  }
  return In;
}

// Bit J of the result is set when Styles[From + J] differs from the byte before it, for the
// sixteen bytes from From, which needs the byte before it and fifteen after it.
std::uint32_t ChangesIn16(const std::uint8_t* Styles, std::int32_t From) {
#if defined(__SSE2__)
  const __m128i Here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Styles + From));
  const __m128i Before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Styles + From - 1));
  return ~static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(Here, Before))) & 0xFFFF;
#else
  std::uint32_t Changes = 0;
  for (int J = 0; J < 16; ++J)
    Changes |= static_cast<std::uint32_t>(Styles[From + J] != Styles[From + J - 1]) << J;
  return Changes;
#endif
}

// The sixty-four bytes from From, as ChangesIn16 gives them.
std::uint64_t ChangesIn64(const std::uint8_t* Styles, std::int32_t From) {
  return ChangesIn16(Styles, From) | std::uint64_t{ChangesIn16(Styles, From + 16)} << 16 |
         std::uint64_t{ChangesIn16(Styles, From + 32)} << 32 |
         std::uint64_t{ChangesIn16(Styles, From + 48)} << 48;
}

// Walks the runs of Len bytes from In, calling Run(Value, Length) for each; returns the end.
template <class TRunFn>
const std::uint8_t* WalkRuns(const std::uint8_t* In, std::int32_t Len,
                             const std::array<std::uint8_t, 15>& Values, TRunFn&& Run) {
  for (std::int32_t Done = 0; Done < Len;) {
    const std::uint8_t Head = *In++;
    const std::uint8_t Code = Head >> 4;
    const std::uint8_t Value = Code < Values.size() ? Values[Code] : *In++;
    std::uint32_t Length = Head & 15;
    if (Length == 0) In = GetNumber(In, Length);
    const auto Count = static_cast<std::int32_t>(std::min<std::uint32_t>(Length, Len - Done));
    if (!Run(Value, Done, Count)) break;
    Done += Count;
  }
  return In;
}

} // namespace

TStyleStore::TStyleStore() {
  ForgetCodes();
}

// A code for Value while there are codes left; NoCode after that.
std::uint8_t TStyleStore::NewCode(std::uint8_t Value) {
  if (FCodeCount == NoCode) return NoCode;
  const std::uint8_t Code = FCodeCount++;
  FCodes[Value] = Code;
  FShortRuns[Value] = static_cast<std::uint16_t>(15 << 8 | Code << 4);
  FValues[Code] = Value;
  return Code;
}

std::uint8_t* TStyleStore::PutRareRun(std::uint8_t* Out, std::uint8_t Value, std::int32_t Run) {
  std::uint8_t Code = FCodes[Value];
  if (Code == NoCode) Code = NewCode(Value);
  *Out++ = static_cast<std::uint8_t>(Code << 4 | (Run < 16 ? Run : 0));
  if (Code == NoCode) *Out++ = Value;
  if (Run >= 16) Out = PutNumber(Out, static_cast<std::uint32_t>(Run));
  return Out;
}

TStyleStore::TRef TStyleStore::Store(const std::uint8_t* Styles, std::int32_t Len,
                                     const TScanCheckpoint& Checkpoint) {
  const auto Bytes = static_cast<std::size_t>(Len);
  // The runs are given up once they take more room than the bytes, which is checked after
  // every sixty-four bytes: they never take more than this.
  const std::size_t Room = MaxCheckpointSize + Bytes + 65 * MaxRunSize;
  std::uint8_t* const Start = BlockRoom(Room);
  std::uint8_t* const Payload = PutCheckpoint(Start, Checkpoint);
  TStyleRunWriter Runs(*this);
  TStyleRunWriter::TCursor Out = {Payload, FShortRuns.data()};
  const auto Written = [&] { return static_cast<std::size_t>(Out.Out - Payload); };
  // The runs' boundaries, sixty-four bytes at a time.
  std::int32_t RunStart = 0;
  for (std::int32_t From = 1; From < Len && !IsRaw(Written(), Len); From += 64) {
    std::uint64_t Changes = ChangesIn64(Styles, From);
    if (Len - From < 64) Changes &= (std::uint64_t{1} << (Len - From)) - 1;
    for (; Changes; Changes &= Changes - 1) {
      const std::int32_t At = From + std::countr_zero(Changes);
      Runs.Put(Out, Styles[RunStart], At - RunStart);
      RunStart = At;
    }
  }
  if (Len > 0) Runs.Put(Out, Styles[RunStart], Len - RunStart);
  std::uint8_t* End = Out.Out;
  if (IsRaw(Written(), Len)) {
    Start[0] = RawMark;
    End = PutCheckpoint(Start + 1, Checkpoint);
    std::memcpy(End, Styles, Bytes);
    End += Bytes;
  }
  return KeepBlock(Start, Room, static_cast<std::size_t>(End - Start));
}

std::uint8_t* TStyleStore::BlockRoom(std::size_t Room) {
  // Written where the block will stay when the pool has no released block of its size.
  if (Room <= TRefPool::MaxPooledSize) return FBlocks.Room(Room);
  if (FScratch.size() < Room) FScratch.resize(Room);
  return FScratch.data();
}

TStyleStore::TRef TStyleStore::KeepBlock(const std::uint8_t* Start, std::size_t Room,
                                         std::size_t Size) {
  if (Room <= TRefPool::MaxPooledSize) return FBlocks.Keep(Size);
  const TRef Ref = FBlocks.Allocate(Size);
  std::memcpy(FBlocks.At(Ref), Start, Size);
  return Ref;
}

const std::uint8_t* TStyleStore::StylesOf(TRef Ref, bool& Raw) const {
  const std::uint8_t* In = FBlocks.At(Ref);
  Raw = *In == RawMark;
  TScanCheckpoint Unused;
  return GetCheckpoint(In + (Raw ? 1 : 0), Unused);
}

std::size_t TStyleStore::BlockSize(TRef Ref, std::int32_t Len) const {
  bool Raw = false;
  const std::uint8_t* In = StylesOf(Ref, Raw);
  const std::uint8_t* End =
      Raw ? In + Len : WalkRuns(In, Len, FValues, [](std::uint8_t, std::int32_t, std::int32_t) {
        return true;
      });
  return static_cast<std::size_t>(End - FBlocks.At(Ref));
}

void TStyleStore::Release(TRef Ref, std::int32_t Len) {
  if (Ref) FBlocks.Release(Ref, BlockSize(Ref, Len));
}

void TStyleStore::Read(TRef Ref, std::int32_t Len, std::uint8_t* Out) const {
  bool Raw = false;
  const std::uint8_t* In = StylesOf(Ref, Raw);
  if (!Raw)
    ReadRuns(In, Len, Out);
  else if (Len > 0)
    std::memcpy(Out, In, static_cast<std::size_t>(Len));
}

void TStyleStore::ReadRuns(const std::uint8_t* Runs, std::int32_t Len, std::uint8_t* Out) const {
  WalkRuns(Runs, Len, FValues,
           [Out, Len](std::uint8_t Value, std::int32_t Done, std::int32_t Count) {
             FillStyleRunAhead(Out + Done, Value, Count, Len - Done);
             return true;
           });
}

TStyleStore::TRef TStyleStore::StoreRuns(const std::uint8_t* Runs, std::size_t Size,
                                         std::int32_t Len, const TScanCheckpoint& Checkpoint) {
  const bool Raw = IsRaw(Size, Len);
  const std::size_t Body = Raw ? static_cast<std::size_t>(Len) : Size;
  // Room for the runs copied sixteen bytes at a time.
  const std::size_t Room = MaxCheckpointSize + Body + RunsPadding;
  std::uint8_t* const Start = BlockRoom(Room);
  std::uint8_t* Out = Start;
  if (Raw) *Out++ = RawMark;
  Out = PutCheckpoint(Out, Checkpoint);
  if (Raw) {
    ReadRuns(Runs, Len, Out);
  } else {
    for (std::size_t I = 0; I < Size; I += RunsPadding) std::memcpy(Out + I, Runs + I, RunsPadding);
  }
  return KeepBlock(Start, Room, static_cast<std::size_t>(Out - Start) + Body);
}

bool TStyleStore::HoldsRunsAnyway(TRef Ref, std::int32_t Len, const std::uint8_t* Runs,
                                  std::size_t Size, const TScanCheckpoint& Checkpoint) {
  const std::uint8_t* Block = FBlocks.At(Ref);
  const bool Raw = IsRaw(Size, Len);
  if (Raw && *Block++ != RawMark) return false;
  std::uint8_t Head[MaxCheckpointSize];
  const std::uint8_t* const HeadEnd = PutCheckpoint(Head, Checkpoint);
  // Byte by byte up to the first that differs, so that the walk stays inside the stored block:
  // equal bytes hold equal checkpoints and runs, which end where their line does.
  for (const std::uint8_t* H = Head; H < HeadEnd; ++H)
    if (*Block++ != *H) return false;
  if (Raw) {
    const auto Bytes = static_cast<std::size_t>(Len);
    if (FScratch.size() < Bytes) FScratch.resize(Bytes);
    ReadRuns(Runs, Len, FScratch.data());
    return std::memcmp(Block, FScratch.data(), Bytes) == 0;
  }
  for (std::size_t I = 0; I < Size; ++I)
    if (Block[I] != Runs[I]) return false;
  return true;
}

void TStyleStore::CopyRuns(TRef Ref, std::int32_t Len, std::int32_t From, std::int32_t To,
                           TStyleRunWriter& Out) const {
  bool Raw = false;
  const std::uint8_t* In = StylesOf(Ref, Raw);
  if (Raw) {
    for (std::int32_t I = From; I < To;) {
      std::int32_t Run = 1;
      while (I + Run < To && In[I + Run] == In[I]) ++Run;
      Out.Put(In[I], Run);
      I += Run;
    }
    return;
  }
  WalkRuns(In, Len, FValues, [&](std::uint8_t Value, std::int32_t Done, std::int32_t Count) {
    const std::int32_t A = std::max(Done, From);
    const std::int32_t B = std::min(Done + Count, To);
    if (A < B) Out.Put(Value, B - A);
    return Done + Count < To;
  });
}

std::uint8_t TStyleStore::At(TRef Ref, std::int32_t Len, std::int32_t Index) const {
  bool Raw = false;
  const std::uint8_t* In = StylesOf(Ref, Raw);
  if (Raw) return In[Index];
  std::uint8_t Found = 0;
  WalkRuns(In, Len, FValues, [&](std::uint8_t Value, std::int32_t Done, std::int32_t Count) {
    Found = Value;
    return Index >= Done + Count;
  });
  return Found;
}

TScanCheckpoint TStyleStore::Checkpoint(TRef Ref) const {
  const std::uint8_t* In = FBlocks.At(Ref);
  TScanCheckpoint Result;
  GetCheckpoint(In + (*In == RawMark ? 1 : 0), Result);
  return Result;
}

void TStyleStore::Clear() {
  FBlocks.Reset();
  ForgetCodes();
}

void TStyleStore::DropAll() {
  FBlocks.Recycle();
  ForgetCodes();
}

void TStyleStore::ForgetCodes() {
  FCodes.fill(NoCode);
  FShortRuns.fill(0);
  FCodeCount = 0;
}

void TStyleStore::Swap(TStyleStore& Other) noexcept {
  FBlocks.Swap(Other.FBlocks);
  std::swap(FCodes, Other.FCodes);
  std::swap(FShortRuns, Other.FShortRuns);
  std::swap(FValues, Other.FValues);
  std::swap(FCodeCount, Other.FCodeCount);
  FScratch.swap(Other.FScratch);
}

} // namespace orvik
