// TCustomOrvikParser: what every highlighter offers the editor: scanning, styles, settings, font,
// keys.
#pragma once

// Header-only, so that the editor can hold highlighters without linking their library.
#include "language/byte_set.h"
#include "language/highlighter_client.h"
#include "language/key_map.h"
#include "language/language_settings.h"
#include "language/prose_elements.h"
#include "language/style_slot.h"
#include "runtime/component.h"
#include "runtime/events.h"
#include "text/ed_stream.h"
#include "text/style_store.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvik {

// The token that ends a run of ScanTokenRun: how far the stream moved over it, and its value.
struct TRunToken {
  std::int32_t Count;
  std::uint8_t Value;
};

// A token that runs on over line ends and that the scanner can take up again at the start of
// any line inside it, as a comment or string whose body takes every character but the first of
// its end: which token, for ContinueToken, and the scanner's states before it.
struct TTokenContinuation {
  std::uint8_t Token = 0;
  TByteSet States;
};

// How a token that ContinueToken took up goes on from there.
enum class TTokenGoesOn : std::uint8_t { PastTheNode, Ended, Failed };
struct TContinuedToken {
  std::int32_t Count;
  std::uint8_t Value;
  TTokenGoesOn How;
};

class TCustomOrvikParser : public TComponent {
public:
  using TComponent::TComponent;

  // The value of the token at the stream's position; the stream stands after it and Length
  // holds its number of characters. Sender is the editor that scans.
  virtual std::uint8_t ScanToken(TObject* Sender, TEdStream& Stream, std::int32_t& Length) = 0;
  // Scans tokens from the stream's position as ScanToken would, one after another. The tokens
  // that end inside the stream's line node are put to Runs, each its value and length. The
  // run ends with the first token that does not end inside the node, moves the stream by no
  // character or begins a container, and returns it. Without Runs the run is one token.
  virtual TRunToken ScanTokenRun(TObject* Sender, TEdStream& Stream, TStyleRunWriter* Runs) {
    (void)Runs;
    const std::int32_t Start = Stream.GetPos();
    std::int32_t Length = 0;
    const std::uint8_t Value = ScanToken(Sender, Stream, Length);
    return {Stream.GetPos() - Start, Value};
  }
  // After ScanTokenRun: true when the token it returned can be taken up again at the start of a
  // line inside it, as Continuation then says.
  virtual bool ContinuableToken(TTokenContinuation& Continuation) const {
    (void)Continuation;
    return false;
  }
  // Takes up the token Token of a TTokenContinuation at the stream's position, the start of a
  // line inside it, after ResumeScan with the continuation's states. Count characters on, the
  // token either ended (Ended; the scanner's states are then those after it, as ScanToken
  // leaves them) or goes on past the end of the stream's node (PastTheNode, the stream at the
  // next node). Failed: the token does not hold on this text, and the scan must begin at its
  // first character.
  virtual TContinuedToken ContinueToken(TObject* Sender, TEdStream& Stream, std::uint8_t Token) {
    (void)Sender;
    (void)Stream;
    (void)Token;
    return {0, 0, TTokenGoesOn::Failed};
  }
  // Resets the scanner's states for a run that restarts after a token of TokenValue.
  virtual void StartScan(std::uint8_t TokenValue) = 0;
  // The token values whose runs are safe restart points.
  virtual TByteSet GetAnchorSet() const = 0;
  // The scanner's states between two tokens outside a container, for ResumeScan to take up
  // again; false when this highlighter cannot report them (runs then restart at anchors).
  virtual bool ScanStates(TByteSet& States) const {
    (void)States;
    return false;
  }
  // Resets the scanner for a run that resumes at a token boundary in the states ScanStates
  // reported there.
  virtual void ResumeScan(const TByteSet& States) { (void)States; }
  // Lists Editor among the editors that use this highlighter.
  virtual void RegisterEditor(THighlighterClient* Editor) = 0;
  // Lets the user edit the highlighter's styles, settings and keys; true when they were
  // changed.
  virtual bool EditProperties() = 0;
  // True while the inside of a container token is scanned again.
  bool InContainer() const { return FInContainer; }

  // Read-only views of the highlighter's tables.
  const TStyleSlots& GetStyleSlots() const { return FStyleSlots; }
  const TStyleMap& GetStyleMap() const { return FStyleMap; }
  const TLanguageSettings& Settings() const { return *FSettings; }
  const TKeyMap& KeyTable() const { return *FKeyTable; }
  // The editor writes the look its user chose back into these, so that the highlighter keeps it.
  TLanguageSettings& EditableSettings() { return *FSettings; }
  TStyleSlot& EditableDefaultStyle() { return FStyleSlots[0]; }
  // The options dialog edits the styles and keys in place.
  TStyleSlots& EditableStyleSlots() { return FStyleSlots; }
  TKeyMap& EditableKeyTable() { return *FKeyTable; }

  // The style slots whose words are spell-checked: the user's choice, else the language's.
  TByteSet ProseSlots() const { return FProseSlots ? *FProseSlots : DefaultProseSlots(Settings()); }
  void SetProseSlots(const TByteSet& Slots) { FProseSlots = Slots; }
  bool ProseSlotsChosen() const { return FProseSlots.has_value(); }

  const std::string& FontName() const { return FFontName; }
  std::int32_t FontSize() const { return FFontSize; }
  virtual void SetFontName(const std::string& Name) { FFontName = Name; }
  virtual void SetFontSize(std::int32_t Size) { FFontSize = Size; }

  // When assigned, EditProperties calls it instead of opening the options dialog.
  TNotifyEvent OnModifyProperties;

protected:
  // Set by the descendant to its own records.
  TLanguageSettings* FSettings = nullptr;
  TKeyMap* FKeyTable = nullptr;
  TStyleMap FStyleMap{};
  TStyleSlots FStyleSlots{};
  std::string FFontName;
  std::int32_t FFontSize = 0;
  bool FInContainer = false;
  std::optional<TByteSet> FProseSlots;
};

} // namespace orvik
