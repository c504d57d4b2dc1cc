// TOrvik window procedure: the edit-control messages and the private EDM_ messages.
#include "editor/fast_memory_stream.h"
#include "editor/orvik.h"

#include <cstring>
#include <limits>

namespace orvik {

namespace {
template <typename T> T* Ptr(LPARAM LParam) {
  return reinterpret_cast<T*>(LParam);
}
template <typename T> T* Ptr(WPARAM WParam) {
  return reinterpret_cast<T*>(WParam);
}
std::int32_t Signed(WPARAM WParam) {
  return static_cast<std::int32_t>(WParam);
}
// Base + Delta, kept within the 32-bit range that positions take.
std::int32_t Offset(std::int32_t Base, std::int64_t Delta) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(Base + Delta, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

// EDM_INDENT and EDM_UNDENT: n asks for n + 1 spaces, 0 for the indent step; a count
// beyond one stored line is cut to it.
std::int32_t IndentCount(WPARAM WParam, std::uint8_t Step) {
  if (WParam == 0 || WParam >= static_cast<WPARAM>(LineCharLimit))
    return WParam == 0 ? Step : LineCharLimit;
  return Signed(WParam) + 1;
}
} // namespace

LRESULT TOrvik::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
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
    if (FHost && FHost->Visible() && !HasState(csDestroying)) {
      FFullRepaint = true;
      FChangeFlags |= crLayout;
      Paint();
    }
    return 0;
  case WM_ERASEBKGND:
    if (!FHost || !FHost->Visible()) return 0;
    MarkLinesForRepaint(FLineList.First());
    return 1;
  case WM_GETDLGCODE:
    return DLGC_WANTARROWS | DLGC_WANTCHARS | (FWantTab ? DLGC_WANTTAB : 0) |
           (FWantReturns ? DLGC_WANTALLKEYS : 0);
  case WM_HSCROLL:
    ScrollMessage(SB_HORZ, WParam);
    return 0;
  case WM_VSCROLL:
    ScrollMessage(SB_VERT, WParam);
    return 0;
  case EM_LINESCROLL:
    ScrollTo(Offset(FLeftColumn, static_cast<std::intptr_t>(WParam)), Offset(FTopLine, LParam));
    return 0;
  case EM_GETFIRSTVISIBLELINE:
    return FTopLine;
  case EM_POSFROMCHAR:
    if (auto* Point = Ptr<TPoint>(WParam))
      *Point = PointFromOffset(static_cast<std::int32_t>(LParam));
    return 0;
  case EM_CHARFROMPOS:
    return CharFromPos(Ptr<const TPoint>(LParam));
  case WM_DROPFILES:
    DropFiles(Ptr<TDroppedFiles>(WParam));
    return 0;
  case WM_CUT:
    CutMessage();
    return 0;
  case WM_COPY:
    CopyMessage();
    return 0;
  case WM_PASTE:
    PasteMessage();
    return 0;
  case EM_CANPASTE:
    return (WParam == 0 || WParam == CF_TEXT) && FHost && FHost->Clipboard().HasFormat(CF_TEXT);
  case CM_FONTCHANGED:
    FontChanged();
    return 0;
  case WM_SETREDRAW:
    SetRedraw(WParam != 0);
    return 0;
  case WM_SETTEXT: {
    TFastMemoryStream Stream(Ptr<const char>(LParam));
    LoadFromStream(Stream);
    return 1;
  }
  case WM_GETTEXT:
    return GetTextMessage(WParam, Ptr<char>(LParam));
  case WM_GETTEXTLENGTH:
    return TextLengthCRLF();
  case WM_UNDO:
  case EM_UNDO:
    Undo();
    return 1;
  case EM_GETSEL:
    if (auto* Anchor = Ptr<std::int32_t>(WParam)) *Anchor = FSelAnchor;
    if (auto* Caret = Ptr<std::int32_t>(LParam)) *Caret = FCaretPos;
    return 0;
  case EM_SETSEL: {
    std::int32_t Start = Signed(WParam);
    std::int32_t End = static_cast<std::int32_t>(LParam);
    if (Start == 0 && End == -1) Start = -1;
    SetSelection(Start, End);
    return 0;
  }
  case EM_GETMODIFY:
    return Modified();
  case EM_GETLINECOUNT:
    return std::max(FLineList.Count(), 1);
  case EM_LINEINDEX:
    return LineIndexOffset(Signed(WParam));
  case EM_LINELENGTH: {
    TLinePos Hit = FindLine(Signed(WParam));
    return !Hit.Node || Hit.Line == FLineList.Count() ? 0 : Hit.Node->VisibleLen();
  }
  case EM_REPLACESEL:
    ReplaceSelMessage(0, Ptr<const char>(LParam));
    return 0;
  case EM_GETLINE: {
    auto* Buffer = Ptr<char>(LParam);
    std::int32_t Line = Signed(WParam);
    if (!Buffer || Line < 0 || Line >= FLineList.Count()) return 0;
    std::uint16_t Size;
    std::memcpy(&Size, Buffer, sizeof(Size));
    TLineNode* Node = LineByIndex(Line).Node;
    std::int32_t N = std::min<std::int32_t>(Size, Node->VisibleLen());
    std::memcpy(Buffer, Node->Text, static_cast<std::size_t>(N));
    return N;
  }
  case EM_CANUNDO:
    return CanUndo();
  case EM_LINEFROMCHAR:
    return FindLine(Signed(WParam) == -1 ? FCaretPos : Signed(WParam)).Line;
  case EM_EMPTYUNDOBUFFER:
    ClearUndo();
    return 0;

