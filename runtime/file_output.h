// Writing a file so that a failure leaves it as it was: a new copy renamed over the old one.
#pragma once

#include "runtime/streams.h"

#include <memory>
#include <string>

namespace orvik {

// The output to a named file. A regular file (or a name that does not exist yet) is written
// to a temporary file beside it, which Commit renames over the target once every byte was
// written, flushed to the disk and closed without error; a symbolic link keeps pointing at
// the file it names, which is the one replaced, and an existing file keeps its permissions.
// A file that is not a regular one (a device, a pipe) is written directly and never removed
// or truncated. Without a successful Commit the temporary file is removed and the target is
// untouched.
class TOutputFile {
public:
  // Raises EFCreateError naming the file and the cause when the output cannot be opened.
  explicit TOutputFile(const std::string& FileName);
  ~TOutputFile();
  TOutputFile(const TOutputFile&) = delete;
  TOutputFile& operator=(const TOutputFile&) = delete;

  TStream& Stream() { return *FStream; }
  // Completes the output; raises EWriteError naming the file and the cause when a write, the
  // flush, the close or the rename failed, and the target is then as it was.
  void Commit();

private:
  std::string FFileName;
  // The temporary file renamed over FTarget; empty when the target is written directly.
  std::string FTemporary;
  std::string FTarget;
  std::unique_ptr<TFileStream> FStream;
  bool FCommitted = false;
};

} // namespace orvik
