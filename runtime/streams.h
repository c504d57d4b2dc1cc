// TStream and its memory and file descendants.
#pragma once

#include "runtime/object.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace orvik {

enum TSeekOrigin : std::uint16_t { soFromBeginning = 0, soFromCurrent = 1, soFromEnd = 2 };

// Open modes and sharing flags of TFileStream. Sharing is advisory on this platform:
// the flags are accepted and kept, but only the access part decides how a file opens.
constexpr std::uint16_t fmOpenRead = 0x0000;
constexpr std::uint16_t fmOpenWrite = 0x0001;
constexpr std::uint16_t fmOpenReadWrite = 0x0002;
constexpr std::uint16_t fmShareCompat = 0x0000;
constexpr std::uint16_t fmShareExclusive = 0x0010;
constexpr std::uint16_t fmShareDenyWrite = 0x0020;
constexpr std::uint16_t fmShareDenyRead = 0x0030;
constexpr std::uint16_t fmShareDenyNone = 0x0040;
constexpr std::uint16_t fmCreate = 0xFFFF;

class TStream : public TObject {
public:
  // Read and Write move up to Count bytes and return how many they moved.
  virtual std::int64_t Read(void* Buffer, std::int64_t Count) = 0;
  virtual std::int64_t Write(const void* Buffer, std::int64_t Count) = 0;
  virtual std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) = 0;

  // ReadBuffer and WriteBuffer move exactly Count bytes or raise EReadError/EWriteError.
  void ReadBuffer(void* Buffer, std::int64_t Count);
  void WriteBuffer(const void* Buffer, std::int64_t Count);
  // Copies Count bytes from Source (all of Source from its start when Count is 0).
  std::int64_t CopyFrom(TStream& Source, std::int64_t Count);

  std::int64_t Position() { return Seek(0, soFromCurrent); }
  void SetPosition(std::int64_t Pos) { Seek(Pos, soFromBeginning); }
  virtual std::int64_t Size();
  virtual void SetSize(std::int64_t NewSize);

protected:
  // The message of the EWriteError that WriteBuffer raises after a short write.
  virtual std::string WriteErrorMessage() const { return "Stream write error"; }
};

// A stream over a block of memory that somebody else provides.
class TCustomMemoryStream : public TStream {
public:
  std::int64_t Read(void* Buffer, std::int64_t Count) override;
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
  std::int64_t Size() override { return FSize; }
  const std::uint8_t* Memory() const { return FMemory; }
  void SaveToStream(TStream& Stream);
  void SaveToFile(const std::string& FileName);

protected:
  void SetPointer(std::uint8_t* Ptr, std::int64_t Size);
  std::uint8_t* MutableMemory() { return FMemory; }

  std::int64_t FPosition = 0;

private:
  std::uint8_t* FMemory = nullptr;
  std::int64_t FSize = 0;
};

// A growable stream that owns its memory.
class TMemoryStream : public TCustomMemoryStream {
public:
  std::int64_t Write(const void* Buffer, std::int64_t Count) override;
  void SetSize(std::int64_t NewSize) override;
  void Clear();
  void LoadFromStream(TStream& Stream);
  void LoadFromFile(const std::string& FileName);
  std::uint8_t* Memory() { return MutableMemory(); }
  const std::uint8_t* Memory() const { return TCustomMemoryStream::Memory(); }

private:
  std::vector<std::uint8_t> FData;
};

class TFileStream : public TStream {
public:
  // Raises EFOpenError (or EFCreateError for fmCreate) naming the file when it cannot be opened.
  TFileStream(const std::string& FileName, std::uint16_t Mode);
  // Takes over the open descriptor Handle, used with the access part of Mode (fmCreate writes
  // without truncating); FileName names it in messages.
  TFileStream(int Handle, const std::string& FileName, std::uint16_t Mode);
  // Closes quietly: a stream whose writes must be known to have succeeded is closed with Close.
  ~TFileStream() override;

  // Raises EReadError naming the file and the cause when the system reports a read error;
  // fewer bytes than asked for without an error mean the end of the file.
  std::int64_t Read(void* Buffer, std::int64_t Count) override;
  std::int64_t Write(const void* Buffer, std::int64_t Count) override;
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
  void SetSize(std::int64_t NewSize) override;
  const std::string& FileName() const { return FFileName; }
  // The descriptor of the open file; -1 after Close.
  int Handle() const;

  // Hands buffered bytes to the system; raises EWriteError naming the file and the cause.
  void Flush();
  // Flushes and closes the file, raising EWriteError when either fails (also when an earlier
  // write failed). Reading and writing afterwards move nothing.
  void Close();

protected:
  std::string WriteErrorMessage() const override;

private:
  // The fopen mode of Mode; sets FCanRead and FCanWrite.
  const char* TakeMode(std::uint16_t Mode);

  std::string FFileName;
  std::FILE* FHandle = nullptr;
  bool FCanRead = false;
  bool FCanWrite = false;
  // The cause of the first failed write, 0 while every write succeeded.
  int FWriteError = 0;
};

} // namespace orvik
