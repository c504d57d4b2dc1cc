// orvscript find: every match of a pattern as the editor finds them, each search one character
// after the previous match's start: the lines that hold a match start, the matches' offsets,
// or their number.
#include "editor/re_parser.h"
#include "text/ed_stream.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/input_text.h"
#include "tools/orvscript/raw_count.h"
#include "tools/orvscript/search_args.h"

#include <algorithm>
#include <iostream>

namespace orvscript {

namespace {

using namespace orvik;

// Writes each text line that holds a match start once, as LINE:TEXT; the starts come in order.
// A text line is its nodes up to one that ends with a line break (a line too long for one node
// is stored in several); after a final line break comes an empty line without nodes.
class TLineWriter {
public:
  explicit TLineWriter(const TOrvik& Editor) : FFirst(Editor.FirstLine()) { Measure(); }

  void Add(std::int32_t Pos) {
    while (Pos >= FEnd && FLast && FLast->EndsWithCR()) {
      FStart = FEnd;
      FFirst = FLast->Next;
      ++FLine;
      Measure();
    }
    if (FLine == FPrinted) return;
    FPrinted = FLine;
    std::cout << FLine << ':';
    for (const TLineNode* Node = FFirst; Node; Node = Node == FLast ? nullptr : Node->Next)
      std::cout.write(Node->Text, Node->VisibleLen());
    std::cout << '\n';
  }

private:
  void Measure() {
    FEnd = FStart;
    FLast = FFirst;
    for (const TLineNode* Node = FFirst; Node; Node = Node->Next) {
      FLast = Node;
      FEnd += Node->Len;
      if (Node->EndsWithCR()) break;
    }
  }

  const TLineNode* FFirst;
  const TLineNode* FLast = nullptr;
  std::int32_t FStart = 0;
  std::int32_t FEnd = 0; // after the line's break
  std::int64_t FLine = 1;
  std::int64_t FPrinted = 0;
};

int FindMatches(TOrvik& Editor, const TSearchArgs& A) {
  const std::uint32_t Flags = srFindNow | (A.RegExpr ? srRegExpr : 0) |
                              (A.MatchCase ? srMatchCase : 0) | (A.WholeWord ? srWholeWord : 0);
  TLineWriter Lines(Editor);
  std::int64_t Count = 0;
  std::int32_t Start = 0;
  Editor.SetSelection(0, 0, false);
  // The empty row after a final line break is no line of the file: a match there is not one.
  TEdStream Cursor(Editor.LineList());
  Cursor.MoveTo(Editor.TextLength() - 1);
  const bool EndsWithBreak = Editor.TextLength() == 0 || Cursor.CurrentChar() == '\r';
  for (bool Found = Editor.FindText(A.Pattern, Start, Flags); Found;
       Found = Editor.FindNext(Start)) {
    if (Start >= Editor.TextLength() && EndsWithBreak) break;
    ++Count;
    const std::int32_t End = A.RegExpr ? Editor.MatchPos(Editor.MatchCount())
                                       : Start + static_cast<std::int32_t>(A.Pattern.size());
    if (A.Output == TFindOutput::Lines)
      Lines.Add(Start);
    else if (A.Output == TFindOutput::Offsets)
      std::cout << Start << ' ' << End << '\n';
    // A match at the text end is the last: the next search would start there again.
    if (Start >= Editor.TextLength()) break;
    const std::int32_t Next = A.NoOverlap ? std::max(End, Start + 1) : Start + 1;
    Editor.SetSelection(Next, Next, false);
  }
  // A pattern that did not compile has its error box, and no count.
  if (A.RegExpr && Editor.RegExpr().ErrorCode() != reNoError) return ExitUsage;
  if (A.Output == TFindOutput::Count) std::cout << Count << '\n';
  return Count > 0 ? ExitOk : ExitError;
}

int Find(const CommandArgs& Args) {
  const TSearchArgs A = ParseSearchArgs(Args, false);
  TOrvik Editor(nullptr);
  return RunSearchCommand(
      Editor,
      [](TOrvik& E, const TSearchArgs& S) {
        const std::unique_ptr<TStream> Input = OpenInputText(S.Input);
        if (CountsInRawBytes(S)) {
          const std::int64_t Count = CountRawMatches(*Input, S);
          std::cout << Count << '\n';
          return Count > 0 ? ExitOk : ExitError;
        }
        E.LoadFromStream(*Input);
        return FindMatches(E, S);
      },
      A);
}

const bool Registered = RegisterCommand(
    {"find",
     "[--regex] [--match-case] [--whole-word] [--count|--offsets] [--no-overlap] PATTERN [FILE]",
     Find,
     "  --regex       PATTERN is a regular expression\n"
     "  --match-case  letters match only in the same case\n"
     "  --whole-word  a plain PATTERN matches only a whole word\n"
     "  --count       prints the number of matches\n"
     "  --offsets     prints START END per match, as byte offsets into the editor's text\n"
     "  --no-overlap  each search starts at the previous match's end\n"
     "Without --count or --offsets, prints LINE:TEXT for each line that holds a match.\n"
     "Matches are found as Show All walks them: each search starts one character after the\n"
     "previous match's start, so matches may overlap (\"aa\" is found twice in \"aaa\") and\n"
     "--count may be more than replace makes; --no-overlap counts what replace would replace.\n"
     "FILE - or none is standard input.\n"
     "exit status: 0 a match, 1 none, 2 an error\n",
     ExitUsage});

} // namespace

} // namespace orvscript
