// Large blocks: aligned to a huge page, and on request marked for the system as
// wanting huge pages. Where the system has none to give, the block is ordinary memory.
#include "host/large_blocks.h"

#include <cstdlib>
#include <sys/mman.h>

namespace quillon {

void* allocateLargeBlock(std::size_t bytes) {
    const std::size_t rounded = (bytes + kLargePageSize - 1) / kLargePageSize * kLargePageSize;
    if (rounded < bytes) throw std::bad_alloc();
    void* block = std::aligned_alloc(kLargePageSize, rounded);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void adviseHugePages(void* block, std::size_t bytes) noexcept {
#ifdef MADV_HUGEPAGE
    // Advice only: a refusal leaves the block as it is.
    (void)madvise(block, bytes, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

void releaseLargeBlock(void* block) noexcept {
    std::free(block);
}

} // namespace quillon
