// TMemoryWindowHost: an in-memory window for tests and headless tools.
#pragma once

#include "platform/window_host.h"
#include "testing/memory_clipboard.h"

#include <cstdint>
#include <map>
#include <vector>

namespace orvik {

// Keeps the client size and focus it is given and records what the control asked of it.
// Timers do not fire by themselves: the owner sends WM_TIMER for the ids in Timers().
class TMemoryWindowHost : public TWindowHost {
public:
  TMemoryWindowHost(int Width = 640, int Height = 480) : FWidth(Width), FHeight(Height) {}

  void Invalidate() override { ++FInvalidateCount; }
  int ClientWidth() const override { return FWidth; }
  int ClientHeight() const override { return FHeight; }
  bool Visible() const override { return FVisible; }
  bool Focused() const override { return FFocused; }
  void MessageBeep(std::uint32_t SoundType) override { FBeeps.push_back(SoundType); }
  void SetScrollInfo(int Bar, const TScrollInfo& Info) override { FScrollBars[Bar] = Info; }
  void SetTimer(std::uintptr_t Id, std::uint32_t Interval) override { FTimers[Id] = Interval; }
  void KillTimer(std::uintptr_t Id) override { FTimers.erase(Id); }
  void SetCapture() override { FCaptured = true; }
  void ReleaseCapture() override { FCaptured = false; }
  bool HasCapture() const override { return FCaptured; }
  void SetCursor(TCursor Cursor) override { FCursor = Cursor; }
  void DragAcceptFiles(bool Accept) override { FAcceptsFiles = Accept; }
  TClipboard& Clipboard() override { return FClipboard; }

  void SetClientSize(int Width, int Height) {
    FWidth = Width;
    FHeight = Height;
  }
  void SetVisible(bool Value) { FVisible = Value; }
  void SetFocused(bool Value) { FFocused = Value; }
  int InvalidateCount() const { return FInvalidateCount; }
  const std::vector<std::uint32_t>& Beeps() const { return FBeeps; }
  // The last scroll information of SB_HORZ or SB_VERT; all zero before the first.
  TScrollInfo ScrollBar(int Bar) const {
    auto It = FScrollBars.find(Bar);
    return It == FScrollBars.end() ? TScrollInfo{} : It->second;
  }
  const std::map<std::uintptr_t, std::uint32_t>& Timers() const { return FTimers; }
  TCursor Cursor() const { return FCursor; }
  bool AcceptsFiles() const { return FAcceptsFiles; }
  TMemoryClipboard& MemoryClipboard() { return FClipboard; }

private:
  int FWidth;
  int FHeight;
  bool FVisible = true;
  bool FFocused = false;
  bool FCaptured = false;
  bool FAcceptsFiles = false;
  TCursor FCursor = crDefault;
  int FInvalidateCount = 0;
  std::vector<std::uint32_t> FBeeps;
  std::map<int, TScrollInfo> FScrollBars;
  std::map<std::uintptr_t, std::uint32_t> FTimers;
  TMemoryClipboard FClipboard;
};

} // namespace orvik
