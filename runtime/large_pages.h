// Large pages for memory that is filled at once, as the nodes of a text being loaded: one page
// fault for each large page instead of one for each 4 KiB.
#pragma once

#include <cstddef>

namespace orvik {

// The alignment and size at which the system can back memory with a large page.
constexpr std::size_t LargePageSize = std::size_t{2} << 20;

// Asks the system to back the LargePageSize-aligned memory [Start, Start + Size) with large
// pages where it can; a system without them, or one that refuses, leaves the memory as it is.
void AdviseLargePages(void* Start, std::size_t Size);

} // namespace orvik
