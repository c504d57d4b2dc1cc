// TMemoryWindowHost: an in-memory window for tests and headless tools.
#pragma once

#include "platform/window_host.h"
#include "testing/memory_clipboard.h"
#include "testing/memory_find_dialog.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

// One moment of a drag that a test plays: the drop target under the pointer (null: none that
// accepts drops), the point in that target's client pixels, the keys held, and whether Escape
// was pressed.
struct TDragStep {
  TDropTarget* Target = nullptr;
  TPoint Point;
  WPARAM KeyState = MK_LBUTTON;
  bool Escape = false;
};

// Keeps the client size and focus it is given and records what the control asked of it.
// Timers do not fire by themselves: the owner sends WM_TIMER for the ids in Timers(). Message
// boxes take their answers from Answers(), in order; without one, mrOk when the box has an OK
// button, else mrCancel. A drag plays the steps planned for it.
class TMemoryWindowHost : public TWindowHost {
public:
  TMemoryWindowHost(int Width = 640, int Height = 480) : FWidth(Width), FHeight(Height) {}

  void Invalidate() override { ++FInvalidateCount; }
  int ClientWidth() const override { return FWidth; }
  int ClientHeight() const override { return FHeight; }
  bool Visible() const override { return FVisible; }
  bool Focused() const override { return FFocused; }
  void SetFocus() override { FFocused = true; }
  void MessageBeep(std::uint32_t SoundType) override { FBeeps.push_back(SoundType); }
  void SetScrollInfo(int Bar, const TScrollInfo& Info) override { FScrollBars[Bar] = Info; }
  void SetTimer(std::uintptr_t Id, std::uint32_t Interval) override { FTimers[Id] = Interval; }
  void KillTimer(std::uintptr_t Id) override { FTimers.erase(Id); }
  void SetCapture() override { FCaptured = true; }
  void ReleaseCapture() override { FCaptured = false; }
  bool HasCapture() const override { return FCaptured; }
  void SetCursor(TCursor Cursor) override { FCursor = Cursor; }
  void DragAcceptFiles(bool Accept) override { FAcceptsFiles = Accept; }
  void RegisterDragDrop(TDropTarget* Target) override { FDropTarget = Target; }
  // Plays the planned steps: the target under the pointer gets DragEnter, DragOver and
  // DragLeave as the pointer comes, moves and goes; a step without the left button drops, one
  // with Escape cancels, and running out of steps cancels too.
  TDropEffect DoDragDrop(const TDataObject& Data, TDropEffect Allowed) override;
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
  void OfferPrimarySelection(std::function<std::string()> SelectedText) override {
    FPrimarySelection = std::move(SelectedText);
  }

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
  TDropTarget* DropTarget() const { return FDropTarget; }
  // The steps the next drag plays.
  void PlanDrag(std::vector<TDragStep> Steps) { FPlannedDrag = std::move(Steps); }
  // The 8-bit text the last drag carried and the effects its source allowed.
  const std::optional<std::string>& DraggedText() const { return FDraggedText; }
  TDropEffect DragAllowed() const { return FDragAllowed; }
  // What another program pasting the primary selection gets now; none when nothing is offered.
  std::optional<std::string> PrimarySelectionText() const {
    if (!FPrimarySelection) return std::nullopt;
    return FPrimarySelection();
  }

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
  TDropTarget* FDropTarget = nullptr;
  std::vector<TDragStep> FPlannedDrag;
  std::optional<std::string> FDraggedText;
  TDropEffect FDragAllowed = DROPEFFECT_NONE;
  std::function<std::string()> FPrimarySelection;
};

} // namespace orvik
