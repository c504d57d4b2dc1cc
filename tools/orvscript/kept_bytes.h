// TKeptBytesCheck: whether replace can write a text back with every byte outside its matches
// as it was.
#pragma once

#include "runtime/streams.h"
#include "runtime/text_file_format.h"

#include <optional>
#include <string>

namespace orvscript {

// A stream that passes the bytes of Source through as the editor loads them and notes what
// the editor's text cannot give back: a control character other than TAB, CR and LF (the
// editor keeps it as "."), or line breaks of more than one form (the editor keeps one kind).
class TKeptBytesCheck : public orvik::TStream {
public:
  explicit TKeptBytesCheck(orvik::TStream& Source) : FSource(Source) {}

  std::int64_t Read(void* Buffer, std::int64_t Count) override;
  std::int64_t Write(const void*, std::int64_t) override { return 0; }
  std::int64_t Seek(std::int64_t Offset, orvik::TSeekOrigin Origin) override {
    return FSource.Seek(Offset, Origin);
  }
  std::int64_t Size() override { return FSource.Size(); }

  // After the last byte was read: the form of the line breaks (LF for a text without one),
  // and why the text cannot be written back as it came, if it cannot.
  orvik::TLineEnd LineEnd();
  const std::optional<std::string>& Refusal();

private:
  void Inspect(const char* Bytes, std::int64_t Count);
  void BreakFound(orvik::TLineEnd Form, std::int64_t At);
  void Finish();

  orvik::TStream& FSource;
  std::int64_t FOffset = 0; // of the next byte to inspect
  char FPending = 0;        // a CR or LF whose partner may come next
  std::int64_t FPendingAt = 0;
  std::optional<orvik::TLineEnd> FFirstForm;
  std::int64_t FFirstAt = 0;
  std::optional<std::string> FRefusal;
};

} // namespace orvscript
