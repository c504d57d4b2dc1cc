// The clipboard's open bracket and the process-wide table of registered format names.
#include "platform/clipboard.h"

#include "runtime/strings.h"

#include <mutex>
#include <vector>

namespace orvik {

namespace {
// Keeps one process-wide, append-only table of format names, in which a name's position plus
// 0xC000 is its number, and counts nested clipboard brackets so that only the outermost pair
// reports a change.
constexpr UINT FirstRegisteredFormat = 0xC000;

struct TFormatNames {
  std::mutex Lock;
  std::vector<std::string> Names;
};

TFormatNames& FormatNames() {
  static TFormatNames Table;
  return Table;
}
} // namespace

UINT RegisterClipboardFormat(std::string_view Name) {
  if (Name.empty()) return 0;
  TFormatNames& Table = FormatNames();
  std::lock_guard Guard(Table.Lock);
  // Searching and appending under one lock gives two threads that register the same name one
  // number; the third distinct name gets 0xC002.
  for (std::size_t I = 0; I < Table.Names.size(); ++I)
    if (SameText(Table.Names[I], Name)) return FirstRegisteredFormat + static_cast<UINT>(I);
  Table.Names.emplace_back(Name);
  return FirstRegisteredFormat + static_cast<UINT>(Table.Names.size() - 1);
}

std::optional<std::string> ClipboardFormatName(UINT Format) {
  TFormatNames& Table = FormatNames();
  std::lock_guard Guard(Table.Lock);
  if (Format < FirstRegisteredFormat || Format - FirstRegisteredFormat >= Table.Names.size())
    return std::nullopt;
  return Table.Names[Format - FirstRegisteredFormat];
}

void TClipboard::Open() {
  if (FOpenCount++ == 0) BeginChange();
}

void TClipboard::Close() {
  // Keeps the count from going below zero, so the next Open still calls BeginChange.
  if (FOpenCount == 0) return;
  if (--FOpenCount == 0) EndChange();
}

} // namespace orvik
