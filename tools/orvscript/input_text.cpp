// The text that highlight, find and replace read: a file, or standard input for none or "-".
#include "tools/orvscript/input_text.h"

#include "runtime/exceptions.h"
#include "runtime/file_input.h"
#include "runtime/format.h"
#include "runtime/string_table.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace orvscript {

using namespace orvik;

namespace {
// The editor holds less than 2 GiB of text.
constexpr std::int64_t TextLimit = std::int64_t{1} << 31;

std::string TooLargeMessage(const std::string& Name) {
  return Format("File '%s' is too large to be edited (2 GiB or more)", {Name});
}

} // namespace

std::unique_ptr<TMemoryStream> ReadStandardInput() {
  auto Bytes = std::make_unique<TMemoryStream>();
  std::array<char, 65536> Block;
  // The last block is usually short: read then fails although gcount still holds its bytes, so the
  // count is tested as well. Of 100000 bytes the first read gives 65536 and the second fails with
  // 34464 to keep.
  while (std::cin.read(Block.data(), Block.size()) || std::cin.gcount() > 0) {
    // Tested before the block is added, so an endless input is stopped without memory ever holding
    // TextLimit bytes.
    if (Bytes->Size() + std::cin.gcount() >= TextLimit)
      throw EFileTooLarge(TooLargeMessage("standard input"));
    Bytes->WriteBuffer(Block.data(), std::cin.gcount());
  }
  // The loop ends alike at the end of the input and on a failed read; only badbit tells them
  // apart.
  if (std::cin.bad()) throw EReadError("Cannot read standard input");
  Bytes->SetPosition(0);
  return Bytes;
}

void RequireReadable(const std::string& FileName) {
  const auto Refuse = [&](int Cause) {
    throw EFOpenError(FmtLoadStr(sCannotOpenForReading, {FileName}) + ": " + std::strerror(Cause));
  };
  if (::access(FileName.c_str(), R_OK) != 0) Refuse(errno);
  struct stat Status {};
  // access grants R_OK on a directory too, so that case needs its own test.
  if (::stat(FileName.c_str(), &Status) == 0 && S_ISDIR(Status.st_mode)) Refuse(EISDIR);
}

bool IsStandardStream(const std::optional<std::string>& Name) {
  return !Name || *Name == "-";
}

std::unique_ptr<TStream> OpenInputText(const std::optional<std::string>& Input) {
  if (IsStandardStream(Input)) return ReadStandardInput();
  return OpenFileToRead(*Input, TextLimit, TooLargeMessage(*Input));
}

std::string InputHead(TStream& Stream) {
  constexpr std::int64_t HeadSize = 256;
  const std::int64_t Start = Stream.Position();
  std::string Head(static_cast<std::size_t>(std::min(HeadSize, Stream.Size() - Start)), '\0');
  // Read may deliver fewer bytes than asked for; the second resize drops the unused zeros.
  Head.resize(static_cast<std::size_t>(Stream.Read(Head.data(), std::ssize(Head))));
  Stream.SetPosition(Start);
  return Head;
}

} // namespace orvscript
