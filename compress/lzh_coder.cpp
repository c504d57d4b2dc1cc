// The LZH method: LZSS over a 4096-byte ring with adaptive Huffman codes, bits sent high first.
#include "compress/lzh_coder.h"

#include "compress/compressor_exceptions.h"
#include "compress/lzh_huffman_tree.h"
#include "compress/lzh_match_tree.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>

namespace orvik {

namespace {

// The fixed prefix code of the upper 6 bits of a match position: lengths, and the codes
// aligned to the top of a byte.
constexpr std::array<std::uint8_t, 64> PositionLength = {
    3, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7,
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
constexpr std::array<std::uint8_t, 64> PositionCode = {
    0x00, 0x20, 0x30, 0x40, 0x50, 0x58, 0x60, 0x68, 0x70, 0x78, 0x80, 0x88, 0x90, 0x94, 0x98, 0x9C,
    0xA0, 0xA4, 0xA8, 0xAC, 0xB0, 0xB4, 0xB8, 0xBC, 0xC0, 0xC2, 0xC4, 0xC6, 0xC8, 0xCA, 0xCC, 0xCE,
    0xD0, 0xD2, 0xD4, 0xD6, 0xD8, 0xDA, 0xDC, 0xDE, 0xE0, 0xE2, 0xE4, 0xE6, 0xE8, 0xEA, 0xEC, 0xEE,
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};

// For decoding: the upper position bits and the code length, by the next 8 bits of code.
struct TPositionDecodeTable {
  std::array<std::uint8_t, 256> Upper{};
  std::array<std::uint8_t, 256> Length{};
};

constexpr TPositionDecodeTable MakePositionDecodeTable() {
  TPositionDecodeTable Table;
  for (int Upper = 0; Upper < 64; Upper++) {
    int First = PositionCode[Upper];
    int Count = 1 << (8 - PositionLength[Upper]);
    for (int I = First; I < First + Count; I++) {
      Table.Upper[I] = static_cast<std::uint8_t>(Upper);
      Table.Length[I] = PositionLength[Upper];
    }
  }
  return Table;
}

constexpr TPositionDecodeTable PositionDecode = MakePositionDecodeTable();

constexpr int RingMask = LzhRingSize - 1;
// Symbols from here on are match lengths, starting with the shortest match.
constexpr int FirstMatchSymbol = 256;
constexpr int ShortestMatch = LzhThreshold + 1;

template <typename T> std::unique_ptr<T> AllocateTable() {
  try {
    return std::make_unique<T>();
  } catch (const std::bad_alloc&) {
    throw ElzhException(compressor_text::LzhNoTables);
  }
}

// Packs codes high bit first into bytes.
class TBitWriter {
public:
  explicit TBitWriter(TChunkWriter& Out) : FOut(Out) {}
  void Put(std::uint32_t Bits, int Length) {
    FBits = (FBits << Length) | Bits;
    FCount += Length;
    while (FCount >= 8) {
      FCount -= 8;
      FOut.Put(static_cast<std::uint8_t>(FBits >> FCount));
    }
  }
  // Sends the last partial byte, padded with zero bits.
  void Finish() {
    if (FCount > 0) FOut.Put(static_cast<std::uint8_t>(FBits << (8 - FCount)));
    FCount = 0;
  }

private:
  TChunkWriter& FOut;
  std::uint64_t FBits = 0;
  int FCount = 0;
};

// Hands out the code bits of the input; running out of them means the code was cut short.
class TBitReader {
public:
  explicit TBitReader(TBufferedReader& In) : FIn(In) {}
  unsigned GetBit() {
    if (FCount == 0) {
      if (!FIn.Next(FByte)) throw ECompressorException(compressor_text::LzhSizeMismatch);
      FCount = 8;
    }
    return (FByte >> --FCount) & 1u;
  }
  unsigned GetByte() {
    unsigned Byte = 0;
    for (int I = 0; I < 8; I++) Byte = (Byte << 1) | GetBit();
    return Byte;
  }
  // True when the unused bits of the code's last byte are zero, as the encoder pads it.
  bool PaddedWithZeros() const { return (FByte & ((1u << FCount) - 1)) == 0; }

private:
  TBufferedReader& FIn;
  std::uint8_t FByte = 0;
  int FCount = 0;
};

// Hands out the input bytes chunk by chunk.
class TChunkCursor {
public:
  TChunkCursor(TSizedReader& Input, std::uint8_t* Buffer) : FInput(Input), FBuffer(Buffer) {}
  bool Next(std::uint8_t& Byte) {
    if (FPos == FCount) {
      FCount = FInput.ReadChunk(FBuffer, CompressorChunkSize);
      FPos = 0;
      if (FCount == 0) return false;
    }
    Byte = FBuffer[FPos++];
    return true;
  }

private:
  TSizedReader& FInput;
  std::uint8_t* FBuffer;
  std::size_t FPos = 0;
  std::size_t FCount = 0;
};

class TLzhEncoder {
public:
  TLzhEncoder(TChunkWriter& Out)
      : FTree(AllocateTable<TLzhMatchTree>()), FHuffman(AllocateTable<TLzhHuffmanTree>()),
        FBits(Out) {}

  void Encode(TChunkCursor& In);

private:
  void PutSymbol(int Symbol) {
    TLzhCode Code = FHuffman->CodeOf(Symbol);
    FBits.Put(Code.Bits, Code.Length);
    FHuffman->Update(Symbol);
  }
  void PutPosition(int Position) {
    int Upper = Position >> 6;
    FBits.Put(PositionCode[Upper] >> (8 - PositionLength[Upper]), PositionLength[Upper]);
    FBits.Put(Position & 0x3F, 6);
  }

  std::unique_ptr<TLzhMatchTree> FTree;
  std::unique_ptr<TLzhHuffmanTree> FHuffman;
  TBitWriter FBits;
};

void TLzhEncoder::Encode(TChunkCursor& In) {
  std::uint8_t* Text = FTree->Text();
  int Oldest = 0;
  int Current = LzhStart;
  std::memset(Text, ' ', LzhStart);
  int Length = 0;
  std::uint8_t Byte;
  while (Length < LzhLookAhead && In.Next(Byte)) Text[Current + Length++] = Byte;
  for (int I = 1; I <= LzhLookAhead; I++) FTree->Insert(Current - I);
  FTree->Insert(Current);
  do {
    int MatchLength = std::min(FTree->MatchLength(), Length);
    if (MatchLength <= LzhThreshold) {
      MatchLength = 1;
      PutSymbol(Text[Current]);
    } else {
      PutSymbol(FirstMatchSymbol + MatchLength - ShortestMatch);
      PutPosition(FTree->MatchPosition());
    }
    int Shifted = 0;
    for (; Shifted < MatchLength && In.Next(Byte); Shifted++) {
      FTree->Remove(Oldest);
      Text[Oldest] = Byte;
      if (Oldest < LzhLookAhead - 1) Text[Oldest + LzhRingSize] = Byte;
      Oldest = (Oldest + 1) & RingMask;
      Current = (Current + 1) & RingMask;
      FTree->Insert(Current);
    }
    for (; Shifted < MatchLength; Shifted++) {
      FTree->Remove(Oldest);
      Oldest = (Oldest + 1) & RingMask;
      Current = (Current + 1) & RingMask;
      if (--Length) FTree->Insert(Current);
    }
  } while (Length > 0);
  FBits.Finish();
}

class TLzhDecoder {
public:
  TLzhDecoder(TBitReader& Bits, TChunkWriter& Out)
      : FHuffman(AllocateTable<TLzhHuffmanTree>()),
        FRing(AllocateTable<std::array<std::uint8_t, LzhRingSize>>()), FBits(Bits), FOut(Out) {}

  // Decodes symbols until at least Size bytes are written; returns their number.
  std::int64_t Decode(std::int64_t Size);

private:
  void Emit(std::uint8_t Byte) {
    FOut.Put(Byte);
    (*FRing)[FCurrent] = Byte;
    FCurrent = (FCurrent + 1) & RingMask;
    FCount++;
  }
  int GetPosition() {
    unsigned Code = FBits.GetByte();
    unsigned Upper = PositionDecode.Upper[Code];
    for (int I = PositionDecode.Length[Code] - 2; I > 0; I--) Code = (Code << 1) | FBits.GetBit();
    return static_cast<int>((Upper << 6) | (Code & 0x3F));
  }

  std::unique_ptr<TLzhHuffmanTree> FHuffman;
  std::unique_ptr<std::array<std::uint8_t, LzhRingSize>> FRing;
  TBitReader& FBits;
  TChunkWriter& FOut;
  int FCurrent = LzhStart;
  std::int64_t FCount = 0;
};

std::int64_t TLzhDecoder::Decode(std::int64_t Size) {
  std::memset(FRing->data(), ' ', LzhStart);
  auto NextBit = [this] { return FBits.GetBit(); };
  while (FCount < Size) {
    int Symbol = FHuffman->DecodeSymbol(NextBit);
    FHuffman->Update(Symbol);
    if (Symbol < FirstMatchSymbol) {
      Emit(static_cast<std::uint8_t>(Symbol));
      continue;
    }
    int From = (FCurrent - GetPosition() - 1) & RingMask;
    int Length = Symbol - FirstMatchSymbol + ShortestMatch;
    for (int K = 0; K < Length; K++) Emit((*FRing)[(From + K) & RingMask]);
  }
  return FCount;
}

} // namespace

void LzhEncode(TSizedReader& Input, std::uint8_t* InBuffer, std::int64_t Size,
               TChunkWriter& Output) {
  if (Size <= 0) return;
  TChunkCursor In(Input, InBuffer);
  TLzhEncoder(Output).Encode(In);
}

std::int64_t LzhDecode(TBufferedReader& Input, std::int64_t Size, TChunkWriter& Output) {
  TBitReader Bits(Input);
  std::int64_t Count = 0;
  if (Size > 0) Count = TLzhDecoder(Bits, Output).Decode(Size);
  if (Count != Size || !Bits.PaddedWithZeros())
    throw ECompressorException(compressor_text::LzhSizeMismatch);
  // The code ends with the original size; what follows it belongs to the caller.
  Input.ReturnUnread();
  return Count;
}

} // namespace orvik
