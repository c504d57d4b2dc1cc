// TWindowHost: the window-system services the editor control calls on its window.
#pragma once

#include "platform/clipboard.h"
#include "platform/drag_drop.h"
#include "platform/find_dialog.h"
#include "platform/graphics.h"
#include "runtime/strings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace orvik {

// Sound types of MessageBeep; 0xFFFF is the plain system beep.
constexpr std::uint32_t MB_SIMPLEBEEP = 0xFFFF;

// Cursor shapes the control asks for: the system's shapes by negative numbers, the panning
// cursors (the view standing still, then moving north and clockwise on) by their own.
using TCursor = std::int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crIBeam = -4;
constexpr TCursor crHSplit = -14;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crPanStart = 22;
constexpr TCursor crPanNorth = 23;
constexpr TCursor crPanNorthEast = 24;
constexpr TCursor crPanEast = 25;
constexpr TCursor crPanSouthEast = 26;
constexpr TCursor crPanSouth = 27;
constexpr TCursor crPanSouthWest = 28;
constexpr TCursor crPanWest = 29;
constexpr TCursor crPanNorthWest = 30;

// What a message box says about its text, the buttons it offers (bits) and the answer.
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };
using TMsgDlgButtons = std::uint32_t;
constexpr TMsgDlgButtons mbYes = 1;
constexpr TMsgDlgButtons mbNo = 2;
constexpr TMsgDlgButtons mbOK = 4;
constexpr TMsgDlgButtons mbCancel = 8;
constexpr TMsgDlgButtons mbAll = 16;
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7, mrAll = 8 };

// One scroll bar's range, page and thumb position.
struct TScrollInfo {
  int Min = 0;
  int Max = 0;
  int Page = 0;
  int Pos = 0;
  friend bool operator==(const TScrollInfo&, const TScrollInfo&) = default;
};

// What WM_DROPFILES carries (its wParam is the address): the names in drop order and the
// drop point in client coordinates, (-1, -1) outside the client area. The host keeps and
// releases it.
struct TDroppedFiles {
  TStringList FileNames;
  TPoint Point{-1, -1};
};

// The window a control lives in. The control never owns its host.
class TWindowHost {
public:
  virtual ~TWindowHost() = default;

  // Asks for the whole client area to be repainted.
  virtual void Invalidate() = 0;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  virtual bool Visible() const = 0;
  virtual bool Focused() const = 0;
  // Gives the window the keyboard focus; WM_SETFOCUS follows when it did not have it.
  virtual void SetFocus() = 0;
  virtual void MessageBeep(std::uint32_t SoundType) = 0;

  // Bar is SB_HORZ or SB_VERT.
  virtual void SetScrollInfo(int Bar, const TScrollInfo& Info) = 0;
  // A running timer sends WM_TIMER with its Id every Interval milliseconds until killed.
  virtual void SetTimer(std::uintptr_t Id, std::uint32_t Interval) = 0;
  virtual void KillTimer(std::uintptr_t Id) = 0;
  // While captured, the window sees the pointer's moves and button releases wherever the
  // pointer is, with points outside the client area.
  virtual void SetCapture() = 0;
  virtual void ReleaseCapture() = 0;
  virtual bool HasCapture() const = 0;
  virtual void SetCursor(TCursor Cursor) = 0;
  // While accepted, files dropped from the shell arrive as WM_DROPFILES.
  virtual void DragAcceptFiles(bool Accept) = 0;
  // Drags over the window reach Target while it is registered; null revokes it.
  virtual void RegisterDragDrop(TDropTarget* Target) = 0;
  // Runs the platform's drag loop with Data, the source allowing the effects Allowed: Escape
  // cancels it, releasing the left button drops. Returns the effect the drop performed, none
  // when the drag was cancelled or refused.
  virtual TDropEffect DoDragDrop(const TDataObject& Data, TDropEffect Allowed) = 0;
  virtual TClipboard& Clipboard() = 0;

  // Shows a message box over the window and waits for the answer; closing it without a
  // button answers mrCancel, or mrOk when that is its only button.
  virtual TModalResult MessageDlg(const std::string& Text, TMsgDlgType Type,
                                  TMsgDlgButtons Buttons) = 0;
  // Makes the system's Find dialog (Replace false) or Replace dialog; the control owns it.
  virtual std::unique_ptr<TFindDialog> CreateFindDialog(bool Replace) = 0;
  // The busy cursor over the whole application while the control works without returning.
  virtual void SetBusy(bool Busy) = 0;
  // Where the platform has a primary selection, other programs paste the text SelectedText
  // gives (8-bit, lines ending in CR LF) while it is offered; an empty function withdraws the
  // offer. The host asks for the text only when another program wants it.
  virtual void OfferPrimarySelection(std::function<std::string()> SelectedText) = 0;
};

} // namespace orvik
