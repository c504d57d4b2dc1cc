// Drag and drop: the data a drag carries, the drop target a window registers, the effects.
#pragma once

#include "platform/graphics.h"
#include "runtime/messages.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvik {

// What a drop does with the dragged data; a set of these says what a source allows.
using TDropEffect = std::uint32_t;
constexpr TDropEffect DROPEFFECT_NONE = 0;
constexpr TDropEffect DROPEFFECT_COPY = 1;
constexpr TDropEffect DROPEFFECT_MOVE = 2;

// The text a drag carries, in the forms its source offers: Unicode, or 8-bit characters.
// Asking whether a form is offered is cheap; the text itself may have to be fetched. A text
// ends at its first NUL.
class TDataObject {
public:
  virtual ~TDataObject() = default;
  virtual bool HasUnicodeText() const = 0;
  virtual bool HasAnsiText() const = 0;
  virtual std::optional<std::u16string> UnicodeText() const = 0;
  virtual std::optional<std::string> AnsiText() const = 0;
};

// A window's receiver of drags. Points are client pixels; the key state holds the MK_ bits of
// the buttons and modifier keys held. Effect arrives holding the effects
// the source allows and leaves holding the one the target would perform (none: refused).
class TDropTarget {
public:
  virtual ~TDropTarget() = default;
  virtual void DragEnter(const TDataObject& Data, WPARAM KeyState, TPoint Point,
                         TDropEffect& Effect) = 0;
  virtual void DragOver(WPARAM KeyState, TPoint Point, TDropEffect& Effect) = 0;
  virtual void DragLeave() = 0;
  virtual void Drop(const TDataObject& Data, WPARAM KeyState, TPoint Point,
                    TDropEffect& Effect) = 0;
};

} // namespace orvik
