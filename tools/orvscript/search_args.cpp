// The options of orvscript find and replace, loading their text, and their errors.
#include "tools/orvscript/search_args.h"

#include "editor/re_parser.h"
#include "runtime/exceptions.h"
#include "runtime/streams.h"
#include "tools/orvscript/arguments.h"

#include <iostream>

namespace orvscript {

using namespace orvik;

namespace {
// The longest search text the editor's find request takes.
constexpr std::size_t PlainPatternLimit = 79;
// Compared with the pattern's size in bytes, so a character that takes several bytes counts more
// than once.
constexpr std::size_t RegExprPatternLimit = 254;
} // namespace

TSearchArgs ParseSearchArgs(const CommandArgs& Args, bool Replace) {
  const TArguments Given =
      Replace ? TArguments(Args, {{"--regex"}, {"--match-case"}, {"--whole-word"}, {"-o", true}})
              : TArguments(Args, {{"--regex"},
                                  {"--match-case"},
                                  {"--whole-word"},
                                  {"--count"},
                                  {"--offsets"},
                                  {"--no-overlap"}});
  TSearchArgs R;
  R.RegExpr = Given.Has("--regex");
  R.MatchCase = Given.Has("--match-case");
  R.WholeWord = Given.Has("--whole-word");
  R.NoOverlap = Given.Has("--no-overlap");
  if (Given.Has("--count") && Given.Has("--offsets"))
    throw UsageError{"expects one of --count and --offsets"};
  if (Given.Has("--count")) R.Output = TFindOutput::Count;
  if (Given.Has("--offsets")) R.Output = TFindOutput::Offsets;
  R.OutputFile = Given.Value("-o");
  const std::vector<std::string>& Positional = Given.Rest();
  // Whatever follows the needed arguments is the optional FILE. For replace Needed is 2, so with
  // three arguments Positional[2] is the input and a fourth raises; find takes its input from
  // Positional[1].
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
  // Only find is held to the limit: a plain pattern of 80 bytes raises here, while replace accepts
  // the same pattern.
  if (!Replace && R.Pattern.size() > Limit)
    throw UsageError{"a " + std::string(R.RegExpr ? "regular expression" : "plain pattern") +
                     " holds at most " + std::to_string(Limit) + " characters"};
  return R;
}

int RunSearchCommand(TOrvik& Editor, int (*Body)(TOrvik&, const TSearchArgs&),
                     const TSearchArgs& Args) {
  // Prints the engine's error and returns true only when a regular expression was asked for and
  // failed; for a plain search the engine's error code is not looked at.
  const auto RegExprFailed = [&] {
    if (!Args.RegExpr || Editor.RegExpr().ErrorCode() == reNoError) return false;
    std::cerr << Editor.RegExprErrorText(Args.Pattern) << '\n';
    return true;
  };
  int Status = ExitUsage;
  try {
    Status = Body(Editor, Args);
  } catch (const Exception&) {
    // The bare throw passes on the original exception with its own type, for errors that have
    // nothing to do with the expression.
    if (!RegExprFailed()) throw;
    return ExitUsage;
  }
  // Body can also return normally although the expression failed, so the error code is checked
  // again here and overrides the status Body gave.
  return RegExprFailed() ? ExitUsage : Status;
}

} // namespace orvscript
