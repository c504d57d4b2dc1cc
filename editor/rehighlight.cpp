// Incremental re-highlighting: restart points, the bounded pass window and lazy rescans.
#include "editor/orvik.h"
#include "language/custom_parser.h"
#include "text/ed_stream.h"
#include "text/scan_checkpoint.h"
#include "text/style_runs.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace orvik {

namespace {
constexpr std::int32_t FullPassWindow = INT_MAX;

} // namespace

// One run of the scanner over the lines from a restart point, writing their style bytes.
// With a highlighter that reports its states, every line keeps a checkpoint: the first
// token that starts in it and the states there. A run resumes at the checkpoint of an
// earlier line and, past its window, ends where a token starts at an unchanged line's
// checkpoint in the same states, since from there on the scan repeats the stored one.
// Without states, a run restarts at the last run of an anchor value and ends past its
// window at the first line whose styles did not change.
// A line that begins inside a token the scanner can take up there (a long comment or string)
// keeps that as its checkpoint: a run resumes there, inside the token, and past its window ends
// at a line that begins inside the same token as it did, so that a key typed into a long token
// costs a few lines, not the token. Where the token does not hold on the new text, the run is
// made again from the token's first character (InsideTokens off).
class TRescanPass {
public:
  TRescanPass(TOrvik& Editor, TCustomOrvikParser& Parser, std::int32_t Window, bool InsideTokens)
      : E(Editor), P(Parser), FWindow(Window), FInsideTokens(InsideTokens),
        FBuffer(Editor.FStyleBuffer), FOld(Editor.FOldStyleBuffer),
        FRuns(Editor.FLineList.StyleRunWriter()) {
    TByteSet States;
    FCheckpoints = P.ScanStates(States);
    // Room for the runs of the longest line, so that a line's runs start without a check.
    const std::size_t Room =
        TStyleStore::MaxRunsSize(std::min(E.FLineList.MaxLineLength(), MaxNodeLength)) +
        TStyleStore::RunsPadding;
    if (FRunBuffer.size() < Room) FRunBuffer.resize(Room);
  }

  // False when a run that resumed inside a token found that the token does not hold: the lines
  // it wrote are left for rescanning and the list's rescan start is as it was.
  [[gnu::flatten]] bool Run() {
    TLineNode* const From = E.FLineList.RescanFrom();
    TLineNode* Node = From;
    FCounter = 0;
    if (Node->Prev) {
      Node = Node->Prev;
      FCounter = -1;
    }
    std::int32_t Index = 0;
    const TByteSet* Resume = nullptr;
    const std::uint8_t Restart =
        FCheckpoints ? FindCheckpoint(Node, Index, Resume) : FindRestart(Node, Index);
    TEdStream& Stream = *E.FScanStream;
    FPassStart = FLineStart = E.NodeStart(Node);
    Stream.SetStart(Node, Index, FPassStart);
    if (Resume)
      P.ResumeScan(*Resume);
    else
      P.StartScan(Restart);
    FRestartLine = Node;
    BeginLine(Node, Index, false);
    if (FContinuing) FCheckpoint = InsideCheckpoint();
    while (!FStopped && !Stream.AtEnd()) ScanOne(Stream);
    P.StartScan(Restart);
    if (FFailed) {
      for (TLineNode* N = FRestartLine; N; N = N->Next) {
        N->Flags |= lfRescan;
        if (N == FLine) break;
      }
      E.FLineList.SetRescanFrom(From);
      return false;
    }
    E.FLineList.SetRescanFrom(nullptr);
    TLineNode* Next = FLine ? FLine->Next : nullptr;
    E.NotePassEnd(FPassStart, FLineStart + (FLine ? FLine->Len : 0), FSettled || !Next);
    // At least one line, so that a run that ended early always leaves a mark behind it.
    const std::int32_t Flagged = std::max(E.FVisibleLines, 1);
    for (std::int32_t I = 0; Next && I < Flagged; ++I, Next = Next->Next) Next->Flags |= lfRescan;
    return true;
  }

private:
  // The nearest line at or before Node whose checkpoint holds: one with styles that no
  // earlier run left for rescanning. The start of the text restarts in the start states; so
  // does a line without styles, in assumed states, which the line's lfAssumedStart records.
  std::uint8_t FindCheckpoint(TLineNode*& Node, std::int32_t& Index, const TByteSet*& Resume) {
    Index = 0;
    for (TLineNode* N = Node;; N = N->Prev, --FCounter) {
      Node = N;
      if (!N->Styles) {
        FAssumedStart = N->Prev != nullptr;
        return 0;
      }
      const TScanCheckpoint Checkpoint = E.FLineList.Checkpoint(*N);
      if (!(N->Flags & lfRescan) && Checkpoint.Valid() &&
          (!Checkpoint.InsideToken() || ResumesInside(*N))) {
        std::uint16_t States = Checkpoint.States;
        if (Checkpoint.InsideToken()) {
          FContinuing = true;
          FTokenNumber = Checkpoint.States;
          FToken = E.FScanStateNumbers.Token(Checkpoint.States);
          States = FToken.States;
        } else {
          Index = Checkpoint.Offset;
        }
        Resume = &E.FScanStateNumbers.States(States);
        return E.FLineList.StyleAt(*N, Index);
      }
      if (!N->Prev) return 0;
    }
  }

