// Decoding one block of the fast method, rejecting items that reach outside the block.
#include "compress/compressor_exceptions.h"
#include "compress/compressor_io.h"
#include "compress/kh_block.h"

#include <bit>
#include <cstring>

namespace orvik {

namespace {

constexpr std::size_t ShortestCopy = 3;
constexpr std::size_t ShortestRun = 16;
// The control word sits in the upper half, followed by a marker bit: when only the
// marker is left, the group's 16 items are done.
constexpr std::uint32_t GroupDone = 0x80000000u;

std::uint32_t ControlWord(const std::uint8_t* At) {
  return (std::uint32_t{At[0]} << 24) | (std::uint32_t{At[1]} << 16) | 0x8000u;
}

// Below this output position a copy of 32 bytes stays inside the work buffer and no
// item can reach beyond 32768 bytes.
constexpr std::size_t FastOutputLimit = KHMaxBlockInput - 18;
static_assert(FastOutputLimit + 32 <= CompressorWorkBufferSize);

[[noreturn]] void Damaged(const char* Message) {
  throw ECompressorException(Message);
}

void CopyBack(std::uint8_t* Out, std::size_t O, std::size_t Offset, std::size_t Count) {
  std::uint8_t* To = Out + O;
  const std::uint8_t* From = To - Offset;
  // Whole-word steps may write past Count; each step reads only bytes already written.
  if (O + 32 <= CompressorWorkBufferSize) {
    if (Offset >= 16) {
      std::memcpy(To, From, 16);
      if (Count > 16) std::memcpy(To + 16, From + 16, 16);
      return;
    }
    if (Offset >= 8) {
      for (std::size_t I = 0; I < Count; I += 8) std::memcpy(To + I, From + I, 8);
      return;
    }
  }
  for (std::size_t I = 0; I < Count; I++) To[I] = From[I];
}

} // namespace

std::size_t KHDecodeBlock(const std::uint8_t* Block, std::size_t Length, std::uint8_t* Out) {
  if (Length < 2) return 0;
  if (Block[0] == KHStoredBlock) {
    if (Length - 1 > KHMaxBlockInput) Damaged(compressor_text::KHBlockTooLong);
    std::memcpy(Out, Block + 1, Length - 1);
    return Length - 1;
  }
  if (Block[0] != KHCompressedBlock) Damaged(compressor_text::KHBlockType);
  if (Length < 3) Damaged(compressor_text::KHItemPastEnd);
  const std::uint8_t* In = Block + 3;
  const std::uint8_t* const End = Block + Length;
  std::uint32_t Control = ControlWord(Block + 1);
  std::size_t O = 0;
  while (In < End) {
    if (Control == GroupDone) {
      if (End - In < 2) Damaged(compressor_text::KHItemPastEnd);
      Control = ControlWord(In);
      In += 2;
      continue;
    }
    if (O <= FastOutputLimit && End - In >= 32) {
      // Far from both ends, a stretch of literals or an ordinary copy takes one path:
      // copy 32 bytes from the source and keep as many as the item makes.
      std::size_t Literals = static_cast<std::size_t>(std::countl_zero(Control));
      std::size_t Word = (std::size_t{In[0]} << 8) | In[1];
      std::size_t Offset = Word >> 4;
      bool IsCopy = Literals == 0;
      if (!IsCopy || (Offset >= 16 && Offset <= O)) {
        const std::uint8_t* From = IsCopy ? Out + O - Offset : In;
        std::size_t Count = IsCopy ? (Word & 15) + ShortestCopy : Literals;
        std::memcpy(Out + O, From, 16);
        std::memcpy(Out + O + 16, From + 16, 16);
        O += Count;
        In += IsCopy ? 2 : Literals;
        Control <<= IsCopy ? 1 : Literals;
        continue;
      }
    }
    if (!(Control & 0x80000000u)) {
      std::size_t Literals = static_cast<std::size_t>(std::countl_zero(Control));
      std::size_t Available = static_cast<std::size_t>(End - In);
      if (Literals > Available) Literals = Available;
      if (Literals > KHMaxBlockInput - O) Damaged(compressor_text::KHBlockTooLong);
      if (Available >= 16)
        std::memcpy(Out + O, In, 16);
      else
        std::memcpy(Out + O, In, Literals);
      O += Literals;
      In += Literals;
      Control <<= Literals;
      continue;
    }
    Control <<= 1;
    if (End - In < 2) Damaged(compressor_text::KHItemPastEnd);
    std::size_t Word = (std::size_t{In[0]} << 8) | In[1];
    std::size_t Offset = Word >> 4;
    if (Offset == 0) {
      if (End - In < 4) Damaged(compressor_text::KHItemPastEnd);
      std::size_t Count = ((std::size_t{In[1]} << 8) | In[2]) + ShortestRun;
      if (Count > KHMaxBlockInput - O) Damaged(compressor_text::KHBlockTooLong);
      std::memset(Out + O, In[3], Count);
      O += Count;
      In += 4;
    } else {
      std::size_t Count = (Word & 15) + ShortestCopy;
      if (Offset > O) Damaged(compressor_text::KHCopyBeforeBlock);
      if (Count > KHMaxBlockInput - O) Damaged(compressor_text::KHBlockTooLong);
      CopyBack(Out, O, Offset, Count);
      O += Count;
      In += 2;
    }
  }
  return O;
}

} // namespace orvik
