// TCompressor::Advise: chooses the method by test-compressing two samples of the input.
#include "compress/compressor.h"
#include "compress/compressor_exceptions.h"
#include "compress/compressor_session.h"
#include "compress/kh_coder.h"
#include "runtime/sysutils.h"

#include <algorithm>
#include <memory>

namespace orvik {

namespace {

// Inputs up to this size always take the LZH method.
constexpr std::int64_t LargestSmallInput = 98303;

// Puts a stream back where it stood when the guard was made.
class TPositionGuard {
public:
  // A null Stream makes a guard that does nothing, which is how Advise uses it in file mode.
  TPositionGuard(TStream* Stream, std::int64_t Position) : FStream(Stream), FPosition(Position) {}
  TPositionGuard(const TPositionGuard&) = delete;
  TPositionGuard& operator=(const TPositionGuard&) = delete;
  // Exceptions are swallowed because the guard may run while another one is unwinding, and a throw
  // from a destructor would end the program.
  ~TPositionGuard() {
    if (!FStream) return;
    try {
      FStream->SetPosition(FPosition);
    } catch (const Exception&) {
      // The position stays wherever the failed read left it.
    }
  }

private:
  TStream* FStream;
  std::int64_t FPosition;
};

// A seek that raises and one that lands elsewhere both count as failure, which lets Advise answer
// with its own message.
bool SeekTo(TStream& Stream, std::int64_t Offset) {
  try {
    return Stream.Seek(Offset, soFromBeginning) == Offset;
  } catch (const Exception&) {
    return false;
  }
}

} // namespace

bool TCompressor::Advise() {
  std::int64_t Saved = 0;
  if (StreamMode) {
    // Seeking by 0 from the current position reports the position without moving, so it is
    // recorded before the sampling disturbs it.
    Saved = StreamFigure(InputStream, [](TStream& S) { return S.Seek(0, soFromCurrent); });
    if (Saved < 0) throw ECompressorException(compressor_text::AdviseBadStream);
  }
  // Made before the first real seek, so every later return or throw puts the caller's stream back.
  TPositionGuard Restore(StreamMode ? InputStream : nullptr, Saved);
  TWorkBuffers Buffers(compressor_text::AdviseNoBuffers);

  std::unique_ptr<TFileStream> File;
  std::int64_t Size;
  std::string ReadError;
  if (StreamMode) {
    Size = StreamFigure(InputStream, [](TStream& S) { return S.Size(); });
    if (Size < 0) throw ECompressorException(compressor_text::AdviseNoStreamSize);
    // Samples are addressed from the start of the stream, so one that cannot get to offset 0 is
    // refused here.
    if (StreamFigure(InputStream, [](TStream& S) { return S.Seek(0, soFromBeginning); }) != 0)
      throw ECompressorException(compressor_text::AdviseBadStream);
    ReadError = compressor_text::AdviseStreamReadError;
  } else {
    Size = FileSizeOf(InputFile);
    if (Size < 0) throw ECompressorException(compressor_text::AdviseNoFileSize + InputFile);
    try {
      File = std::make_unique<TFileStream>(InputFile, fmOpenRead | fmShareDenyWrite);
    } catch (const Exception&) {
      throw ECompressorException(compressor_text::AdviseCannotOpen + InputFile);
    }
    ReadError = compressor_text::AdviseFileReadError + InputFile;
  }
  // 98303 is 3 * 32768 - 1. From 98304 bytes on, a third of the input fills a whole block, so both
  // samples below are full ones.
  if (Size <= LargestSmallInput) {
    Method = cmLZH;
    return false;
  }

  TStream& In = StreamMode ? *InputStream : *File;
  auto Hash = AllocateKHHashTable();
  std::int64_t SampleBytes = 0;
  std::int64_t BlockBytes = 0;
  for (std::int64_t Offset : {Size / 3, Size * 2 / 3}) {
    // Rounds down to a multiple of 32768. For 200000 bytes the offsets 66666 and 133333 become
    // 65536 and 131072.
    Offset -= Offset % static_cast<std::int64_t>(KHMaxBlockInput);
    auto Count = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(KHMaxBlockInput), Size - Offset));
    if (!SeekTo(In, Offset)) throw ECompressorException(ReadError);
    ReadExactly(In, Buffers.Input.get(), Count, ReadError);
    SampleBytes += static_cast<std::int64_t>(Count);
    // The work buffers' 32784 bytes cover what the encoder asks for beyond a full block: one more
    // readable byte of input and six more bytes of output. The hash table is shared by both
    // samples because each call clears it first.
    BlockBytes += static_cast<std::int64_t>(
        KHEncodeBlock(Buffers.Input.get(), Count, Buffers.Output.get(), *Hash));
  }
  // Multiplying before dividing keeps the percentage from truncating to 0. Two samples make 65536
  // bytes, so at 40 percent the threshold is 26214 and the blocks must total 26213 bytes or less.
  return BlockBytes < SampleBytes * AdvisePercent / 100;
}

} // namespace orvik
