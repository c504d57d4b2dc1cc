// TMemoryFindDialog: an in-memory Find or Replace dialog that a test fills in and presses.
#pragma once

#include "platform/find_dialog.h"

#include <functional>
#include <string>

namespace orvik {

class TMemoryFindDialog : public TFindDialog {
public:
  // OnGone runs when the dialog is freed, so that its host forgets it.
  TMemoryFindDialog(bool Replace, std::function<void()> OnGone)
      : FReplace(Replace), FOnGone(std::move(OnGone)) {}
  ~TMemoryFindDialog() override {
    if (FOnGone) FOnGone();
  }

  std::string FindText() const override { return FFindText; }
  void SetFindText(const std::string& Text) override { FFindText = Text; }
  std::string ReplaceText() const override { return FReplaceText; }
  TFindOptions Options() const override { return FOptions; }
  void SetOptions(TFindOptions Options) override { FOptions = Options; }
  void Show() override { FShown = true; }
  void Close() override { FShown = false; }

  bool IsReplaceDialog() const { return FReplace; }
  bool Shown() const { return FShown; }
  void SetReplaceText(const std::string& Text) { FReplaceText = Text; }
  // The buttons, as the user presses them.
  void PressFindNext() { Press(frFindNext, OnFind); }
  void PressReplace() { Press(frReplace, OnReplace); }
  void PressReplaceAll() { Press(frReplaceAll, OnReplace); }

private:
  void Press(TFindOptions Button, const TEvent<>& Event) {
    FOptions = (FOptions & ~(frFindNext | frReplace | frReplaceAll)) | Button;
    if (Event) Event();
  }

  bool FReplace;
  std::function<void()> FOnGone;
  std::string FFindText;
  std::string FReplaceText;
  TFindOptions FOptions = 0;
  bool FShown = false;
};

} // namespace orvik
