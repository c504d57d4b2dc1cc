// Large pages on Windows need a privilege a user rarely holds: the memory keeps small pages.
#include "runtime/large_pages.h"

namespace orvik {

void AdviseLargePages(void* Start, std::size_t Size) {
  (void)Start;
  (void)Size;
}

} // namespace orvik
