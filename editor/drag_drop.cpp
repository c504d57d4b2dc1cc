// TOrvik drag and drop: the selection dragged out, text dropped in from anywhere (moved
// inside the control, copied with Ctrl), and the drop caret that follows a drag over it.
#include "editor/orvik.h"
#include "runtime/code_page.h"
#include "runtime/utf8.h"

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

// The text as UTF-8; none when it holds a surrogate that is not part of a pair.
std::optional<std::string> Utf8Text(const std::u16string& Text) {
  std::string Bytes;
  Bytes.reserve(Text.size());
  for (std::size_t I = 0; I < Text.size(); ++I) {
    char32_t CodePoint = Text[I];
    if (CodePoint >= 0xDC00 && CodePoint < 0xE000) return std::nullopt;
    if (CodePoint >= 0xD800 && CodePoint < 0xDC00) {
      if (I + 1 == Text.size() || Text[I + 1] < 0xDC00 || Text[I + 1] >= 0xE000)
        return std::nullopt;
      CodePoint = 0x10000 + ((CodePoint - 0xD800) << 10) + (Text[++I] - 0xDC00);
    }
    AppendUtf8(Bytes, CodePoint);
  }
  return Bytes;
}

// 8-bit text from elsewhere is Windows-1252: in a UTF-8 text each of its characters is written
// as UTF-8.
std::string Windows1252AsUtf8(std::string_view Text) {
  std::string Bytes;
  Bytes.reserve(Text.size());
  for (const char C : Text) AppendUtf8(Bytes, Windows1252ToUnicode(static_cast<std::uint8_t>(C)));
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
  TOrvikDataObject Data(SelText(), FCodePage);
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
  // Unicode text is preferred to 8-bit text, except for the control's own bytes. Characters
  // the code page lacks are refused, as typing and pasting refuse them: nothing is dropped
  // and the source keeps its text.
  const bool Utf8 = FCodePage == TTextEncoding::UTF8;
  std::optional<std::string> Text;
  if (std::optional<std::u16string> Unicode;
      &Data != FMouse.DragData && Data.HasUnicodeText() && (Unicode = Data.UnicodeText())) {
    Text = Utf8 ? Utf8Text(*Unicode) : Windows1252Text(*Unicode);
    if (!Text) {
      if (FHost) FHost->MessageBeep(MB_SIMPLEBEEP);
      Effect = DROPEFFECT_NONE;
      return DragLeft();
    }
  } else {
    Text = Data.AnsiText();
    if (Text && Utf8 && &Data != FMouse.DragData) Text = Windows1252AsUtf8(*Text);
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
