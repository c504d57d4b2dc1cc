// find --count of a plain pattern straight from the input's bytes, without loading them into
// an editor: where no byte that loading changes (line breaks, control characters) can take
// part in a match, the bytes hold the same matches as the editor's text.
#pragma once

#include "runtime/streams.h"
#include "tools/orvscript/search_args.h"

#include <cstdint>

namespace orvscript {

// True when counting A's matches in the input's bytes gives the count the editor's walk gives.
bool CountsInRawBytes(const TSearchArgs& A);

// The matches of A.Pattern in Stream from its position to its end, as find walks them: each
// search one character after the previous match's start, or at its end with A.NoOverlap.
std::int64_t CountRawMatches(orvik::TStream& Stream, const TSearchArgs& A);

} // namespace orvscript
