// TCompressor: packs a stream or a file into a self-describing container and unpacks it.
#pragma once

#include "compress/compressor_exceptions.h"
#include "runtime/object.h"
#include "runtime/streams.h"

#include <cstdint>
#include <string>

namespace orvik {

// Values of TCompressor::Method.
inline constexpr std::uint8_t cmLZH = 0;
inline constexpr std::uint8_t cmKH = 1;
inline constexpr std::uint8_t cmAdvise = 2;

// Method tags at the start of a container (little-endian).
inline constexpr std::uint32_t LzhContainerTag = 0x4C5A4821;
inline constexpr std::uint32_t KHContainerTag = 0x4C5A5257;
inline constexpr std::size_t ContainerHeaderSize = 8;

// The caller sets the fields and calls one of the three operations. Each call works in its
// own buffers and tables, so separate compressors may run at the same time.
class TCompressor : public TObject {
public:
  // Reads the whole input from its current position and writes a container; returns the
  // number of bytes written, header included.
  std::int32_t Compress();
  // Reads a container from the current input position and writes the bytes it holds;
  // returns their number.
  std::int32_t Decompress();
  // Test-compresses two samples of the input with the fast method; true when it packs them
  // well enough. An input of 98303 bytes or less sets Method to cmLZH and answers false.
  bool Advise();

  std::string InputFile;
  std::string OutputFile;
  // cmLZH, cmKH or cmAdvise; any other value selects the fast method.
  std::uint8_t Method = cmKH;
  // True: InputStream to OutputStream (neither owned); false: InputFile to a new OutputFile.
  bool StreamMode = false;
  TStream* InputStream = nullptr;
  TStream* OutputStream = nullptr;
  // Advise takes the fast method when it packs to less than this many percent.
  std::int32_t AdvisePercent = 40;
};

} // namespace orvik
