// TOrvik undo and redo: transactions in the undo log and their replay.
#include "editor/orvik.h"
#include "runtime/string_table.h"
#include "text/ed_stream.h"

namespace orvik {

namespace {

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

std::uint8_t ExpectMarker(TObject& Item, int Kind = -1) {
  const TLogRecord& R = Expect(Item, TLogRecordKind::Marker);
  if (Kind >= 0 && R.Transaction != Kind) throw TOrvikException(LoadStr(sBadUndoState));
  if (R.Transaction != tkReplace && R.Transaction != tkStream)
    throw TOrvikException(LoadStr(sBadUndoState));
  return R.Transaction;
}

const char* TextOf(const TLogRecord& R) {
  return R.Text ? R.Text->c_str() : nullptr;
}
} // namespace

void TOrvik::LogError() {
  AbandonTransaction();
  ClearUndo();
  if (FHost) FHost->MessageBeep(MB_SIMPLEBEEP);
  throw TOrvikException(LoadStr(sBadTransaction));
}

void TOrvik::BeginTransaction(std::uint8_t Kind, const char* SourceText, TStream* SourceStream,
                              bool ExplicitLength) {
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
  FUndoLog->PushRecord(Marker(Kind));
  FUndoLog->PushRecord(Positions(FBeforeAnchor, FBeforeCaret));
  FUndoLog->PushRecord(TextRecord(std::move(FBeforeText)));
  if (Kind == tkReplace) {
    FUndoLog->PushRecord(TextRecord(std::move(FSourceText)));
  } else {
    auto R = std::make_unique<TLogRecord>(TLogRecordKind::Stream);
    R->Stream = FSourceStream ? std::move(FSourceStream) : std::make_unique<TMemoryStream>();
    R->ExplicitLength = FSourceExplicitLength;
    FUndoLog->PushRecord(std::move(R));
  }
  FUndoLog->PushRecord(Positions(FSelAnchor, FCaretPos));
  FUndoLog->PushRecord(Marker(Kind));
  FBeforeText.reset();
  FSourceText.reset();
}

void TOrvik::AbandonTransaction() {
  FTransactionOpen = false;
  FBeforeText.reset();
  FSourceText.reset();
  FSourceStream.reset();
}

void TOrvik::ClearUndo() {
  if (FUndoEnabled && FUndoLog) FUndoLog->Clear();
}

void TOrvik::SetModified(bool Value) {
  if (!Value) ClearUndo();
}

std::unique_ptr<TUndoStack> TOrvik::SwapUndoLog(std::unique_ptr<TUndoStack> NewLog) {
  AbandonTransaction();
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
  FUndoEnabled = false;
  FApplying = true;
  std::int32_t From = std::min(Before.Anchor, Before.Caret);
  std::int32_t To = Kind == tkReplace ? std::max(After.Anchor, After.Caret) : After.Caret;
  SetSelection(From, To, false);
  ReplaceSel(TextOf(Old), false);
  SetSelection(Before.Anchor, Before.Caret, false);
}

void TOrvik::ReplayRedo() {
  std::uint8_t Kind = ExpectMarker(FUndoLog->StepUp());
  const TLogRecord& Before = Expect(FUndoLog->StepUp(), TLogRecordKind::Positions);
  FUndoLog->StepUp();
  TObject& Inserted = FUndoLog->StepUp();
  const TLogRecord& After = Expect(FUndoLog->StepUp(), TLogRecordKind::Positions);
  ExpectMarker(FUndoLog->StepUp(), Kind);
  const TLogRecord& New =
      Expect(Inserted, Kind == tkReplace ? TLogRecordKind::Text : TLogRecordKind::Stream);
  FUndoEnabled = false;
  FApplying = true;
  SetSelection(Before.Anchor, Before.Caret, false);
  if (Kind == tkReplace) {
    ReplaceSel(TextOf(New), false);
  } else {
    New.Stream->SetPosition(0);
    StreamIn(*New.Stream, New.ExplicitLength, false);
  }
  SetSelection(After.Anchor, After.Caret, false);
}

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
