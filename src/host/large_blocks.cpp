// Large blocks: aligned to a huge page and marked for the system as wanting huge
// pages. Where the system has none to give, the block is ordinary memory.
#include "host/large_blocks.h"

#include <cstdlib>
#include <sys/mman.h>

namespace quillon {

void* allocateLargeBlock(std::size_t bytes) {
    const std::size_t rounded = (bytes + kLargePageSize - 1) / kLargePageSize * kLargePageSize;
    if (rounded < bytes) throw std::bad_alloc();
    void* block = std::aligned_alloc(kLargePageSize, rounded);
    if (block == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Advice only: a refusal leaves the block as it is.
    (void)madvise(block, rounded, MADV_HUGEPAGE);
#endif
    return block;
}

void releaseLargeBlock(void* block) noexcept {
    std::free(block);
}

} // namespace quillon
