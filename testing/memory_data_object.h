// TMemoryDataObject: the text of a drag from another program, for tests.
#pragma once

#include "platform/drag_drop.h"

#include <optional>
#include <string>

namespace orvik {

// Offers the forms it is given, as they are.
class TMemoryDataObject : public TDataObject {
public:
  TMemoryDataObject(const std::optional<std::u16string>& Unicode,
                    const std::optional<std::string>& Ansi)
      : FUnicode(Unicode), FAnsi(Ansi) {}

  bool HasUnicodeText() const override { return FUnicode.has_value(); }
  bool HasAnsiText() const override { return FAnsi.has_value(); }
  std::optional<std::u16string> UnicodeText() const override { return FUnicode; }
  std::optional<std::string> AnsiText() const override { return FAnsi; }

private:
  std::optional<std::u16string> FUnicode;
  std::optional<std::string> FAnsi;
};

} // namespace orvik
