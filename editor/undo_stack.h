// TStack and TUndoStack: the undo log with its done/undone cursor, and its records.
#pragma once

#include "runtime/object.h"
#include "runtime/streams.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvik {

// A list of items, oldest first, with a cursor below which the items are done. Items
// above the cursor are undone; they stay until the next Push discards them.
class TStack : public TObject {
public:
  ~TStack() override;

  virtual void Push(std::unique_ptr<TObject> Item);
  // Removes the newest item and hands it back; raises "Stack underflow" when empty.
  virtual std::unique_ptr<TObject> Pop();

  // The item at the cursor; the cursor moves to the older item.
  TObject& StepDown();
  // The cursor moves to the newer item, which is returned.
  TObject& StepUp();
  bool CanStepUp() const { return FCount < static_cast<std::int32_t>(FItems.size()); }

  // Number of done items.
  std::int32_t Count() const { return FCount; }
  std::int32_t Size() const { return static_cast<std::int32_t>(FItems.size()); }
  // Moves the cursor to the top and pops every item.
  void Clear();

protected:
  // The item Depth below the newest one (0: the newest).
  TObject& FromTop(std::int32_t Depth) {
    return *FItems.at(FItems.size() - 1 - static_cast<std::size_t>(Depth));
  }

private:
  std::vector<std::unique_ptr<TObject>> FItems;
  std::int32_t FCount = 0;
};

enum class TLogRecordKind : std::uint8_t { Positions = 0, Text = 1, Stream = 4, Marker = 5 };

// Transaction kinds, as carried by marker records.
constexpr std::uint8_t tkReplace = 1;
constexpr std::uint8_t tkStream = 4;

// One record of the undo log; only the members of its kind are used.
struct TLogRecord : TObject {
  explicit TLogRecord(TLogRecordKind AKind) : Kind(AKind) {}

  TLogRecordKind Kind;
  std::uint8_t Transaction = 0;       // Marker
  std::int32_t Anchor = 0, Caret = 0; // Positions
  // Positions from before a step: the selection undoing it leaves, when not the one it
  // replaced (-1).
  std::int32_t UndoneAnchor = -1, UndoneCaret = -1;
  std::optional<std::string> Text;       // Text: none when there was no text
  std::unique_ptr<TMemoryStream> Stream; // Stream
  bool ExplicitLength = false;           // Stream: inserted by count, NUL bytes included
};

class TUndoStack : public TStack {
public:
  void PushRecord(std::unique_ptr<TLogRecord> Record) { Push(std::move(Record)); }
  // A saved point among the undone items is lost with them: no undo comes back to it.
  void Push(std::unique_ptr<TObject> Item) override;
  TLogRecord& RecordFromTop(std::int32_t Depth);
  // Undoing the newest step leaves a selection from Anchor to Caret instead of the text it
  // replaced selected: for a step that replaced a text the user had not selected.
  void SetUndoneSelection(std::int32_t Anchor, std::int32_t Caret);

  // The text counts as modified while the cursor stands anywhere but at the point where it was
  // last saved or loaded (at the bottom until a save marks another); a log that never matched
  // a file counts as modified everywhere.
  void MarkSaved() { FSavedCount = Count(); }
  void MarkNeverSaved() { FSavedCount = -1; }
  bool AtSavedPoint() const { return Count() == FSavedCount; }

private:
  std::int32_t FSavedCount = 0;
};

} // namespace orvik
