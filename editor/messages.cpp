// TOrvik window procedure: the edit-control messages and the private EDM_ messages, unpacked.
#include "editor/orvik.h"

#include <cstring>
#include <limits>

namespace orvik {

namespace {
// Turns a window message and its two untyped parameters into a call of a typed method of the
// control, and that method's answer into the LRESULT the sender gets. The small converters here
// read a parameter as a pointer or bring it into the 32-bit range of text positions, and WndProc
// uses them case by case. Several private messages are getter and setter in one: without EDM_WRITE
// in WParam they give the current value, with it they take a new one from LParam, and EDM_NOREDRAW
// holds back the refresh.
template <typename T> T* Ptr(LPARAM LParam) {
  return reinterpret_cast<T*>(LParam);
}
template <typename T> T* Ptr(WPARAM WParam) {
  return reinterpret_cast<T*>(WParam);
}
// Only the low 32 bits count, so a -1 sent as 0xFFFFFFFF and one sign-extended to 64 bits both
// arrive as -1.
std::int32_t Signed(WPARAM WParam) {
  return static_cast<std::int32_t>(WParam);
}
// A buffer size, kept within the 32-bit range.
std::int32_t Clamped(WPARAM WParam) {
  return static_cast<std::int32_t>(
      std::min<WPARAM>(WParam, static_cast<WPARAM>(std::numeric_limits<std::int32_t>::max())));
}
// Base + Delta, kept within the 32-bit range that positions take.
std::int32_t Offset(std::int32_t Base, std::int64_t Delta) {
  // The sum is taken in 64 bits, so 10 + 3000000000 ends at 2147483647 instead of wrapping round
  // to a negative position.
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(Base + Delta, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

// The shift state of a mouse message's key bits.
TShiftState ShiftOfKeys(WPARAM Keys) {
  return static_cast<TShiftState>(
      (Keys & MK_SHIFT ? ssShift : 0) | (Keys & MK_CONTROL ? ssCtrl : 0) |
      (Keys & MK_LBUTTON ? ssLeft : 0) | (Keys & MK_RBUTTON ? ssRight : 0) |
      (Keys & MK_MBUTTON ? ssMiddle : 0));
}

// EDM_INDENT and EDM_UNDENT: n asks for n + 1 spaces, 0 for the indent step; a count
// beyond one stored line is cut to it.
std::int32_t IndentCount(WPARAM WParam, std::uint8_t Step) {
  // The test is unsigned, so a negative count from a caller looks huge and is cut to the limit as
  // well.
  if (WParam == 0 || WParam >= static_cast<WPARAM>(LineCharLimit))
    return WParam == 0 ? Step : LineCharLimit;
  // WParam 3 gives 4 spaces; since WParam is below LineCharLimit here, the added one cannot pass
  // it.
  return Signed(WParam) + 1;
}
} // namespace

LRESULT TOrvik::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
  // Both flags are worked out for every message but mean something only in the EDM_ cases that use
  // them; elsewhere the same bits belong to a pointer, a size or key states.
  const bool Write = WParam & EDM_WRITE;
  const bool Redraw = !(WParam & EDM_NOREDRAW);
  switch (Msg) {
  case WM_SIZE:
    SizeChanged();
    return 0;
  case WM_SETFOCUS:
    FocusReceived();
    return 0;
  case WM_KILLFOCUS:
    FocusLost();
    return 0;
  case WM_PAINT:
    PaintWindow();
    return 0;
  case WM_ERASEBKGND:
    return EraseBackground();
  case WM_GETDLGCODE:
    return DialogCode();
  case WM_HSCROLL:
  case WM_VSCROLL:
    Scroll(Msg == WM_VSCROLL ? SB_VERT : SB_HORZ, LoWord(WParam), HiWord(WParam));
    return 0;
  case EM_LINESCROLL:
    // Both parameters are distances, not targets. The signed cast keeps a move to the left
    // negative: from column 10, a WParam of -3 gives 7.
    ScrollTo(Offset(FLeftColumn, static_cast<std::intptr_t>(WParam)), Offset(FTopLine, LParam));
    return 0;
  case EM_GETFIRSTVISIBLELINE:
    return FTopLine;
  case EM_POSFROMCHAR:
    if (auto* Point = Ptr<TPoint>(WParam))
      *Point = PointFromOffset(static_cast<std::int32_t>(LParam));
    return 0;
  case EM_CHARFROMPOS: {
    const auto* Point = Ptr<const TPoint>(LParam);
    return Point ? CharFromPos(*Point) : -1;
  }
  case WM_LBUTTONDBLCLK:
    // Each coordinate is a signed 16-bit half of LParam, so 0xFFFB is read as -5 and not as 65531.
    DoubleClick(ShiftOfKeys(WParam), static_cast<std::int16_t>(LParam & 0xFFFF),
                static_cast<std::int16_t>((LParam >> 16) & 0xFFFF));
    return 0;
  case WM_TIMER:
    TimerFired(WParam);
    return 0;
  case WM_DROPFILES:
    if (const auto* Files = Ptr<const TDroppedFiles>(WParam)) DropFiles(*Files);
    return 0;
  case WM_CUT:
    CutToClipboard();
    return 0;
  case WM_COPY:
    CopyToClipboard();
    return 0;
  case WM_PASTE:
    PasteFromClipboard();
    return 0;
  case EM_CANPASTE:
    // WParam 0 asks about any format; a format other than CF_TEXT is refused without calling
    // CanPaste.
    return (WParam == 0 || WParam == CF_TEXT) && CanPaste();
  case CM_FONTCHANGED:
    FontChanged();
    return 0;
  case WM_SETREDRAW:
    SetRedraw(WParam != 0);
    return 0;
  case WM_SETTEXT:
    SetTextBuf(Ptr<const char>(LParam));
    return 1;
  case WM_GETTEXT:
    return GetTextBuf(Ptr<char>(LParam), Clamped(WParam));
  case WM_GETTEXTLENGTH:
    return GetTextLen();
  case WM_UNDO:
  case EM_UNDO:
    Undo();
    return 1;
  case EM_GETSEL:
    // The pair is anchor then caret, not sorted: a selection made backwards from 12 to 5 is
    // reported as 12 and 5. Either pointer may be null.
    if (auto* Anchor = Ptr<std::int32_t>(WParam)) *Anchor = FSelAnchor;
    if (auto* Caret = Ptr<std::int32_t>(LParam)) *Caret = FCaretPos;
    return 0;
  case EM_SETSEL: {
    std::int32_t Start = Signed(WParam);
    std::int32_t End = static_cast<std::int32_t>(LParam);
    // 0 to -1 is the edit control's way to ask for the whole text, which SetSelection expects as
    // anchor -1.
    if (Start == 0 && End == -1) Start = -1;
    SetSelection(Start, End);
    return 0;
  }
  case EM_GETMODIFY:
    return Modified();
  case EM_GETLINECOUNT:
    // An empty text stores no line, yet an edit control reports at least one.
    return std::max(LineCount(), 1);
  case EM_LINEINDEX:
    return LineIndex(Signed(WParam));
  case EM_LINELENGTH:
    return LineLength(Signed(WParam));
  case EM_REPLACESEL:
    ReplaceSel(Ptr<const char>(LParam));
    return 0;
  case EM_GETLINE: {
    // The buffer's first 16-bit word gives its size.
    auto* Buffer = Ptr<char>(LParam);
    // The size must be read before GetLine writes its text over it, and memcpy does so without
    // needing an aligned buffer. A null buffer counts as size 0.
    std::uint16_t Size = 0;
    if (Buffer) std::memcpy(&Size, Buffer, sizeof(Size));
    return GetLine(Signed(WParam), Buffer, Size);
  }
  case EM_CANUNDO:
    return CanUndo();
  case EM_LINEFROMCHAR:
    return LineFromChar(Signed(WParam));
  case EM_EMPTYUNDOBUFFER:
    ClearUndo();
    return 0;

  case EDM_SELECTION:
    if (auto* Range = Ptr<TSelRange>(LParam)) {
      if (Write)
        SetSelection(Range->StartPos, Range->EndPos, Redraw);
      else
        *Range = {FSelAnchor, FCaretPos};
    }
    return 0;
  case EDM_OPTIONS:
    if (!Write) return static_cast<LRESULT>(FOptionWord);
    SetOptionWord(static_cast<std::uint32_t>(LParam), Redraw);
    return 0;
  case EDM_REPLACESEL:
    ReplaceSel(Ptr<const char>(LParam), Redraw);
    return 0;
  case EDM_LOCKUPDATE:
    if (!Write) return FPaintLocked;
    SetPaintLocked(LParam != 0, Redraw);
    return 0;
  case EDM_STREAMIN:
    if (auto* Stream = Ptr<TStream>(LParam))
      StreamIn(*Stream, WParam & StreamInExplicitLength, Redraw);
    return 0;
  case EDM_STREAMOUT:
    if (auto* Stream = Ptr<TStream>(LParam)) StreamOut(static_cast<std::uint32_t>(WParam), *Stream);
    return 0;
  case EDM_MODIFIED:
    if (!Write) return Modified();
    SetModified(LParam != 0);
    return 0;
  case EDM_TOPLINE:
    if (!Write) return FTopLine;
    SetTopLine(Offset(0, LParam), Redraw);
    return 0;
  case EDM_LEFTCOLUMN:
    if (!Write) return FLeftColumn;
    SetLeftColumn(Offset(0, LParam), Redraw);
    return 0;
  case EDM_FIND:
    return Find(static_cast<std::uint32_t>(WParam), Ptr<const char>(LParam));
  case EDM_REPLACE:
    OpenReplaceDialog(static_cast<std::uint32_t>(WParam));
    return 0;
  case EDM_GETSELTEXT:
    return GetSelText(static_cast<std::uint32_t>(WParam), Ptr<char>(LParam));
  case EDM_CANREDO:
    return CanRedo();
  case EDM_REDO:
    Redo();
    return 0;
  case EDM_INDENT:
    BlockIndent(IndentCount(WParam, FIndentStep));
    return 0;
  case EDM_UNDENT:
    BlockUndent(IndentCount(WParam, FIndentStep));
    return 0;
  case EDM_SETSTYLES:
    SetStyles(Ptr<const std::int32_t>(WParam), Ptr<const std::uint8_t>(LParam));
    return 0;
  case EDM_GETSTYLES:
    GetStyles(Ptr<const std::int32_t>(WParam), Ptr<std::uint8_t>(LParam));
    return 0;
  case EDM_UNDOLOG:
    // Setting hands the control ownership of the new log and gives the old one back as
    // the result: the caller owns it from then on.
    if (!Write) return reinterpret_cast<LRESULT>(FUndoLog.get());
    // LParam 0 leaves the control without a log, and CanUndo, CanRedo and Modified then answer
    // false.
    return reinterpret_cast<LRESULT>(
        SwapUndoLog(std::unique_ptr<TUndoStack>(Ptr<TUndoStack>(LParam))).release());
  case EDM_WRAPCHARS:
    return reinterpret_cast<LRESULT>(&WrapChars());
  case EDM_PARSERCHANGED:
    ApplyHighlighter();
    return 0;
  case EDM_RESCANFROM:
    if (!Write) return reinterpret_cast<LRESULT>(RescanFrom());
    SetRescanFrom(Ptr<TLineNode>(LParam));
    return 0;
  default:
    return 0;
  }
}

} // namespace orvik
