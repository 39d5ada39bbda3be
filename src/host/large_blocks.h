// Memory for the run's large, long-lived tables: whole 2 MB pages that the system may
// back with huge pages. On a large site the lookups land at random in these tables;
// with huge pages they no longer also miss the address-translation cache. A table asks
// for huge pages only once it has outgrown its first block, so that a small run does
// not fill whole huge pages it hardly uses.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace quillon {

constexpr std::size_t kLargePageSize = std::size_t{2} << 20;

// At least `bytes` bytes on a large-page boundary; throws std::bad_alloc.
void* allocateLargeBlock(std::size_t bytes);
void releaseLargeBlock(void* block) noexcept;
// Asks the system to back the block with huge pages from now on.
void adviseHugePages(void* block, std::size_t bytes) noexcept;

struct LargeBlockDeleter {
    void operator()(void* block) const noexcept { releaseLargeBlock(block); }
};

// A block of `bytes` bytes, uninitialised, with huge pages when `huge`.
inline std::unique_ptr<std::byte[], LargeBlockDeleter> makeLargeBlock(std::size_t bytes, bool huge) {
    std::unique_ptr<std::byte[], LargeBlockDeleter> block(static_cast<std::byte*>(allocateLargeBlock(bytes)));
    if (huge) adviseHugePages(block.get(), bytes);
    return block;
}

// Bytes handed out one piece after another from large blocks that never move: the
// first block is ordinary memory, later ones ask for huge pages unless the arena is
// made without them (for pieces that are rarely read at random). A caller whose
// sizes are all multiples of an alignment (up to the large page) gets pieces so
// aligned.
class BlockArena {
  public:
    BlockArena() = default;
    explicit BlockArena(bool hugePages) : hugePages_(hugePages) {}
    BlockArena(const BlockArena&) = delete;
    BlockArena& operator=(const BlockArena&) = delete;

    std::byte* allocate(std::size_t size) {
        if (blocks_.empty() || used_ + size > blockSize_) {
            blockSize_ = size > kLargePageSize ? size : kLargePageSize;
            blocks_.push_back(makeLargeBlock(blockSize_, hugePages_ && !blocks_.empty()));
            used_ = 0;
        }
        std::byte* piece = blocks_.back().get() + used_;
        used_ += size;
        return piece;
    }

  private:
    std::vector<std::unique_ptr<std::byte[], LargeBlockDeleter>> blocks_;
    std::size_t blockSize_ = 0;
    std::size_t used_ = 0;
    bool hugePages_ = true;
};

// For containers: requests of a large page or more come from large blocks, the rest
// from the ordinary heap.
template <class T> struct LargeBlockAllocator {
    using value_type = T;
    LargeBlockAllocator() = default;
    template <class U> LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (!isLarge(count)) return std::allocator<T>{}.allocate(count);
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(allocateLargeBlock(count * sizeof(T)));
    }
    void deallocate(T* pointer, std::size_t count) noexcept {
        if (isLarge(count)) {
            releaseLargeBlock(pointer);
        } else {
            std::allocator<T>{}.deallocate(pointer, count);
        }
    }
    static bool isLarge(std::size_t count) { return count >= kLargePageSize / sizeof(T); }
    template <class U> bool operator==(const LargeBlockAllocator<U>&) const noexcept { return true; }
};

} // namespace quillon
