#pragma once

namespace kestrava {

// Large buffers (pictures of the card table, pages and reports being built)
// go back to the system when freed. glibc otherwise raises its threshold for
// mapping a block of its own to the largest block freed so far, and from then
// on such buffers come from the heap, where a freed one keeps its pages: the
// program grew by a fifth over a hundred deals. Call first thing in main.
void returnLargeBuffersToTheSystem();

} // namespace kestrava
