#pragma once
// Memory for picture blocks. A large block comes straight from the kernel as
// zeroed pages, with transparent huge pages asked for: on a 90 MB picture,
// faulting in 4 KB pages one by one costs several times more than building
// the picture in them. Value-initialised elements need no stores, since the
// memory is zero already, so a block is "zero-filled" without a pass over it.
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <utility>
#include <vector>

// Asks for transparent huge pages over the whole pages inside [p, p + bytes),
// for a large picture allocated elsewhere (a QImage) before it is first
// touched. Only a hint: nothing changes if the system declines.
inline void ZUVAAskHugePages(void *p, std::size_t bytes)
{
    constexpr std::uintptr_t kPage = 4096;
    const auto begin = (reinterpret_cast<std::uintptr_t>(p) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(kPage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

template <class T>
struct CZUVADibAllocator {
    using value_type = T;
    static constexpr std::size_t kLargeBlock = std::size_t(1) << 20;

    CZUVADibAllocator() = default;
    template <class U>
    CZUVADibAllocator(const CZUVADibAllocator<U> &) noexcept {}

    T *allocate(std::size_t n)
    {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (bytes >= kLargeBlock) {
            void *p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (p == MAP_FAILED)
                throw std::bad_alloc();
            ZUVAAskHugePages(p, bytes);
            return static_cast<T *>(p);
        }
        void *p = std::calloc(n == 0 ? 1 : n, sizeof(T));
        if (!p)
            throw std::bad_alloc();
        return static_cast<T *>(p);
    }

    void deallocate(T *p, std::size_t n) noexcept
    {
        if (n * sizeof(T) >= kLargeBlock)
            munmap(p, n * sizeof(T));
        else
            std::free(p);
    }

    // The memory is zero already: value-initialisation stores nothing.
    template <class U>
    void construct(U *) noexcept
    {
    }
    template <class U, class... Args>
    void construct(U *p, Args &&...args)
    {
        ::new (static_cast<void *>(p)) U(std::forward<Args>(args)...);
    }

    template <class U>
    bool operator==(const CZUVADibAllocator<U> &) const noexcept
    {
        return true;
    }
};

// The packed DIB block: header and pixel rows in one zero-filled allocation.
using ZUVADibBlock = std::vector<std::uint8_t, CZUVADibAllocator<std::uint8_t>>;
