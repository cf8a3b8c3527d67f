#pragma once
// Memory for large pixel buffers: the frame, pictures, decoded files and kept drawings.
#include <cstddef>
#include <new>

namespace eng {

// Bytes for pixels, zeroed, on 2 MB pages where the system offers them for the asking (Linux's
// transparent huge pages). A frame of 1080 x 1920 and the pictures drawn into it span thousands of
// 4 KB pages, and a turned image, which reads and writes a short piece of row after row, would
// otherwise miss the processor's cache of page addresses on nearly every row. Null when there
// is no memory. Freed with the same count of bytes.
void* allocatePixels(size_t bytes) noexcept;
void freePixels(void* pixels, size_t bytes) noexcept;

// allocatePixels() for a container of pixels.
template <class T>
struct PixelAllocator {
    using value_type = T;
    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) noexcept {}
    T* allocate(size_t n) {
        if (n > size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        void* p = allocatePixels(n * sizeof(T));
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t n) noexcept { freePixels(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PixelAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace eng
