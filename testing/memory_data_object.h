// TMemoryDataObject: the text of a drag from another program, for tests.
#pragma once

#include "platform/drag_drop.h"

#include <optional>
#include <string>

namespace orvik {

// Offers the forms it is given, as they are.
class TMemoryDataObject : public TDataObject {
public:
  TMemoryDataObject(std::optional<std::u16string> Unicode, std::optional<std::string> Ansi)
      : FUnicode(std::move(Unicode)), FAnsi(std::move(Ansi)) {}

  std::optional<std::u16string> UnicodeText() const override { return FUnicode; }
  std::optional<std::string> AnsiText() const override { return FAnsi; }

private:
  std::optional<std::u16string> FUnicode;
  std::optional<std::string> FAnsi;
};

} // namespace orvik
