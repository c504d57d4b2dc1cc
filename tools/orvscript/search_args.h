// What orvscript find and replace share: their options, and the text loaded as the editor
// control loads it.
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
  TFindOutput Output = TFindOutput::Lines;
  std::string Pattern;
  std::string Replacement;
  std::optional<std::string> Input;
  std::optional<std::string> OutputFile;
};

// Reads find's arguments (Replace false) or replace's; raises UsageError.
TSearchArgs ParseSearchArgs(const CommandArgs& Args, bool Replace);

// Loads the input file, or standard input, into Editor; returns its bytes.
std::unique_ptr<orvik::TMemoryStream> LoadInput(orvik::TOrvik& Editor,
                                                const std::optional<std::string>& Input);

// Runs a find or replace command: an error of the regular expression prints the engine's
// error box, any other error its message, and both end with status 2.
int RunSearchCommand(orvik::TOrvik& Editor, int (*Body)(orvik::TOrvik&, const TSearchArgs&),
                     const TSearchArgs& Args);

} // namespace orvscript
