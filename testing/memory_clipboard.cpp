// TMemoryClipboard: blocks by format number, changes counted per bracket.
#include "testing/memory_clipboard.h"

namespace orvik {

// Holds blocks in a map by format and counts changes. Clear and PutBlock report to Changed, which
// counts at once while the clipboard is closed; inside a bracket it sets a flag that EndChange
// turns into a single count.
void TMemoryClipboard::Clear() {
  FBlocks.clear();
  Changed();
}

void TMemoryClipboard::PutBlock(UINT Format, std::string_view Bytes) {
  FBlocks[Format] = std::string(Bytes);
  Changed();
}

std::string TMemoryClipboard::GetBlock(UINT Format) {
  auto It = FBlocks.find(Format);
  // A missing format and an empty block read alike; HasFormat tells them apart.
  return It == FBlocks.end() ? std::string() : It->second;
}

void TMemoryClipboard::Changed() {
  if (IsOpen())
    FChangedInBracket = true;
  else
    ++FChangeCount;
}

void TMemoryClipboard::EndChange() {
  if (FChangedInBracket) ++FChangeCount;
  FChangedInBracket = false;
}

} // namespace orvik
