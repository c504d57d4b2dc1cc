// The compressor's verified reads and writes and the buffered byte paths of its coders.
#include "compress/compressor_io.h"

#include "compress/compressor_exceptions.h"

#include <algorithm>

namespace orvik {

std::string TCompressorEnds::ReadError(const char* Suffix) const {
  if (FileMode) return compressor_text::FileReadError + InputName + Suffix;
  return std::string(compressor_text::StreamReadError) + Suffix;
}

std::string TCompressorEnds::WriteError() const {
  if (FileMode) return compressor_text::FileWriteError + OutputName;
  return compressor_text::StreamWriteError;
}

// Makes a single Read call, so a stream that returns fewer bytes than asked counts as failed even
// if more would follow. A Count of 0 succeeds without touching the stream.
void ReadExactly(TStream& Stream, void* Buffer, std::size_t Count, const std::string& Message) {
  auto Wanted = static_cast<std::int64_t>(Count);
  if (Count != 0 && Stream.Read(Buffer, Wanted) != Wanted) throw ECompressorException(Message);
}

void TVerifiedWriter::Write(const void* Data, std::size_t Count) {
  if (Count == 0) return;
  auto Wanted = static_cast<std::int64_t>(Count);
  std::int64_t Done = FStream.Write(Data, Wanted);
  // Bytes of a short write are counted before the error is raised. The minimum keeps a stream that
  // reports too much from inflating the total.
  if (Done > 0) FWritten += std::min(Done, Wanted);
  if (Done != Wanted) throw ECompressorException(FErrorMessage);
}

// Harmless on an empty buffer, because the writer ignores a count of 0.
void TChunkWriter::Flush() {
  FOut.Write(FBuffer, FCount);
  FCount = 0;
}

// With 70000 bytes left and a capacity of 32768, calls return 32768, 32768, 4464 and then 0.
std::size_t TSizedReader::ReadChunk(std::uint8_t* Buffer, std::size_t Capacity) {
  auto Count =
      static_cast<std::size_t>(std::min<std::int64_t>(FLeft, static_cast<std::int64_t>(Capacity)));
  ReadExactly(FStream, Buffer, Count, FErrorMessage);
  FLeft -= static_cast<std::int64_t>(Count);
  return Count;
}

// Accepts a short read, unlike ReadExactly; only a result of 0 or less means the end. It
// overwrites the buffer, so Next calls it once every byte has been handed out.
bool TBufferedReader::Refill() {
  std::int64_t Got = FStream.Read(FBuffer, static_cast<std::int64_t>(CompressorChunkSize));
  FPos = 0;
  FCount = Got > 0 ? static_cast<std::size_t>(Got) : 0;
  return FCount != 0;
}

// With 100 bytes read and 40 handed out, the stream moves back by 60. When nothing is left over no
// seek is made.
void TBufferedReader::ReturnUnread() {
  if (FPos < FCount) FStream.Seek(-static_cast<std::int64_t>(FCount - FPos), soFromCurrent);
  FPos = FCount = 0;
}

} // namespace orvik
