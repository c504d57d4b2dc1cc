// Stream positions, verified reads and writes, and file open errors.
#include "runtime/exceptions.h"
#include "runtime/streams.h"
#include "runtime/sysutils.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace orvik;

namespace {
// Checks that the memory and file streams agree on positions, sizes and errors: Read and Write
// report a count, while ReadBuffer, WriteBuffer and CopyFrom raise when they cannot move the full
// number of bytes. File tests build their names with TempPath in the shared temporary folder, so
// they must cope with files from earlier runs. Path helpers are checked at the end.
std::string TempPath(const std::string& Name) {
  return (std::filesystem::temp_directory_path() / ("orvik_" + Name)).string();
}
} // namespace

TEST(MemoryStream, TracksPositionAndSizeThroughWritesAndSeeks) {
  TMemoryStream S;
  S.WriteBuffer("hello", 5);
  EXPECT_EQ(S.Position(), 5);
  EXPECT_EQ(S.Size(), 5);
  EXPECT_EQ(S.Seek(-2, soFromEnd), 3);
  // Writing from 3 overwrites "lo" and then grows the stream: 3 + 7 gives a size of 10.
  S.WriteBuffer("LOWORLD", 7);
  EXPECT_EQ(S.Size(), 10);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(S.Memory()), 10), "helLOWORLD");
  // From position 10 this would land at -90; the seek stops at 0 instead.
  EXPECT_EQ(S.Seek(-100, soFromCurrent), 0);
  S.SetSize(2);
  EXPECT_EQ(S.Position(), 0);
  // A position past the size of 2 is allowed; reading there yields 0 bytes.
  S.SetPosition(5);
  char C;
  EXPECT_EQ(S.Read(&C, 1), 0);
}

TEST(MemoryStream, ReadBufferRaisesOnShortRead) {
  TMemoryStream S;
  S.WriteBuffer("abc", 3);
  S.SetPosition(1);
  char Buffer[4];
  EXPECT_THROW(S.ReadBuffer(Buffer, 3), EReadError);
  S.SetPosition(1);
  EXPECT_NO_THROW(S.ReadBuffer(Buffer, 2));
  EXPECT_EQ(std::string(Buffer, 2), "bc");
}

TEST(MemoryStream, CopyFromTakesAllOfTheSourceForCountZero) {
  TMemoryStream Source, Target;
  Source.WriteBuffer("0123456789", 10);
  // Source stands at its end after the write, so a count of zero has to rewind it to copy the ten
  // bytes.
  EXPECT_EQ(Target.CopyFrom(Source, 0), 10);
  EXPECT_EQ(Target.Size(), 10);
  Source.SetPosition(8);
  EXPECT_THROW(Target.CopyFrom(Source, 5), EReadError);
}

TEST(FileStream, MissingFileRaisesOpenErrorNamingIt) {
  std::string Name = TempPath("does_not_exist.txt");
  // A file left under this name would let the open succeed.
  DeleteFile(Name);
  try {
    TFileStream F(Name, fmOpenRead | fmShareDenyNone);
    FAIL() << "opened a missing file";
  } catch (const EFOpenError& E) {
    EXPECT_NE(E.Message().find(Name), std::string::npos) << E.Message();
  }
}

TEST(FileStream, CreateWriteReopenAndRead) {
  std::string Name = TempPath("stream_round_trip.bin");
  {
    TFileStream F(Name, fmCreate);
    F.WriteBuffer("abcdef", 6);
    EXPECT_EQ(F.Size(), 6);
  }
  TFileStream F(Name, fmOpenRead | fmShareDenyNone);
  EXPECT_EQ(F.Size(), 6);
  F.Seek(2, soFromBeginning);
  char Buffer[4];
  F.ReadBuffer(Buffer, 4);
  EXPECT_EQ(std::string(Buffer, 4), "cdef");
  EXPECT_EQ(F.Position(), 6);
  EXPECT_THROW(F.WriteBuffer("x", 1), EWriteError);
  DeleteFile(Name);
}

TEST(FileStream, WritesTheDiskRefusedAreReportedByWriteFlushAndClose) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no writable /dev/full here";
  const std::string NoRoom = "Cannot write file \"/dev/full\": No space left on device";
  const auto MessageOf = [](auto&& Action) {
    try {
      Action();
    } catch (const EWriteError& E) {
      return E.Message();
    }
    return std::string("no error");
  };
  TFileStream Buffered("/dev/full", fmOpenWrite);
  // One byte only reaches the buffer, so no error shows until Flush or Close passes it on.
  Buffered.WriteBuffer("x", 1);
  EXPECT_EQ(MessageOf([&] { Buffered.Flush(); }), NoRoom);
  TFileStream Closed("/dev/full", fmOpenWrite);
  Closed.WriteBuffer("x", 1);
  EXPECT_EQ(MessageOf([&] { Closed.Close(); }), NoRoom);
  // Close gives up the handle even when its last write fails; a later Write then takes nothing.
  EXPECT_EQ(Closed.Write("x", 1), 0);
  EXPECT_EQ(Closed.Handle(), -1);
  TFileStream Large("/dev/full", fmOpenWrite);
  const std::string Block(1 << 20, 'x');
  // A block of 1 MiB has to report the refusal from WriteBuffer itself, with no Flush or Close.
  EXPECT_EQ(MessageOf([&] { Large.WriteBuffer(Block.data(), std::int64_t{1} << 20); }), NoRoom);
}

TEST(FileStream, CreatingInAMissingDirectoryRaisesCreateError) {
  EXPECT_THROW(TFileStream("/nonexistent-dir/x/y.txt", fmCreate), EFCreateError);
}

TEST(SysUtils, FileNameParts) {
  EXPECT_EQ(ExtractFileName("/a/b/c.orv"), "c.orv");
  EXPECT_EQ(ExtractFilePath("/a/b/c.orv"), "/a/b/");
  // The dot belongs to the folder b.d, not to the file name.
  EXPECT_EQ(ExtractFileExt("/a/b.d/c"), "");
  EXPECT_EQ(ExtractFileExt("c.tar.gz"), ".gz");
  const std::string Expanded = ExpandFileName("/a/./b/../c");
  EXPECT_EQ(Expanded, ExpandFileName("/a/c"));
  EXPECT_EQ(ExtractFileName(Expanded), "c");
#ifndef _WIN32
  EXPECT_EQ(Expanded, "/a/c");
#endif
}
