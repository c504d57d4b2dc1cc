// TKeptBytesCheck: whether replace can write a text back with every byte outside its matches
// as it was.
#include "tools/orvscript/kept_bytes.h"

#include "runtime/byte_words.h"
#include "runtime/format.h"

namespace orvscript {

using namespace orvik;

namespace {
constexpr char CR = '\r';
constexpr char LF = '\n';
} // namespace

std::int64_t TKeptBytesCheck::Read(void* Buffer, std::int64_t Count) {
  const std::int64_t Got = FSource.Read(Buffer, Count);
  // Only delivered bytes are inspected. FOffset counts them and Seek leaves it alone, so the
  // offsets hold for a single pass from the start of the source.
  if (Got > 0) Inspect(static_cast<const char*>(Buffer), Got);
  return Got;
}

void TKeptBytesCheck::Inspect(const char* Bytes, std::int64_t Count) {
  const std::int64_t Start = FOffset;
  FOffset += Count;
  std::int64_t I = 0;
  while (I < Count && !FRefusal) {
    // Most of a text is characters from 32 up: eight of them are passed over at once.
    if (!FPending)
      while (I + 8 <= Count && BytesBelow(WordAt(Bytes + I), 32) == 0) I += 8;
    if (I == Count) break;
    const char C = Bytes[I];
    const std::int64_t At = Start + I;
    ++I;
    // A pair may be split between two blocks, so a break is judged only once the next byte is
    // known. CR at 9 and LF at 10 give one CRLF at 9; in CR CR the first is a break alone and the
    // second becomes pending.
    if (FPending) {
      const char Pending = FPending;
      FPending = 0;
      if (C == (Pending == CR ? LF : CR)) {
        BreakFound(Pending == CR ? TLineEnd::CRLF : TLineEnd::LFCR, FPendingAt);
        continue;
      }
      // C was no partner, but it is still tested below: it may begin the next break or be a
      // refused control character.
      BreakFound(Pending == CR ? TLineEnd::CR : TLineEnd::LF, FPendingAt);
    }
    if (C == CR || C == LF) {
      FPending = C;
      FPendingAt = At;
    } else if (static_cast<unsigned char>(C) < 32 && C != '\t' && !FRefusal) {
      FRefusal = Format("the byte 0x%.2x at offset %d is a control character the editor's text "
                        "cannot hold; nothing was written",
                        {static_cast<int>(static_cast<unsigned char>(C)), At});
    }
  }
}

void TKeptBytesCheck::BreakFound(TLineEnd Form, std::int64_t At) {
  // The first break sets the form that all later ones must match.
  if (!FFirstForm) {
    FFirstForm = Form;
    FFirstAt = At;
  } else if (Form != *FFirstForm && !FRefusal) {
    FRefusal = Format("line ends of two forms, %s at offset %d and %s at offset %d, that the "
                      "editor's text cannot tell apart; nothing was written",
                      {LineEndName(*FFirstForm), FFirstAt, LineEndName(Form), At});
  }
}

// A break in the last byte has no successor to settle it. Called earlier, between the CR and LF of
// a split pair, this would count two breaks of different forms and refuse the text. Clearing
// FPending makes a second call harmless.
void TKeptBytesCheck::Finish() {
  if (!FPending) return;
  BreakFound(FPending == CR ? TLineEnd::CR : TLineEnd::LF, FPendingAt);
  FPending = 0;
}

TLineEnd TKeptBytesCheck::LineEnd() {
  Finish();
  return FFirstForm.value_or(TLineEnd::LF);
}

const std::optional<std::string>& TKeptBytesCheck::Refusal() {
  Finish();
  return FRefusal;
}

} // namespace orvscript
