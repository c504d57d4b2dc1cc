// The calls on files on POSIX systems.
#include "runtime/system_files.h"
#include "runtime/sysutils.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvik {

namespace fs = std::filesystem;

namespace {

// Carries out the file calls with their POSIX counterparts, passing names through unchanged and
// reporting failure by result and errno. Both status calls share one conversion and fill the
// caller's TFileStatus only on success.
void Describe(const struct stat& From, TFileStatus& Status) {
  Status.Directory = S_ISDIR(From.st_mode);
  Status.Regular = S_ISREG(From.st_mode);
  Status.Size = From.st_size;
  Status.Owner = From.st_uid;
  Status.Group = From.st_gid;
  Status.Permissions = From.st_mode & 07777;
}

} // namespace

fs::path PathOfName(const std::string& FileName) {
  return FileName;
}

std::string NameOfPath(const fs::path& Path) {
  return Path.string();
}

bool StatusOfName(const std::string& FileName, TFileStatus& Status) {
  struct stat From {};
  if (::stat(FileName.c_str(), &From) != 0) return false;
  Describe(From, Status);
  return true;
}

bool StatusOfDescriptor(int Descriptor, TFileStatus& Status) {
  struct stat From {};
  if (::fstat(Descriptor, &From) != 0) return false;
  Describe(From, Status);
  return true;
}

int OpenToRead(const std::string& FileName) {
  return ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
}

int OpenToWrite(const std::string& FileName) {
  return ::open(FileName.c_str(), O_WRONLY | O_CLOEXEC);
}

int CreateNewFile(const std::string& FileName) {
  // O_EXCL makes the check and the creation one step, so an existing file fails with EEXIST; the
  // umask still narrows 0666.
  return ::open(FileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

std::FILE* OpenFileStream(const std::string& FileName, const char* Mode) {
  return std::fopen(FileName.c_str(), Mode);
}

bool FileToCreate(const std::string& FileName, std::string& Target) {
  constexpr int MaxLinks = 40;
  Target = FileName;
  for (int Links = 0; Links < MaxLinks; ++Links) {
    struct stat Status {};
    // A name that does not exist, or is no link, ends the chain and is the answer.
    if (::lstat(Target.c_str(), &Status) != 0 || !S_ISLNK(Status.st_mode)) return true;
    std::error_code Error;
    const fs::path To = fs::read_symlink(Target, Error);
    if (Error) {
      errno = Error.value();
      return false;
    }
    // A relative link counts from the folder of the link, not from the working directory.
    Target = To.is_absolute() ? To.string() : ExtractFilePath(Target) + To.string();
  }
  // Two links that point at each other end up here after 40 steps.
  errno = ELOOP;
  return false;
}

void KeepOwnerAndPermissions(int Descriptor, const TFileStatus& Status) {
  // The owner goes first: changing it can clear the set-user-ID bit, which fchmod then puts back.
  [[maybe_unused]] const int Owned = ::fchown(Descriptor, Status.Owner, Status.Group);
  [[maybe_unused]] const int Kept = ::fchmod(Descriptor, Status.Permissions);
}

bool FlushToDisk(int Descriptor) {
  return ::fsync(Descriptor) == 0;
}

bool ReplaceByFile(const std::string& Temporary, const std::string& Target) {
  // rename replaces an existing target in one step, but works only within one file system.
  return std::rename(Temporary.c_str(), Target.c_str()) == 0;
}

bool RemoveFile(const std::string& FileName) {
  return ::unlink(FileName.c_str()) == 0;
}

std::vector<std::string> CommandLineArguments(int Count, char** Values) {
  return std::vector<std::string>(Values, Values + Count);
}

// POSIX streams have no separate text mode, so nothing needs switching.
void UseBinaryStandardStreams() {}

} // namespace orvik
