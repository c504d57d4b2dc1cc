// The fast method over a whole input: a sequence of length-prefixed blocks of 32768 bytes.
#pragma once

#include "compress/compressor_io.h"
#include "compress/kh_block.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvik {

// Raises ECompressorKHCompressor when the table cannot be had.
std::unique_ptr<TKHHashTable> AllocateKHHashTable();

// Encodes all that Input delivers, one block per chunk, ending with a block of fewer than
// 32768 bytes (possibly none). InBuffer and OutBuffer are work buffers.
void KHEncode(TSizedReader& Input, std::uint8_t* InBuffer, std::uint8_t* OutBuffer,
              TVerifiedWriter& Output);

// Decodes blocks from Input until one decodes to fewer than 32768 bytes; raises the
// size-mismatch error as soon as the output would differ from Size bytes. Returns the
// number of bytes written.
std::int64_t KHDecode(TStream& Input, const std::string& ReadError, std::int64_t Size,
                      std::uint8_t* InBuffer, std::uint8_t* OutBuffer, TVerifiedWriter& Output);

} // namespace orvik