  // The restart point at or before the end of Node: the first character of the run of
  // an anchor value that comes last, and that value.
  std::uint8_t FindRestart(TLineNode*& Node, std::int32_t& Index) {
    Index = 0;
    if (!Node->Styles || Node->Len == 0) return 0;
    const TByteSet Anchor = P.GetAnchorSet();
    // The style bytes of the node the walk is in.
    const std::uint8_t* Styles = E.FLineList.StylesOf(*Node, FOld);
    if (Anchor.Contains(0) && Styles[0] == 0) return 0;
    std::int32_t I = Node->Len - 1;
    std::int32_t Counter = FCounter;
    const auto StepBack = [&] {
      if (I > 0) {
        --I;
        return true;
      }
      TLineNode* Prev = Node->Prev;
      if (!Prev || !Prev->Styles || Prev->Len == 0) return false;
      Node = Prev;
      Styles = E.FLineList.StylesOf(*Node, FOld);
      I = Prev->Len - 1;
      --Counter;
      return true;
    };
    while (!Anchor.Contains(Styles[I]) && StepBack()) {
    }
    const std::uint8_t Value = Styles[I];
    while (true) {
      TLineNode* RunNode = Node;
      const std::int32_t RunIndex = I;
      const std::int32_t RunCounter = Counter;
      if (!StepBack()) break;
      if (Styles[I] != Value) {
        Node = RunNode;
        I = RunIndex;
        Counter = RunCounter;
        break;
      }
    }
    Index = I;
    FCounter = Counter;
    return Value;
  }

  // A run may resume inside the token that Node begins in: the line before ends with its line
  // break, where no end of the token can begin and go on into Node.
  bool ResumesInside(const TLineNode& Node) const {
    return FInsideTokens && Node.Prev && Node.Prev->EndsWithCR();
  }

  TScanCheckpoint InsideCheckpoint() const {
    return {TScanCheckpoint::Inside, static_cast<std::uint16_t>(FTokenNumber)};
  }

