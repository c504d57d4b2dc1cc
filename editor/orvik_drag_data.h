// TOrvikDataObject and TOrvikDropTarget: the editor control's side of drag and drop.
#pragma once

#include "platform/drag_drop.h"

#include <optional>
#include <string>

namespace orvik {

class TOrvik;

// What a control's drag carries: its selected text as the drag started, lines ending in CR LF,
// offered as 8-bit text only.
class TOrvikDataObject : public TDataObject {
public:
  explicit TOrvikDataObject(std::string Text) : FText(std::move(Text)) {}

  bool HasUnicodeText() const override { return false; }
  bool HasAnsiText() const override { return true; }
  std::optional<std::u16string> UnicodeText() const override { return std::nullopt; }
  std::optional<std::string> AnsiText() const override { return FText; }

private:
  std::string FText;
};

// The drop target a control registers with its window; it hands each drag to the control.
class TOrvikDropTarget : public TDropTarget {
public:
  explicit TOrvikDropTarget(TOrvik& Control) : FControl(Control) {}

  void DragEnter(const TDataObject& Data, WPARAM KeyState, TPoint Point,
                 TDropEffect& Effect) override;
  void DragOver(WPARAM KeyState, TPoint Point, TDropEffect& Effect) override;
  void DragLeave() override;
  void Drop(const TDataObject& Data, WPARAM KeyState, TPoint Point, TDropEffect& Effect) override;

private:
  TOrvik& FControl;
};

} // namespace orvik
