// TOrvikDataObject and TOrvikDropTarget: the editor control's side of drag and drop.
#pragma once

#include "platform/drag_drop.h"
#include "runtime/text_file_format.h"
#include "runtime/utf8.h"

#include <optional>
#include <string>

namespace orvik {

class TOrvik;

// What a control's drag carries: its selected text as the drag started, lines ending in CR LF,
// as the control's bytes (its own drops take them as they are) and, from a UTF-8 text, in
// Unicode for other programs.
class TOrvikDataObject : public TDataObject {
public:
  TOrvikDataObject(std::string Text, TTextEncoding CodePage)
      : FText(std::move(Text)), FUtf8(CodePage == TTextEncoding::UTF8) {}

  bool HasUnicodeText() const override { return FUtf8; }
  bool HasAnsiText() const override { return true; }
  std::optional<std::u16string> UnicodeText() const override {
    return FUtf8 ? std::optional(Utf8ToUtf16(FText)) : std::nullopt;
  }
  std::optional<std::string> AnsiText() const override { return FText; }

private:
  std::string FText;
  bool FUtf8;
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