  case EDM_SELECTION:
    return SelectionMessage(WParam, Ptr<TSelRange>(LParam));
  case EDM_OPTIONS:
    if (!Write) return static_cast<LRESULT>(FOptionWord);
    SetOptionWord(static_cast<std::uint32_t>(LParam), Redraw);
    return 0;
  case EDM_REPLACESEL:
    ReplaceSelMessage(WParam, Ptr<const char>(LParam));
    return 0;
  case EDM_LOCKUPDATE:
    if (!Write) return FPaintLocked;
    SetPaintLocked(LParam != 0, Redraw);
    return 0;
  case EDM_STREAMIN: {
    auto* Stream = Ptr<TStream>(LParam);
    if (!Stream) return 0;
    StreamIn(WParam, *Stream);
    if (Redraw) {
      FChangeFlags |= crSelection | crText;
      Changed();
      ScrollCaretIntoView();
      Repaint();
    }
    return 0;
  }
  case EDM_STREAMOUT:
    if (auto* Stream = Ptr<TStream>(LParam)) StreamOut(static_cast<std::uint32_t>(WParam), *Stream);
    return 0;
  case EDM_MODIFIED:
    if (!Write) return Modified();
    SetModified(LParam != 0);
    return 0;
  case EDM_TOPLINE:
    if (!Write) return FTopLine;
    ScrollTo(FLeftColumn, Offset(0, LParam), Redraw);
    return 0;
  case EDM_LEFTCOLUMN:
    if (!Write) return FLeftColumn;
    ScrollTo(Offset(0, LParam), FTopLine, Redraw);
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
    return reinterpret_cast<LRESULT>(
        SwapUndoLog(std::unique_ptr<TUndoStack>(Ptr<TUndoStack>(LParam))).release());
  case EDM_WRAPCHARS:
    return reinterpret_cast<LRESULT>(&WrapChars());
  case EDM_PARSERCHANGED:
    ApplyHighlighter();
    return 0;
  case EDM_RESCANFROM:
    if (!Write) return reinterpret_cast<LRESULT>(FLineList.RescanFrom());
    FLineList.SetRescanFrom(Ptr<TLineNode>(LParam));
    return 0;
  default:
    return 0;
  }
}

} // namespace orvik