  // KeepCheckpoint takes up the line's stored checkpoint again instead of noting a new one.
  // The tokens of a line go to it as runs, as they come; where a container's tokens are
  // written over the bytes of the token that began it, and for a highlighter whose pass stops
  // at the first line whose styles did not change, they are written over its style bytes.
  void BeginLine(TLineNode* Node, std::int32_t Index, bool KeepCheckpoint) {
    FLine = Node;
    FWrite = Index;
    FCheckpoint = KeepCheckpoint ? E.FLineList.Checkpoint(*Node) : TScanCheckpoint{};
    if (FNextInside && !KeepCheckpoint && FTokenNumber >= 0 && Node->Prev &&
        Node->Prev->EndsWithCR())
      FCheckpoint = InsideCheckpoint();
    FCheckpointNoted = KeepCheckpoint || !FCheckpoints;
    FLineLen = Node->Len;
    FHadStyles = Node->Styles != 0;
    FInRuns = FCheckpoints && !KeepCheckpoint && !P.InContainer();
    if (FInRuns) {
      FRuns.Start(FRunBuffer.data());
      KeepRuns(0, Index);
      return;
    }
    FOut = ByteRoom();
    if (FHadStyles) {
      // The old bytes, kept to compare with, are where the new ones are written over.
      const std::uint8_t* Old = E.FLineList.StylesOf(*Node, FOld);
      std::memcpy(FOut, Old, Node->Len);
    } else {
      std::memset(FOut, 0, Node->Len);
    }
  }

  // The characters [From, To) of FLine, not scanned by the pass, keep their runs: the stored
  // ones, or 0 for a line without styles.
  void KeepRuns(std::int32_t From, std::int32_t To) {
    if (From >= To) return;
    if (FHadStyles)
      E.FLineList.CopyStyleRuns(*FLine, From, To, FRuns);
    else
      FRuns.Put(0, To - From);
  }

  void Install() {
    TLineNode& Line = *FLine;
    if (Line.Len == 0) return;
    if (FInRuns) {
      KeepRuns(FWrite, Line.Len);
      E.FLineList.WriteStyleRuns(Line, FRuns, FCheckpoint);
    } else if (!FHadStyles || !(E.FLineList.Checkpoint(Line) == FCheckpoint) ||
               std::memcmp(FOld.data(), FOut, Line.Len) != 0) {
      // A line whose styles and checkpoint came out as they were keeps its block.
      E.FLineList.WriteStylesAhead(Line, FOut, FCheckpoint);
    }
    Line.Flags = (Line.Flags | lfRestyled) & ~lfRescan;
    // The restart line keeps what began its run; any other line now follows its predecessor.
    if (&Line != FRestartLine)
      Line.Flags &= ~lfAssumedStart;
    else if (FAssumedStart)
      Line.Flags |= lfAssumedStart;
  }

  void FinishLine() {
    // Only past the window can an unchanged line end the pass.
    if (!FCheckpoints && FCounter > FWindow && !P.InContainer() && FHadStyles &&
        std::memcmp(FOld.data(), FOut, FLine->Len) == 0) {
      FStopped = FSettled = true;
      return;
    }
    Install();
    if (FLine->Next && FCounter <= FWindow) {
      ++FCounter;
      FLineStart += FLine->Len;
      BeginLine(FLine->Next, 0, false);
    } else {
      FStopped = true;
    }
  }

  // Writes Value over Count characters; KeepZero leaves the bytes that value 0 would cover.
  // GoesOn: the token goes on after them. The lines that begin inside a token of FTokenNumber
  // are noted so.
  void Write(std::uint8_t Value, std::int32_t Count, bool KeepZero, bool GoesOn = false) {
    // Most tokens end inside their line.
    if (FWrite + Count < FLineLen) {
      Put(Value, Count, KeepZero);
      FWrite += Count;
      return;
    }
    while (Count > 0 && !FStopped) {
      // A token that begins at the next line's start.
      if (FWrite >= FLine->Len) {
        FinishLine();
        continue;
      }
      const std::int32_t Run = std::min(Count, FLine->Len - FWrite);
      Put(Value, Run, KeepZero);
      FWrite += Run;
      Count -= Run;
      if (FWrite == FLine->Len) FinishLineInside(Count > 0 || GoesOn);
    }
  }

  void FinishLineInside(bool NextInside) {
    FNextInside = NextInside;
    FinishLine();
    FNextInside = false;
  }

