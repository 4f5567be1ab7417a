/*
 * Maps anonymous memory for a 32-bit image and leaves its unmapping to the image's cleanup
 * callback.
 */
#include "render/ZUVAZeroedCanvas.h"

#include <sys/mman.h>

#include <cstdint>

#include "render/ZUVADibAllocator.h"

namespace {

// munmap needs the length too, and the callback receives a single pointer.
struct Block {
    void *p;
    std::size_t bytes;
};

void Release(void *info)
{
    auto *block = static_cast<Block *>(info);
    munmap(block->p, block->bytes);
    delete block;
}

}  // namespace

QImage ZUVANewZeroedCanvas(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QImage();
    // Widened before multiplying, so the byte count is not computed in int.
    const std::size_t rowBytes = std::size_t(width) * 4;
    const std::size_t bytes = rowBytes * std::size_t(height);
    void *p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return QImage();
    // The whole canvas is drawn at once: huge pages spare most of the page faults.
    ZUVAAskHugePages(p, bytes);
    return QImage(static_cast<uchar *>(p), width, height, qsizetype(rowBytes), QImage::Format_RGB32, Release,
                  new Block{p, bytes});
}
