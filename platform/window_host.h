// TWindowHost: the window-system services the editor control calls on its window.
#pragma once

#include "platform/clipboard.h"
#include "platform/find_dialog.h"
#include "platform/graphics.h"
#include "platform/strings.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvik {

// Sound types of MessageBeep; 0xFFFF is the plain system beep.
constexpr std::uint32_t MB_SIMPLEBEEP = 0xFFFF;

// Cursor shapes the control asks for.
using TCursor = std::int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crIBeam = -4;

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
  virtual void MessageBeep(std::uint32_t SoundType) = 0;

  // Bar is SB_HORZ or SB_VERT.
  virtual void SetScrollInfo(int Bar, const TScrollInfo& Info) = 0;
  // A running timer sends WM_TIMER with its Id every Interval milliseconds until killed.
  virtual void SetTimer(std::uintptr_t Id, std::uint32_t Interval) = 0;
  virtual void KillTimer(std::uintptr_t Id) = 0;
  virtual void SetCapture() = 0;
  virtual void ReleaseCapture() = 0;
  virtual bool HasCapture() const = 0;
  virtual void SetCursor(TCursor Cursor) = 0;
  // While accepted, files dropped from the shell arrive as WM_DROPFILES.
  virtual void DragAcceptFiles(bool Accept) = 0;
  virtual TClipboard& Clipboard() = 0;

  // Shows a message box over the window and waits for the answer; closing it without a
  // button answers mrCancel, or mrOk when that is its only button.
  virtual TModalResult MessageDlg(const std::string& Text, TMsgDlgType Type,
                                  TMsgDlgButtons Buttons) = 0;
  // Makes the system's Find dialog (Replace false) or Replace dialog; the control owns it.
  virtual std::unique_ptr<TFindDialog> CreateFindDialog(bool Replace) = 0;
  // The busy cursor over the whole application while the control works without returning.
  virtual void SetBusy(bool Busy) = 0;
};

} // namespace orvik