  void Put(std::uint8_t Value, std::int32_t Count, bool KeepZero) {
    if (FInRuns)
      FRuns.Put(Value, Count);
    else if (!(KeepZero && Value == 0))
      FillStyleRun(FOut + FWrite, Value, Count);
  }

  // The token at the stream; its value covers the characters the scanner stepped over.
  std::uint8_t Scan(TEdStream& Stream, std::int32_t& Count) {
    const std::int32_t Start = Stream.GetPos();
    std::int32_t Length = 0;
    const std::uint8_t Value = P.ScanToken(&E, Stream, Length);
    Count = Stream.GetPos() - Start;
    if (Count <= 0) StepOverEmptyToken(Stream, Start, Count);
    return Value;
  }

  // A token that moved the stream by no character covers one, so that the pass goes on.
  static void StepOverEmptyToken(TEdStream& Stream, std::int32_t Start, std::int32_t& Count) {
    Stream.MoveTo(Start);
    Stream.Next();
    Count = std::max(Stream.GetPos() - Start, 1);
  }

  // Notes the first token start of the line; true when the pass ends there.
  bool NoteCheckpoint() {
    FCheckpointNoted = true;
    TByteSet States;
    P.ScanStates(States);
    const std::int32_t Number = E.FScanStateNumbers.NumberOf(States);
    if (Number == TScanStateNumbers::NoNumber || FWrite >= TScanCheckpoint::Inside) return false;
    FCheckpoint = {static_cast<std::uint16_t>(FWrite), static_cast<std::uint16_t>(Number)};
    if (FCounter <= FWindow || !FHadStyles || (FLine->Flags & lfRescan) ||
        !(E.FLineList.Checkpoint(*FLine) == FCheckpoint))
      return false;
    if (!PrefixUnchanged()) Install();
    FStopped = FSettled = true;
    return true;
  }

  // The styles of FLine's characters before FWrite are those it had.
  bool PrefixUnchanged() {
    if (!FInRuns) return std::memcmp(FOld.data(), FOut, FWrite) == 0;
    std::uint8_t* const New = ByteRoom();
    E.FLineList.ReadStyleRuns(FRuns, FWrite, New);
    return std::memcmp(E.FLineList.StylesOf(*FLine, FOld), New, FWrite) == 0;
  }

  // FBuffer with room for FLine's style bytes and the read-ahead of the list's readers.
  std::uint8_t* ByteRoom() {
    const auto Room = static_cast<std::size_t>(FLine->Len + TLineList::StyleReadAhead);
    if (FBuffer.size() < Room) FBuffer.resize(Room);
    return FBuffer.data();
  }

  // The tokens up to the end of the line, or up to one that begins a container, which is
  // then scanned again inside. The scanner puts the runs of the tokens that end inside the
  // line to the pass's writer; the last one is written here.
  void ScanOne(TEdStream& Stream) {
    if (FContinuing) {
      ContinueOne(Stream);
      return;
    }
    if (!FCheckpointNoted && !P.InContainer() && NoteCheckpoint()) return;
    const std::int32_t RunStart = Stream.GetPos();
    const bool InStep = Stream.Node() == FLine && Stream.Offset() == FWrite;
    const TRunToken Last = P.ScanTokenRun(&E, Stream, InStep && FInRuns ? &FRuns : nullptr);
    const std::int32_t TokenStart = Stream.GetPos() - Last.Count;
    FWrite += TokenStart - RunStart;
    TLineNode* TokenLine = FLine;
    const std::int32_t TokenLineStart = FLineStart;
    const std::int32_t TokenWrite = FWrite;
    const std::int32_t TokenCounter = FCounter;
    std::int32_t Count = Last.Count;
    if (Count <= 0) StepOverEmptyToken(Stream, TokenStart, Count);
    if (FWrite + Count <= FLineLen) {
      Write(Last.Value, Count, false);
    } else {
      FTokenNumber = ContinuationNumber();
      Write(Last.Value, Count, false);
      FTokenNumber = -1;
    }
    if (!P.InContainer() || FStopped) return;
    if (FLine->Len > 0 && FWrite > 0) Install();
    Stream.MoveTo(TokenStart);
    FCounter = TokenCounter;
    FLineStart = TokenLineStart;
    BeginLine(TokenLine, TokenWrite, true);
    while (P.InContainer() && !Stream.AtEnd() && !FStopped) {
      const std::uint8_t Inner = Scan(Stream, Count);
      Write(Inner, Count, true);
    }
  }

