// What one compressor call holds: its work buffers and the opened ends it reads and writes.
#include "compress/compressor_session.h"

#include "compress/compressor_exceptions.h"
#include "runtime/file_input.h"
#include "runtime/sysutils.h"

#include <new>

namespace orvik {

// Turns a failed allocation into the compressor's own exception. If the second buffer fails, the
// first is freed with its member.
TWorkBuffers::TWorkBuffers(const char* Message) {
  try {
    Input = std::make_unique<std::uint8_t[]>(CompressorWorkBufferSize);
    Output = std::make_unique<std::uint8_t[]>(CompressorWorkBufferSize);
  } catch (const std::bad_alloc&) {
    throw ECompressorException(Message);
  }
}

// Query is a plain function pointer, so callers can pass only functions or lambdas without
// captures.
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

} // namespace

// Checks the input before the output in both modes, so a file that cannot be read is reported
// before the output file is created.
TCompressorSession::TCompressorSession(const TCompressor& Owner, std::int64_t InputLimit) {
  FEnds.FileMode = !Owner.StreamMode;
  if (Owner.StreamMode) {
    if (StreamFigure(Owner.InputStream, PositionOf) < 0)
      throw ECompressorException(compressor_text::BadInputStream);
    if (StreamFigure(Owner.OutputStream, PositionOf) < 0)
      throw ECompressorException(compressor_text::BadOutputStream);
    FInput = Owner.InputStream;
    FOutput = Owner.OutputStream;
    // Leaves both file members null, which is how Finish and DiscardOutput recognise stream mode.
    return;
  }
  FEnds.InputName = Owner.InputFile;
  FEnds.OutputName = Owner.OutputFile;
  // Writing a file over itself would destroy the input, even through a temporary copy.
  if (SameFile(Owner.InputFile, Owner.OutputFile))
    throw ECompressorException(compressor_text::CannotOpenOutput + Owner.OutputFile);
  // The specific handlers must stand before the general one, since the first match wins and every
  // failure would otherwise be reported as a failed open.
  try {
    FInputFile = OpenFileToRead(Owner.InputFile, InputLimit, compressor_text::InputTooLarge);
  } catch (const EFileTooLarge&) {
    throw ECompressorException(compressor_text::InputTooLarge);
  } catch (const EReadError&) {
    throw ECompressorException(FEnds.ReadError());
  } catch (const Exception&) {
    throw ECompressorException(compressor_text::CannotOpenInput + Owner.InputFile);
  }
  try {
    FOutputFile = std::make_unique<TOutputFile>(Owner.OutputFile);
  } catch (const Exception&) {
    throw ECompressorException(compressor_text::CannotOpenOutput + Owner.OutputFile);
  }
  // Plain pointers into objects the session owns, valid only while those live; in stream mode they
  // point at the caller's streams instead.
  FInput = FInputFile.get();
  FOutput = &FOutputFile->Stream();
}

// Does nothing in stream mode, where the bytes have already gone to the caller's stream.
void TCompressorSession::Finish() {
  if (FOutputFile) FOutputFile->Commit();
}

// The pointer is cleared along with the file whose stream it refers to. Afterwards neither Output
// nor a writer built on it may be used.
void TCompressorSession::DiscardOutput() {
  FOutput = nullptr;
  FOutputFile.reset();
}

} // namespace orvik
