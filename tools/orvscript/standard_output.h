// The tool's standard output: written to descriptor 1, its first write error kept for the end.
#pragma once

#include <array>
#include <streambuf>

namespace orvscript {

// While it lives, std::cout writes through it. Finish ends the output the way the GNU tools
// do: everything flushed and the descriptor closed, and a write that failed on the way (a
// full disk, a closed pipe) is reported then, as the run's result.
class TStandardOutput : public std::streambuf {
public:
  TStandardOutput();
  ~TStandardOutput() override;
  TStandardOutput(const TStandardOutput&) = delete;
  TStandardOutput& operator=(const TStandardOutput&) = delete;

  // 0 when every byte arrived, otherwise the cause of the first failure (an errno value).
  int Finish();

protected:
  int_type overflow(int_type Ch) override;
  std::streamsize xsputn(const char* Chars, std::streamsize Count) override;
  int sync() override;

private:
  void WriteOut(const char* Chars, std::size_t Count);

  std::array<char, 65536> FBuffer;
  std::streambuf* FPrevious;
  int FError = 0;
  bool FWritten = false;
};

} // namespace orvscript
