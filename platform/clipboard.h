// TClipboard: the clipboard through which the editor exchanges text and RTF.
#pragma once

#include "runtime/messages.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvik {

// The name under which the editor puts RTF on the clipboard.
constexpr std::string_view CF_RTF_NAME = "Rich Text Format";

// The number of a named clipboard format, the same for the same name (compared without
// case) for the life of the process; numbers start at 0xC000. An empty name gets 0.
UINT RegisterClipboardFormat(std::string_view Name);
// The name a number was registered with; none for predefined and unknown formats.
std::optional<std::string> ClipboardFormatName(UINT Format);

// Blocks are bytes; a CF_TEXT block holds 8-bit text followed by a NUL, a CF_UNICODETEXT
// block UTF-8 text followed by a NUL: the same text of the clipboard in either form.
class TClipboard {
public:
  virtual ~TClipboard() = default;

  // Open and Close bracket operations that others see as one change. Brackets nest; an
  // operation outside a bracket is a change of its own. Close without Open does nothing.
  void Open();
  void Close();
  bool IsOpen() const { return FOpenCount > 0; }

  virtual void Clear() = 0;
  // Replaces the block in Format and leaves the other formats alone.
  virtual void PutBlock(UINT Format, std::string_view Bytes) = 0;
  // Empty when the clipboard holds no block in Format.
  virtual std::string GetBlock(UINT Format) = 0;
  virtual bool HasFormat(UINT Format) = 0;

protected:
  // Called when the outermost bracket opens and closes.
  virtual void BeginChange() {}
  virtual void EndChange() {}

private:
  int FOpenCount = 0;
};

} // namespace orvik
