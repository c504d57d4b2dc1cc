// The compressor's verified reads and writes and the buffered byte paths of its coders.
#pragma once

#include "runtime/streams.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvik {

// The coders read and write in chunks of this size; a work buffer holds one chunk plus slack.
inline constexpr std::size_t CompressorChunkSize = 32768;
inline constexpr std::size_t CompressorWorkBufferSize = 32784;

// Names the two ends of one call in its messages: the streams, or the files by name.
struct TCompressorEnds {
  bool FileMode = false;
  std::string InputName;
  std::string OutputName;

  std::string ReadError(const char* Suffix = "") const;
  std::string WriteError() const;
};

// Reads exactly Count bytes or raises ECompressorException with Message.
void ReadExactly(TStream& Stream, void* Buffer, std::size_t Count, const std::string& Message);

// Writes to the output stream, raising when a write falls short, and counts what it wrote.
class TVerifiedWriter {
public:
  TVerifiedWriter(TStream& Stream, std::string ErrorMessage)
      : FStream(Stream), FErrorMessage(std::move(ErrorMessage)) {}
  void Write(const void* Data, std::size_t Count);
  std::int64_t Written() const { return FWritten; }

private:
  TStream& FStream;
  std::string FErrorMessage;
  std::int64_t FWritten = 0;
};

// Collects single bytes in a work buffer and writes them out a chunk at a time.
class TChunkWriter {
public:
  TChunkWriter(TVerifiedWriter& Out, std::uint8_t* Buffer) : FOut(Out), FBuffer(Buffer) {}
  void Put(std::uint8_t Byte) {
    if (FCount == CompressorChunkSize) Flush();
    FBuffer[FCount++] = Byte;
  }
  void Flush();

private:
  TVerifiedWriter& FOut;
  std::uint8_t* FBuffer;
  std::size_t FCount = 0;
};

// Reads exactly Size bytes of input, chunk by chunk, raising ECompressorException with
// Message when the input delivers fewer bytes than it announced.
class TSizedReader {
public:
  TSizedReader(TStream& Stream, std::int64_t Size, std::string ErrorMessage)
      : FStream(Stream), FLeft(Size), FErrorMessage(std::move(ErrorMessage)) {}
  // Fills Buffer with the next min(Capacity, bytes left) bytes and returns their count.
  std::size_t ReadChunk(std::uint8_t* Buffer, std::size_t Capacity);

private:
  TStream& FStream;
  std::int64_t FLeft;
  std::string FErrorMessage;
};

// Hands out the rest of an input stream byte by byte through a work buffer.
class TBufferedReader {
public:
  TBufferedReader(TStream& Stream, std::uint8_t* Buffer) : FStream(Stream), FBuffer(Buffer) {}
  // False at the end of the input.
  bool Next(std::uint8_t& Byte) {
    if (FPos == FCount && !Refill()) return false;
    Byte = FBuffer[FPos++];
    return true;
  }
  // Moves the stream back over the bytes read ahead but not handed out, so that whatever
  // follows the coded data is read next.
  void ReturnUnread();

private:
  bool Refill();

  TStream& FStream;
  std::uint8_t* FBuffer;
  std::size_t FPos = 0;
  std::size_t FCount = 0;
};

} // namespace orvik
