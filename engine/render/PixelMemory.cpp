#include "engine/render/PixelMemory.h"

#include <cstdint>
#include <cstdlib>

#include "engine/render/ImageSurface.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace eng {

namespace {
constexpr size_t kHugePage = size_t(2) << 20;
cairo_user_data_key_t kOwnPixels;

// What a surface's pixels were allocated as, to free them with it.
struct OwnPixels {
    void* pixels;
    size_t bytes;
};

#if defined(__linux__)
size_t mappedLength(size_t bytes) {
    return (bytes + 4095) / 4096 * 4096;
}
#endif
}  // namespace

void* allocatePixels(size_t bytes) noexcept {
#if defined(__linux__)
    if (bytes >= kHugePage) {
        // Mapped afresh rather than taken from the heap: the pages come zeroed, so they are not
        // written twice, and none is touched before the advice, which applies only to pages
        // faulted in after it. Mapped a large page longer, then trimmed to a large page's boundary.
        const size_t length = mappedLength(bytes);
        void* mapped =
            mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) return nullptr;
        const auto start = reinterpret_cast<uintptr_t>(mapped);
        const uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
        if (aligned > start) munmap(mapped, aligned - start);
        if (const uintptr_t end = start + length + kHugePage; end > aligned + length)
            munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
        // A system without large pages refuses the advice, and the buffer works as any other.
        madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
        return reinterpret_cast<void*>(aligned);
    }
#endif
    return std::calloc(1, bytes == 0 ? 1 : bytes);
}

void freePixels(void* pixels, size_t bytes) noexcept {
    if (!pixels) return;
#if defined(__linux__)
    if (bytes >= kHugePage) {
        munmap(pixels, mappedLength(bytes));
        return;
    }
#endif
    std::free(pixels);
}

cairo_surface_t* createImageSurface(cairo_format_t format, int width, int height) {
    const int stride = cairo_format_stride_for_width(format, width);
    if (width <= 0 || height <= 0 || stride <= 0) return cairo_image_surface_create(format, width, height);
    auto* own = new (std::nothrow) OwnPixels{nullptr, size_t(stride) * size_t(height)};
    if (own) own->pixels = allocatePixels(own->bytes);
    if (!own || !own->pixels) {
        delete own;
        return cairo_image_surface_create(format, width, height);
    }
    cairo_surface_t* s = cairo_image_surface_create_for_data(static_cast<unsigned char*>(own->pixels), format,
                                                             width, height, stride);
    auto release = [](void* p) {
        auto* o = static_cast<OwnPixels*>(p);
        freePixels(o->pixels, o->bytes);
        delete o;
    };
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(s, &kOwnPixels, own, release) != CAIRO_STATUS_SUCCESS) {
        release(own);
        cairo_surface_destroy(s);
        return cairo_image_surface_create(format, width, height);
    }
    return s;
}

}  // namespace eng
