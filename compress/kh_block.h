// The fast method's blocks: up to 32768 bytes coded as literals, copies and runs, or stored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvik {

inline constexpr std::uint8_t KHCompressedBlock = 64;
inline constexpr std::uint8_t KHStoredBlock = 128;
// A stored full block: the flag and 32768 bytes.
inline constexpr std::size_t KHMaxBlockLength = 32769;
inline constexpr std::size_t KHMaxBlockInput = 32768;

// The last position seen for each 12-bit hash of three bytes.
using TKHHashTable = std::array<std::uint16_t, 4096>;

// Encodes the Count (at most 32768) bytes at In into Out and returns the block length.
// In must be readable for Count + 1 bytes; Out must hold Count + 6 bytes.
std::size_t KHEncodeBlock(const std::uint8_t* In, std::size_t Count, std::uint8_t* Out,
                          TKHHashTable& Hash);

// Decodes the Length bytes of one block into Out, which must hold 32784 bytes, and returns
// the number of bytes decoded. Raises ECompressorException on damaged block data.
std::size_t KHDecodeBlock(const std::uint8_t* Block, std::size_t Length, std::uint8_t* Out);

} // namespace orvik
