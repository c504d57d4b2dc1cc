// TFindDialog: the system's non-modal Find or Replace dialog, as the editor control drives it.
#pragma once

#include "runtime/events.h"

#include <cstdint>
#include <string>

namespace orvik {

// The options a Find or Replace dialog shows and reports, as bits.
using TFindOptions = std::uint32_t;
constexpr TFindOptions frDown = 1;       // search towards the text end
constexpr TFindOptions frFindNext = 2;   // the user pressed Find Next
constexpr TFindOptions frHideUpDown = 4; // the direction is not offered
constexpr TFindOptions frMatchCase = 8;
constexpr TFindOptions frWholeWord = 16;
constexpr TFindOptions frReplace = 32;     // the user pressed Replace
constexpr TFindOptions frReplaceAll = 64;  // the user pressed Replace All
constexpr TFindOptions frWrapAround = 128; // past the text's end the search goes on at its start

// The dialog stays open while the user edits; each button press sets its option bit (and
// clears the other buttons' bits) before its event fires. The Find dialog offers no replace
// text and no replace buttons.
class TFindDialog {
public:
  virtual ~TFindDialog() = default;

  virtual std::string FindText() const = 0;
  virtual void SetFindText(const std::string& Text) = 0;
  virtual std::string ReplaceText() const = 0;
  virtual TFindOptions Options() const = 0;
  virtual void SetOptions(TFindOptions Options) = 0;
  // Shows the dialog and returns at once.
  virtual void Show() = 0;
  virtual void Close() = 0;

  // Find Next was pressed (frFindNext is set).
  TEvent<> OnFind;
  // Replace or Replace All was pressed (frReplace or frReplaceAll is set).
  TEvent<> OnReplace;
};

} // namespace orvik