  // The number of the token the scanner just returned, which goes on past its line, when lines
  // inside it can note it as their checkpoint; else -1.
  std::int32_t ContinuationNumber() {
    TTokenContinuation Continuation;
    if (!FCheckpoints || !P.ContinuableToken(Continuation)) return -1;
    const std::int32_t States = E.FScanStateNumbers.NumberOf(Continuation.States);
    if (States == TScanStateNumbers::NoNumber) return -1;
    return E.FScanStateNumbers.NumberOfToken(static_cast<std::uint16_t>(States),
                                             Continuation.Token);
  }

  // The part of FLine, from its start, inside the token the run resumed in. Past the window, a
  // line that begins inside the same token as before ends the pass: from there the scan goes
  // on as the stored one did.
  void ContinueOne(TEdStream& Stream) {
    if (FCounter > FWindow && FCheckpoint.InsideToken() && FHadStyles &&
        !(FLine->Flags & lfRescan) && E.FLineList.Checkpoint(*FLine) == FCheckpoint) {
      FStopped = FSettled = true;
      return;
    }
    const TContinuedToken Token = P.ContinueToken(&E, Stream, FToken.Token);
    if (Token.How == TTokenGoesOn::Failed) {
      FFailed = FStopped = true;
      return;
    }
    FContinuing = Token.How == TTokenGoesOn::PastTheNode;
    Write(Token.Value, Token.Count, false, FContinuing);
    if (!FContinuing) FTokenNumber = -1;
  }

  TOrvik& E;
  TCustomOrvikParser& P;
  const std::int32_t FWindow;
  const bool FInsideTokens;
  // The run is inside the token FToken, of number FTokenNumber, which it took up at a line's
  // start; FTokenNumber is also that of a token being written over lines.
  bool FContinuing = false;
  TScanStateNumbers::TTokenNumber FToken{};
  std::int32_t FTokenNumber = -1;
  // The line FinishLine goes on to begins inside the token of FTokenNumber.
  bool FNextInside = false;
  // The token the run resumed in failed: the run is to be made again from the token's start.
  bool FFailed = false;
  // Apart from FWrite: a load of both at once would wait for the store of FWrite just made.
  std::int32_t FCounter = 0;
  std::vector<std::uint8_t>& FBuffer;
  // The style bytes FLine had when the pass came to it; those of the line the restart point is
  // sought in before.
  std::vector<std::uint8_t>& FOld;
  TLineNode* FLine = nullptr;
  // FLine's length and the buffer of its new style bytes.
  std::int32_t FLineLen = 0;
  std::uint8_t* FOut = nullptr;
  // FLine had styles when the pass came to it, in FOld when they are written over.
  bool FHadStyles = false;
  // FLine's tokens go to FRuns, not over the bytes at FOut.
  bool FInRuns = false;
  TStyleRunWriter FRuns;
  std::vector<std::uint8_t>& FRunBuffer = E.FStyleRunBuffer;
  std::int32_t FWrite = 0;
  bool FStopped = false;
  bool FCheckpoints = false;
  TScanCheckpoint FCheckpoint;
  bool FCheckpointNoted = false;
  TLineNode* FRestartLine = nullptr;
  bool FAssumedStart = false;
  // The text offsets of the first line of the pass and of FLine.
  std::int32_t FPassStart = 0;
  std::int32_t FLineStart = 0;
  // The pass ended where the scan goes on as the stored styles do.
  bool FSettled = false;
};

