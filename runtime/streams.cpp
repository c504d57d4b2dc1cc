// TStream and its memory and file descendants.
#include "runtime/streams.h"

#include "runtime/exceptions.h"
#include "runtime/file_input.h"
#include "runtime/file_output.h"
#include "runtime/system_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <unistd.h>

namespace orvik {

// Moves bytes between callers, memory blocks and files behind one interface: a descendant supplies
// Read, Write and Seek, and the base builds exact transfers, copying and size queries on them.
// ReadBuffer and WriteBuffer turn a short count into an exception and skip the virtual call for
// zero bytes. TMemoryStream must hand its base the vector's address again after each resize, which
// can move the storage. TFileStream remembers its first write failure, so Flush or Close can still
// report it later.
void TStream::ReadBuffer(void* Buffer, std::int64_t Count) {
  if (Count != 0 && Read(Buffer, Count) != Count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* Buffer, std::int64_t Count) {
  if (Count != 0 && Write(Buffer, Count) != Count) throw EWriteError(WriteErrorMessage());
}

// Works through a buffer of at most 65536 bytes, so 150000 bytes go as 65536, 65536 and 18928. A
// failure midway raises and leaves the earlier chunks written.
std::int64_t TStream::CopyFrom(TStream& Source, std::int64_t Count) {
  if (Count == 0) {
    Source.SetPosition(0);
    Count = Source.Size();
  }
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

// Measures by seeking to the end and back again; TFileStream relies on this version.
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
  // Only the low side is clamped. A position past the end stays, and a later TMemoryStream::Write
  // there fills the gap with zeros: with size 4 and position 10, writing 2 bytes gives size 12.
  if (FPosition < 0) FPosition = 0;
  return FPosition;
}

// Leaves FPosition alone and takes no ownership; the descendant keeps the block alive and adjusts
// the position.
void TCustomMemoryStream::SetPointer(std::uint8_t* Ptr, std::int64_t Size) {
  FMemory = Ptr;
  FSize = Size;
}

void TCustomMemoryStream::SaveToStream(TStream& Stream) {
  Stream.WriteBuffer(FMemory, FSize);
}

void TCustomMemoryStream::SaveToFile(const std::string& FileName) {
  TOutputFile File(FileName);
  SaveToStream(File.Stream());
  File.Commit();
}

std::int64_t TMemoryStream::Write(const void* Buffer, std::int64_t Count) {
  if (Count <= 0 || FPosition < 0) return 0;
  std::int64_t End = FPosition + Count;
  if (End > Size()) {
    // Growing to at least twice the capacity keeps a long run of small writes from copying the
    // data each time.
    if (static_cast<std::uint64_t>(End) > FData.capacity())
      FData.reserve(std::max<std::size_t>(static_cast<std::size_t>(End), FData.capacity() * 2));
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
  ReadFileToEnd(FileName, *this, std::numeric_limits<std::int64_t>::max(), "");
  FPosition = 0;
}

const char* TFileStream::TakeMode(std::uint16_t Mode) {
  // fmCreate has all its bits set and must be compared whole: masked, it would be 15 and open for
  // reading only.
  if (Mode == fmCreate) {
    FCanRead = FCanWrite = true;
    return "w+b";
  }
  switch (Mode & 0x000F) {
  // The mode "wb" would empty the existing file. FCanRead stays false, so Read still moves
  // nothing.
  case fmOpenWrite:
    FCanWrite = true;
    return "r+b";
  case fmOpenReadWrite:
    FCanRead = FCanWrite = true;
    return "r+b";
  default:
    FCanRead = true;
    return "rb";
  }
}

TFileStream::TFileStream(const std::string& FileName, std::uint16_t Mode) : FFileName(FileName) {
  FHandle = OpenFileStream(FileName, TakeMode(Mode));
  if (!FHandle) {
    if (Mode == fmCreate) throw EFCreateError("Cannot create file \"" + FileName + "\"");
    throw EFOpenError("Cannot open file \"" + FileName + "\"");
  }
}

TFileStream::TFileStream(int Handle, const std::string& FileName, std::uint16_t Mode)
    : FFileName(FileName) {
  TakeMode(Mode);
  // fdopen's "w" does not truncate: the descriptor's file stays as it was opened.
  FHandle = fdopen(Handle, FCanRead && FCanWrite ? "r+b" : FCanWrite ? "wb" : "rb");
  if (!FHandle) {
    // close can change errno, so the cause is saved first. The destructor does not run when a
    // constructor throws, so the descriptor is closed here.
    const int Cause = errno;
    ::close(Handle);
    throw EFOpenError("Cannot open file \"" + FileName + "\": " + std::strerror(Cause));
  }
}

TFileStream::~TFileStream() {
  if (FHandle) std::fclose(FHandle);
}

int TFileStream::Handle() const {
  return FHandle ? fileno(FHandle) : -1;
}

std::int64_t TFileStream::Read(void* Buffer, std::int64_t Count) {
  if (!FHandle || !FCanRead || Count <= 0) return 0;
  const std::size_t Done = std::fread(Buffer, 1, static_cast<std::size_t>(Count), FHandle);
  // A short fread means either the end of the file or an error, and ferror tells them apart.
  if (Done < static_cast<std::size_t>(Count) && std::ferror(FHandle))
    throw EReadError("Cannot read file \"" + FFileName + "\": " + std::strerror(errno));
  return static_cast<std::int64_t>(Done);
}

std::int64_t TFileStream::Write(const void* Buffer, std::int64_t Count) {
  if (!FHandle || !FCanWrite || Count <= 0) return 0;
  // Cleared so that a short write for which the system gives no cause is recorded as EIO and not
  // as a stale errno.
  errno = 0;
  const auto Done =
      static_cast<std::int64_t>(std::fwrite(Buffer, 1, static_cast<std::size_t>(Count), FHandle));
  if (Done != Count && FWriteError == 0) FWriteError = errno ? errno : EIO;
  return Done;
}

std::int64_t TFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
  if (!FHandle) return -1;
  int Whence = Origin == soFromBeginning ? SEEK_SET : Origin == soFromCurrent ? SEEK_CUR : SEEK_END;
  if (!(Origin == soFromCurrent && Offset == 0))
    fseeko(FHandle, static_cast<off_t>(Offset), Whence);
  return ftello(FHandle);
}

void TFileStream::SetSize(std::int64_t NewSize) {
  // Buffered bytes must reach the file first; written after the cut, they could lengthen it again.
  if (FHandle) std::fflush(FHandle);
  if (!FHandle || ftruncate(fileno(FHandle), static_cast<off_t>(NewSize)) != 0)
    throw EStreamError("Cannot change the size of file \"" + FFileName + "\"");
}

std::string TFileStream::WriteErrorMessage() const {
  if (FWriteError == 0) return TStream::WriteErrorMessage();
  return "Cannot write file \"" + FFileName + "\": " + std::strerror(FWriteError);
}

// fwrite may only fill the buffer, so a full disk can first show here. FWriteError is not reset,
// so a later call raises again.
void TFileStream::Flush() {
  if (!FHandle) return;
  if (std::fflush(FHandle) != 0 && FWriteError == 0) FWriteError = errno;
  if (FWriteError != 0) throw EWriteError(WriteErrorMessage());
}

void TFileStream::Close() {
  if (!FHandle) return;
  std::FILE* Handle = FHandle;
  // Cleared before fclose, so the destructor does not close the file a second time when an
  // exception leaves this method.
  FHandle = nullptr;
  if (std::fclose(Handle) != 0 && FWriteError == 0) FWriteError = errno;
  if (FWriteError != 0) throw EWriteError(WriteErrorMessage());
}

} // namespace orvik
