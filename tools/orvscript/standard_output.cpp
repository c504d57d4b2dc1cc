// The tool's standard output: written to descriptor 1, its first write error kept for the end.
#include "tools/orvscript/standard_output.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace orvscript {

// Gathers what std::cout is given and writes it to descriptor 1 in blocks, keeping the first
// failure in FError instead of passing it to the stream. Characters wait in the buffer until sync,
// overflow or a large xsputn hands them to WriteOut, which writes nothing more once FError is set.
// Finish has to run after the last output, because the destructor gives std::cout its old buffer
// back without flushing.
TStandardOutput::TStandardOutput() : FPrevious(std::cout.rdbuf(this)) {
  setp(FBuffer.data(), FBuffer.data() + FBuffer.size());
}

TStandardOutput::~TStandardOutput() {
  std::cout.rdbuf(FPrevious);
}

void TStandardOutput::WriteOut(const char* Chars, std::size_t Count) {
  FWritten = FWritten || Count > 0;
  while (Count > 0 && FError == 0) {
    const ssize_t Done = ::write(STDOUT_FILENO, Chars, Count);
    if (Done < 0 && errno == EINTR) continue;
    if (Done <= 0) {
      // A write that takes nothing and reports no error counts as EIO, since trying again could
      // loop forever.
      FError = Done < 0 ? errno : EIO;
      return;
    }
    Chars += Done;
    Count -= static_cast<std::size_t>(Done);
  }
}

int TStandardOutput::sync() {
  WriteOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(FBuffer.data(), FBuffer.data() + FBuffer.size());
  return 0;
}

TStandardOutput::int_type TStandardOutput::overflow(int_type Ch) {
  sync();
  if (!traits_type::eq_int_type(Ch, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(Ch);
    pbump(1);
  }
  return traits_type::not_eof(Ch);
}

std::streamsize TStandardOutput::xsputn(const char* Chars, std::streamsize Count) {
  if (Count > epptr() - pptr()) {
    sync();
    // The buffer is empty after sync, so 65536 bytes or more go straight out, while 65535 are
    // still copied.
    if (Count >= epptr() - pptr()) {
      WriteOut(Chars, static_cast<std::size_t>(Count));
      return Count;
    }
  }
  std::memcpy(pptr(), Chars, static_cast<std::size_t>(Count));
  pbump(static_cast<int>(Count));
  return Count;
}

int TStandardOutput::Finish() {
  sync();
  // A standard output closed before the run is no error while nothing was written to it.
  if (::close(STDOUT_FILENO) != 0 && FError == 0 && (FWritten || errno != EBADF)) FError = errno;
  return FError;
}

} // namespace orvscript
