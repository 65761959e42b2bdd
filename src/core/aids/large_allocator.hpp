#pragma once

// An allocator for tables of many megabytes that are filled at once, such as the known-station
// index of a large archive: such a block is asked for in huge pages where the kernel offers them
// (transparent huge pages on request), so filling it takes one page fault for two megabytes
// instead of one for four kilobytes. Anything smaller, or a kernel that says no, gets ordinary
// memory; the contents never differ.

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>

namespace vardex {

template <class T> class LargeAllocator {
public:
    using value_type = T;

    LargeAllocator() = default;
    template <class U> LargeAllocator(const LargeAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        const std::size_t bytes = count * sizeof(T);
        if (bytes < kLarge) {
            return static_cast<T*>(::operator new (bytes, std::align_val_t{alignof(T)}));
        }
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        void* block = std::aligned_alloc(kHugePage, rounded);
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        ::madvise(block, rounded, MADV_HUGEPAGE); // a refusal leaves ordinary pages
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t count) noexcept {
        if (count * sizeof(T) < kLarge) {
            ::operator delete (block, std::align_val_t{alignof(T)});
        } else {
            std::free(block);
        }
    }

    template <class U> bool operator==(const LargeAllocator<U>&) const noexcept { return true; }

private:
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    static constexpr std::size_t kLarge = std::size_t{4} << 20;
};

} // namespace vardex
