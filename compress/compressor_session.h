// What one compressor call holds: its work buffers and the opened ends it reads and writes.
#pragma once

#include "compress/compressor.h"
#include "compress/compressor_io.h"

#include <cstdint>
#include <memory>

namespace orvik {

// The input and output work buffers of one call; raises ECompressorException with
// Message when they cannot be had.
struct TWorkBuffers {
  explicit TWorkBuffers(const char* Message);
  std::unique_ptr<std::uint8_t[]> Input;
  std::unique_ptr<std::uint8_t[]> Output;
};

// A position or size that a stream reports; -1 when it raises or is absent.
std::int64_t StreamFigure(TStream* Stream, std::int64_t (*Query)(TStream&));

// The ends of one Compress or Decompress call: the caller's streams, checked, or the two
// files, opened. Files close when the session ends.
class TCompressorSession {
public:
  explicit TCompressorSession(const TCompressor& Owner);

  TStream& Input() { return *FInput; }
  TStream& Output() { return *FOutput; }
  const TCompressorEnds& Ends() const { return FEnds; }
  // After a failed coding phase in file mode: closes and deletes the output file.
  void DiscardOutput();

private:
  TCompressorEnds FEnds;
  std::unique_ptr<TFileStream> FInputFile;
  std::unique_ptr<TFileStream> FOutputFile;
  TStream* FInput = nullptr;
  TStream* FOutput = nullptr;
};

} // namespace orvik
