// TStack: the cursor moves between done and undone items.
#include "editor/undo_stack.h"

#include "runtime/exceptions.h"
#include "runtime/string_table.h"

namespace orvik {

namespace {
// Keeps the log as one list with a cursor: stepping moves the cursor and leaves the items in
// place, while a push first cuts off those above it. TUndoStack adds the saved point, a cursor
// position that is lost when its items are cut off.
[[noreturn]] void RaiseUnderflow() {
  throw Exception(LoadStr(sStackUnderflow));
}
} // namespace

TStack::~TStack() {
  Clear();
}

void TStack::Push(std::unique_ptr<TObject> Item) {
  FItems.resize(static_cast<std::size_t>(FCount));
  FItems.push_back(std::move(Item));
  ++FCount;
}

std::unique_ptr<TObject> TStack::Pop() {
  if (FItems.empty()) RaiseUnderflow();
  std::unique_ptr<TObject> Item = std::move(FItems.back());
  FItems.pop_back();
  // Pop takes the newest item even if undone; the cursor drops only when it would stand past the
  // end.
  if (FCount > Size()) FCount = Size();
  return Item;
}

TObject& TStack::StepDown() {
  if (FCount <= 0) RaiseUnderflow();
  return *FItems[static_cast<std::size_t>(--FCount)];
}

TObject& TStack::StepUp() {
  if (!CanStepUp()) RaiseUnderflow();
  return *FItems[static_cast<std::size_t>(FCount++)];
}

void TStack::Clear() {
  FCount = Size();
  while (!FItems.empty()) Pop();
}

void TUndoStack::Push(std::unique_ptr<TObject> Item) {
  // Compared before the push raises the count: saved at 12 with the cursor at 6, the saved text
  // can no longer be reached.
  if (FSavedCount > Count()) MarkNeverSaved();
  TStack::Push(std::move(Item));
}

TLogRecord& TUndoStack::RecordFromTop(std::int32_t Depth) {
  auto* Record = dynamic_cast<TLogRecord*>(&FromTop(Depth));
  if (!Record) throw TOrvikException(LoadStr(sBadUndoState));
  return *Record;
}

void TUndoStack::SetUndoneSelection(std::int32_t Anchor, std::int32_t Caret) {
  // The newest step's records, newest first: marker, after, new text, old text, before, marker.
  TLogRecord& Before = RecordFromTop(4);
  if (Before.Kind != TLogRecordKind::Positions) throw TOrvikException(LoadStr(sBadUndoState));
  Before.UndoneAnchor = Anchor;
  Before.UndoneCaret = Caret;
}

} // namespace orvik
