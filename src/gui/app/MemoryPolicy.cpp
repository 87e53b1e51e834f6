#include "gui/app/MemoryPolicy.h"

// Any C library header says which library it is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kestrava {

void returnLargeBuffersToTheSystem()
{
#if defined(__GLIBC__)
    // glibc's own starting value, now fixed: blocks from 128 KiB up are mapped.
    constexpr int kMappedFrom = 128 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

} // namespace kestrava
