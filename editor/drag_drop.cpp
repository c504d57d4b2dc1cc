// TOrvik drag and drop: the selection dragged out, text dropped in from anywhere (moved
// inside the control, copied with Ctrl), and the drop caret that follows a drag over it.
#include "editor/orvik.h"
#include "runtime/code_page.h"

namespace orvik {

namespace {
// Copy with Ctrl, else move; the other of the two when the source does not allow it.
TDropEffect ChosenEffect(WPARAM KeyState, TDropEffect Allowed) {
  const TDropEffect Wanted = KeyState & MK_CONTROL ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
  if (Allowed & Wanted) return Wanted;
  return Allowed & (DROPEFFECT_COPY | DROPEFFECT_MOVE);
}

// The text in the control's code page; none when a character is not in it (a pair of
// surrogates counts as one character).
std::optional<std::string> Windows1252Text(const std::u16string& Text) {
  std::string Bytes;
  Bytes.reserve(Text.size());
  for (char16_t Unit : Text) {
    const std::optional<std::uint8_t> Byte =
        Unit >= 0xD800 && Unit < 0xE000 ? std::nullopt : Windows1252Byte(Unit);
    if (!Byte) return std::nullopt;
    Bytes += static_cast<char>(*Byte);
  }
  return Bytes;
}
} // namespace

void TOrvikDropTarget::DragEnter(const TDataObject& Data, WPARAM KeyState, TPoint Point,
                                 TDropEffect& Effect) {
  FControl.DragEntered(Data, KeyState, Point, Effect);
}

void TOrvikDropTarget::DragOver(WPARAM KeyState, TPoint Point, TDropEffect& Effect) {
  FControl.DraggedOver(KeyState, Point, Effect);
}

void TOrvikDropTarget::DragLeave() {
  FControl.DragLeft();
}

void TOrvikDropTarget::Drop(const TDataObject& Data, WPARAM KeyState, TPoint Point,
                            TDropEffect& Effect) {
  FControl.Dropped(Data, KeyState, Point, Effect);
}

void TOrvik::StartDrag() {
  if (!FHost) return;
  TOrvikDataObject Data(SelText());
  FMouse.Dragging = true;
  FMouse.DragData = &Data;
  const TDropEffect Done =
      FHost->DoDragDrop(Data, FReadOnly ? DROPEFFECT_COPY : DROPEFFECT_COPY | DROPEFFECT_MOVE);
  FMouse.DragData = nullptr;
  FMouse.Dragging = false;
  FMouse.Selecting = false;
  FMouse.Clicked = false;
  FMouse.DropPos = -1;
  StopAutoScroll();
  // Moved elsewhere: the text leaves the control. A move inside it has emptied the selection.
  if (Done == DROPEFFECT_MOVE && FSelAnchor != FCaretPos)
    SetSelText({});
  else
    Repaint();
}

void TOrvik::DragEntered(const TDataObject& Data, WPARAM KeyState, TPoint Point,
                         TDropEffect& Effect) {
  FMouse.DropAccept = Data.HasUnicodeText() || Data.HasAnsiText();
  if (!FMouse.DropAccept) {
    Effect = DROPEFFECT_NONE;
    return;
  }
  Effect = ChosenEffect(KeyState, Effect);
  FMouse.Dragging = true;
  MoveDropPos(Point);
}

void TOrvik::DraggedOver(WPARAM KeyState, TPoint Point, TDropEffect& Effect) {
  if (!FMouse.DropAccept) {
    Effect = DROPEFFECT_NONE;
    return;
  }
  Effect = ChosenEffect(KeyState, Effect);
  MoveDropPos(Point);
}

void TOrvik::DragLeft() {
  FMouse.Dragging = false;
  FMouse.DropAccept = false;
  FMouse.DropPos = -1;
  StopAutoScroll();
  Repaint();
}

void TOrvik::MoveDropPos(TPoint Point) {
  FMouse.DropPoint = Point;
  FMouse.DropPos = OffsetFromPoint(Point);
  // The mouse handling scrolls near the edges and repaints the drop caret.
  MouseMove(0, Point.X, Point.Y);
}

void TOrvik::Dropped(const TDataObject& Data, WPARAM KeyState, TPoint Point, TDropEffect& Effect) {
  StopAutoScroll();
  if (!FMouse.DropAccept) {
    Effect = DROPEFFECT_NONE;
    return DragLeft();
  }
  FMouse.DropAccept = false;
  FMouse.DropPoint = Point;
  FMouse.DropPos = OffsetFromPoint(Point);
  // Unicode text is preferred to 8-bit text. Characters the code page lacks are refused, as
  // typing and pasting refuse them: nothing is dropped and the source keeps its text.
  std::optional<std::string> Text;
  if (std::optional<std::u16string> Unicode;
      Data.HasUnicodeText() && (Unicode = Data.UnicodeText())) {
    Text = Windows1252Text(*Unicode);
    if (!Text) {
      if (FHost) FHost->MessageBeep(MB_SIMPLEBEEP);
      Effect = DROPEFFECT_NONE;
      return DragLeft();
    }
  } else {
    Text = Data.AnsiText();
  }
  const TDropEffect Wanted = ChosenEffect(KeyState, Effect);
  DropText(Text.value_or(std::string()), Wanted, Effect, Data);
}

void TOrvik::DropText(const std::string& Text, TDropEffect Effect, TDropEffect& ResultEffect,
                      const TDataObject& Data) {
  const std::int32_t S = SelStart();
  const std::int32_t E = std::max(FSelAnchor, FCaretPos);
  const bool Own = &Data == FMouse.DragData;
  std::int32_t At = FMouse.DropPos;
  FMouse.Dragging = false;
  FMouse.DragArmed = false;
  FMouse.DropPos = -1;
  // Dropped onto the dragged text itself, or on a control that takes no edits: nothing
  // changes, and the source keeps its text.
  if ((Own && S != E && At >= S && At <= E) || FReadOnly || At < 0) {
    ResultEffect = DROPEFFECT_NONE;
    FFullRepaint = true;
    return Repaint();
  }
  if (Effect == DROPEFFECT_MOVE && Own) {
    if (At > E) At -= E - S;
    SetSelText({});
  }
  SetSelection(At, At);
  SetSelText(Text);
  ResultEffect = Effect;
}

} // namespace orvik
