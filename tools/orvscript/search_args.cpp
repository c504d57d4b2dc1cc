// The options of orvscript find and replace, loading their text, and their errors.
#include "tools/orvscript/search_args.h"

#include "editor/re_parser.h"
#include "runtime/exceptions.h"
#include "runtime/file_input.h"
#include "runtime/streams.h"

#include <iostream>
#include <iterator>

namespace orvscript {

using namespace orvik;

namespace {
// The longest search text the editor's find request takes.
constexpr std::size_t PlainPatternLimit = 79;
constexpr std::size_t RegExprPatternLimit = 254;
} // namespace

TSearchArgs ParseSearchArgs(const CommandArgs& Args, bool Replace) {
  TSearchArgs R;
  std::vector<std::string> Positional;
  bool OptionsEnded = false;
  bool CountOrOffsets = false;
  for (std::size_t I = 0; I < Args.size(); ++I) {
    const std::string& A = Args[I];
    if (OptionsEnded || A.size() < 2 || A[0] != '-') {
      Positional.push_back(A);
    } else if (A == "--") {
      OptionsEnded = true;
    } else if (A == "--regex") {
      R.RegExpr = true;
    } else if (A == "--match-case") {
      R.MatchCase = true;
    } else if (A == "--whole-word") {
      R.WholeWord = true;
    } else if (!Replace && (A == "--count" || A == "--offsets")) {
      if (CountOrOffsets) throw UsageError{"expects one of --count and --offsets"};
      CountOrOffsets = true;
      R.Output = A == "--count" ? TFindOutput::Count : TFindOutput::Offsets;
    } else if (Replace && A == "-o") {
      if (I + 1 == Args.size()) throw UsageError{"-o expects OUT"};
      R.OutputFile = Args[++I];
    } else {
      throw UsageError{"unknown option '" + A + "'"};
    }
  }
  const std::size_t Needed = Replace ? 2 : 1;
  if (Positional.size() < Needed)
    throw UsageError{Replace ? "expects PATTERN and REPLACEMENT" : "expects a PATTERN"};
  if (Positional.size() > Needed + 1) throw UsageError{"expects at most one FILE"};
  R.Pattern = Positional[0];
  if (Replace) R.Replacement = Positional[1];
  if (Positional.size() > Needed) R.Input = Positional[Needed];
  if (R.Pattern.empty()) throw UsageError{"expects a PATTERN that is not empty"};
  if (R.RegExpr && R.WholeWord)
    throw UsageError{"--whole-word applies to plain patterns, not to --regex"};
  const std::size_t Limit = R.RegExpr ? RegExprPatternLimit : PlainPatternLimit;
  if (!Replace && R.Pattern.size() > Limit)
    throw UsageError{"a " + std::string(R.RegExpr ? "regular expression" : "plain pattern") +
                     " holds at most " + std::to_string(Limit) + " characters"};
  return R;
}

std::unique_ptr<TMemoryStream> LoadInput(TOrvik& Editor, const std::optional<std::string>& Input) {
  auto Bytes = std::make_unique<TMemoryStream>();
  if (Input) {
    ReadFileToEnd(*Input, *Bytes);
  } else {
    const std::string Text((std::istreambuf_iterator<char>(std::cin)),
                           std::istreambuf_iterator<char>());
    Bytes->WriteBuffer(Text.data(), static_cast<std::int64_t>(Text.size()));
  }
  Bytes->SetPosition(0);
  Editor.LoadFromStream(*Bytes);
  return Bytes;
}

int RunSearchCommand(TOrvik& Editor, int (*Body)(TOrvik&, const TSearchArgs&),
                     const TSearchArgs& Args) {
  int Status = ExitUsage;
  try {
    Status = Body(Editor, Args);
  } catch (const Exception& E) {
    if (!Args.RegExpr || Editor.RegExpr().ErrorCode() == reNoError) {
      std::cerr << E.Message() << '\n';
      return ExitUsage;
    }
  }
  if (Args.RegExpr && Editor.RegExpr().ErrorCode() != reNoError) {
    std::cerr << Editor.RegExprErrorText(Args.Pattern) << '\n';
    return ExitUsage;
  }
  return Status;
}

} // namespace orvscript
