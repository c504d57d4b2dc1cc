// The parts of the stored lines that lie inside a range of text offsets.
#pragma once

#include "text/line_node.h"

#include <algorithm>
#include <cstdint>

namespace orvik {

// Calls Part(Node, A, B) with the characters [A, B) of each node that holds characters of
// [From, To), from First, the node holding From, whose first character is at text offset
// Start. Stops early when Part returns false.
template <typename PartFn>
void ForEachLinePart(TLineNode* First, std::int32_t Start, std::int32_t From, std::int32_t To,
                     PartFn&& Part) {
  for (TLineNode* Node = First; Node && Start < To; Node = Node->Next) {
    const std::int32_t A = std::max(From - Start, 0);
    const std::int32_t B = std::min(To - Start, Node->Len + 0);
    Start += Node->Len;
    if (B > A && !Part(*Node, A, B)) return;
  }
}

} // namespace orvik
