// What one compressor call holds: its work buffers and the opened ends it reads and writes.
#include "compress/compressor_session.h"

#include "compress/compressor_exceptions.h"
#include "platform/sysutils.h"

#include <filesystem>
#include <new>

namespace orvik {

TWorkBuffers::TWorkBuffers(const char* Message) {
  try {
    Input = std::make_unique<std::uint8_t[]>(CompressorWorkBufferSize);
    Output = std::make_unique<std::uint8_t[]>(CompressorWorkBufferSize);
  } catch (const std::bad_alloc&) {
    throw ECompressorException(Message);
  }
}

std::int64_t StreamFigure(TStream* Stream, std::int64_t (*Query)(TStream&)) {
  if (!Stream) return -1;
  try {
    return Query(*Stream);
  } catch (const Exception&) {
    return -1;
  }
}

namespace {

std::int64_t PositionOf(TStream& Stream) {
  return Stream.Seek(0, soFromCurrent);
}

// Compressing a file onto itself would truncate the input before it is read.
bool SameFile(const std::string& A, const std::string& B) {
  std::error_code Error;
  return std::filesystem::equivalent(A, B, Error);
}

} // namespace

TCompressorSession::TCompressorSession(const TCompressor& Owner) {
  FEnds.FileMode = !Owner.StreamMode;
  if (Owner.StreamMode) {
    if (StreamFigure(Owner.InputStream, PositionOf) < 0)
      throw ECompressorException(compressor_text::BadInputStream);
    if (StreamFigure(Owner.OutputStream, PositionOf) < 0)
      throw ECompressorException(compressor_text::BadOutputStream);
    FInput = Owner.InputStream;
    FOutput = Owner.OutputStream;
    return;
  }
  FEnds.InputName = Owner.InputFile;
  FEnds.OutputName = Owner.OutputFile;
  try {
    FInputFile = std::make_unique<TFileStream>(Owner.InputFile, fmOpenRead | fmShareDenyWrite);
  } catch (const Exception&) {
    throw ECompressorException(compressor_text::CannotOpenInput + Owner.InputFile);
  }
  if (SameFile(Owner.InputFile, Owner.OutputFile))
    throw ECompressorException(compressor_text::CannotOpenOutput + Owner.OutputFile);
  try {
    FOutputFile = std::make_unique<TFileStream>(Owner.OutputFile, fmCreate);
  } catch (const Exception&) {
    throw ECompressorException(compressor_text::CannotOpenOutput + Owner.OutputFile);
  }
  FInput = FInputFile.get();
  FOutput = FOutputFile.get();
}

void TCompressorSession::DiscardOutput() {
  if (!FOutputFile) return;
  FOutputFile.reset();
  FOutput = nullptr;
  DeleteFile(FEnds.OutputName);
}

} // namespace orvik
