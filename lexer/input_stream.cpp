// TInputStream: the windowed character source of the script front end.
#include "lexer/input_stream.h"

#include "lexer/script_file.h"
#include "runtime/exceptions.h"
#include "runtime/sysutils.h"

#include <algorithm>
#include <limits>

namespace orvik {

namespace {
// Serves characters from a 1024-byte window over a stream, where the current position is Base +
// Index. Attaching a stream loads the first window; moves inside the window change only Index, and
// others go through Fill, which reloads around the new position. UpdateLimits derives the bounds
// that the inline advance and read test, so it must run whenever the window or line tracking
// changes. With tracking on, each advance also feeds a short history of recent lines.
std::int32_t Clamp32(std::int64_t V) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(V, 0, std::numeric_limits<std::int32_t>::max()));
}
} // namespace

TInputStream::TInputStream(TStream& AStream) {
  Attach(AStream);
}

TInputStream::~TInputStream() = default;

std::unique_ptr<TInputStream> TInputStream::CreateFromFile(const std::string& Name) {
  auto File = std::make_unique<TMemoryStream>();
  LoadScriptFile(Name, *File);
  auto Result = std::make_unique<TInputStream>(*File);
  // The reader already points at the stream; moving the unique_ptr hands over ownership without
  // changing the object's address.
  Result->OwnedStream = std::move(File);
  Result->FFileName = ExpandFileName(Name);
  return Result;
}

std::unique_ptr<TInputStream> TInputStream::CreateFromText(const std::string& Text,
                                                           const std::string& Label) {
  auto Memory = std::make_unique<TMemoryStream>();
  Memory->SetSize(static_cast<std::int64_t>(Text.size()));
  Memory->WriteBuffer(Text.data(), static_cast<std::int64_t>(Text.size()));
  // Attach starts at the stream's current position, which writing has left at the end.
  Memory->SetPosition(0);
  auto Result = std::make_unique<TInputStream>(*Memory);
  Result->OwnedStream = std::move(Memory);
  Result->FFileName = Label;
  return Result;
}

void TInputStream::Attach(TStream& AStream) {
  // Positions are 32-bit: a longer input would wrap them.
  if (AStream.Size() > std::numeric_limits<std::int32_t>::max())
    throw EReadError("The input is too large to be read as a script (2 GiB or more)");
  Stream = &AStream;
  Size = yysize();
  Fill(Clamp32(Stream->Position()));
}

void TInputStream::Fill(std::int32_t Position) {
  if (!Buffer) Buffer = std::make_unique<std::uint8_t[]>(WindowSize);
  Position = std::max(Position, 0);
  // Keeps up to 64 characters before the position, so that short steps back need no reload.
  // Position 2000 gives Base 1936 and Index 64.
  Base = Position > LookBehind ? Position - LookBehind : 0;
  Stream->Seek(Base, soFromBeginning);
  std::int64_t Read = Stream->Read(Buffer.get(), WindowSize);
  Index = Position - Base;
  Limit = Clamp32(std::int64_t{Base} + std::clamp<std::int64_t>(Read, 0, WindowSize));
  UpdateLimits();
}

void TInputStream::UpdateLimits() {
  CharLimit = std::min(Size, Limit) - Base;
  // With tracking on, -1 sends every advance through AdvanceSlowly, where characters are recorded.
  // Otherwise the plain increment stops at the window's last byte or at the end of the input.
  AdvanceLimit = FTrackLines ? -1 : std::min(WindowSize - 1, Size - Base);
}

void TInputStream::SetTrackLines(bool Value) {
  FTrackLines = Value;
  UpdateLimits();
}

void TInputStream::AdvanceSlowly() {
  // At the end of the input the position stays where it is.
  if (Base + Index < Size) {
    if (Index < WindowSize - 1)
      ++Index;
    else
      Fill(Base + Index + 1);
  }
  if (FTrackLines) RecordCurrentChar();
}

void TInputStream::yyretard() {
  if (Base + Index <= 0) return;
  if (Index > 0)
    --Index;
  else
    Fill(Base - 1);
}

std::int32_t TInputStream::yysize() const {
  return Clamp32(Stream->Size());
}

void TInputStream::SetPosition(std::int32_t Position) {
  if (Position == Base + Index) return;
  // Positions outside the loaded bytes, Limit included, need a reload.
  if (Position >= Base && Position < Limit)
    Index = Position - Base;
  else
    Fill(Position);
}

void TInputStream::RecordCurrentChar() {
  std::int32_t P = Base + Index;
  // Characters read again after backtracking are not recorded twice.
  if (P <= HighWater) return;
  std::uint8_t Ch = yychar();
  // Character 13 closes a line and 10 is dropped, so the pair 13 10 ends one line, not two.
  if (Ch == 13) {
    LineRing[static_cast<std::size_t>(RingIndex)] = std::move(CurrentLine);
    RingIndex = (RingIndex + 1) % HistoryLines;
    CurrentLine.clear();
  }
  if (Ch != 10 && Ch != 13 && Ch != EndOfInput) CurrentLine += static_cast<char>(Ch);
  HighWater = P;
}

std::string TInputStream::RecentLines() const {
  std::string Result;
  // Starts after RingIndex, at the oldest line kept, and ends on RingIndex itself, where the
  // unfinished line stands in. With RingIndex 2 the order is 3, 4, 5, 0, 1, then CurrentLine.
  std::int32_t Slot = RingIndex;
  for (int I = 0; I < HistoryLines; ++I) {
    Slot = (Slot + 1) % HistoryLines;
    Result += Slot == RingIndex ? CurrentLine : LineRing[static_cast<std::size_t>(Slot)];
    Result += '\r';
  }
  return Result;
}

} // namespace orvik
