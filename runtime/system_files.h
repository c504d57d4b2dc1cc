// The calls on files that differ between systems, behind one set of functions. File names are
// UTF-8. A call that fails returns -1 (or false) with errno set to the cause.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace orvik {

// What a file name leads to, symbolic links followed.
struct TFileStatus {
  bool Directory = false;
  bool Regular = false;
  std::int64_t Size = 0;
  // The owner, the group and the permission bits where the system keeps them.
  std::uint32_t Owner = 0;
  std::uint32_t Group = 0;
  std::uint32_t Permissions = 0;
};

std::filesystem::path PathOfName(const std::string& FileName);
std::string NameOfPath(const std::filesystem::path& Path);

bool StatusOfName(const std::string& FileName, TFileStatus& Status);
bool StatusOfDescriptor(int Descriptor, TFileStatus& Status);

// Descriptors of the C runtime, in binary mode and not inherited by child processes.
int OpenToRead(const std::string& FileName);
// An existing file opened for writing from its start without truncating it.
int OpenToWrite(const std::string& FileName);
// A new file, which must not exist yet.
int CreateNewFile(const std::string& FileName);
// A buffered stream as std::fopen opens it, in binary mode.
std::FILE* OpenFileStream(const std::string& FileName, const char* Mode);

// The file that writing to FileName creates when it does not exist: the name itself, or where
// its chain of symbolic links ends; false when the chain cannot be followed.
bool FileToCreate(const std::string& FileName, std::string& Target);
// Gives the file of Descriptor the owner and permissions of Status where it can; a file system
// that keeps none is no error.
void KeepOwnerAndPermissions(int Descriptor, const TFileStatus& Status);
// Writes what the system holds of the file of Descriptor to the disk.
bool FlushToDisk(int Descriptor);
// Puts the file Temporary in the place of Target in one step, replacing it when it exists.
bool ReplaceByFile(const std::string& Temporary, const std::string& Target);
bool RemoveFile(const std::string& FileName);

// A program's arguments as UTF-8, whatever code page the system handed them over in.
std::vector<std::string> CommandLineArguments(int Count, char** Values);
// Standard input and output carry bytes unchanged (on Windows they leave the C runtime's text
// mode, which turns LF into CR LF); standard error keeps the system's line end.
void UseBinaryStandardStreams();

} // namespace orvik
