// TMemoryClipboard: an in-memory clipboard for tests and headless tools.
#pragma once

#include "platform/clipboard.h"

#include <map>

namespace orvik {

// Keeps each format's block exactly as it was put and counts the changes others would see.
class TMemoryClipboard : public TClipboard {
public:
  void Clear() override;
  void PutBlock(UINT Format, std::string_view Bytes) override;
  std::string GetBlock(UINT Format) override;
  bool HasFormat(UINT Format) override { return FBlocks.contains(Format); }

  int FormatCount() const { return static_cast<int>(FBlocks.size()); }
  // Completed changes: closed brackets that changed something, and lone changes.
  int ChangeCount() const { return FChangeCount; }

protected:
  void EndChange() override;

private:
  void Changed();

  std::map<UINT, std::string> FBlocks;
  bool FChangedInBracket = false;
  int FChangeCount = 0;
};

} // namespace orvik
