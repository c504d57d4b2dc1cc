// The LZH method: LZSS over a 4096-byte ring with adaptive Huffman codes, bits sent high first.
#pragma once

#include "compress/compressor_io.h"

#include <cstdint>

namespace orvik {

// Encodes all Size bytes that Input delivers (through InBuffer, one work buffer) into Output.
// An empty input writes no code at all.
void LzhEncode(TSizedReader& Input, std::uint8_t* InBuffer, std::int64_t Size,
               TChunkWriter& Output);

// Decodes the code stream that makes up the rest of Input until Size bytes are written.
// Raises ECompressorException when the code ends before that, or when more code follows.
// Returns the number of bytes written.
std::int64_t LzhDecode(TBufferedReader& Input, std::int64_t Size, TChunkWriter& Output);

} // namespace orvik
