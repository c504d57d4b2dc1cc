// Test helpers for files on POSIX systems: a full disk in a child process, a fed pipe.
#pragma once

#include "tests/runtime/file_test_support.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace orvik::testing {

// Runs Work in a child process whose files cannot grow beyond Limit bytes: a write past it
// fails with EFBIG, as on a full disk, instead of raising SIGXFSZ. Returns Work's result, or
// -1 when the child did not end normally.
inline int RunWithFileSizeLimit(rlim_t Limit, const std::function<int()>& Work) {
  const pid_t Child = fork();
  if (Child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit Files{Limit, Limit};
    setrlimit(RLIMIT_FSIZE, &Files);
    _exit(Work());
  }
  int Status = 0;
  if (Child < 0 || waitpid(Child, &Status, 0) != Child) return -1;
  return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

// A named pipe at Path that a thread fills with Bytes once a reader opens it. The thread
// ends with the object whatever the reader did: when no reader came, the object reads the
// pipe itself; a reader that stops early only makes the writes fail.
class TPipeFeeder {
public:
  TPipeFeeder(std::string Path, std::string Bytes) : FPath(std::move(Path)) {
    if (mkfifo(FPath.c_str(), 0600) != 0) throw std::runtime_error("cannot make " + FPath);
    FWriter = std::thread([this, Bytes = std::move(Bytes)] {
      sigset_t Pipe;
      sigemptyset(&Pipe);
      sigaddset(&Pipe, SIGPIPE);
      pthread_sigmask(SIG_BLOCK, &Pipe, nullptr);
      const int Handle = open(FPath.c_str(), O_WRONLY | O_CLOEXEC);
      for (std::size_t Done = 0; Handle >= 0 && Done < Bytes.size();) {
        const ssize_t N = write(Handle, Bytes.data() + Done, Bytes.size() - Done);
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) break;
        Done += static_cast<std::size_t>(N);
      }
      if (Handle >= 0) close(Handle);
      FDone = true;
    });
  }
  ~TPipeFeeder() {
    while (!FDone) {
      const int Handle = open(FPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      if (Handle < 0) break;
      fcntl(Handle, F_SETFL, 0);
      char Chunk[4096];
      while (read(Handle, Chunk, sizeof(Chunk)) > 0) {
      }
      close(Handle);
    }
    FWriter.join();
    unlink(FPath.c_str());
  }
  TPipeFeeder(const TPipeFeeder&) = delete;
  TPipeFeeder& operator=(const TPipeFeeder&) = delete;

  const std::string& Path() const { return FPath; }

private:
  std::string FPath;
  std::atomic<bool> FDone = false;
  std::thread FWriter;
};

} // namespace orvik::testing
