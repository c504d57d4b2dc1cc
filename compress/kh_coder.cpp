// The fast method over a whole input: a sequence of length-prefixed blocks of 32768 bytes.
#include "compress/kh_coder.h"

#include "compress/compressor_exceptions.h"

#include <new>

namespace orvik {

// Cuts the input into chunks of KHMaxBlockInput bytes and stores each as a block behind a two-byte
// length, low byte first; decoding reverses this. No end marker is written: a block that holds
// less than a full chunk ends the sequence, so both loops run until they meet one.
std::unique_ptr<TKHHashTable> AllocateKHHashTable() {
  try {
    return std::make_unique<TKHHashTable>();
  } catch (const std::bad_alloc&) {
    throw ECompressorKHCompressor(compressor_text::KHNoHashTable);
  }
}

void KHEncode(TSizedReader& Input, std::uint8_t* InBuffer, std::uint8_t* OutBuffer,
              TVerifiedWriter& Output) {
  auto Hash = AllocateKHHashTable();
  std::size_t Count;
  do {
    // A short count ends the loop, so ReadChunk may return less than a full chunk only at the end
    // of the input. An input of exactly 32768 bytes gets a second block with Count 0, stored as
    // its kind byte alone with Length 1.
    Count = Input.ReadChunk(InBuffer, KHMaxBlockInput);
    std::size_t Length = KHEncodeBlock(InBuffer, Count, OutBuffer + 2, *Hash);
    OutBuffer[0] = static_cast<std::uint8_t>(Length);
    OutBuffer[1] = static_cast<std::uint8_t>(Length >> 8);
    Output.Write(OutBuffer, Length + 2);
  } while (Count == KHMaxBlockInput);
}

std::int64_t KHDecode(TStream& Input, const std::string& ReadError, std::int64_t Size,
                      std::uint8_t* InBuffer, std::uint8_t* OutBuffer, TVerifiedWriter& Output) {
  std::int64_t Written = 0;
  std::size_t Decoded;
  do {
    std::uint8_t LengthBytes[2];
    ReadExactly(Input, LengthBytes, 2, ReadError);
    std::size_t Length = LengthBytes[0] | (std::size_t{LengthBytes[1]} << 8);
    // Checked before the read, because Length decides how many bytes go into InBuffer.
    if (Length > KHMaxBlockLength) throw ECompressorException(compressor_text::KHBlockLength);
    ReadExactly(Input, InBuffer, Length, ReadError);
    Decoded = KHDecodeBlock(InBuffer, Length, OutBuffer);
    // Tested before the write, so no byte beyond Size reaches Output.
    if (Written + static_cast<std::int64_t>(Decoded) > Size)
      throw ECompressorException(compressor_text::KHSizeMismatch);
    Output.Write(OutBuffer, Decoded);
    Written += static_cast<std::int64_t>(Decoded);
  } while (Decoded == KHMaxBlockInput);
  // Catches the opposite case, a short block that ends the sequence too early.
  if (Written != Size) throw ECompressorException(compressor_text::KHSizeMismatch);
  return Written;
}

} // namespace orvik
