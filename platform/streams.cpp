// TStream and its memory and file descendants.
#include "platform/streams.h"

#include "platform/exceptions.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace orvik {

// Byte streams over memory and over C stdio files, built on the Read, Write and Seek that each
// kind supplies. Read and Write report how many bytes they moved; ReadBuffer and WriteBuffer turn
// a short count into an exception, and copying, saving and loading go through those two.
// TMemoryStream keeps its bytes in a vector and hands the base the new address and size after each
// resize, because the base reads through that raw pointer.
void TStream::ReadBuffer(void* Buffer, std::int64_t Count) {
  if (Count != 0 && Read(Buffer, Count) != Count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* Buffer, std::int64_t Count) {
  if (Count != 0 && Write(Buffer, Count) != Count) throw EWriteError("Stream write error");
}

std::int64_t TStream::CopyFrom(TStream& Source, std::int64_t Count) {
  // A Count of 0 means the whole source from its start, not an empty copy. Any other count copies
  // from the source's current position.
  if (Count == 0) {
    Source.SetPosition(0);
    Count = Source.Size();
  }
  // At most 64 KB are held at a time: 150000 bytes go in rounds of 65536, 65536 and 18928.
  std::vector<std::uint8_t> Chunk(static_cast<std::size_t>(std::min<std::int64_t>(Count, 65536)));
  std::int64_t Left = Count;
  while (Left > 0) {
    std::int64_t N = std::min<std::int64_t>(Left, static_cast<std::int64_t>(Chunk.size()));
    Source.ReadBuffer(Chunk.data(), N);
    WriteBuffer(Chunk.data(), N);
    Left -= N;
  }
  return Count;
}

// The size is found by seeking to the end, so the position is noted first and restored afterwards.
std::int64_t TStream::Size() {
  std::int64_t Pos = Seek(0, soFromCurrent);
  std::int64_t Result = Seek(0, soFromEnd);
  Seek(Pos, soFromBeginning);
  return Result;
}

void TStream::SetSize(std::int64_t) {
  throw EStreamError("Stream size cannot be changed");
}

std::int64_t TCustomMemoryStream::Read(void* Buffer, std::int64_t Count) {
  // Seek allows positions past the end; reading there gives 0 bytes instead of a negative count
  // for memcpy.
  if (Count <= 0 || FPosition >= FSize || FPosition < 0) return 0;
  std::int64_t N = std::min(Count, FSize - FPosition);
  std::memcpy(Buffer, FMemory + FPosition, static_cast<std::size_t>(N));
  FPosition += N;
  return N;
}

std::int64_t TCustomMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
  switch (Origin) {
  case soFromBeginning:
    FPosition = Offset;
    break;
  case soFromCurrent:
    FPosition += Offset;
    break;
  case soFromEnd:
    FPosition = FSize + Offset;
    break;
  }
  // Only the lower bound is enforced. A position past the end stays, and a later write there
  // extends the stream.
  if (FPosition < 0) FPosition = 0;
  return FPosition;
}

void TCustomMemoryStream::SetPointer(std::uint8_t* Ptr, std::int64_t Size) {
  FMemory = Ptr;
  FSize = Size;
}

void TCustomMemoryStream::SaveToStream(TStream& Stream) {
  Stream.WriteBuffer(FMemory, FSize);
}

void TCustomMemoryStream::SaveToFile(const std::string& FileName) {
  TFileStream File(FileName, fmCreate);
  SaveToStream(File);
}

std::int64_t TMemoryStream::Write(const void* Buffer, std::int64_t Count) {
  if (Count <= 0 || FPosition < 0) return 0;
  std::int64_t End = FPosition + Count;
  if (End > Size()) {
    // Capacity at least doubles, so a run of small writes does not move the data each time: with
    // 100 bytes full, writing 10 more reserves 200.
    if (static_cast<std::uint64_t>(End) > FData.capacity())
      FData.reserve(std::max<std::size_t>(static_cast<std::size_t>(End), FData.capacity() * 2));
    // This must precede the memcpy, as it refreshes the base's pointer after a move and fills any
    // gap before the position with zeros.
    SetSize(End);
  }
  std::memcpy(MutableMemory() + FPosition, Buffer, static_cast<std::size_t>(Count));
  FPosition = End;
  return Count;
}

void TMemoryStream::SetSize(std::int64_t NewSize) {
  if (NewSize < 0) NewSize = 0;
  FData.resize(static_cast<std::size_t>(NewSize));
  SetPointer(FData.data(), NewSize);
  if (FPosition > NewSize) FPosition = NewSize;
}

void TMemoryStream::Clear() {
  FData.clear();
  FData.shrink_to_fit();
  SetPointer(nullptr, 0);
  FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& Stream) {
  Stream.SetPosition(0);
  std::int64_t Count = Stream.Size();
  SetSize(Count);
  Stream.ReadBuffer(MutableMemory(), Count);
  FPosition = 0;
}

void TMemoryStream::LoadFromFile(const std::string& FileName) {
  TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(File);
}

TFileStream::TFileStream(const std::string& FileName, std::uint16_t Mode) : FFileName(FileName) {
  const char* OpenMode = "rb";
  // fmCreate is compared as a whole value; otherwise only the low four bits choose the access, and
  // share flags have no effect here.
  if (Mode == fmCreate) {
    OpenMode = "w+b";
    FCanRead = FCanWrite = true;
  } else {
    switch (Mode & 0x000F) {
    case fmOpenWrite:
      // "r+b" keeps the existing contents, where "wb" would empty the file.
      OpenMode = "r+b";
      FCanWrite = true;
      break;
    case fmOpenReadWrite:
      OpenMode = "r+b";
      FCanRead = FCanWrite = true;
      break;
    default:
      FCanRead = true;
    }
  }
  FHandle = std::fopen(FileName.c_str(), OpenMode);
  if (!FHandle) {
    if (Mode == fmCreate) throw EFCreateError("Cannot create file \"" + FileName + "\"");
    throw EFOpenError("Cannot open file \"" + FileName + "\"");
  }
}

TFileStream::~TFileStream() {
  if (FHandle) std::fclose(FHandle);
}

std::int64_t TFileStream::Read(void* Buffer, std::int64_t Count) {
  if (!FCanRead || Count <= 0) return 0;
  return static_cast<std::int64_t>(std::fread(Buffer, 1, static_cast<std::size_t>(Count), FHandle));
}

std::int64_t TFileStream::Write(const void* Buffer, std::int64_t Count) {
  if (!FCanWrite || Count <= 0) return 0;
  return static_cast<std::int64_t>(
      std::fwrite(Buffer, 1, static_cast<std::size_t>(Count), FHandle));
}

std::int64_t TFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
  int Whence = Origin == soFromBeginning ? SEEK_SET : Origin == soFromCurrent ? SEEK_CUR : SEEK_END;
  // Asking for the position alone skips fseek, which would clear the end-of-file state.
  if (!(Origin == soFromCurrent && Offset == 0))
    std::fseek(FHandle, static_cast<long>(Offset), Whence);
  return std::ftell(FHandle);
}

void TFileStream::SetSize(std::int64_t NewSize) {
  // Buffered writes have to reach the file first, or flushing them later could make it grow again.
  std::fflush(FHandle);
  if (ftruncate(fileno(FHandle), static_cast<off_t>(NewSize)) != 0)
    throw EStreamError("Cannot change the size of file \"" + FFileName + "\"");
}

} // namespace orvik
