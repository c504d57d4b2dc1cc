// TWindowHost: the window-system services the editor control calls on its window.
#pragma once

#include "platform/clipboard.h"
#include "platform/graphics.h"
#include "platform/strings.h"

#include <cstdint>

namespace orvik {

// Sound types of MessageBeep; 0xFFFF is the plain system beep.
constexpr std::uint32_t MB_SIMPLEBEEP = 0xFFFF;

// Cursor shapes the control asks for.
using TCursor = std::int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crIBeam = -4;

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
};

} // namespace orvik
