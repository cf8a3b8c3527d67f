#include "engine/render/PixelMemory.h"

#include "engine/render/ImageSurface.h"

#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace eng {

namespace {
constexpr size_t kHugePage = size_t(2) << 20;
cairo_user_data_key_t kOwnPixels;
}  // namespace

void* allocatePixels(size_t bytes) noexcept {
    if (bytes < kHugePage) return std::calloc(1, bytes == 0 ? 1 : bytes);
    void* p = nullptr;
    if (posix_memalign(&p, kHugePage, bytes) != 0) return nullptr;
#if defined(__linux__)
    // Only the whole 2 MB pages inside: the rest stays on small pages, so no memory is wasted. A
    // system without them refuses the advice and the buffer works as any other.
    madvise(p, bytes / kHugePage * kHugePage, MADV_HUGEPAGE);
#endif
    std::memset(p, 0, bytes);
    return p;
}

void freePixels(void* pixels) noexcept {
    std::free(pixels);
}

cairo_surface_t* createImageSurface(cairo_format_t format, int width, int height) {
    const int stride = cairo_format_stride_for_width(format, width);
    if (width <= 0 || height <= 0 || stride <= 0) return cairo_image_surface_create(format, width, height);
    void* pixels = allocatePixels(size_t(stride) * size_t(height));
    if (!pixels) return cairo_image_surface_create(format, width, height);
    cairo_surface_t* s = cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), format,
                                                             width, height, stride);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(s, &kOwnPixels, pixels, freePixels) != CAIRO_STATUS_SUCCESS) {
        freePixels(pixels);
        cairo_surface_destroy(s);
        return cairo_image_surface_create(format, width, height);
    }
    return s;
}

}  // namespace eng
