// Writing a file so that a failure leaves it as it was: a new copy renamed over the old one.
#include "runtime/file_output.h"

#include "runtime/exceptions.h"
#include "runtime/sysutils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace orvik {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void CannotCreate(const std::string& FileName, int Cause) {
  throw EFCreateError("Cannot create file \"" + FileName + "\": " + std::strerror(Cause));
}

[[noreturn]] void CannotWrite(const std::string& FileName, int Cause) {
  throw EWriteError("Cannot write file \"" + FileName + "\": " + std::strerror(Cause));
}

// The file a name stands for when it does not exist: the name itself, or where its chain of
// symbolic links ends.
std::string FileToCreate(const std::string& FileName) {
  constexpr int MaxLinks = 40;
  std::string Name = FileName;
  for (int Links = 0; Links < MaxLinks; ++Links) {
    struct stat Status {};
    if (::lstat(Name.c_str(), &Status) != 0 || !S_ISLNK(Status.st_mode)) return Name;
    std::error_code Error;
    const fs::path To = fs::read_symlink(Name, Error);
    if (Error) CannotCreate(FileName, Error.value());
    Name = To.is_absolute() ? To.string() : ExtractFilePath(Name) + To.string();
  }
  CannotCreate(FileName, ELOOP);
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
    const int Handle = ::open(Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Handle >= 0 || errno != EEXIST) return Handle;
  }
  errno = EEXIST;
  return -1;
}

} // namespace

TOutputFile::TOutputFile(const std::string& FileName) : FFileName(FileName) {
  struct stat Existing {};
  const bool Exists = ::stat(FileName.c_str(), &Existing) == 0;
  if (!Exists && errno != ENOENT) CannotCreate(FileName, errno);
  if (Exists && S_ISDIR(Existing.st_mode)) CannotCreate(FileName, EISDIR);
  if (Exists && !S_ISREG(Existing.st_mode)) {
    const int Handle = ::open(FileName.c_str(), O_WRONLY | O_CLOEXEC);
    if (Handle < 0) CannotCreate(FileName, errno);
    FStream = std::make_unique<TFileStream>(Handle, FileName, fmOpenWrite);
    return;
  }
  if (Exists) {
    std::error_code Error;
    FTarget = fs::canonical(FileName, Error).string();
    if (Error) CannotCreate(FileName, Error.value());
  } else {
    FTarget = FileToCreate(FileName);
  }
  const int Handle = CreateBeside(FTarget, FTemporary);
  if (Handle < 0) {
    const int Cause = errno;
    FTemporary.clear();
    CannotCreate(FileName, Cause);
  }
  if (Exists) {
    // A file system that holds no owners or permissions cannot keep them; that is no error.
    [[maybe_unused]] const int Owned = ::fchown(Handle, Existing.st_uid, Existing.st_gid);
    [[maybe_unused]] const int Kept = ::fchmod(Handle, Existing.st_mode & 07777);
  }
  try {
    FStream = std::make_unique<TFileStream>(Handle, FileName, fmOpenWrite);
  } catch (...) {
    ::unlink(FTemporary.c_str());
    throw;
  }
}

TOutputFile::~TOutputFile() {
  FStream.reset();
  if (!FCommitted && !FTemporary.empty()) ::unlink(FTemporary.c_str());
}

void TOutputFile::Commit() {
  if (FCommitted) return;
  FStream->Flush();
  if (!FTemporary.empty() && ::fsync(FStream->Handle()) != 0) CannotWrite(FFileName, errno);
  FStream->Close();
  if (!FTemporary.empty() && std::rename(FTemporary.c_str(), FTarget.c_str()) != 0)
    CannotWrite(FFileName, errno);
  FCommitted = true;
}

} // namespace orvik
