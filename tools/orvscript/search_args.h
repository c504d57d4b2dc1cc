// What orvscript find and replace share: their options and the report of their errors.
#pragma once

#include "editor/orvik.h"
#include "runtime/streams.h"
#include "tools/orvscript/command.h"

#include <memory>
#include <optional>
#include <string>

namespace orvscript {

enum class TFindOutput { Lines, Count, Offsets };

struct TSearchArgs {
  bool RegExpr = false;
  bool MatchCase = false;
  bool WholeWord = false;
  bool NoOverlap = false; // find: each search from the previous match's end, as replace does
  TFindOutput Output = TFindOutput::Lines;
  std::string Pattern;
  std::string Replacement;
  std::optional<std::string> Input;
  std::optional<std::string> OutputFile;
};

// Reads find's arguments (Replace false) or replace's; raises UsageError.
TSearchArgs ParseSearchArgs(const CommandArgs& Args, bool Replace);

// Runs a find or replace command: an error of the regular expression prints the engine's
// error box and ends with status 2; any other error is raised.
int RunSearchCommand(orvik::TOrvik& Editor, int (*Body)(orvik::TOrvik&, const TSearchArgs&),
                     const TSearchArgs& Args);

} // namespace orvscript
