// TOrvik loading and saving: stream-in and stream-out, text and style transfer.
#include "editor/buffered_writer.h"
#include "editor/fast_memory_stream.h"
#include "editor/orvik.h"
#include "runtime/exceptions.h"
#include "runtime/file_input.h"
#include "runtime/file_output.h"
#include "runtime/format.h"
#include "runtime/string_table.h"
#include "runtime/sysutils.h"
#include "text/line_loader.h"
#include "text/line_parts.h"
#include "text/scan_checkpoint.h"

#include <cstring>
#include <memory>

namespace orvik {

namespace {
constexpr std::int32_t StreamChunk = 8192;
// Loading reads larger blocks: fewer calls, and no piece needs joining with the next.
constexpr std::int32_t LoadBlock = 65536;
// 2^31 is the first length that no longer fits the 32-bit signed positions used for the text.
constexpr std::int64_t OffsetLimit = std::int64_t{1} << 31;

// Copies pieces into a caller's buffer of Limit characters and stops when it is full.
class TBoundedWriter {
public:
  TBoundedWriter(char* Buffer, std::size_t Limit) : FBuffer(Buffer), FLimit(Limit) {}
  // Returns false as soon as the buffer is full, even when the last piece fitted exactly, so that
  // WriteRange stops early. Without a buffer the characters are only counted. FWritten never
  // exceeds FLimit, so the subtraction cannot wrap around.
  bool operator()(const char* Chars, std::size_t Count) {
    std::size_t N = std::min(Count, FLimit - FWritten);
    if (FBuffer) std::memcpy(FBuffer + FWritten, Chars, N);
    FWritten += N;
    return FWritten < FLimit;
  }
  std::size_t Written() const { return FWritten; }

private:
  char* FBuffer;
  std::size_t FLimit;
  std::size_t FWritten = 0;
};
} // namespace

// Writes the text between From and To in pieces: CR-only as stored, CR LF with sfbCRLF,
// LF only with sfbUNIX. Write returns false when it wants no more.
template <typename Sink>
void TOrvik::WriteRange(std::int32_t From, std::int32_t To, std::uint32_t Format, Sink&& Write) {
  if (From >= To || !FLineList.First()) return;
  const bool Unix = Format & sfbUNIX;
  // With both bits set sfbUNIX wins; GetSelText tests the bits in the same order, so that its
  // count agrees with what is written here.
  const bool CRLF = !Unix && (Format & sfbCRLF);
  const TLinePos Hit = Locate(From);
  ForEachLinePart(Hit.Node, Hit.Start, From, To,
                  [&](const TLineNode& Node, std::int32_t A, std::int32_t B) {
                    // A part gets a line break only if it takes in the node's last character and
                    // that is a CR. A range ending just before the CR, or a node without one, gets
                    // nothing added.
                    const bool ReachesBreak = B == Node.Len && Node.EndsWithCR();
                    const char* Chars = Node.Text + A;
                    const auto Count = static_cast<std::size_t>(B - A);
                    // The CR is the last character of the part, so it is left out and an LF
                    // written instead: "ab\r" goes out as "ab" and "\n", three characters as
                    // before.
                    if (Unix && ReachesBreak) return Write(Chars, Count - 1) && Write("\n", 1);
                    // For CR LF the stored CR goes out with its part and the LF follows: "ab\r"
                    // becomes four characters. If the first Write is refused, the LF is not tried.
                    return Write(Chars, Count) && (!CRLF || !ReachesBreak || Write("\n", 1));
                  });
}

// Writes the selection, whichever of anchor and caret comes first; WriteWholeText therefore
// selects everything before calling it. RTF goes before HTML if both bits are set.
void TOrvik::StreamOut(std::uint32_t Format, TStream& Stream) {
  TBufferedWriter Writer(Stream);
  const std::int32_t S = SelStart();
  const std::int32_t E = std::max(FSelAnchor, FCaretPos);
  if (Format & sfbRTF)
    ExportRtf(S, E, Writer);
  else if (Format & sfbHTML)
    ExportHtml(S, E, Writer);
  else
    WriteRange(S, E, Format, Writer);
  Writer.Flush();
}

// The plain forms are counted without being written; HTML and RTF are written to find out.
std::int32_t TOrvik::GetSelText(std::uint32_t Format, char* Buffer) {
  if (Format & (sfbRTF | sfbHTML)) {
    TMemoryStream Stream;
    StreamOut(Format, Stream);
    const auto Size = static_cast<std::size_t>(Stream.Size());
    // The returned size leaves out the closing NUL, so a caller who first asks with a null Buffer
    // must provide one character more than the answer.
    if (Buffer) {
      if (Size > 0) std::memcpy(Buffer, Stream.Memory(), Size);
      Buffer[Size] = '\0';
    }
    return static_cast<std::int32_t>(Size);
  }
  std::int32_t S = SelStart();
  std::int32_t E = std::max(FSelAnchor, FCaretPos);
  // Each line break is stored as one CR. Only the CR LF form gets longer, by one character a
  // break: "a\rb\r" counts 4 as stored or with sfbUNIX and 4 + 2 = 6 with sfbCRLF.
  std::size_t Length = static_cast<std::size_t>(E - S);
  if (!(Format & sfbUNIX) && (Format & sfbCRLF))
    Length += static_cast<std::size_t>(CountLineBreaks(S, E));
  TBoundedWriter Writer(Buffer, Length);
  if (Buffer) {
    WriteRange(S, E, Format, Writer);
    Buffer[Writer.Written()] = '\0';
  }
  return static_cast<std::int32_t>(Length);
}

// Asks twice: the first call only counts, the second fills the string, which has one place more
// for the NUL that GetSelText adds. The last resize drops that place again.
std::string TOrvik::StoredSelText() {
  std::string R(static_cast<std::size_t>(GetSelText(0, nullptr)) + 1, '\0');
  R.resize(static_cast<std::size_t>(GetSelText(0, R.data())));
  return R;
}

// The length in CR LF form, as GetTextBuf writes it, not the stored length.
std::int32_t TOrvik::GetTextLen() {
  return FLineList.TextLength() + CountLineBreaks(0, FLineList.TextLength());
}

// Copies at most Size - 1 characters and closes them with a NUL. The cut can fall between CR and
// LF: for the text "ab\r" a Size of 4 yields "ab\r" without its LF, and the result is 3.
std::int32_t TOrvik::GetTextBuf(char* Buffer, std::int32_t Size) {
  if (!Buffer || Size <= 0) return 0;
  TBoundedWriter Writer(Buffer, static_cast<std::size_t>(Size - 1));
  if (Size > 1) WriteRange(0, FLineList.TextLength(), sfbCRLF, Writer);
  Buffer[Writer.Written()] = '\0';
  return static_cast<std::int32_t>(Writer.Written());
}

std::string TOrvik::UnixText() {
  // sfUNIX puts one LF in the place of each stored CR: the length stays.
  std::string R(static_cast<std::size_t>(FLineList.TextLength()), '\0');
  TBoundedWriter Writer(R.data(), R.size());
  WriteRange(0, FLineList.TextLength(), sfbUNIX, Writer);
  R.resize(Writer.Written());
  return R;
}

std::string TOrvik::Text() {
  std::string R(static_cast<std::size_t>(GetTextLen()) + 1, '\0');
  R.resize(static_cast<std::size_t>(GetTextBuf(R.data(), static_cast<std::int32_t>(R.size()))));
  return R;
}

void TOrvik::SetText(std::string_view Value) {
  // The view need not end in a NUL, but SetTextBuf takes a plain pointer; the copy supplies one
  // and lives until the load is done.
  std::string Copy(Value);
  SetTextBuf(Copy.c_str());
}

void TOrvik::SetTextBuf(const char* Text) {
  TFastMemoryStream Stream(Text);
  LoadFromStream(Stream);
}

// The selection is going to be replaced, so its length is taken off first: 100 characters with 40
// selected and 10 to come make 70. The sum is done in 64 bits, as it may pass the 32-bit range.
void TOrvik::CheckLoadable(TStream& Stream) {
  std::int64_t Rest = Stream.Size() - Stream.Position();
  std::int64_t Selected = std::max(FSelAnchor, FCaretPos) - SelStart();
  if (FLineList.TextLength() - Selected + Rest >= OffsetLimit)
    throw EStreamError("Text too large to be edited (2 GiB or more)");
}

void TOrvik::StreamIn(TStream& Stream, bool ExplicitLength, bool Redraw) {
  InsertStream(Stream, ExplicitLength);
  if (Redraw) RefreshAfterEdit();
}

void TOrvik::InsertStream(TStream& Stream, bool Explicit) {
  CheckLoadable(Stream);
  bool Opened = false;
  // Inside a transaction that is already open the insertion joins it. Opened records whether this
  // call really got one open, so that a failure abandons no transaction of a caller.
  if (!FTransactionOpen) {
    BeginTransaction(tkStream, nullptr, &Stream, Explicit);
    Opened = FTransactionOpen;
  }
  // The chunks of one long line are wrapped once, not again with every chunk.
  BeginWrapDeferral();
  try {
    // Removing the selection can empty the text, which is why the choice between InsertChunks and
    // LoadStream comes only afterwards.
    ReplaceSelection(nullptr);
    if (FLineList.First())
      InsertChunks(Stream, Explicit);
    else
      LoadStream(Stream, Explicit);
  } catch (...) {
    if (Opened) AbandonTransaction();
    // The deferral has to end on both ways out, otherwise wrapping would stay deferred after a
    // failed read.
    EndWrapDeferral();
    throw;
  }
  EndWrapDeferral();
  // An enclosing transaction of another kind stays open for whoever began it.
  if (FTransactionOpen && FTransactionKind == tkStream) EndTransaction(tkStream);
  FChangeFlags |= crSelection;
  Changed();
  UpdateScrollBars();
}

// The rest of Stream inserted at the caret in pieces of at most StreamChunk characters; a
// NUL ends it unless Explicit.
void TOrvik::InsertChunks(TStream& Stream, bool Explicit) {
  std::vector<char> Chunk(StreamChunk + 1);
  std::int64_t Rest = Stream.Size() - Stream.Position();
  bool Continues = false;
  while (Rest > 0) {
    auto Want = static_cast<std::int32_t>(std::min<std::int64_t>(Rest, StreamChunk));
    auto N = static_cast<std::int32_t>(Stream.Read(Chunk.data(), Want));
    if (N <= 0) break;
    // A CR at the end of a full chunk is put back if more follows, so that a CR LF pair is not
    // torn apart: 8192 characters read become 8191, and the next chunk starts with the CR. Rest is
    // reduced by the shortened N, which keeps it in step with the stream.
    if (N == StreamChunk && Rest > StreamChunk && Chunk[StreamChunk - 1] == '\r') {
      --N;
      Stream.Seek(-1, soFromCurrent);
    }
    Rest -= N;
    Chunk[static_cast<std::size_t>(N)] = '\0';
    // Chunk is closed with a NUL, so strlen stops at N at the latest; a shorter result means that
    // a NUL in the data ended the text, and the loop stops below.
    std::int32_t Length = Explicit ? N : static_cast<std::int32_t>(std::strlen(Chunk.data()));
    // Continues is false only for the first chunk, so the normalizer starts afresh there and then
    // keeps its state across the chunk borders.
    InsertText(Chunk.data(), Length, Continues);
    FSelAnchor = FCaretPos;
    Continues = true;
    if (Length < N) break;
  }
}

// InsertChunks into an empty text: the same lines, each copied once from the block read
// straight into its node.
void TOrvik::LoadStream(TStream& Stream, bool Explicit) {
  std::vector<char> Block(LoadBlock);
  FLineList.ReserveNodes(Stream.Size() - Stream.Position());
  TLineLoader Loader(FLineList);
  // Run after a failed read as well, so that the blocks already added are finished and the caret
  // stands at the end of what was loaded.
  const auto Loaded = [&] {
    Loader.Finish();
    FSelAnchor = FCaretPos = FLineList.TextLength();
  };
  try {
    for (std::int64_t Rest = Stream.Size() - Stream.Position(); Rest > 0;) {
      const auto N = static_cast<std::int32_t>(
          Stream.Read(Block.data(), std::min<std::int64_t>(Rest, LoadBlock)));
      if (N <= 0) break;
      Rest -= N;
      const void* Nul = Explicit ? nullptr : std::memchr(Block.data(), '\0', N);
      const auto Length =
          Nul ? static_cast<std::int32_t>(static_cast<const char*>(Nul) - Block.data()) : N;
      Loader.Add(Block.data(), Length);
      if (Length < N) break;
    }
  } catch (...) {
    Loaded();
    throw;
  }
  Loaded();
  AnnotationsInserted(0, FLineList.TextLength());
  WrapInserted(0, FLineList.TextLength());
}

void TOrvik::LoadFromStream(TStream& Stream) {
  // Comes before the undo log is cleared and the text replaced, so a stream that is too large
  // changes nothing.
  CheckLoadable(Stream);
  ClearUndo();
  SetPaintLocked(true);
  // The pair -1, 0 selects the whole text, which StreamIn then replaces; WriteWholeText uses it in
  // the same way.
  SetSelection(-1, 0, false);
  // The log is emptied after loading, so the loaded bytes need no copy in it.
  bool WasEnabled = FUndoEnabled;
  FUndoEnabled = false;
  try {
    StreamIn(Stream, true, false);
  } catch (...) {
    FUndoEnabled = WasEnabled;
    SetPaintLocked(false);
    throw;
  }
  FUndoEnabled = WasEnabled;
  SetSelection(0, 0, false);
  // The loaded lines are new nodes flagged lfRestyled (LoadStream): only styles given to them
  // since would need dropping.
  if (FLineList.HasStyles()) ClearAllStyles();
  if (FSpeller.Checker()) MarkAllSpellingDue();
  FChangeFlags |= crText;
  FLineList.SetRescanFrom(FLineList.First());
  SetPaintLocked(false);
  ClearUndo();
  UpdateScrollBars();
}

void TOrvik::LoadFromFile(const std::string& FileName) {
  if (!FileExists(FileName)) throw EFOpenError(FmtLoadStr(sCannotOpenForReading, {FileName}));
  const std::unique_ptr<TStream> File =
      OpenFileToRead(FileName, OffsetLimit,
                     Format("File '%s' is too large to be edited (2 GiB or more)", {FileName}));
  LoadFromStream(*File);
  // Reached only after a successful load, so a failed one does not change the title.
  NoteFileName(FileName);
}

void TOrvik::NoteFileName(const std::string& FileName) {
  if (HasOption(orvTitleAsFilename)) FDocumentTitle = FileName;
}

// StreamOut knows only the selection, so everything is selected for the time of writing. The old
// anchor and caret are put back, and painting unlocked, on success and on failure alike.
void TOrvik::WriteWholeText(TStream& Stream) {
  SetPaintLocked(true);
  const TSelRange Kept{FSelAnchor, FCaretPos};
  SetSelection(-1, 0, false);
  try {
    StreamOut(FormatBitsOf(FSaveFormat), Stream);
  } catch (...) {
    SetSelection(Kept.StartPos, Kept.EndPos, false);
    SetPaintLocked(false);
    throw;
  }
  SetSelection(Kept.StartPos, Kept.EndPos, false);
  SetPaintLocked(false);
}

void TOrvik::SaveToStream(TStream& Stream) {
  ClearUndo();
  WriteWholeText(Stream);
  ClearUndo();
}

void TOrvik::SaveToFile(const std::string& FileName) {
  TOutputFile File(FileName);
  WriteWholeText(File.Stream());
  // An exception while writing leaves before this point, so Commit is not reached and the undo log
  // and title stay as they were.
  File.Commit();
  ClearUndo();
  NoteFileName(FileName);
}

void TOrvik::SetStyles(const std::int32_t* Range, const std::uint8_t* Buffer) {
  if (!Buffer || !FLineList.First()) return;
  std::int32_t First = Range ? std::max(Range[0], 0) : 0;
  std::int32_t Last = Range ? std::min(Range[1], FLineList.Count() - 1) : FLineList.Count() - 1;
  if (First > Last) return;
  TLineNode* Node = LineByIndex(First).Node;
  for (std::int32_t Line = First; Node && Line <= Last; ++Line, Node = Node->Next) {
    FLineList.WriteStyles(*Node, Buffer, TScanCheckpoint{});
    Buffer += Node->Len;
    Node->Flags |= lfRestyled;
  }
}

void TOrvik::GetStyles(const std::int32_t* Range, std::uint8_t* Buffer) {
  if (!Buffer || !FLineList.First()) return;
  std::int32_t First = Range ? std::max(Range[0], 0) : 0;
  std::int32_t Last = Range ? std::min(Range[1], FLineList.Count() - 1) : FLineList.Count() - 1;
  if (First > Last) return;
  TLineNode* Node = LineByIndex(First).Node;
  for (std::int32_t Line = First; Node && Line <= Last; ++Line, Node = Node->Next) {
    // Nodes without readable styles are filled with zeros, so that the bytes of the following
    // nodes keep their places in Buffer.
    if (!FLineList.ReadStyles(*Node, Buffer)) std::memset(Buffer, 0, Node->Len);
    Buffer += Node->Len;
  }
}

} // namespace orvik
