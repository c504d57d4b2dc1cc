// TOrvik undo and redo: transactions in the undo log and their replay.
#include "editor/orvik.h"
#include "runtime/string_table.h"
#include "text/ed_stream.h"

#include <chrono>

namespace orvik {

namespace {

// Records edits as undo steps and plays them back. BeginTransaction notes the selection, the text
// in it and the incoming text or stream; the caller then edits, and EndTransaction drops an edit
// without effect, merges it into a typing run or pushes six records with a marker at each end.
// Undo and Redo walk those six with the log's cursor in opposite directions and repeat the edit
// with logging off. Records are found by position, so their order must stay the same in
// EndTransaction, JoinTypingRun and both replays.
std::unique_ptr<TLogRecord> Marker(std::uint8_t Kind) {
  auto R = std::make_unique<TLogRecord>(TLogRecordKind::Marker);
  R->Transaction = Kind;
  return R;
}

std::unique_ptr<TLogRecord> Positions(std::int32_t Anchor, std::int32_t Caret) {
  auto R = std::make_unique<TLogRecord>(TLogRecordKind::Positions);
  R->Anchor = Anchor;
  R->Caret = Caret;
  return R;
}

std::unique_ptr<TLogRecord> TextRecord(std::optional<std::string> Text) {
  auto R = std::make_unique<TLogRecord>(TLogRecordKind::Text);
  R->Text = std::move(Text);
  return R;
}

const TLogRecord& Expect(TObject& Item, TLogRecordKind Kind) {
  auto* R = dynamic_cast<TLogRecord*>(&Item);
  if (!R || R->Kind != Kind) throw TOrvikException(LoadStr(sBadUndoState));
  return *R;
}

// With Kind left at -1 either transaction kind passes; the second marker of a step is checked
// against the first.
std::uint8_t ExpectMarker(TObject& Item, int Kind = -1) {
  const TLogRecord& R = Expect(Item, TLogRecordKind::Marker);
  if (Kind >= 0 && R.Transaction != Kind) throw TOrvikException(LoadStr(sBadUndoState));
  if (R.Transaction != tkReplace && R.Transaction != tkStream)
    throw TOrvikException(LoadStr(sBadUndoState));
  return R.Transaction;
}

// The pointer belongs to the record, and null stands for a record without text.
const char* TextOf(const TLogRecord& R) {
  return R.Text ? R.Text->c_str() : nullptr;
}

// A line break typed or deleted ends a typing run.
bool OnOneLine(const std::optional<std::string>& Text) {
  return !Text || Text->find('\r') == std::string::npos;
}

// The steady clock ignores changes of the system time; only differences between two readings mean
// anything.
std::int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
} // namespace

// Does not return: the open transaction and the log are gone before the exception leaves.
void TOrvik::LogError() {
  AbandonTransaction();
  ClearUndo();
  if (FHost) FHost->MessageBeep(MB_SIMPLEBEEP);
  throw TOrvikException(LoadStr(sBadTransaction));
}

void TOrvik::BeginTransaction(std::uint8_t Kind, const char* SourceText, TStream* SourceStream,
                              bool ExplicitLength) {
  // With undo off nothing is opened, and EndTransaction would then throw, so the caller must skip
  // that call too.
  if (!FUndoEnabled || !FUndoLog) return;
  if (FTransactionOpen) LogError();
  FBeforeAnchor = FSelAnchor;
  FBeforeCaret = FCaretPos;
  FBeforeLength = FLineList.TextLength();
  FBeforeText.reset();
  if (FSelAnchor != FCaretPos) FBeforeText = StoredSelText();
  FSourceText.reset();
  FSourceStream.reset();
  if (Kind == tkReplace && SourceText) FSourceText = SourceText;
  if (Kind == tkStream && SourceStream) {
    // Copies what is left of the stream and then puts its position back, so the edit itself still
    // reads the same bytes.
    std::int64_t Position = SourceStream->Position();
    FSourceStream = std::make_unique<TMemoryStream>();
    std::int64_t Rest = SourceStream->Size() - Position;
    if (Rest > 0) FSourceStream->CopyFrom(*SourceStream, Rest);
    SourceStream->SetPosition(Position);
    FSourceExplicitLength = ExplicitLength;
  }
  FTransactionKind = Kind;
  FTransactionOpen = true;
}

// The open transaction's edit put back exactly the characters it took away, or none for none.
bool TOrvik::TransactionChangedNothing() {
  // With equal lengths the edit inserted as many characters as it removed, so comparing the
  // removed span alone settles it.
  if (FLineList.TextLength() != FBeforeLength) return false;
  if (!FBeforeText || FBeforeText->empty()) return true;
  const std::int32_t Start = std::min(FBeforeAnchor, FBeforeCaret);
  const TLinePos Hit = Locate(Start);
  TEdStream Stream(FLineList);
  Stream.SetStart(Hit.Node, Start - Hit.Start, Hit.Start);
  for (const char C : *FBeforeText) {
    if (Stream.CurrentChar() != static_cast<std::uint8_t>(C)) return false;
    Stream.Next();
  }
  return true;
}

void TOrvik::EndTransaction(std::uint8_t Kind) {
  if (!FTransactionOpen || FTransactionKind != Kind) LogError();
  // An edit that changed no character is no step to undo, and leaves Modified as it was.
  if (TransactionChangedNothing()) {
    AbandonTransaction();
    return;
  }
  FTransactionOpen = false;
  // Must come before the pushes, which move the noted texts into new records.
  if (JoinTypingRun()) return;
  FUndoLog->PushRecord(Marker(Kind));
  FUndoLog->PushRecord(Positions(FBeforeAnchor, FBeforeCaret));
  FUndoLog->PushRecord(TextRecord(std::move(FBeforeText)));
  if (Kind == tkReplace) {
    FUndoLog->PushRecord(TextRecord(std::move(FSourceText)));
  } else {
    auto R = std::make_unique<TLogRecord>(TLogRecordKind::Stream);
    // A missing stream is logged as an empty one, because ReplayRedo dereferences it
    // unconditionally.
    R->Stream = FSourceStream ? std::move(FSourceStream) : std::make_unique<TMemoryStream>();
    R->ExplicitLength = FSourceExplicitLength;
    FUndoLog->PushRecord(std::move(R));
  }
  FUndoLog->PushRecord(Positions(FSelAnchor, FCaretPos));
  FUndoLog->PushRecord(Marker(Kind));
  // Moving from an optional leaves it engaged, so both are emptied explicitly.
  FBeforeText.reset();
  FSourceText.reset();
}

bool TOrvik::JoinTypingRun() {
  const TTypingKind Edit = FTypingEdit;
  const TTypingKind Run = FTypingRun;
  // Cleared first, so that an edit which is no typing, or holds a line break, ends the run.
  FTypingRun = TTypingKind::None;
  if (Edit == TTypingKind::None || FTransactionKind != tkReplace ||
      !OnOneLine(Edit == TTypingKind::Insert ? FSourceText : FBeforeText))
    return false;
  const std::int64_t Now = FTypingClock ? FTypingClock() : SteadyMilliseconds();
  // RecordFromTop counts from the newest record, undone ones included, so nothing may be undone
  // here. At the saved point a merge would change the text without moving the cursor, and it would
  // still count as saved. Six records make one whole step.
  const bool Joins = Run == Edit && FTypingPause > 0 && Now - FTypingRunTime <= FTypingPause &&
                     !FUndoLog->CanStepUp() && !FUndoLog->AtSavedPoint() && FUndoLog->Count() >= 6;
  // An edit that does not join starts a run of its own. The time is renewed with each edit, so the
  // pause is measured between neighbours, not from the start of the run.
  FTypingRun = Edit;
  FTypingRunTime = Now;
  if (!Joins) return false;
  // The newest step's records, newest first: marker, after, new text, old text, before, marker.
  TLogRecord& After = FUndoLog->RecordFromTop(1);
  TLogRecord& Old = FUndoLog->RecordFromTop(3);
  TLogRecord& Before = FUndoLog->RecordFromTop(4);
  TLogRecord& New = FUndoLog->RecordFromTop(2);
  // This step starts where the newest one left the caret: at its end, or for a deletion
  // forwards at its start.
  const std::int32_t Start = Edit == TTypingKind::DeleteAfter
                                 ? std::min(FBeforeAnchor, FBeforeCaret)
                                 : std::max(FBeforeAnchor, FBeforeCaret);
  if (FUndoLog->RecordFromTop(0).Transaction != tkReplace || After.Anchor != After.Caret ||
      After.Caret != Start || !(Edit == TTypingKind::Insert ? New.Text : Old.Text))
    return false;
  switch (Edit) {
  case TTypingKind::Insert:
    // Typing "a" at 3 and then "b" at 4 gives the new text "ab"; Before stays at 3 and After moves
    // to 5.
    New.Text->append(*FSourceText);
    break;
  case TTypingKind::DeleteBefore:
    // Deleting 4 to 5 and then 3 to 4 puts the earlier character in front, and Before becomes 3 to
    // 5.
    Old.Text->insert(0, *FBeforeText);
    Before.Anchor = FBeforeAnchor;
    break;
  case TTypingKind::DeleteAfter:
    // Deleting 5 to 6 twice appends the second character, and Before grows to 5 to 7, its extent
    // in the text before the run.
    Old.Text->append(*FBeforeText);
    Before.Caret += static_cast<std::int32_t>(FBeforeText->size());
    break;
  case TTypingKind::None:
    break;
  }
  After.Anchor = FSelAnchor;
  After.Caret = FCaretPos;
  FBeforeText.reset();
  FSourceText.reset();
  return true;
}

void TOrvik::AbandonTransaction() {
  FTransactionOpen = false;
  FBeforeText.reset();
  FSourceText.reset();
  FSourceStream.reset();
}

void TOrvik::ClearUndo() {
  // Done even with undo off, so that no later edit joins a step from before the call.
  FTypingRun = TTypingKind::None;
  if (!FUndoEnabled || !FUndoLog) return;
  FUndoLog->Clear();
  FUndoLog->MarkSaved();
}

void TOrvik::SetModified(bool Value) {
  // Only false has an effect: it empties the log, and the bottom becomes the saved point. History
  // is lost with it.
  if (!Value) ClearUndo();
}

std::unique_ptr<TUndoStack> TOrvik::SwapUndoLog(std::unique_ptr<TUndoStack> NewLog) {
  AbandonTransaction();
  // The next keystroke must not merge into a step of the log just put in. The caller receives the
  // old log and owns it.
  FTypingRun = TTypingKind::None;
  std::swap(FUndoLog, NewLog);
  Changed();
  return NewLog;
}

void TOrvik::ReplayUndo() {
  std::uint8_t Kind = ExpectMarker(FUndoLog->StepDown());
  const TLogRecord& After = Expect(FUndoLog->StepDown(), TLogRecordKind::Positions);
  FUndoLog->StepDown();
  const TLogRecord& Old = Expect(FUndoLog->StepDown(), TLogRecordKind::Text);
  const TLogRecord& Before = Expect(FUndoLog->StepDown(), TLogRecordKind::Positions);
  ExpectMarker(FUndoLog->StepDown(), Kind);
  // Switched off only once all six records are read. BeginTransaction now does nothing, so the
  // replay is not logged; a push would also discard the undone records still referred to here.
  FUndoEnabled = false;
  FApplying = true;
  std::int32_t From = std::min(Before.Anchor, Before.Caret);
  // From the lower old end to the end of what was inserted: three characters typed over 5 to 7
  // leave the caret at 8, so 5 to 8 is replaced by the old text.
  std::int32_t To = Kind == tkReplace ? std::max(After.Anchor, After.Caret) : After.Caret;
  ChangeSelection(From, To, false, true);
  ReplaceSel(TextOf(Old), false);
  // Set by SetUndoneSelection; the default of -1 selects the restored text as it was before the
  // step.
  if (Before.UndoneCaret >= 0) {
    const std::int32_t Length = FLineList.TextLength();
    ChangeSelection(std::min(Before.UndoneAnchor, Length), std::min(Before.UndoneCaret, Length),
                    false, true);
  } else {
    ChangeSelection(Before.Anchor, Before.Caret, false, true);
  }
}

void TOrvik::ReplayRedo() {
  std::uint8_t Kind = ExpectMarker(FUndoLog->StepUp());
  const TLogRecord& Before = Expect(FUndoLog->StepUp(), TLogRecordKind::Positions);
  FUndoLog->StepUp();
  TObject& Inserted = FUndoLog->StepUp();
  const TLogRecord& After = Expect(FUndoLog->StepUp(), TLogRecordKind::Positions);
  ExpectMarker(FUndoLog->StepUp(), Kind);
  // The marker decides which kind the inserted record must have, so it is checked here rather than
  // when stepped over.
  const TLogRecord& New =
      Expect(Inserted, Kind == tkReplace ? TLogRecordKind::Text : TLogRecordKind::Stream);
  FUndoEnabled = false;
  FApplying = true;
  ChangeSelection(Before.Anchor, Before.Caret, false, true);
  if (Kind == tkReplace) {
    ReplaceSel(TextOf(New), false);
  } else {
    // An earlier redo may have left the stream at its end.
    New.Stream->SetPosition(0);
    StreamIn(*New.Stream, New.ExplicitLength, false);
  }
  ChangeSelection(After.Anchor, After.Caret, false, true);
}

// Runs after a failed replay as well, so that logging and drawing return to what they were.
void TOrvik::FinishReplay(bool WasEnabled, bool WasRedraw) {
  FApplying = false;
  FUndoEnabled = WasEnabled;
  if (WasRedraw) SetRedraw(true);
  // The undone or redone change comes into view, wherever the view was.
  ScrollCaretIntoView();
  FChangeFlags |= crSelection | crText;
  Changed();
}

void TOrvik::Undo() {
  if (!CanUndo()) return;
  const bool WasEnabled = FUndoEnabled;
  const bool WasRedraw = FRedraw;
  SetRedraw(false);
  try {
    ReplayUndo();
  } catch (...) {
    // Still on means the records themselves were malformed and the cursor stopped inside a step,
    // so the log cannot be used further.
    if (FUndoEnabled) ClearUndo();
    if (FHost) FHost->MessageBeep(MB_SIMPLEBEEP);
  }
  FinishReplay(WasEnabled, WasRedraw);
}

void TOrvik::Redo() {
  if (!CanRedo()) return;
  const bool WasEnabled = FUndoEnabled;
  const bool WasRedraw = FRedraw;
  SetRedraw(false);
  try {
    ReplayRedo();
  } catch (...) {
    if (FUndoEnabled) ClearUndo();
    if (FHost) FHost->MessageBeep(MB_SIMPLEBEEP);
  }
  FinishReplay(WasEnabled, WasRedraw);
}

} // namespace orvik
