// Large pages through madvise, where the system has transparent large pages.
#include "runtime/large_pages.h"

#include <sys/mman.h>

namespace orvik {

void AdviseLargePages(void* Start, std::size_t Size) {
#ifdef MADV_HUGEPAGE
  // Only advice: memory the system cannot back so stays usable in small pages.
  (void)madvise(Start, Size, MADV_HUGEPAGE);
#else
  (void)Start;
  (void)Size;
#endif
}

} // namespace orvik
