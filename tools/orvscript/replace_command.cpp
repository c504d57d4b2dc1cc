// orvscript replace: Replace All from the start of the text, as the Replace dialog does it,
// written in the line-end form of the input straight from the loaded lines.
#include "runtime/exceptions.h"
#include "runtime/file_output.h"
#include "runtime/text_file_format.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/input_text.h"
#include "tools/orvscript/kept_bytes.h"
#include "tools/orvscript/ostream_stream.h"
#include "tools/orvscript/output_file.h"
#include "tools/orvscript/replaced_text.h"
#include "tools/orvscript/search_args.h"

#include <iostream>
#include <utility>
#include <vector>

namespace orvscript {

namespace {

using namespace orvik;

// The name of an input in a message.
std::string InputName(const std::optional<std::string>& Input) {
  return IsStandardStream(Input) ? "standard input" : *Input;
}

// The replacements Replace All makes, found before anything is written: their spans, and
// for a regular expression the texts that replace them, one after the other.
struct TReplacements {
  std::vector<std::pair<std::int32_t, std::int32_t>> Spans;
  std::string Texts;
  std::vector<std::size_t> TextEnds;
};

// The text with the replacements made, in the input's line ends, into Out.
void WriteReplaced(const TOrvik& Editor, const TSearchArgs& A, const TReplacements& Found,
                   TLineEnd LineEnd, TStream& Out) {
  TReplacedText Result(Editor.LineList(), LineEnd, Out);
  std::int32_t Copied = 0;
  std::size_t TextStart = 0;
  for (std::size_t I = 0; I < Found.Spans.size(); ++I) {
    Result.CopyText(Copied, Found.Spans[I].first);
    if (A.RegExpr) {
      Result.Put(std::string_view(Found.Texts).substr(TextStart, Found.TextEnds[I] - TextStart));
      TextStart = Found.TextEnds[I];
    } else {
      Result.Put(A.Replacement);
    }
    Copied = Found.Spans[I].second;
  }
  Result.CopyText(Copied, Editor.TextLength());
  Result.Finish();
}

int ReplaceMatches(TOrvik& Editor, const TSearchArgs& A) {
  const std::unique_ptr<TStream> Input = OpenInputText(A.Input);
  TKeptBytesCheck Check(*Input);
  Editor.LoadFromStream(Check);
  if (Check.Refusal()) throw EReadError(InputName(A.Input) + ": " + *Check.Refusal());
  const TFindOptions Options = (A.MatchCase ? frMatchCase : 0) | (A.WholeWord ? frWholeWord : 0);
  TReplacements Found;
  const std::int32_t Replaced =
      Editor.WalkReplacements(0, A.Pattern, A.Replacement, Options, A.RegExpr,
                              [&](std::int32_t Start, std::int32_t End, std::string_view Text) {
                                Found.Spans.emplace_back(Start, End);
                                if (!A.RegExpr) return;
                                Found.Texts += Text;
                                Found.TextEnds.push_back(Found.Texts.size());
                              });
  if (!IsStandardStream(A.OutputFile)) {
    TOutputFile File(*A.OutputFile);
    WriteReplaced(Editor, A, Found, Check.LineEnd(), File.Stream());
    File.Commit();
  } else {
    TOStreamStream Out(std::cout);
    WriteReplaced(Editor, A, Found, Check.LineEnd(), Out);
  }
  return Replaced > 0 ? ExitOk : ExitError;
}

int Replace(const CommandArgs& Args) {
  const TSearchArgs A = ParseSearchArgs(Args, true);
  if (!IsStandardStream(A.OutputFile) && !IsStandardStream(A.Input))
    RefuseInputAsOutput(*A.OutputFile, {*A.Input});
  TOrvik Editor(nullptr);
  return RunSearchCommand(Editor, ReplaceMatches, A);
}

const bool Registered = RegisterCommand(
    {"replace", "[--regex] [--match-case] [--whole-word] [-o OUT] PATTERN REPLACEMENT [FILE]",
     Replace,
     "  --regex       PATTERN is a regular expression, REPLACEMENT may name its groups\n"
     "  --match-case  letters match only in the same case\n"
     "  --whole-word  a plain PATTERN matches only a whole word\n"
     "  -o OUT        writes the result to OUT (- standard output, the default), replaced\n"
     "                only when all of it was written; OUT may not be FILE\n"
     "Replaces every match from the start of the text, each search from the previous\n"
     "replacement's end, and keeps every byte outside the matches; a FILE with a control\n"
     "character other than TAB, CR and LF, or with line ends of two forms, is refused.\n"
     "FILE - or none is standard input.\n"
     "exit status: 0 a match replaced, 1 none, 2 an error\n",
     ExitUsage});

} // namespace

} // namespace orvscript
