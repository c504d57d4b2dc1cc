// TSearchState: what TOrvik keeps between searches: the last request, its dialogs, the text
// cursor of searching, the prepared plain pattern and the regular-expression engine.
#pragma once

#include "editor/literal_search.h"
#include "editor/re_parser.h"
#include "platform/find_dialog.h"
#include "text/ed_stream.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvik {

struct TSearchState {
  std::string FindText;
  std::uint32_t FindFlags = 0;
  bool UseRegExpr = false;
  // The start of the last match a dialog or a replace step selected; -1 after a dialog opens,
  // and after a replacement, whose selection is no longer that match.
  std::int32_t LastMatchPos = -1;
  // Where a confirmed replace step goes on after a replacement, so that no step searches the
  // text just inserted: the caret the replacement left, and the positions to search from
  // downwards (past the replacement) and upwards (before it, -1 at the text start).
  struct TAfterReplacement {
    std::int32_t Caret = -1;
    std::int32_t Down = 0;
    std::int32_t Up = -1;
  } AfterReplacement;
  std::unique_ptr<TEdStream> Cursor;
  std::unique_ptr<TFindDialog> FindDialog;
  std::unique_ptr<TFindDialog> ReplaceDialog;
  bool FindOpen = false;
  bool ReplaceOpen = false;
  TSkipTable PlainPattern;
  TREParser RegExpr;
};

} // namespace orvik
