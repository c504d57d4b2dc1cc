// TMemoryWindowHost: an in-memory window for tests and headless tools.
#pragma once

#include "platform/window_host.h"
#include "testing/memory_clipboard.h"
#include "testing/memory_find_dialog.h"

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace orvik {

// Keeps the client size and focus it is given and records what the control asked of it.
// Timers do not fire by themselves: the owner sends WM_TIMER for the ids in Timers(). Message
// boxes take their answers from Answers(), in order; without one, mrOk when the box has an OK
// button, else mrCancel.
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
  TModalResult MessageDlg(const std::string& Text, TMsgDlgType Type,
                          TMsgDlgButtons Buttons) override {
    FMessages.push_back({Text, Type, Buttons});
    if (FAnswers.empty()) return Buttons & mbOK ? mrOk : mrCancel;
    const TModalResult Answer = FAnswers.front();
    FAnswers.pop_front();
    return Answer;
  }
  std::unique_ptr<TFindDialog> CreateFindDialog(bool Replace) override {
    auto Dialog = std::make_unique<TMemoryFindDialog>(
        Replace, [this, Replace] { (Replace ? FReplaceDialog : FFindDialog) = nullptr; });
    (Replace ? FReplaceDialog : FFindDialog) = Dialog.get();
    return Dialog;
  }
  void SetBusy(bool Busy) override { FBusyChanges.push_back(Busy); }

  struct TMessage {
    std::string Text;
    TMsgDlgType Type;
    TMsgDlgButtons Buttons;
  };
  const std::vector<TMessage>& Messages() const { return FMessages; }
  std::deque<TModalResult>& Answers() { return FAnswers; }
  // The dialogs the control made and has not freed, or null.
  TMemoryFindDialog* FindDialog() const { return FFindDialog; }
  TMemoryFindDialog* ReplaceDialog() const { return FReplaceDialog; }
  // Every SetBusy call, in order.
  const std::vector<bool>& BusyChanges() const { return FBusyChanges; }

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
  std::vector<TMessage> FMessages;
  std::deque<TModalResult> FAnswers;
  TMemoryFindDialog* FFindDialog = nullptr;
  TMemoryFindDialog* FReplaceDialog = nullptr;
  std::vector<bool> FBusyChanges;
};

} // namespace orvik
