// What one compressor call holds: its work buffers and the opened ends it reads and writes.
#pragma once

#include "compress/compressor.h"
#include "compress/compressor_io.h"
#include "runtime/file_output.h"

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
// files, opened. An input file is read to its end whatever size it reports (a pipe, a /proc
// file); one of InputLimit bytes or more is refused. The output file replaces its target
// only when Finish succeeds (see TOutputFile); files close when the session ends.
class TCompressorSession {
public:
  TCompressorSession(const TCompressor& Owner, std::int64_t InputLimit);

  TStream& Input() { return *FInput; }
  TStream& Output() { return *FOutput; }
  const TCompressorEnds& Ends() const { return FEnds; }
  // After a successful coding phase in file mode: completes the output file.
  void Finish();
  // After a failed coding phase in file mode: the output's target stays as it was.
  void DiscardOutput();

private:
  TCompressorEnds FEnds;
  std::unique_ptr<TStream> FInputFile;
  std::unique_ptr<TOutputFile> FOutputFile;
  TStream* FInput = nullptr;
  TStream* FOutput = nullptr;
};

} // namespace orvik
