// Writing a file so that a failure leaves it as it was: a new copy renamed over the old one.
#include "runtime/file_output.h"

#include "runtime/exceptions.h"
#include "runtime/system_files.h"
#include "runtime/sysutils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace orvik {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void CannotCreate(const std::string& FileName, int Cause) {
  throw EFCreateError("Cannot create file \"" + FileName + "\": " + std::strerror(Cause));
}

[[noreturn]] void CannotWrite(const std::string& FileName, int Cause) {
  throw EWriteError("Cannot write file \"" + FileName + "\": " + std::strerror(Cause));
}

// Creates a new file with a name of its own in the folder of Target; -1 with errno set when
// it cannot.
int CreateBeside(const std::string& Target, std::string& Temporary) {
  constexpr int Attempts = 100;
  // Room for the added parts within the longest name a folder can hold.
  constexpr std::size_t KeptNameLength = 200;
  const std::string Prefix =
      ExtractFilePath(Target) + "." + ExtractFileName(Target).substr(0, KeptNameLength) + ".";
  std::random_device Random;
  for (int Attempt = 0; Attempt < Attempts; ++Attempt) {
    char Suffix[16];
    std::snprintf(Suffix, sizeof(Suffix), "%08x", Random());
    Temporary = Prefix + Suffix + ".tmp";
    const int Handle = CreateNewFile(Temporary);
    if (Handle >= 0 || errno != EEXIST) return Handle;
  }
  errno = EEXIST;
  return -1;
}

} // namespace

TOutputFile::TOutputFile(const std::string& FileName) : FFileName(FileName) {
  TFileStatus Existing;
  const bool Exists = StatusOfName(FileName, Existing);
  if (!Exists && errno != ENOENT) CannotCreate(FileName, errno);
  if (Exists && Existing.Directory) CannotCreate(FileName, EISDIR);
  if (Exists && !Existing.Regular) {
    const int Handle = OpenToWrite(FileName);
    if (Handle < 0) CannotCreate(FileName, errno);
    FStream = std::make_unique<TFileStream>(Handle, FileName, fmOpenWrite);
    return;
  }
  if (Exists) {
    std::error_code Error;
    FTarget = NameOfPath(fs::canonical(PathOfName(FileName), Error));
    if (Error) CannotCreate(FileName, Error.value());
  } else if (!FileToCreate(FileName, FTarget)) {
    CannotCreate(FileName, errno);
  }
  const int Handle = CreateBeside(FTarget, FTemporary);
  if (Handle < 0) {
    const int Cause = errno;
    FTemporary.clear();
    CannotCreate(FileName, Cause);
  }
  if (Exists) KeepOwnerAndPermissions(Handle, Existing);
  try {
    FStream = std::make_unique<TFileStream>(Handle, FileName, fmOpenWrite);
  } catch (...) {
    RemoveFile(FTemporary);
    throw;
  }
}

TOutputFile::~TOutputFile() {
  FStream.reset();
  if (!FCommitted && !FTemporary.empty()) RemoveFile(FTemporary);
}

void TOutputFile::Commit() {
  if (FCommitted) return;
  FStream->Flush();
  if (!FTemporary.empty() && !FlushToDisk(FStream->Handle())) CannotWrite(FFileName, errno);
  FStream->Close();
  if (!FTemporary.empty() && !ReplaceByFile(FTemporary, FTarget)) CannotWrite(FFileName, errno);
  FCommitted = true;
}

} // namespace orvik
