// TReplacedText: the result of Replace All written straight from the editor's lines and the
// replacements, in a file's own line ends, without building the new text in the editor.
#include "tools/orvscript/replaced_text.h"

#include <algorithm>
#include <cstring>

namespace orvscript {

using namespace orvik;

TReplacedText::TReplacedText(const TLineList& Lines, TLineEnd LineEnd, TStream& Out)
    : FText(Lines), FLineEnd(LineEndBytes(LineEnd)), FOut(Out) {}

void TReplacedText::CopyText(std::int32_t From, std::int32_t To) {
  FText.SetPosition(From);
  for (std::int32_t Rest = To - From; Rest > 0;) {
    const auto Got = static_cast<std::int32_t>(
        FText.Read(FRead.data(), std::min<std::int32_t>(Rest, std::ssize(FRead))));
    if (Got <= 0) break;
    Write(FNormalizer.Normalize(FRead.data(), Got));
    Rest -= Got;
  }
}

void TReplacedText::Put(std::string_view Replacement) {
  Write(FNormalizer.Normalize(Replacement.data(), static_cast<std::int32_t>(Replacement.size())));
}

// Stored holds CR for each line break: each becomes the file's line end.
void TReplacedText::Write(std::string_view Stored) {
  while (!Stored.empty()) {
    const std::size_t Break = std::min(Stored.find('\r'), Stored.size());
    for (std::string_view Run = Stored.substr(0, Break); !Run.empty();) {
      if (FUsed == FBuffer.size()) Flush();
      const std::size_t Part = std::min(Run.size(), FBuffer.size() - FUsed);
      std::memcpy(FBuffer.data() + FUsed, Run.data(), Part);
      FUsed += Part;
      Run.remove_prefix(Part);
    }
    if (Break == Stored.size()) return;
    if (FBuffer.size() - FUsed < FLineEnd.size()) Flush();
    std::memcpy(FBuffer.data() + FUsed, FLineEnd.data(), FLineEnd.size());
    FUsed += FLineEnd.size();
    Stored.remove_prefix(Break + 1);
  }
}

void TReplacedText::Flush() {
  FOut.WriteBuffer(FBuffer.data(), static_cast<std::int64_t>(FUsed));
  FUsed = 0;
}

void TReplacedText::Finish() {
  Flush();
}

} // namespace orvscript