void TOrvik::Rehighlight() {
  Rescan(FLineList.RescanFrom());
}

void TOrvik::Rescan(TLineNode* Node) {
  FLineList.SetRescanFrom(Node);
  if (!Node) return;
  Node->Flags |= lfRescan;
  RunRescanPass(FVisibleLines + 2);
}

void TOrvik::RescanAll() {
  if (FLineList.TextLength() == 0) return;
  TLineNode* Node = FLineList.First();
  std::int32_t Start = 0;
  while (Node && !(Node->Flags & (lfRescan | lfAssumedStart)) && (Node->Styles || Node->Len == 0) &&
         !StylesUnsettledAt(*Node, Start)) {
    Start += Node->Len;
    Node = Node->Next;
  }
  FLineList.SetRescanFrom(Node);
  if (Node) Node->Flags |= lfRescan;
  RunRescanPass(FullPassWindow);
}

void TOrvik::RunRescanPass(std::int32_t Window) {
  TCustomOrvikParser* Highlighter = ActiveHighlighter();
  if (!Highlighter || !FLineList.RescanFrom() ||
      !(FLineList.RescanFrom()->Flags & (lfRestyled | lfRescan))) {
    FLineList.SetRescanFrom(nullptr);
    return;
  }
  if (!TRescanPass(*this, *Highlighter, Window, true).Run())
    TRescanPass(*this, *Highlighter, Window, false).Run();
}

void TOrvik::SettleStylesForPaint(TLineNode& Node, std::int32_t Offset, std::int32_t Line) {
  if (!ActiveHighlighter()) return;
  if (StylesUnsettledAt(Node, Offset)) {
    // From the first unsure line down to beyond the painted one, in one pass.
    const TLinePos From = Locate(std::min(FUnsettledFrom, Offset));
    FLineList.SetRescanFrom(From.Node);
    From.Node->Flags |= lfRescan;
    RunRescanPass(Line - From.Line + FVisibleLines + 2);
  } else if (!Node.Styles || (Node.Flags & lfRescan)) {
    Rescan(&Node);
  }
}

void TOrvik::NotePassEnd(std::int32_t From, std::int32_t To, bool Settled) {
  // The words of restyled lines may have come into prose or left it.
  if (FSpeller.Checker()) {
    FMisspellings.MarkDue(From, To);
    ScheduleSpelling();
  }
  if (Settled) {
    // An unsure start at To lies after the settled scan, not inside it.
    if (FUnsettledFrom < From || FUnsettledFrom >= To) return;
    // A pass that ran to the end of the text settled everything after its start.
    const bool AtEnd = To >= FLineList.TextLength();
    FUnsettledFrom = FMoreUnsettled && !AtEnd ? To : NoUnsettledStyles;
    FMoreUnsettled = FMoreUnsettled && !AtEnd;
    return;
  }
  const bool Covered = FUnsettledFrom >= From && FUnsettledFrom <= To;
  if (FUnsettledFrom != NoUnsettledStyles && !Covered) FMoreUnsettled = true;
  if (Covered || FUnsettledFrom > To) FUnsettledFrom = To;
}

std::int32_t TOrvik::NodeStart(const TLineNode* Node) {
  if (Node == FLineList.First()) return 0;
  // Start from a known position near the caret: edits happen there.
  const TLinePos Near = Locate(std::min(FCaretPos, FLineList.TextLength()));
  std::int32_t Start = Near.Start;
  for (const TLineNode* N = Near.Node; N; N = N->Prev) {
    if (N == Node) return Start;
    if (N->Prev) Start -= N->Prev->Len;
  }
  Start = Near.Start;
  for (const TLineNode* N = Near.Node; N; N = N->Next) {
    if (N == Node) return Start;
    Start += N->Len;
  }
  return 0;
}

} // namespace orvik
