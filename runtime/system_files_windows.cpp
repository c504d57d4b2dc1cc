// The calls on files on Windows: wide names, handles of the system made descriptors of the C
// runtime, and the replacing of a file in one step.
#include "runtime/system_files.h"
#include "runtime/win32_windows.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

// After windows.h, which it needs.
#include <shellapi.h>

namespace orvik {

namespace fs = std::filesystem;

namespace {

// Opens, describes, flushes, replaces and removes files through Win32 calls, on UTF-8 names that
// are widened first. The opening functions that return a descriptor share DescriptorOf, which
// hands a HANDLE to the C runtime; later calls on a descriptor get the HANDLE back with HandleOf.
// Win32 errors pass through Failed, which puts them into errno. CreateFileW is given all three
// share modes, so others can still read, write, rename or delete a file that is open here.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Returns false so that a call can end in "|| Failed()". It must run before another Win32 call
// changes the last error.
bool Failed() {
  SetErrnoFromWin32(GetLastError());
  return false;
}

bool Describe(HANDLE File, TFileStatus& Status) {
  BY_HANDLE_FILE_INFORMATION Information{};
  const DWORD Type = GetFileType(File);
  Status = TFileStatus();
  // GetFileType also returns FILE_TYPE_UNKNOWN when it fails, so the last error tells the two
  // cases apart. A pipe or console succeeds with the default Status.
  if (Type != FILE_TYPE_DISK) return Type != FILE_TYPE_UNKNOWN || GetLastError() == NO_ERROR;
  if (!GetFileInformationByHandle(File, &Information)) return Failed();
  Status.Directory = (Information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  Status.Regular = !Status.Directory;
  // The high half is widened before the shift, as 32 bits would not hold the result: high 1 and
  // low 5 give 4294967301.
  Status.Size = static_cast<std::int64_t>(
      (static_cast<std::uint64_t>(Information.nFileSizeHigh) << 32) | Information.nFileSizeLow);
  return true;
}

// The file opened with CreateFileW as a descriptor of the C runtime; -1 with errno set.
int DescriptorOf(const std::string& FileName, DWORD Access, DWORD Disposition, int Flags) {
  const HANDLE File = CreateFileW(WideOfUtf8(FileName).c_str(), Access, ShareAll, nullptr,
                                  Disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) {
    Failed();
    return -1;
  }
  // On success the descriptor owns the handle, and closing the descriptor closes both.
  const int Descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(File), Flags | _O_BINARY);
  if (Descriptor < 0) CloseHandle(File);
  return Descriptor;
}

// The handle still belongs to the descriptor, so the caller must not close it.
HANDLE HandleOf(int Descriptor) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(Descriptor));
}

} // namespace

fs::path PathOfName(const std::string& FileName) {
  return WideOfUtf8(FileName);
}

std::string NameOfPath(const fs::path& Path) {
  return Utf8OfWide(Path.native());
}

bool StatusOfName(const std::string& FileName, TFileStatus& Status) {
  // Directories open only for their attributes, with the backup flag.
  const HANDLE File = CreateFileW(WideOfUtf8(FileName).c_str(), FILE_READ_ATTRIBUTES, ShareAll,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (File == INVALID_HANDLE_VALUE) return Failed();
  const bool Described = Describe(File, Status);
  CloseHandle(File);
  return Described;
}

bool StatusOfDescriptor(int Descriptor, TFileStatus& Status) {
  const HANDLE File = HandleOf(Descriptor);
  if (File == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return false;
  }
  return Describe(File, Status);
}

int OpenToRead(const std::string& FileName) {
  return DescriptorOf(FileName, GENERIC_READ, OPEN_EXISTING, _O_RDONLY);
}

int OpenToWrite(const std::string& FileName) {
  return DescriptorOf(FileName, GENERIC_WRITE, OPEN_EXISTING, _O_WRONLY);
}

// CREATE_NEW fails when the name exists, so of two creators only one gets the file.
int CreateNewFile(const std::string& FileName) {
  return DescriptorOf(FileName, GENERIC_READ | GENERIC_WRITE, CREATE_NEW, _O_WRONLY);
}

std::FILE* OpenFileStream(const std::string& FileName, const char* Mode) {
  return _wfopen(WideOfUtf8(FileName).c_str(), WideOfUtf8(Mode).c_str());
}

bool FileToCreate(const std::string& FileName, std::string& Target) {
  Target = FileName;
  return true;
}

// The file that replaces another keeps that one's attributes and security (ReplaceByFile).
void KeepOwnerAndPermissions(int, const TFileStatus&) {}

// FlushFileBuffers needs a handle with write access, so the descriptor must be one opened for
// writing.
bool FlushToDisk(int Descriptor) {
  return FlushFileBuffers(HandleOf(Descriptor)) || Failed();
}

// ReplaceFileW needs an existing target, hence the test before it. When there is none, or the
// replacing fails, the move is tried, and errno then tells of the move.
bool ReplaceByFile(const std::string& Temporary, const std::string& Target) {
  const std::wstring From = WideOfUtf8(Temporary);
  const std::wstring To = WideOfUtf8(Target);
  if (GetFileAttributesW(To.c_str()) != INVALID_FILE_ATTRIBUTES &&
      ReplaceFileW(To.c_str(), From.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                   nullptr))
    return true;
  return MoveFileExW(From.c_str(), To.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
         Failed();
}

bool RemoveFile(const std::string& FileName) {
  return DeleteFileW(WideOfUtf8(FileName).c_str()) || Failed();
}

std::vector<std::string> CommandLineArguments(int Count, char** Values) {
  int WideCount = 0;
  wchar_t** Wide = CommandLineToArgvW(GetCommandLineW(), &WideCount);
  // Differing counts mean that the two ways of splitting the command line disagree; the arguments
  // are then taken from Values as they came.
  if (!Wide || WideCount != Count) {
    if (Wide) LocalFree(Wide);
    return std::vector<std::string>(Values, Values + Count);
  }
  std::vector<std::string> Arguments;
  for (int I = 0; I < WideCount; ++I) Arguments.push_back(Utf8OfWide(Wide[I]));
  // The pointers and their strings are one block, released by a single call after the copies are
  // made.
  LocalFree(Wide);
  return Arguments;
}

// In text mode the C runtime would write each LF as CR LF and read CR LF as LF.
void UseBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

} // namespace orvik
